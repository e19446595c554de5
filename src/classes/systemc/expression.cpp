/*
 * Supplies what the rest of the generator asks of any expression: its operands and references,
 * whether it is constant or has effects, its value in a given type, and its text. ForEachOperand
 * decides what counts as an operand, and the recursive searches are built on it. The value
 * functions and the folding of reals open an Evaluation at each level, which bounds the work on
 * deep expressions; once it is abandoned they return a literal 1 or nothing, and the caller goes
 * on to a normal end.
 */
#include "classes/systemc/expression.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "classes/systemc/effort.h"
#include "classes/systemc/references.h"
#include "support/message_report.h"

namespace yelt {
namespace {

void VisitAll(const VIR_List<VIR_Expression>* list, FunctionRef<void(VIR_Expression&)> visit) {
    for (VIR_Expression* element : Each(list)) visit(*element);
}

// The parser expands a literal count into so many copies of one node.
void VisitDistinct(const VIR_List<VIR_Expression>* list, FunctionRef<void(VIR_Expression&)> visit) {
    // Only neighbours are compared, which is enough for copies that stand side by side: n, n, n is
    // visited once. Nested counts would otherwise multiply the work of every walk.
    const VIR_Expression* previous = nullptr;
    for (VIR_Expression* element : Each(list)) {
        if (std::exchange(previous, element) != element) visit(*element);
    }
}

// Visits what stands in the brackets and not the name itself. Only the last component is looked
// at, and the indexes come before the bounds of a part select.
void VisitSelects(const VIR_IdExpression& name, FunctionRef<void(VIR_Expression&)> visit) {
    const VIR_IdExpression& last = LastComponent(name);
    if (const auto* indexed = As<VIR_IdIndexed>(&last)) VisitAll(indexed->GetIndexes(), visit);
    if (const auto* part = As<VIR_IdVectored>(&last)) {
        VisitAll(part->GetIndexes(), visit);
        visit(*part->GetMsb());
        visit(*part->GetLsb());
    }
}

// Joins the names in a nested target with underscores, so that {a, {b, c}} becomes a_b_c. The
// separator is empty for the first operand of each level.
void EmitName(Output& out, VIR_Expression& target) {
    if (const auto* name = As<VIR_IdExpression>(&target)) return out.Add(name->GetNameText());
    const char* separator = "";
    ForEachOperand(target, [&](VIR_Expression& element) {
        out.Add(std::exchange(separator, "_"));
        EmitName(out, element);
    });
}

// Joins the change events of the names with " | ". A name without an event is passed over, and an
// event already written is not repeated. The separator is chosen before Add, which makes the list
// non-empty.
void EmitEvents(Output& out, VIR_Expression& expression) {
    NameList seen;
    ForEachReference(expression, [&](VIR_IdExpression& name) {
        const std::string event = ChangeEventText(Reference(name));
        const char* separator = seen.IsEmpty() ? "" : " | ";
        if (!event.empty() && seen.Add(event)) out.Add(separator, event);
    });
}

std::string Emitted(VIR_Expression& expression, EmitMode mode) {
    Output out;
    expression.EmitDefinitions(out, mode, 0, emptyNameList);
    return out.Text();
}

// Verilog computes with reals as C++ computes with doubles, so that a constant folds here to what the model computes.
class RealFolding {
public:
    std::optional<double> Of(const VIR_Expression& expression);

private:
    std::optional<Integer> IntegerOf(const VIR_Expression& expression);
    std::optional<bool> ConditionOf(const VIR_Expression& expression);
    std::optional<double> ParameterOf(const VIR_ParameterDeclaration& parameter);
    std::optional<double> ConversionOf(const VIR_FunctionCall& call);

