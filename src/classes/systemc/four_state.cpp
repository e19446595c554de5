/*
 * Turns Verilog expressions whose value can hold x or z into the text of SystemC sc_lv and
 * sc_logic values. HasFourStates decides whether an expression needs this; both VectorOf and
 * LogicText ask it first and leave the rest to the two-state conversions. VectorOf is the
 * recursive core: it takes literals, ?:, concatenations, parameters and names in turn and gives
 * each result the width of the context. LogicText builds on it for assignments, but first tries
 * shorter forms such as a quoted literal or SystemC's own select. Sign matters only where a vector
 * grows, since it decides which digit fills the new places.
 */
#include "classes/systemc/four_state.h"

#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/references.h"
#include "classes/systemc/routines.h"

namespace yelt {
namespace {

// Gives the called function for a call and the named declaration for anything else, but only if it
// is four-state. An operator expression without a declaration gives null.
const VIR_Declaration* FourStateSource(const VIR_Expression& expression) {
    const auto* call = As<VIR_FunctionCall>(&expression);
    const VIR_Declaration* source = call ? call->calledFunction : DeclarationOf(expression);
    return source && source->isFourState ? source : nullptr;
}

// The value of a parameter, if the expression names all of one whose value is the same in every instance.
const VIR_Expression* FixedValueOf(const VIR_Expression& expression) {
    const auto* parameter = As<VIR_ParameterDeclaration>(DeclarationOf(expression));
    // A select of a parameter fails the test for a plain name, so its value is not looked up here.
    const bool isFixed = parameter && !parameter->isOverridden && AsPlainName(&expression);
    return isFixed ? parameter->GetExp() : nullptr;
}

// Whether a literal that passes the test reaches the value, through at most `depth` parameters.
bool AnyLiteral(const VIR_Expression& expression, FunctionRef<bool(const VIR_Number&)> test, int depth = 4) {
    return AnyPassedOn(expression, [&](const VIR_Expression& part) {
        // LiteralOf already sees through one parameter of equal width. The recursion below is for
        // parameters whose value is a ?:, a concatenation, another parameter or a literal of
        // another width. Since the depth falls by one at each parameter, the search ends even in a
        // chain that leads back to itself.
        if (const VIR_Number* literal = LiteralOf(part)) return test(*literal);
        const VIR_Expression* value = depth > 0 ? FixedValueOf(part) : nullptr;
        return value && AnyLiteral(*value, test, depth - 1);
    });
}

// An unsized literal whose highest digit is x or z repeats that digit over the whole context,
// whatever its sign. The bits are written highest first, so bits[0] is that digit.
bool FillsItsContext(const VIR_Number& literal, const std::string& bits) {
    return !literal.GetSize() && bits[0] != '0' && bits[0] != '1';
}

// SystemC would take "0x" for the mark of a hexadecimal number.
std::string QuotedBits(const std::string& bits) {
    // The bits 0x10 become "0b0x10", which still spells four binary digits.
    return Join(bits.compare(0, 2, "0x") == 0 ? "\"0b" : "\"", bits, '"');
}

Code Constructed(const Width& width, Code argument) {
    return Code::Call(Specialized("sc_lv", width.Text()), {std::move(argument)});
}

// A four-state value.
Value Vector(Code code) { return {std::move(code), Form::Bool, {}, true}; }

// A vector of the right width needs no call, whatever the signs, because a change of sign alone
// alters no bit. Any other holder, such as an sc_logic, goes through the runtime even where the
// widths agree.
bool IsResized(const Storage& source, const DataType& context) {
    return source.holder != Holder::LogicVector || !AreEqual(source.type.width, context.width);
}

Code Resized(Code vector, const Storage& source, const DataType& context) {
    if (!IsResized(source, context)) return vector;
    // Verilog extends by sign only where both the operand and its context are signed. From 4 to 8
    // bits, 1x00 then becomes 11111x00, and in every other case 00001x00.
    const bool repeatsTopBit = source.type.isSigned && context.isSigned;
    return Code::RuntimeCall(
        Specialized(Runtime("logic"), repeatsTopBit ? context.width.Text() + ", true" : context.width.Text()),
        {std::move(vector)});
}

Value Resized(Value vector, const Storage& source, const DataType& context) {
    return Vector(Resized(std::move(vector.code), source, context));
}

Value LiteralVector(const VIR_Number& literal, const DataType& context) {
    // With a known width the digits are extended or cut here, and the text holds the finished
    // constant.
    if (context.width.IsKnown()) return Vector(Constructed(context.width, QuotedBits(BitsIn(literal, context))));
    const std::string bits = literal.GetBits();
    DataType own = literal.GetType();
    Code text = Constructed(own.width, QuotedBits(bits));
    // Otherwise the literal is built at its own width and the runtime extends it. Resized repeats
    // the top digit only if both sides are signed, so the whole decision is put into own.isSigned
    // and the context is passed as signed. An unsized z in an unsigned context is therefore marked
    // signed, and its z is repeated.
    own.isSigned = (own.isSigned && context.isSigned) || FillsItsContext(literal, bits);
    return Resized(Vector(std::move(text)), {own, Holder::LogicVector}, {context.width, true});
}

// Declared ahead because it and CopiesVector call each other for nested concatenations.
Code JoinedVector(const VIR_List<VIR_Expression>& elements);

// The copies of a replication in a concatenation, where a count of 0 leaves none.
Code CopiesVector(const VIR_Concatenation& replication) {
    const VIR_List<VIR_Expression>& elements = *replication.GetExps();
    const VIR_Expression& first = *elements.GetFront();
    // A single element needs no join. It is built at its own type, as no width reaches into a
    // concatenation from outside.
    Code copy = elements.GetSize() == 1 ? LogicVector(first, first.GetType()).code : JoinedVector(elements);
    return Code::RuntimeCall(Specialized(Runtime("copies"), replication.GetCount().Text()), {std::move(copy)});
}

Code JoinedVector(const VIR_List<VIR_Expression>& elements) {
    std::vector<Code> parts;
    for (const VIR_Expression* element : elements) {
        const DataType own = element->GetType();
        // An sc_lv can not have the width 0, so an element known to be empty is left out of the
        // join.
        if (own.width.Is(0)) continue;
        const auto* replication = As<VIR_Concatenation>(element);
        // Only a replication that may be empty takes the route through CopiesVector. Any other
        // element becomes an sc_lv of its own width.
        parts.push_back(replication && replication->MayBeEmpty() ? CopiesVector(*replication)
                                                                 : LogicVector(*element, own).code);
    }
    return Code::RuntimeCallOfList(Runtime("join"), parts);
}

Value ConcatenationVector(const VIR_Concatenation& concatenation, const DataType& type) {
    const VIR_List<VIR_Expression>& elements = *concatenation.GetExps();
    const VIR_Expression* first = elements.GetFront();
    // A replicated literal of nothing but z or x needs no copying: sc_lv fills all its bits from
    // one sc_logic. {8{1'bz}} becomes an sc_lv of width 8 constructed from SC_LOGIC_Z.
    if (const VIR_Number* literal =
            concatenation.GetReplication() && elements.GetSize() == 1 ? LiteralOf(*first) : nullptr) {
        const std::string bits = literal->GetBits();
        if (bits.find_first_not_of('z') == std::string::npos) return Vector(Constructed(type.width, "SC_LOGIC_Z"));
        if (bits.find_first_not_of('x') == std::string::npos) return Vector(Constructed(type.width, "SC_LOGIC_X"));
    }
    // This compares nodes, not their text. It holds for a single element and for a list that
    // repeats the same node, while two separate nodes that both name a are joined.
    const bool isOneCopied =
        std::all_of(elements.begin(), elements.end(), [&](const VIR_Expression* element) { return element == first; });
    if (!isOneCopied && !concatenation.GetReplication()) return Vector(JoinedVector(elements));
    // The runtime gets one copy and the full width, from which the number of copies follows, so no
    // count is passed. For {2{a, b}} the copy is a joined with b.
    Code copy = isOneCopied ? LogicVector(*first, first->GetType()).code : JoinedVector(elements);
    return Vector(Code::RuntimeCall(Join(Runtime("fill"), '<', Specialized("sc_lv", type.width.Text()), " >"),
                                    {std::move(copy)}));
}

// The text of a four-state name, select or call, and what it is.
std::pair<Value, Storage> ReadFourStates(const VIR_Expression& expression) {
    if (const auto* call = As<VIR_FunctionCall>(&expression))
        return {Vector(CallText(*call)), call->calledFunction->GetStorage()};
    // The cast needs a name or a select here. VectorOf has dealt with literals, ?:, concatenations
    // and fixed parameters before it calls this, and LogicText calls it only where FourStateSource
    // found a declaration.
    const Reference reference(Cast<VIR_IdExpression>(expression));
    if (!reference.GetProblem().empty()) return {Vector(reference.Read().code), {}};
    // Without a bit select the value keeps the storage of what it names, which may be an sc_logic.
    // The caller resizes it.
    if (!reference.SelectsBits()) {
        const Cell cell = reference.GetCell();
        return {Vector(reference.ReadCode(cell)), reference.storage};
    }
    const BitRange bits = reference.GetBits();
    Code select = Code::RuntimeCall(Specialized(Runtime("select"), bits.width.Text()),
                                    {reference.ReadCode(reference.GetCell()), bits.low.code});
    // A select is unsigned in Verilog even where its variable is signed, so a later extension
    // fills with 0. The runtime's select counts as an sc_lv even for a single bit.
    return {Vector(bits.isReversed ? Code::RuntimeCall(Runtime("reversed"), {std::move(select)}) : std::move(select)),
            {Unsigned(bits.width), Holder::LogicVector}};
}

// SystemC's own select of a four-state vector, where the target can take it as it is.
std::optional<std::string> PlainSelect(const VIR_Expression& expression, const Storage& target) {
    const auto* name = As<VIR_IdExpression>(&expression);
    if (!name || !SelectsBits(*name)) return std::nullopt;
    const Reference reference(*name);
    if (!reference.GetProblem().empty() || reference.storage.holder != Holder::LogicVector) return std::nullopt;
    const BitRange bits = reference.GetBits();
    // SystemC reports an index outside the vector as an error, where Verilog reads x, so the bits
    // must be known to lie inside. The width must fit too, since nothing resizes the result, and a
    // single bit goes only to an sc_logic, a range only to an sc_lv.
    if (!bits.isInside || bits.isReversed || !AreEqual(bits.width, target.type.width) ||
        bits.isSingleBit != (target.holder == Holder::Logic))
        return std::nullopt;
    return bits.isSingleBit ? Join(reference.ReadText(), '[', bits.low.Text(), ']')
                            : Join(reference.ReadText(), ".range(", bits.high.Text(), ',', bits.low.Text(), ')');
}

Value VectorOf(const VIR_Expression& expression, const DataType& context) {
    const Evaluation evaluation(expression);
    // An abandoned evaluation ends here with empty text, before it goes any deeper.
    if (evaluation.IsAbandoned()) return Vector(Code());
    if (!HasFourStates(expression)) {
        // Reached for a two-state part of a four-state whole, such as a in c ? a : 1'bz. It is
        // computed as a two-state value and only then wrapped in an sc_lv.
        const Value value = ForEitherSign(context, [&](const DataType& type) { return ValueIn(expression, type); });
        return Vector(Constructed(context.width, AsObject(value, Unsigned(context.width)).code));
    }
    if (const VIR_Number* literal = LiteralOf(expression)) return LiteralVector(*literal, context);
    if (const auto* choice = As<VIR_TrinaryExpression>(&expression)) {
        // Both branches get the same context and so become sc_lv of one width, which the C++ ?:
        // needs for a common type. The condition is reduced to a plain truth value.
        return Vector(Code::Conditional(TruthOf(*choice->GetIfExp()).code,
                                        VectorOf(*choice->GetThenExp(), context).code,
                                        VectorOf(*choice->GetElseExp(), context).code));
    }
    if (const auto* concatenation = As<VIR_Concatenation>(&expression)) {
        const DataType type = expression.GetType();
        // The concatenation is built at its own width and resized afterwards, so that the context
        // does not widen its elements.
        return Resized(ConcatenationVector(*concatenation, type), {type, Holder::LogicVector}, context);
    }
    if (const VIR_Expression* value = FixedValueOf(expression)) {
        const DataType type = expression.GetType();
        const DataType own = value->GetType();
        // A parameter's value is converted twice. It is computed at the wider of its own width and
        // the parameter's, then cut to the parameter's width, and only then fitted to the context
        // with the parameter's sign. With an 8-bit value, a 4-bit parameter and a 16-bit context,
        // the widths go 8, 4, 16. Going straight to 16 would keep the four bits that the parameter
        // drops.
        const DataType computed{Widest(own.width, type.width), own.isSigned};
        Value stored = Resized(VectorOf(*value, computed), {computed, Holder::LogicVector}, Unsigned(type.width));
        return Resized(std::move(stored), {type, Holder::LogicVector}, context);
    }
    auto [vector, source] = ReadFourStates(expression);
    return Resized(std::move(vector), source, context);
}

}  // namespace

// Goes down into the branches of ?: and the elements of concatenations, and tests whatever else it
// meets as a whole. For c ? a : {b, d + e} the test sees a, b and d + e, but not c, d or e.
bool AnyPassedOn(const VIR_Expression& expression, FunctionRef<bool(const VIR_Expression&)> test) {
    if (const auto* choice = As<VIR_TrinaryExpression>(&expression)) {
        return AnyPassedOn(*choice->GetThenExp(), test) || AnyPassedOn(*choice->GetElseExp(), test);
    }
    if (const auto* concatenation = As<VIR_Concatenation>(&expression)) {
        const Each elements(concatenation->GetExps());
        return std::any_of(elements.begin(), elements.end(),
                           [&](const VIR_Expression* element) { return AnyPassedOn(*element, test); });
    }
    return test(expression);
}

const VIR_Number* LiteralOf(const VIR_Expression& expression) {
    const VIR_Expression* source = FixedValueOf(expression);
    // A parameter's literal counts only if it is as wide as the parameter, since its digits would
    // otherwise not be the parameter's digits. In the other case the name itself is examined,
    // which is no literal, and VectorOf converts the value through FixedValueOf.
    if (!Is<VIR_Number>(source) || !AreEqual(source->GetType().width, expression.GetType().width)) source = &expression;
    const auto* literal = source->GetKind() == NodeKind::Number ? As<VIR_Number>(source) : nullptr;
    // A literal with a minus gives null, so callers can use the digits without regard to a sign.
    return literal && literal->GetSign() != VR_MINUS_UB ? literal : nullptr;
}

bool HasFourStates(const VIR_Expression& expression) {
    return AnyPassedOn(expression, [](const VIR_Expression& part) { return FourStateSource(part) != nullptr; }) ||
           AnyLiteral(expression, [](const VIR_Number& literal) { return literal.HasX() || literal.HasZ(); });
}

bool HasHighImpedance(const VIR_Expression& expression) {
    // Four-state variables do not count here, only z digits in literals and in the parameters that
    // lead to them.
    return AnyLiteral(expression, [](const VIR_Number& literal) { return literal.HasZ(); });
}

std::string BitsIn(const VIR_Number& literal, const DataType& context) {
    const auto width = static_cast<std::size_t>(context.width.most);
    std::string bits = literal.GetBits();
    // The highest digit comes first, so cutting from the front keeps the low bits: 10x1 in 2 bits
    // is x1.
    if (bits.size() >= width) return bits.substr(bits.size() - width);
    // In 4 bits, the digits 1x become 111x in a signed context and 001x in an unsigned one. An
    // unsized z becomes zzzz in both.
    return bits.insert(0, width - bits.size(), context.isSigned || FillsItsContext(literal, bits) ? bits[0] : '0');
}

Value LogicVector(const VIR_Expression& expression, const DataType& context) { return VectorOf(expression, context); }

std::string LogicText(const VIR_Expression& expression, const DataType& type, const Storage& target) {
    if (!HasFourStates(expression) || type.isReal) return LogicText(ValueFor(expression, type, target.type), target);
    const bool isOneBit = target.holder == Holder::Logic;
    const VIR_Number* literal = LiteralOf(expression);
    if (literal && target.type.width.IsKnown()) {
        const std::string bits = BitsIn(*literal, {target.type.width, type.isSigned});
        // An sc_lv can be assigned from a string of digits, so no constructor is needed. An
        // sc_logic is cast from the single character.
        return isOneBit ? Join("(sc_logic)'", bits, '\'') : QuotedBits(bits);
    }
    if (FourStateSource(expression)) {
        if (std::optional<std::string> select = PlainSelect(expression, target)) return std::move(*select);
        auto [vector, source] = ReadFourStates(expression);
        // The sign of the whole expression, not that of the variable, decides how a branch of ?:
        // is extended. The overload for text relies on it.
        source.type.isSigned = type.isSigned;
        return LogicText(vector.Text(), source, target);
    }
    // The wider of the two widths keeps bits that the expression needs and also extends it for a
    // wider target. Assignment to a narrower sc_lv drops the high bits.
    const std::string vector = VectorOf(expression, {Widest(type.width, target.type.width), type.isSigned}).Text();
    return isOneBit ? Join(Runtime("logic_bit"), '(', vector, ')') : vector;
}

std::string LogicText(const Value& value, const Storage& target) {
    if (target.holder == Holder::Logic) {
        const std::string bit = StoredText(value, StorageFor(Unsigned(1)), Receiver::Signal);
        // A cast binds tighter than a binary operator, so it would take only the first operand of
        // a & b. Only a bool or int without an outer operator, whose text needs no conversion to
        // one bit, is cast directly. Anything else is wrapped in bool() first.
        const bool castsAsItIs = (value.form == Form::Bool || value.form == Form::Int) &&
                                 value.Outermost() == VR_NONE_UNARY && bit == value.Text();
        return castsAsItIs ? "(sc_logic)" + bit : Join("(sc_logic)bool(", bit, ')');
    }
    if (value.form == Form::Real) return Rounded(value, target.type).Text();
    // Up to 32 bits fit the unsigned int that to_uint returns. Wider ones go on to AsObject below.
    if ((value.form == Form::ScUintRange || value.form == Form::Concatenation) && value.range.bits <= 32)
        return value.Text() + ".to_uint()";
    // sc_lv has assignments from the integer types, sc_uint and sc_int, so these stay as they are.
    // A bool is made an object first.
    const bool convertsItself =
        (IsScalar(value.form) && value.form != Form::Bool) || value.form == Form::ScUint || value.form == Form::ScInt;
    return convertsItself ? value.Text() : AsObject(value, Unsigned(target.type.width)).Text();
}

std::string LogicText(const std::string& text, const Storage& source, const Storage& target) {
    // The context is passed as signed so that the sign of the source alone decides the extension.
    if (target.holder != Holder::Logic) return Resized(Code(text), source, {target.type.width, true}).Text();
    return source.holder == Holder::Logic ? "(sc_logic)" + text : Join(Runtime("logic_bit"), '(', text, ')');
}

}  // namespace yelt
