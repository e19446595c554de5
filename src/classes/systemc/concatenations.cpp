// Concatenations and replications as values.
#include <unordered_set>

#include "classes/systemc/arithmetic.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"

namespace yelt {
namespace {

// SystemC builds a concatenation from objects in a small pool that it reuses in turn. A long one would overwrite its
// own first parts, and so may a function that is called in between.
constexpr std::size_t longestCommaForm = 64;

// The position of each element spells out the widths of all those after it.
constexpr std::size_t longestWidthText = 1 << 14;

// Sizes a symbolic width by the length of its spelled-out text, here built just to be measured.
// GetElementsWidth asks after adding a run of elements, so a long sum is stopped early instead of
// growing to the end of the list.
bool IsTooLong(const Width& width) {
    const UnwrittenText unwritten;
    return width.Text().size() > longestWidthText;
}

// One operand, or a run of equal operands folded into one. After folding, `type` and `value`
// describe the whole run while `expression` still points to the single node, so the width must be
// taken from `type` and not from the node.
struct Element {
    const VIR_Expression* expression;
    DataType type;
    Value value;
};

// Has three outcomes. A constant that can't be computed here becomes a symbolic width between 0
// and `widestVector`; a known one in that range becomes a plain width; a negative, larger or
// non-constant count becomes a refused width that carries its message.
Width CountWidth(const VIR_Expression& count) {
    RuntimeUse use;
    const Value value = CountOf(count);
    // The lower bound of 0 is what later makes MayBeEmpty() true for such a count.
    if (value.isConstexpr && !value.known) return Width::Expression(value.Text(), 0, widestVector, value.Outermost());
    // The text is not written.
    use.Forget();
    if (!value.isConstexpr || *value.known < 0 || *value.known > widestVector)
        return Width::Refused("Replication count must be a constant!");
    return Width::Of(static_cast<int>(*value.known));
}

// Gives the operand's bit pattern as a number that is not negative. A signed 4-bit -1 becomes 15;
// left as -1, its sign bits would spill over the elements to its left once it is shifted and ORed.
Value BitsOf(const Element& element) {
    if (!element.value.range.mayBeNegative) return element.value;
    return Reinterpret(element.value, Unsigned(element.type.width));
}

// `total` is the width of all the copies. SystemC has no integer of no bits, so one that may have none holds one.
Value Repeated(const Element& element, const Width& count, const Width& total, bool mayBeEmpty = false) {
    const Value bits = BitsOf(element);
    // Copies of zero are zero however many there are, and no copies count as zero too, so neither
    // needs a runtime call.
    if (bits.known == 0 || count.Is(0)) return Literal(0);
    const DataType type = Unsigned(total);
    if (!total.IsNarrow()) {
        const Value copy = AsObject(bits, Unsigned(element.type.width));
        const DataType held = Unsigned(Greatest(total, 1));
        // Here the count goes along as an argument, and the held type is at least one bit wide
        // even if the total turns out to be 0.
        if (mayBeEmpty) {
            return Atom(Code::RuntimeCall(Join(Runtime("fill"), '<', TypeText({held, Holder::Wide}), '>'),
                                          {copy.code, WidthValue(count).code}),
                        Form::ScBig, held);
        }
        return Atom(Code::RuntimeCall(Join(Runtime("fill"), '<', TypeText({type, Holder::Wide}), '>'), {copy.code}),
                    Form::ScBig, type);
    }
    const std::string arguments = Join(WidthValue(count).Text(), ", ", WidthValue(element.type.width).Text());
    Value value =
        Atom(Code::RuntimeCall(Join(Runtime("repeat"), '<', arguments, '>'), {AsCount(bits).code}), Form::UInt64, type);
    // Count and element width are template arguments and so constant already, which leaves the
    // bits alone to decide.
    value.isConstexpr = bits.isConstexpr;
    // Folds the copies from the left. For 2'b10 taken three times: 0 << 2 | 2 = 2, then 2 << 2 | 2
    // = 10, then 10 << 2 | 2 = 42.
    if (bits.known && total.IsKnown()) {
        value.known = 0;
        for (int copy = 0; copy < count.most; ++copy)
            value.known = *value.known << element.type.width.most | *bits.known;
    }
    return value;
}

// The parser expands a literal count into so many copies of one node. They become one again if they are too many for
// the comma form, or if computing each would show.
std::vector<Element> ElementsOf(const VIR_List<VIR_Expression>* list) {
    std::vector<Element> elements;
    // Nodes with side effects that an earlier run has used. {2{a, f()}} arrives as a, f(), a, f(),
    // where the copies of f() are not adjacent, can't be folded into one, and are refused at the
    // second.
    std::unordered_set<const VIR_Expression*> withSideEffects;
    const std::size_t size = SizeOf(list);
    elements.reserve(size);
    for (std::size_t index = 0; index < size;) {
        const VIR_Expression& expression = *list->GetItem(index);
        // Copies are recognized by being the same node, not by looking alike. The index then moves
        // past the whole run, so a pass of the loop handles one run.
        std::size_t copies = 1;
        while (index + copies < size && list->GetItem(index + copies) == &expression) ++copies;
        index += copies;
        const auto* replication = As<VIR_Concatenation>(&expression);
        const DataType type = expression.GetType();
        // A nested replication that may be empty is asked for its part form, which leaves it to
        // the runtime to apply the count.
        Element element{&expression, type,
                        replication && replication->MayBeEmpty() ? replication->GetPart() : OwnValue(expression, type)};
        // An element of no bits adds nothing and is dropped, before its value is looked at. The
        // result can therefore be empty even if the list is not, which Bits() has to handle.
        if (element.type.width.Is(0)) continue;
        if (element.type.isReal) element.value = Refusal("Concatenation can not hold a real value!");
        // Only a node with several owners can be a copy.
        const bool hasSideEffects = expression.GetRefCount() > 1 && HasSideEffects(expression);
        if (hasSideEffects && !withSideEffects.insert(&expression).second)
            element.value = Refusal("Replication of several elements can not have side effects!");
        // The limit is compared with the length of the whole list, not of this run. With 100
        // copies of one bit, `copies` is set back to 1 by the exchange, and one element of 100
        // bits goes into the result.
        if (copies > 1 && (size > longestCommaForm || hasSideEffects)) {
            const Width count = Width::Of(static_cast<int>(std::exchange(copies, 1)));
            const Width total = Product(count, element.type.width);
            element = {&expression, Unsigned(total), Repeated(element, count, total)};
        }
        elements.insert(elements.end(), copies, element);
    }
    return elements;
}

// Makes an operand that SystemC joins with its proper width. Between two C++ scalars the built-in
// comma operator would just drop the left one, so scalars are wrapped in an object.
Code CommaOperand(const Element& element) {
    const Value& value = element.value;
    if (value.form == Form::Bool && Is<VIR_IdExpression>(element.expression) && !value.isConstexpr)
        return Code::Call("sc_uint<1>", {Code::PlainPrefix("(int)", value.code)});
    // An object of the right width goes in as it is, except a signed big one, which is first
    // converted to unsigned.
    const bool isOwnWidth =
        value.objectWidth == element.type.width && !(value.form == Form::ScBig && element.type.isSigned);
    // Compares positions in the Form enum, so the forms from Bit to Concatenation must stay next
    // to each other. Atom gives them no `objectWidth`, hence the separate test.
    const bool isSelect = value.form >= Form::Bit && value.form <= Form::Concatenation;
    return isOwnWidth || isSelect ? value.code : AsObject(value, Unsigned(element.type.width)).code;
}

Value CommaForm(const std::vector<Element>& elements, const DataType& type, bool isOnlyStored) {
    std::vector<Code> operands;
    operands.reserve(elements.size());
    for (const Element& element : elements) operands.push_back(CommaOperand(element));
    Value value = Atom(Code::List(operands), Form::Concatenation, type);
    // The bare concatenation is kept just for a narrow result, and then if its width is known or
    // it is merely stored. Otherwise it becomes an object of the full type, with which further
    // operators can work.
    return (type.width.IsKnown() || isOnlyStored) && type.width.IsNarrow() ? value : AsObject(value, type);
}

// Shifts the parts into place and ORs them together. It needs at least one element, since `size()
// - 1` would wrap around on an empty list; Bits() returns before that.
Value ShiftedForm(const std::vector<Element>& elements, const DataType& type) {
    // The number of bits to the right of each element. Widths 4, 2 and 1 give 3, 1 and 0, filled
    // in from the last element backwards.
    std::vector<Width> below(elements.size(), Width::Of(0));
    for (std::size_t index = elements.size() - 1; index > 0; --index)
        below[index - 1] = Sum(below[index], elements[index].type.width);
    std::optional<Value> result;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        Value part = BitsOf(elements[index]);
        // Zeros change nothing in an OR. If all parts are zero, `result` stays empty and a literal
        // 0 is returned below.
        if (part.known == 0) continue;
        if (part.form == Form::Concatenation) part = AsCount(std::move(part));
        const Integer greatest = std::min(below[index].most, type.width.most);
        if (greatest != 0) part = Shift(VR_SHL_BINARY, std::move(part), WidthValue(below[index]), type, greatest);
        // The shifted part is declared to lie within the width of the whole, so that Combine need
        // not cut it again.
        part.isExact = true;
        part.range = {std::min(part.range.bits, type.width.most)};
        result = result ? Combine(VR_OR_UB, std::move(*result), std::move(part), type) : std::move(part);
    }
    if (!result) return Literal(0);
    // A result that is known is spelled as one number: {2'b10, 1'b1} is 2 << 1 | 1 and comes out
    // as 5.
    return result->known ? Literal(*result->known) : *result;
}

// Picks between the two forms. An element that may have no bits rules out the comma form, as does
// a call inside one. Narrow constants take the shifted form too, because it can remain a constant
// expression.
Value Joined(const std::vector<Element>& elements, const DataType& type, bool isOnlyStored) {
    bool isConstant = true;
    bool suitsCommaForm = elements.size() > 1 && elements.size() <= longestCommaForm;
    for (const Element& element : elements) {
        isConstant = isConstant && element.value.isConstexpr;
        suitsCommaForm = suitsCommaForm && element.type.width.least > 0 && !ContainsCall(*element.expression);
    }
    return suitsCommaForm && !(isConstant && type.width.IsNarrow()) ? CommaForm(elements, type, isOnlyStored)
                                                                    : ShiftedForm(elements, type);
}

}  // namespace

