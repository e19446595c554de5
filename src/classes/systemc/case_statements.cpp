// case, casez and casex: a switch where C++ allows one, and otherwise a test of each item in turn.
#include <set>

#include "classes/systemc/arithmetic.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// Visits the labels item by item in source order. AreDistinct stores label values in this order
// and EmitSwitch takes them back by position, so the two must keep to the same order.
void ForEachLabel(const VIRBase_CaseStatement& selection, FunctionRef<void(const VIR_Expression&)> visit) {
    for (const VIR_CaseItem* item : Each(selection.GetItems())) {
        for (const VIR_Expression* label : Each(item->GetExps())) visit(*label);
    }
}

// The selector and all labels are compared in one type.
DataType CommonType(const VIRBase_CaseStatement& selection) {
    DataType type = selection.GetSelector()->GetType();
    ForEachLabel(selection, [&](const VIR_Expression& label) { type = Merge(type, label.GetType()); });
    return type;
}

// Evaluates an expression in the shared type, for the switch itself and for the comparison of
// labels, so that both work on the same values.
Value ExactIn(const VIR_Expression& expression, const DataType& context) {
    return ForEitherSign(context, [&](const DataType& type) { return Exact(ValueIn(expression, type), type); });
}

// Whether no label can be found equal to another, or none with an unknown value. Where it is given `labels`, it
// leaves the value of each label there, in their order, so that the switch need not compute them again.
bool AreDistinct(const VIRBase_CaseStatement& selection, const DataType& context, bool allowsUnknown,
                 std::vector<Value>* labels = nullptr) {
    // Holds the label values known so far. With labels 1, 2 and 1 the third insert finds its value
    // present, and the result becomes false.
    std::set<Integer> values;
    bool areDistinct = true;
    ForEachLabel(selection, [&](const VIR_Expression& label) {
        // The visit can not be stopped early, so after a failure the remaining labels are skipped.
        // `labels` is then incomplete, and a caller may use it only when the result is true.
        if (!areDistinct || !IsConstant(label) || HasFourStates(label)) return void(areDistinct = false);
        Value value = ExactIn(label, context);
        areDistinct = value.isConstexpr && (value.known ? values.insert(*value.known).second : allowsUnknown);
        if (labels) labels->push_back(std::move(value));
    });
    return areDistinct;
}

// The digits of a label that match any digit of the selector. In a plain case there are none, so x
// and z have to be equal there.
std::string_view Wildcards(CaseType type) { return type == VR_X_CASE ? "xz" : type == VR_Z_CASE ? "z" : ""; }

std::string_view Keyword(CaseType type) { return type == VR_X_CASE ? "casex" : type == VR_Z_CASE ? "casez" : "case"; }

// A template argument is a plain number.
bool LosesWildcards(const VIR_Expression& label) {
    return AnyPassedOn(label, [](const VIR_Expression& part) {
        const auto* parameter = As<VIR_ParameterDeclaration>(DeclarationOf(part));
        return parameter && parameter->isOverridden && parameter->hasUnknownDigits;
    });
}

// Tests labels against a copy of the selector held in a local variable. The constructor settles
// how that copy is stored, and both Declaration and Test depend on the choice, so the declaration
// has to be written before the tests.
class ItemTester {
public:
    ItemTester(const VIRBase_CaseStatement& selection, DataType type, std::string variable)
        : selection(selection), type(std::move(type)), variable(std::move(variable)) {
        // The parameter `type` hides the member and has been moved from, so the body has to read
        // `this->type`.
        isFourState = HasFourStates(*selection.GetSelector());
        // A label with x or z digits calls for a four-state variable, unless it is a literal and
        // the width is known. Test can then turn its digits into a mask and keep the cheaper
        // two-state selector.
        ForEachLabel(selection, [&](const VIR_Expression& label) {
            isFourState = isFourState || (HasFourStates(label) && !(LiteralOf(label) && this->type.width.IsKnown()));
        });
        isFourState = isFourState && !this->type.isReal;
        // Equal bits are equal values, whatever the sign.
        storage = VectorStorageFor(this->type.isReal ? this->type : Unsigned(this->type.width), isFourState);
        // Up to 31 bits an unsigned value fits a signed int: the largest is 2147483647. A 32nd bit
        // would no longer fit.
        if (!isFourState && this->type.width.most < 32) storage.holder = Holder::Int;
    }

