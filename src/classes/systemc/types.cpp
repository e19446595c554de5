/*
 * Models a bit count as an optional term tree plus inclusive bounds, and turns such counts, with
 * signedness and storage choices, into SystemC type names. Widest, Sum and Product combine widths
 * and fold them to plain numbers where the bounds allow. StorageFor then picks a holder from the
 * resulting DataType, and the spelling functions switch on that holder and print the width through
 * Width::Text. A refused width travels the same path and ends up as an #error line within the
 * printed type.
 */
#include "classes/systemc/types.h"

#include <algorithm>
#include <array>

#include "support/output.h"

namespace yelt {
namespace {

// Division, remainder, plus and minus share one rank, so none is parenthesized within a sum, but
// each is within a product: a+b times N prints as (a+b)*(N). Operators not named here rank loosest
// and get parentheses in both.
bool IsLooser(OperatorType op, OperatorType than) {
    // How loosely the operator binds, as far as widths tell it apart.
    const auto rank = [](OperatorType op) {
        if (op == VR_NONE_UNARY) return 0;
        if (op == VR_MUL_BINARY) return 1;
        return op == VR_DIV_BINARY || op == VR_MOD_BINARY || op == VR_PLUS_UB || op == VR_MINUS_UB ? 2 : 3;
    };
    return rank(op) > rank(than);
}

}  // namespace

// A node of the width's expression tree. Widths hold it through a pointer to const, so copies can
// share a subtree; a width without a term is a plain number.
struct Width::Term {
    enum class Kind : std::uint8_t { Expression, Refusal, Maximum, Sum, Product };