// Adds up the widths of one copy, without the replication count. After giving up it returns an
// empty width, so callers have to check HasGivenUp() before they use the result.
Width VIR2SystemC_Concatenation::GetElementsWidth() const {
    Width width = Width::Of(0);
    const std::size_t size = SizeOf(GetExps());
    for (std::size_t index = 0; index < size;) {
        const VIR_Expression* element = GetExps()->GetItem(index);
        int copies = 0;
        // A run of one node is counted and multiplied, which keeps the text short: 100 copies of W
        // bits make one product, not a sum of 100 terms.
        for (; index < size && GetExps()->GetItem(index) == element; ++index) ++copies;
        const Width own = OperandType(*element).width;
        width = Sum(width, copies == 1 ? own : Product(Width::Of(copies), own));
        if (!width.IsKnown() && IsTooLong(width)) GiveUp(Cast<VIR_Concatenation>(*this));
        if (HasGivenUp()) return {};
    }
    return width;
}

Width VIR2SystemC_Concatenation::GetCount() const {
    return GetReplication() ? CountWidth(*GetReplication()) : Width::Of(1);
}

DataType VIR2SystemC_Concatenation::GetType() const {
    Width width = GetElementsWidth();
    if (HasGivenUp()) return {};
    if (GetReplication()) width = Product(GetCount(), width);
    // Lowering the upper bound to 64 lets a symbolic width count as narrow where the noted widths
    // allow it.
    if (!width.IsKnown() && widths.isNoted && widths.greatest <= 64) width.most = std::min(width.most, 64);
    return Unsigned(width);
}