    std::string Declaration() const {
        const VIR_Expression& selector = *selection.GetSelector();
        if (isFourState) return Join(DeclaratorText(storage), variable, " = ", LogicVector(selector, type).Text(), ';');
        // An int does not cut the value to the width of the selector.
        const Value bits = storage.holder == Holder::Int ? Exact(BitsOf(selector), storage.type) : BitsOf(selector);
        return Join(DeclaratorText(storage), variable, " = ", StoredText(bits, storage, Receiver::Signal), ';');
    }

    // Gives the condition under which one label matches. It takes one of three ways: a runtime
    // call for four-state values, a plain comparison, or a comparison under a mask for a literal
    // with x or z digits.
    Value Test(const VIR_Expression& label) const {
        if (LosesWildcards(label)) return Refusal("Parameter that is overridden can not hold x or z digits!");
        const std::string_view wildcards = Wildcards(selection.GetCtype());
        if (isFourState) {
            const char* digits = wildcards.empty() ? "" : wildcards == "z" ? "Z" : "XZ";
            return Atom(Code::RuntimeCall(Runtime("matches"),
                                          {variable, LogicVector(label, type).code, Join('"', digits, '"')}),
                        Form::Bool, Unsigned(1));
        }
        Value selector = ReadStored(variable, storage);
        if (!HasFourStates(label) || type.isReal)
            return Compare(VR_EQU_BINARY, std::move(selector), BitsOf(label), storage.type);

        // LiteralOf can be dereferenced here because the constructor would have made the test
        // four-state for any other label with unknown digits.
        const std::string bits = BitsIn(*LiteralOf(label), type);
        // The mask has 1 where the digit counts and 0 where it is a wildcard. In casez the digits
        // 1z01 give the mask 1011, so the second bit of the selector is cleared before the
        // comparison.
        std::string mask = bits;
        for (char& bit : mask) {
            const bool isKnown = bit == '0' || bit == '1';
            // A two-state selector has no digit that could equal it.
            if (!isKnown && wildcards.find(bit) == std::string_view::npos) return Literal(0);
            bit = isKnown ? '1' : '0';
        }
        selector = Combine(VR_AND_UB, std::move(selector), Magnitude(mask, VR_BINARY_BASE), storage.type);
        return Compare(VR_EQU_BINARY, std::move(selector), Magnitude(bits, VR_BINARY_BASE), storage.type);
    }

private:
    // Gives the value as the unsigned bits that the variable holds. In four bits a known -1
    // becomes 15, and a value that may be negative no longer counts as exact.
    Value BitsOf(const VIR_Expression& expression) const {
        if (type.isReal) return ValueIn(expression, type);
        Value value = ForEitherSign(type, [&](const DataType& context) { return ValueIn(expression, context); });
        value.isExact = value.isExact && !value.range.mayBeNegative;
        if (value.known) value.known = Wrap(*value.known, storage.type);
        return value;
    }

    const VIRBase_CaseStatement& selection;
    DataType type;
    std::string variable;
    Storage storage;
    bool isFourState = false;
};

// An item without a statement still gets its break. The same text serves both forms, since break
// leaves a switch as well as the do-while of EmitTests.
void EmitItemBody(Output& out, const VIR_CaseItem& item, int indent, NameList& names) {
    if (item.GetSt()) item.GetSt()->EmitDefinitions(out, EmitMode::EmitStatement, indent + 1, names);
    out.Line(indent + 1, "break;");
}

// The head is an if or just a comment. After a comment the block runs unconditionally, which is
// why the default has to be written last.
void EmitTestedItem(Output& out, const std::string& head, const VIR_CaseItem& item, int indent, NameList& names) {
    out.Add('\n');
    out.Line(indent, head);
    out.Line(indent, '{');
    EmitItemBody(out, item, indent, names);
    out.Indented(indent, '}');
}