    // Each parameter is followed once, which also ends a chain that comes back to itself.
    std::unordered_map<const VIR_ParameterDeclaration*, std::optional<double>> parameters;
};

const VIR_Expression* OnlyArgument(const VIR_FunctionCall& call) {
    return SizeOf(call.GetActuals()) == 1 ? call.GetActuals()->GetFront() : nullptr;
}

// An integer becomes a real by itself, and beyond 2^53 it would have to be rounded.
std::optional<double> AsExactReal(std::optional<Integer> integer) {
    constexpr Integer exact = Integer{1} << 53;
    // Both ends are included: 2^53 is exact as a double, and 2^53 + 1 is the first integer that is
    // not.
    if (!integer || *integer > exact || *integer < -exact) return std::nullopt;
    return static_cast<double>(*integer);
}

// Gives nothing as soon as one needed part can not be folded. An integer part is computed as an
// integer first and then converted, so 1.0 + 7 / 2 folds to 4.0 and not to 4.5.
std::optional<double> RealFolding::Of(const VIR_Expression& expression) {
    const Evaluation evaluation(expression);
    if (evaluation.IsAbandoned()) return std::nullopt;
    if (!OperandType(expression).isReal) return AsExactReal(IntegerOf(expression));
    if (const auto* literal = As<VIR_RealNumber>(&expression)) {
        // A Verilog real literal reads as one of C's, and one too large for a double is infinite.
        const std::string& text = literal->GetLiteralText();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // Had strtod stopped before the end of the text, the value would be that of a shorter
        // number, so nothing is folded then.
        return end == text.c_str() + text.size() ? std::optional(value) : std::nullopt;
    }
    if (const auto* name = AsPlainName(&expression)) {
        const auto* parameter = As<VIR_ParameterDeclaration>(DeclarationOf(*name));
        return parameter ? ParameterOf(*parameter) : std::nullopt;
    }
    if (const auto* unary = As<VIR_UnaryExpression>(&expression)) {
        const OperatorType op = unary->GetUnaryOperator();
        const std::optional<double> operand =
            op == VR_PLUS_UB || op == VR_MINUS_UB ? Of(*unary->GetOperand()) : std::nullopt;
        return operand && op == VR_MINUS_UB ? -*operand : operand;
    }
    if (const auto* binary = As<VIR_BinaryExpression>(&expression)) {
        const std::optional<double> left = Of(*binary->GetLeft());
        const std::optional<double> right = left ? Of(*binary->GetRight()) : std::nullopt;
        if (!right) return std::nullopt;
        const OperatorType op = binary->GetBinaryOperator();
        if (op == VR_PLUS_UB) return *left + *right;
        if (op == VR_MINUS_UB) return *left - *right;
        if (op == VR_MUL_BINARY) return *left * *right;
        // A zero divisor is not tested for. The quotient is then infinite or not a number, which
        // RoundedReal turns down.
        if (op == VR_DIV_BINARY) return *left / *right;
        return std::nullopt;
    }
    if (const auto* choice = As<VIR_TrinaryExpression>(&expression)) {
        const std::optional<bool> condition = ConditionOf(*choice->GetIfExp());
        if (!condition) return std::nullopt;
        // Only the branch taken is folded, so the other one need not be constant.
        return Of(*condition ? *choice->GetThenExp() : *choice->GetElseExp());
    }
    if (const auto* triple = As<VIR_MinTypMax>(&expression)) return Of(*triple->GetTypical());
    const auto* call = As<VIR_FunctionCall>(&expression);
    return call && call->IsConversion() ? ConversionOf(*call) : std::nullopt;
}

// Handles the integer results that are computed from reals, which are $rtoi and comparisons, by
// going back to Of for their operands. Everything else is left to the integer value that OwnValue
// knows.
std::optional<Integer> RealFolding::IntegerOf(const VIR_Expression& expression) {
    const auto* call = As<VIR_FunctionCall>(&expression);
    if (call && call->IsConversion() && call->GetSystemName() == "rtoi") {
        const std::optional<double> real = OnlyArgument(*call) ? Of(*OnlyArgument(*call)) : std::nullopt;
        // The model cuts the whole part to an int, so that a larger one is left to it.
        if (!real || !(std::abs(*real) < 0x1p31)) return std::nullopt;
        // The cast cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. The negated test above also
        // stops a value that is not a number, for which the cast would be undefined.
        return static_cast<std::int32_t>(*real);
    }
    const auto* comparison = As<VIR_BinaryExpression>(&expression);
    // One real operand is enough to compare both as reals.
    if (comparison && (OperandType(*comparison->GetLeft()).isReal || OperandType(*comparison->GetRight()).isReal)) {
        const std::optional<double> left = Of(*comparison->GetLeft());
        const std::optional<double> right = left ? Of(*comparison->GetRight()) : std::nullopt;
        if (!right) return std::nullopt;
        const OperatorType op = comparison->GetBinaryOperator();
        if (op == VR_LES_BINARY) return *left < *right;
        // Verilog spells this comparison like a nonblocking assignment, so either operator means
        // less or equal here.
        if (op == VR_LEQ_BINARY || op == VR_SCHEDULE_BINARY) return *left <= *right;
        if (op == VR_GRE_BINARY) return *left > *right;
        if (op == VR_GEQ_BINARY) return *left >= *right;
        if (op == VR_EQU_BINARY) return *left == *right;
        if (op == VR_NEQ_BINARY) return *left != *right;
        return std::nullopt;
    }
    return OwnValue(expression).known;
}

// A real is compared with zero as it is, without rounding, so 0.4 counts as true.
std::optional<bool> RealFolding::ConditionOf(const VIR_Expression& expression) {
    if (OperandType(expression).isReal) {
        const std::optional<double> real = Of(expression);
        return real ? std::optional(*real != 0) : std::nullopt;
    }
    const std::optional<Integer> integer = IntegerOf(expression);
    return integer ? std::optional(*integer != 0) : std::nullopt;
}

std::optional<double> RealFolding::ParameterOf(const VIR_ParameterDeclaration& parameter) {
    if (const auto found = parameters.find(&parameter); found != parameters.end()) return found->second;
    // The empty entry has to be there before the source is followed: a parameter that leads back
    // to itself finds it and gets nothing, instead of recursing without end.
    parameters.emplace(&parameter, std::nullopt);
    const VIR_Expression* source = parameter.GetSource();
    const std::optional<double> value = source && IsConstant(*source) ? Of(*source) : std::nullopt;
    // The entry is looked up again because following the source may have added other parameters,
    // and a rehash makes iterators into the map invalid.
    return parameters[&parameter] = value;
}

// $itor rounds a real argument to a 64-bit integer first.
std::optional<double> RealFolding::ConversionOf(const VIR_FunctionCall& call) {
    const VIR_Expression* argument = OnlyArgument(call);
    // Only $itor has a real result to give here; $rtoi yields an integer and is handled in
    // IntegerOf.
    if (!argument || call.GetSystemName() != "itor") return std::nullopt;
    if (!OperandType(*argument).isReal) return Of(*argument);
    const std::optional<double> real = Of(*argument);
    // For 2.5 this gives 3.0. RoundedReal accepts values beyond 2^53, which AsExactReal then turns
    // down.
    return real ? AsExactReal(RoundedReal(*real)) : std::nullopt;
}

}  // namespace

// Does work in two modes, marking the declarations of all names referred to or collecting the
// sensitivity to them. The switch names each mode and has no default, so that a compiler can warn
// when a new mode is not handled.
void VIR2SystemC_Expression::EmitDeclarations(Output& out, EmitMode mode, int, NameList& names) {
    auto& self = Cast<VIR_Expression>(*this);
    switch (mode) {
        case EmitMode::MarkPass:
            return ForEachReference(self, [](VIR_IdExpression& name) { MarkSignal(DeclarationOf(name)); });
        case EmitMode::CollectSensitivity:
            return ForEachReference(self, [&](VIR_IdExpression& name) { CollectSensitivity(out, name, names); });
        case EmitMode::ArgumentType:
        case EmitMode::DeclareLocal:
        case EmitMode::DeclareMember:
        case EmitMode::RegisterProcess:
        case EmitMode::EmitStatement:
        case EmitMode::EmitValue:
        case EmitMode::EmitName:
        case EmitMode::DeclareTemporaries:
        case EmitMode::DeclareDrivingProcess:
        case EmitMode::SplitNonblocking:
        case EmitMode::EventExpression: return;
    }
}

// Apart from names and events, every mode writes the value of the expression in its own type, with
// no context from outside.
void VIR2SystemC_Expression::EmitDefinitions(Output& out, EmitMode mode, int, NameList&) {
    auto& self = Cast<VIR_Expression>(*this);
    switch (mode) {
        case EmitMode::EmitName: return EmitName(out, self);
        case EmitMode::EventExpression: return EmitEvents(out, self);
        case EmitMode::ArgumentType:
        case EmitMode::DeclareLocal:
        case EmitMode::DeclareMember:
        case EmitMode::RegisterProcess:
        case EmitMode::CollectSensitivity:
        case EmitMode::EmitStatement:
        case EmitMode::EmitValue:
        case EmitMode::DeclareTemporaries:
        case EmitMode::DeclareDrivingProcess:
        case EmitMode::SplitNonblocking:
        case EmitMode::MarkPass: return out.Add(OwnValue(self).Text());
    }
}

DataType VIR2SystemC_MinTypMax::GetType() const { return OperandType(*GetTypical()); }

Value VIR2SystemC_MinTypMax::GetValue(const DataType& context) const {
    // GetValue may run many times for one expression, so the flag limits the message to the first.
    // It is set only where GetExp1() is present, as the left side is tested before the exchange.
    if (GetExp1() && !std::exchange(isReported, true)) Report(message::typicalValueSelected, GetLocation());
    return ValueIn(*GetTypical(), context);
}

// Visits direct operands only; going deeper is up to the caller. Of a triple just the typical
// value counts, and a replication count comes before the elements. The last line casts each child
// to an expression, so a node with other children needs a case of its own above it.
void ForEachOperand(const VIR_Expression& expression, FunctionRef<void(VIR_Expression&)> visit) {
    if (const auto* name = As<VIR_IdExpression>(&expression)) return VisitSelects(*name, visit);
    if (const auto* call = As<VIR_FunctionCall>(&expression)) return VisitAll(call->GetActuals(), visit);
    if (const auto* triple = As<VIR_MinTypMax>(&expression)) return visit(*triple->GetTypical());
    if (const auto* concatenation = As<VIR_Concatenation>(&expression)) {
        if (concatenation->GetReplication()) visit(*concatenation->GetReplication());
        return VisitDistinct(concatenation->GetExps(), visit);
    }
    expression.ForEachChild([&](VIR& operand) { visit(Cast<VIR_Expression>(operand)); });
}

// The name comes before the names in its brackets: a[i] visits a, then i.
void ForEachReference(VIR_Expression& expression, FunctionRef<void(VIR_IdExpression&)> visit) {
    if (auto* name = As<VIR_IdExpression>(&expression)) visit(*name);
    ForEachOperand(expression, [&](VIR_Expression& operand) { ForEachReference(operand, visit); });
}

// A name is constant only as a parameter, and a call only as a conversion. The operands must be
// constant as well, so a parameter indexed by a variable is not.
bool IsConstant(const VIR_Expression& expression) {
    const auto* call = As<VIR_FunctionCall>(&expression);
    bool isConstant =
        call ? call->IsConversion()
             : !Is<VIR_IdExpression>(&expression) || Is<VIR_ParameterDeclaration>(DeclarationOf(expression));
    ForEachOperand(expression, [&](VIR_Expression& operand) { isConstant = isConstant && IsConstant(operand); });
    return isConstant;
}

// A system function does not count by itself, but a call among its arguments does.
bool ContainsCall(const VIR_Expression& expression) {
    const auto* call = As<VIR_FunctionCall>(&expression);
    bool found = call && !call->GetIsSystem();
    ForEachOperand(expression, [&](VIR_Expression& operand) { found = found || ContainsCall(operand); });
    return found;
}

// A random function changes its state with each call, and a function of the design counts if it
// writes anything. PrintfWriter relies on this to keep arguments in order.
bool HasSideEffects(const VIR_Expression& expression) {
    const auto* call = As<VIR_FunctionCall>(&expression);
    bool found = call && (call->IsRandom() || (call->calledFunction && !call->calledFunction->effects.writes.empty()));
    ForEachOperand(expression, [&](VIR_Expression& operand) { found = found || HasSideEffects(operand); });
    return found;
}

bool IsPlaceholder(const VIR_Expression* expression) {
    const auto* name = As<VIR_IdExpression>(expression);
    return !expression || (name && name->GetNameText() == notConnected);
}

// Each call starts a new folding, so the values remembered for parameters do not outlive it.
std::optional<double> RealConstantOf(const VIR_Expression& expression) { return RealFolding().Of(expression); }

std::optional<Integer> RoundedReal(double real) {
    const double magnitude = std::abs(real);
    // Written as a negation so that a value that is not a number is turned down along with those
    // too large.
    if (!(magnitude < 0x1p62)) return std::nullopt;
    // Below 2^52 the fraction is exact, and from there on a real is whole.
    const auto whole = static_cast<std::int64_t>(magnitude);
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Adding 0.5 before the cast would be
    // wrong just below a half, where 0.49999999999999994 + 0.5 is already 1.0 in a double.
    const Integer rounded = whole + Integer{magnitude - static_cast<double>(whole) >= 0.5};
    return real < 0 ? -rounded : rounded;
}

// Computes the expression in the type its surroundings impose, where OwnValue lets the expression
// decide by itself.
Value ValueIn(const VIR_Expression& expression, const DataType& context) {
    const Evaluation evaluation(expression);
    if (evaluation.IsAbandoned()) return Literal(1);
    // An integer operand of a real operator is computed by itself and then converted.
    if (context.isReal && !expression.GetType().isReal) return AsReal(OwnValue(expression));
    return expression.GetValue(context);
}

Value OwnValue(const VIR_Expression& expression) {
    const Evaluation evaluation(expression);
    if (evaluation.IsAbandoned()) return Literal(1);
    return ForEitherSign(expression.GetType(),
                         [&](const DataType& type) { return Exact(expression.GetValue(type), type); });
}

// For a caller that already has the type at hand, which saves deriving it again.
Value OwnValue(const VIR_Expression& expression, const DataType& own) {
    const Evaluation evaluation(expression);
    if (evaluation.IsAbandoned()) return Literal(1);
    return ForEitherSign(own, [&](const DataType& type) { return Exact(expression.GetValue(type), type); });
}

Value ValueFor(const VIR_Expression& expression, const DataType& type, const DataType& target) {
    const Evaluation evaluation(expression);
    if (evaluation.IsAbandoned()) return Literal(1);
    if (type.isReal) return ValueIn(expression, type);
    DataType context = type;
    // As in an assignment, the wider side sets the width of the computation: a sum of two 4-bit
    // operands for an 8-bit target is computed in 8 bits, so 15 + 1 gives 16 and not 0. A real
    // target has no width to add.
    if (!target.isReal) context.width = Widest(type.width, target.width);
    return ForEitherSign(context, [&](const DataType& signedOrNot) {
        Value value = expression.GetValue(signedOrNot);
        // For a real target the value must be exact in its type before it is converted, as bits
        // beyond the width would change the number.
        return target.isReal ? Exact(std::move(value), signedOrNot) : value;
    });
}

Value TruthOf(const VIR_Expression& expression) { return Truth(OwnValue(expression)); }

Value CountOf(const VIR_Expression& expression) {
    const Evaluation evaluation(expression);
    if (evaluation.IsAbandoned()) return Literal(1);
    // Such a number is an exact int of either sign.
    const auto* number = IsExactly<VIR_Number>(&expression) ? &Cast<VIR_Number>(expression) : nullptr;
    if (const auto plain = number ? number->GetPlainValue() : std::nullopt) return Literal(*plain);
    const DataType own = expression.GetType();
    if (own.isReal) {
        const std::optional<double> real = RealConstantOf(expression);
        // A constant real is rounded here, so 2.5 counts as 3. If it can not be folded, the
        // general way below takes over.
        if (const std::optional<Integer> rounded = real ? RoundedReal(*real) : std::nullopt) return Literal(*rounded);
    }
    // The same computation as in OwnValue, without opening a second Evaluation for the same
    // expression.
    return AsCount(ForEitherSign(own, [&](const DataType& type) { return Exact(expression.GetValue(type), type); }));
}

// A width that is not known stays an expression in the output, cast to int, and its range comes
// from the largest width it can have.
Value WidthValue(const Width& width) {
    if (width.IsKnown()) return Literal(width.least);
    Value value{CastText("int", width.Text()), Form::Int, RangeOf(Integer{width.most}), true};
    value.isConstexpr = true;
    return value;
}

std::string ValueText(VIR_Expression& expression) { return Emitted(expression, EmitMode::EmitValue); }

std::string EventText(VIR_Expression& expression) { return Emitted(expression, EmitMode::EventExpression); }

std::string NameText(VIR_Expression& expression) { return Emitted(expression, EmitMode::EmitName); }

std::string UpperCase(std::string text) {
    for (char& character : text) {
        if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
    }
    return text;
}

// Each other character becomes one underscore, so "a.b[3]" turns into "a_b_3_". A digit at the
// front is kept.
std::string AsName(std::string text) {
    // The letters and digits of the C locale, which the translator keeps, tested without a call for each.
    for (char& character : text) {
        const bool isLetterOrDigit = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                                     (character >= '0' && character <= '9');
        if (!isLetterOrDigit) character = '_';
    }
    return text;
}

// The pass only marks declarations, so the output it has to be given is dropped.
void MarkSignals(VIR_Expression& expression) {
    Output unused;
    expression.EmitDeclarations(unused, EmitMode::MarkPass, 0, emptyNameList);
}

std::string QuotedText(std::string_view characters) {
    std::string text = "\"";
    for (const char character : characters) {
        // As a plain char may be negative, the comparisons and shifts below need the unsigned
        // code.
        const auto code = static_cast<unsigned char>(character);
        if (character == '\n') {
            text += "\\n";
        } else if (character == '\t') {
            text += "\\t";
        } else if (character == '"' || character == '\\') {
            Append(text, '\\', character);
        } else if (code < ' ' || code > '~') {
            // Three octal digits are always written, the most that such an escape can take, so a
            // digit that follows in the text is not drawn into it. Code 200 gives 3, 1 and 0,
            // which is \310.
            Append(text, '\\', code >> 6, code >> 3 & 7, code & 7);
        } else {
            text += character;
        }
    }
    return text + '"';
}

}  // namespace yelt