    Kind kind = Kind::Expression;
    std::string text{};  // of an expression, or the reason of a refusal
    // Read only for an Expression, whose text is opaque; the other kinds settle their parentheses
    // by kind.
    OperatorType outermost = VR_NONE_UNARY;
    std::vector<Width>
        operands{};  // the arguments of a maximum, the two of a sum, or the count and the width of a product
};

Width::Width(std::shared_ptr<const Term> term, int least, int most) : least(least), most(most), term(std::move(term)) {}

Width Width::Of(int count) { return {nullptr, count, count}; }

Width Width::Expression(std::string text, int least, int most, OperatorType outermost) {
    return {std::make_shared<const Term>(Term{Term::Kind::Expression, std::move(text), outermost}), least, most};
}

Width Width::Refused(std::string_view reason, int least, int most) {
    return {std::make_shared<const Term>(Term{Term::Kind::Refusal, std::string(reason)}), least, most};
}

bool Width::IsRefused() const {
    if (!term) return false;
    const std::vector<Width>& operands = term->operands;
    const auto isPrintedRefusal = [](const Width& operand) { return !operand.IsKnown() && operand.IsRefused(); };
    switch (term->kind) {
        case Term::Kind::Expression: return false;
        case Term::Kind::Refusal: return true;
        case Term::Kind::Maximum: return std::any_of(operands.begin(), operands.end(), isPrintedRefusal);
        // OperandText writes a known operand as its number, so a refusal beneath it never reaches
        // the output and does not count.
        case Term::Kind::Sum: return isPrintedRefusal(operands[0]) || isPrintedRefusal(operands[1]);
        // The count is printed by Text and not by OperandText, so a refusal in it shows even if
        // its bounds are equal.
        case Term::Kind::Product: return operands[0].IsRefused() || isPrintedRefusal(operands[1]);
    }
    return false;
}

std::string Width::Text() const {
    if (!term) return std::to_string(least);
    const std::vector<Width>& operands = term->operands;
    switch (term->kind) {
        case Term::Kind::Expression: return term->text;
        // The 1 after the error line keeps the surrounding expression or template argument
        // complete.
        case Term::Kind::Refusal: return ErrorLine(term->text) + "1";
        case Term::Kind::Maximum: {
            std::string text = Join(Runtime("max"), '(');
            for (const Width& argument : operands) Append(text, &argument == &operands[0] ? "" : ", ", argument.Text());
            return text + ')';
        }
        case Term::Kind::Sum:
            return Join(operands[0].OperandText(VR_PLUS_UB), " + ", operands[1].OperandText(VR_PLUS_UB));
        // The width comes first and the count is always in parentheses, so only the width needs
        // OperandText: count N+1 and width 8 give 8*(N+1).
        case Term::Kind::Product: return Join(operands[1].OperandText(VR_MUL_BINARY), "*(", operands[0].Text(), ')');
    }
    return {};
}

// A known width is a number wherever it is an operand.
std::string Width::OperandText(OperatorType op) const {
    if (IsKnown()) return std::to_string(least);
    // Maxima print as calls and products bind tightest, so neither needs parentheses. The term is
    // dereferenced unchecked, which relies on a width without a term being known.
    const bool isLooser = term->kind == Term::Kind::Sum          ? IsLooser(VR_PLUS_UB, op)
                          : term->kind == Term::Kind::Expression ? IsLooser(term->outermost, op)
                                                                 : false;
    return isLooser ? Join('(', Text(), ')') : Text();
}

bool Width::operator==(const Width& other) const {
    // A plain number equals only another plain number here, even if a term has the same equal
    // bounds; AreEqual is the comparison that goes by value.
    if (!term || !other.term) return !term && !other.term && least == other.least;
    // A shared term settles the matter without walking the tree. Otherwise operands are compared
    // in order, so a sum of A and B differs from one of B and A.
    return term == other.term ||
           (term->kind == other.term->kind && term->text == other.term->text && term->operands == other.term->operands);
}

Width Width::Computed(Term term, std::int64_t least, std::int64_t most) {
    // Equal bounds make the term superfluous, so a sum with bounds 8 and 8 becomes the plain
    // number 8.
    if (least == most && most <= widestVector) return Of(static_cast<int>(most));
    // Only a width too wide in every instance is refused. If just the upper bound passes the
    // limit, the term stays, since some instances may fit.
    if (least > widestVector) return Refused("Vector is too wide!", 1, unbounded);
    return {std::make_shared<const Term>(std::move(term)), Bounded(least), Bounded(most)};
}

// The arguments of the maximum that a width is.
const std::vector<Width>& Width::Arguments() const {
    static const std::vector<Width> none;
    return term && term->kind == Term::Kind::Maximum ? term->operands : none;
}

// Whether the width is at least the other in every instance.
bool Width::Includes(const Width& other) const {
    // False means that it could not be shown, not that the width is smaller.
    if (least >= other.most || *this == other) return true;
    const std::vector<Width>& arguments = Arguments();
    const std::vector<Width>& others = other.Arguments();
    if (others.empty()) return std::find(arguments.begin(), arguments.end(), other) != arguments.end();
    // Only an unbroken run counts: max(A, B, C) includes max(A, B), but max(A, C) is not
    // recognized. A miss costs only repeated arguments in the maximum that Widest builds.
    return std::search(arguments.begin(), arguments.end(), others.begin(), others.end()) != arguments.end();
}

namespace {

std::string_view IntegerClass(const Storage& storage) {
    const bool isSigned = storage.type.isSigned;
    if (storage.holder == Holder::Narrow) return isSigned ? "sc_int" : "sc_uint";
    return isSigned ? "sc_bigint" : "sc_biguint";
}

}  // namespace

std::string ErrorLine(std::string_view reason) { return Join("\n#error ", reason, '\n'); }

// The minimum is taken before the cast, so a large count cannot overflow int.
int Bounded(Integer count) { return static_cast<int>(std::min<Integer>(count, Width::unbounded)); }

Width Widest(const Width& one, const Width& other) {
    if (one.Includes(other)) return one;
    if (other.Includes(one)) return other;
    // Neither covers the other, so both go into one flat maximum. N between 1 and 16 against 8
    // gives max(N, 8) with bounds 8 and 16.
    Width::Term maximum{Width::Term::Kind::Maximum};
    for (const Width* width : {&one, &other}) {
        const std::vector<Width>& arguments = width->Arguments();
        if (arguments.empty()) maximum.operands.push_back(*width);
        maximum.operands.insert(maximum.operands.end(), arguments.begin(), arguments.end());
    }
    return {std::make_shared<const Width::Term>(std::move(maximum)), std::max(one.least, other.least),
            std::max(one.most, other.most)};
}

Width Greatest(const Width& width, int count) {
    if (width.IsKnown()) return width;
    Width::Term maximum{Width::Term::Kind::Maximum, {}, VR_NONE_UNARY, {width, Width::Of(count)}};
    // The bounds stay those of the width alone, because the count matters only in instances that
    // never use the result.
    return {std::make_shared<const Width::Term>(std::move(maximum)), width.least, width.most};
}

Width Sum(const Width& one, const Width& other) {
    if (one.Is(0)) return other;
    if (other.Is(0)) return one;
    return Width::Computed({Width::Term::Kind::Sum, {}, VR_PLUS_UB, {one, other}},
                           std::int64_t{one.least} + other.least, std::int64_t{one.most} + other.most);
}

Width Product(const Width& count, const Width& width) {
    // Two int bounds can multiply past int, so the product is formed in 64 bits and Computed
    // brings it back into range.
    const std::int64_t least = std::int64_t{count.least} * width.least;
    const std::int64_t most = std::int64_t{count.most} * width.most;
    if (!width.Is(1))
        return Width::Computed({Width::Term::Kind::Product, {}, VR_MUL_BINARY, {count, width}}, least, most);
    // A count without a term has equal bounds, so Computed returns a number or a refusal and the
    // empty term is never kept.
    if (!count.term) return Width::Computed({}, least, most);
    // Times one, the count keeps its own term, which avoids printing 1*(N).
    return Width::Computed(*count.term, least, most);
}

bool AreEqual(const Width& one, const Width& other) { return one.IsKnown() ? other.Is(one.least) : one == other; }

DataType Unsigned(Width width) { return {std::move(width)}; }

DataType Unsigned(int width) { return {Width::Of(width)}; }

DataType Signed(int width) { return {Width::Of(width), true}; }

DataType RealType() { return {Width::Of(64), true, true}; }

// A real operand decides the type alone. Otherwise the result is signed only if both are, and
// under both their conditions: A and B join as A && B, while equal conditions appear once.
DataType Merge(const DataType& one, const DataType& other) {
    if (one.isReal || other.isReal) return RealType();
    DataType type{Widest(one.width, other.width), one.isSigned && other.isSigned};
    if (type.isSigned) {
        type.signedIf = one.signedIf;
        if (!other.signedIf.IsEmpty() && other.signedIf != one.signedIf) {
            type.signedIf =
                Condition(Join(one.signedIf.Text(), one.signedIf.IsEmpty() ? "" : " && ", other.signedIf.Text()));
        }
    }
    return type;
}

std::string Specialized(std::string_view name, const std::string& argument) {
    if (argument.find('>') == std::string::npos) return Join(name, '<', argument, '>');
    return Join(name, "<(", argument, ")>");
}

Storage StorageFor(const DataType& type, bool isFourState) {
    // One bit counts as a scalar only when the width is a plain number; any other width goes on to
    // the vector types.
    if (type.width.IsNumber() && type.width.Is(1)) return {type, isFourState ? Holder::Logic : Holder::Bool};
    return VectorStorageFor(type, isFourState);
}

Storage VectorStorageFor(const DataType& type, bool isFourState) {
    // Tested before the four-state flag, which therefore has no effect on a real.
    if (type.isReal) return {type, Holder::Double};
    if (isFourState) return {type, Holder::LogicVector};
    if (type.width.IsNarrow()) return {type, Holder::Narrow};
    // sc_int and sc_uint end at 64 bits. A width above that in every instance takes the big
    // integers; the remaining ones leave the choice to a runtime template that gets the width as
    // its argument.
    return {type, type.width.least > 64 ? Holder::Wide : Holder::Flexible};
}

std::string TypeText(const Storage& storage) {
    switch (storage.holder) {
        case Holder::Bool: return "bool";
        case Holder::Int: return "int";
        case Holder::Double: return "double";
        case Holder::Logic: return "sc_logic";
        case Holder::LogicVector: return Specialized("sc_lv", storage.type.width.Text());
        case Holder::String: return "std::string";
        case Holder::Event: return "sc_event";
        case Holder::Narrow:
        case Holder::Wide: return Specialized(IntegerClass(storage), storage.type.width.Text()) + ' ';
        case Holder::Flexible:
            return Specialized(Runtime(storage.type.isSigned ? "signed_t" : "unsigned_t"), storage.type.width.Text()) +
                   ' ';
    }
    return {};
}

std::string DeclaratorText(const Storage& storage) {
    std::string text = TypeText(storage);
    // Some type texts already end in a blank, so one is added only where it is lacking.
    if (text.back() != ' ') text += ' ';
    return text;
}

std::string SignalTypeText(const Storage& storage, bool hasManyWriters) {
    // SC_MANY_WRITERS would still abort when two processes write in one delta cycle.
    if (hasManyWriters) return Join("sc_signal<", TypeText(storage), ", SC_UNCHECKED_WRITERS>");
    if (storage.holder == Holder::Logic) return "sc_signal_resolved";
    if (storage.holder == Holder::LogicVector) return Specialized("sc_signal_rv", storage.type.width.Text());
    // The most common signal by far, in a netlist.
    if (storage.holder == Holder::Bool) return "sc_signal<bool>";
    return Join("sc_signal<", TypeText(storage), '>');
}

std::string PortTypeText(const Storage& storage, PortType direction) {
    const std::string port = direction == VR_INPUT_PORT ? "sc_in" : direction == VR_OUTPUT_PORT ? "sc_out" : "sc_inout";
    if (storage.holder == Holder::Logic) return port + "_resolved";
    if (storage.holder == Holder::LogicVector) return Specialized(port + "_rv", storage.type.width.Text());
    return Join(port, '<', TypeText(storage), '>');
}

bool StartsUndefined(const Storage& storage) {
    return storage.holder == Holder::Bool || storage.holder == Holder::Int || storage.holder == Holder::Double;
}

std::string_view TimeUnitText(TimeBase unit) {
    constexpr std::array units{"SC_SEC", "SC_MS", "SC_US", "SC_NS", "SC_PS", "SC_FS"};
    // The enumerator is the index, so its values must run from 0 for seconds to 5 for
    // femtoseconds; TimeExponent relies on the same order.
    return units[unit];
}

int TimeExponent(int count, TimeBase unit) {
    int exponent = -3 * unit;
    // Each factor of ten in the count raises the exponent: 100 ps starts at -12 and ends at -10.
    // Lower digits are dropped, so only powers of ten come out exact.
    for (; count >= 10; count /= 10) ++exponent;
    return exponent;
}

}  // namespace yelt