// "break" leaves the do-while after the first item that matches.
void EmitTests(Output& out, const VIR_CaseStatement& selection, const DataType& type, int indent, NameList& names) {
    NameSpace& moduleNames = selection.GetEnclosingModule()->names;
    const ItemTester tester(selection, type, moduleNames.Shared("value"));
    out.Line(indent, "// ", Keyword(selection.GetCtype()), " begin");
    out.Line(indent, "do");
    out.Line(indent, '{');
    out.Line(indent + 1, tester.Declaration());
    // The default may stand anywhere in the source, but its block ends in an unconditional break.
    // Written in place, it would cut off the items after it, so it is kept until all tests are
    // out.
    const VIR_CaseItem* defaultItem = nullptr;
    for (const VIR_CaseItem* item : Each(selection.GetItems())) {
        // Several labels of one item are joined by ||. An item without labels leaves this empty,
        // which marks it as the default.
        std::optional<Value> test;
        for (const VIR_Expression* label : Each(item->GetExps()))
            test = test ? Connect(VR_OROR_BINARY, std::move(*test), tester.Test(*label)) : tester.Test(*label);
        if (test) EmitTestedItem(out, Join("if( ", test->Text(), " ) "), *item, indent + 1, names);
        if (!test && !defaultItem) defaultItem = item;
    }
    if (defaultItem) EmitTestedItem(out, "// default", *defaultItem, indent + 1, names);
    out.Add('\n');
    out.Line(indent, "} while(0);");
    out.Line(indent, "// ", Keyword(selection.GetCtype()), " end");
}

// `labels` are the values of all labels in `type`, in their order.
void EmitSwitch(Output& out, const VIR_CaseStatement& selection, const DataType& type, const std::vector<Value>& labels,
                int indent, NameList& names) {
    Value selector = ExactIn(*selection.GetSelector(), type);
    // C++ converts each case label to the promoted type of the switch condition and rejects a
    // narrowing one. If a label such as 4294967295 does not fit the selector's type, the selector
    // is widened to 64 bits.
    bool holdsEveryLabel = Carrier(selector.form) != Form::Mixed || selector.form == Form::Concatenation;
    for (const Value& label : labels)
        holdsEveryLabel = holdsEveryLabel && Fits(label.range, RangeOf(Carrier(selector.form)));
    if (!holdsEveryLabel) selector = AsScalar(std::move(selector), type.isSigned ? Form::Int64 : Form::UInt64);
    out.Line(indent, "switch( ", selector.Text(), " )");
    out.Line(indent, '{');
    // Advances once per label across all items, so `labels` must hold exactly one value for each.
    auto value = labels.begin();
    for (const VIR_CaseItem* item : Each(selection.GetItems())) {
        // Unlike in EmitTests, the default can stay in its place, because a switch looks at all
        // its labels first.
        if (!item->GetExps()) out.Line(indent + 1, "default :");
        for (std::size_t count = SizeOf(item->GetExps()); count > 0; --count, ++value)
            out.Line(indent + 1, "case ", value->Text(), " : ");
        EmitItemBody(out, *item, indent + 1, names);
    }
    out.Line(indent, '}');
}

}  // namespace

// Once set, the flag stays set, however often this is called. A label whose value is unknown
// counts as possibly equal here, and casez and casex are passed over because they never become a
// switch.
void VIR2SystemC_CaseStatement::NoteLabels() {
    if (GetCtype() == VR_NORMAL_CASE) hasEqualLabels = hasEqualLabels || !AreDistinct(*this, CommonType(*this), false);
}

void VIR2SystemC_CaseStatement::EmitStatement(Output& out, int indent, NameList& names) {
    const auto& self = Cast<VIR_CaseStatement>(*this);
    const DataType type = CommonType(self);
    // A switch needs an integer condition of two-state bits, so real, wide and four-state
    // selectors go to the tests, as do types whose sign depends on a condition.
    const bool suitsSwitch = GetCtype() == VR_NORMAL_CASE && !type.isReal && type.width.IsNarrow() &&
                             type.signedIf.IsEmpty() && !HasFourStates(*GetSelector());
    std::vector<Value> labels;
    // In a template a label may have no known value yet and is let through. The flag from
    // NoteLabels, which does not let such labels through, is what then keeps possibly equal ones
    // out of the switch.
    if (suitsSwitch && !hasEqualLabels && AreDistinct(self, type, GetEnclosingModule()->isTemplate, &labels))
        return EmitSwitch(out, self, type, labels, indent, names);
    EmitTests(out, self, type, indent, names);
}

}  // namespace yelt