Value VIR2SystemC_Concatenation::GetValue(const DataType&) const { return GetBits(false); }

Value VIR2SystemC_Concatenation::GetBits(bool isOnlyStored) const { return Bits(isOnlyStored, false); }

// A count that is known to be 0 does not qualify: its width is then known to be 0 as well, and an
// enclosing concatenation drops it.
bool VIR2SystemC_Concatenation::MayBeEmpty() const {
    const Width count = GetCount();
    return GetReplication() && count.least == 0 && !count.IsKnown();
}

Value VIR2SystemC_Concatenation::GetPart() const { return Bits(false, MayBeEmpty()); }

// Common path of GetValue, GetBits and GetPart. A refused width is reported first, before the
// elements are computed.
Value VIR2SystemC_Concatenation::Bits(bool isOnlyStored, bool mayBeEmpty) const {
    const DataType type = GetType();
    if (type.width.IsRefused()) return Refusal(type.width);
    const std::vector<Element> elements = ElementsOf(GetExps());
    if (elements.empty() || HasGivenUp()) return Literal(0);
    if (!GetReplication()) return Joined(elements, type, isOnlyStored);
    // A single element is repeated directly. Several are first joined into one copy, which is then
    // repeated: {3{a, b}} with 4 bits each makes a copy of 8 bits and a total of 24.
    if (elements.size() == 1) return Repeated(elements[0], GetCount(), type.width, mayBeEmpty);
    const DataType copy = Unsigned(GetElementsWidth());
    const Element whole{&Cast<VIR_Concatenation>(*this), copy, Joined(elements, copy, false)};
    return Repeated(whole, GetCount(), type.width, mayBeEmpty);
}

}  // namespace yelt
