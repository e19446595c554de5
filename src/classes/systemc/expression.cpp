#include "classes/systemc/expression.h"

#include <cctype>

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
    const VIR_Expression* previous = nullptr;
    for (VIR_Expression* element : Each(list)) {
        if (std::exchange(previous, element) != element) visit(*element);
    }
}

void VisitSelects(const VIR_IdExpression& name, FunctionRef<void(VIR_Expression&)> visit) {
    const VIR_IdExpression& last = LastComponent(name);
    if (const auto* indexed = As<VIR_IdIndexed>(&last)) VisitAll(indexed->GetIndexes(), visit);
    if (const auto* part = As<VIR_IdVectored>(&last)) {
        VisitAll(part->GetIndexes(), visit);
        visit(*part->GetMsb());
        visit(*part->GetLsb());
    }
}

void EmitName(Output& out, VIR_Expression& target) {
    if (const auto* name = As<VIR_IdExpression>(&target)) return out.Add(name->GetNameText());
    const char* separator = "";
    ForEachOperand(target, [&](VIR_Expression& element) {
        out.Add(std::exchange(separator, "_"));
        EmitName(out, element);
    });
}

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

}  // namespace

void VIR2SystemC_Expression::EmitDeclarations(Output& out, EmitMode mode, int, NameList& names) {
    auto& self = Cast<VIR_Expression>(*this);
    switch (mode) {
        case EmitMode::MarkPass:
            return ForEachReference(self, [](VIR_IdExpression& name) { MarkSignal(DeclarationOf(name)); });
        case EmitMode::CollectSensitivity:
            return ForEachReference(self,
                                    [&](VIR_IdExpression& name) { CollectSensitivity(out, Reference(name), names); });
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
        case EmitMode::MarkPass: return out.Add(OwnValue(self).text);
    }
}

DataType VIR2SystemC_MinTypMax::GetType() const { return OperandType(*GetTypical()); }

Value VIR2SystemC_MinTypMax::GetValue(const DataType& context) const {
    if (GetExp1() && !std::exchange(isReported, true)) Report(message::typicalValueSelected, GetLocation());
    return ValueIn(*GetTypical(), context);
}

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

void ForEachReference(VIR_Expression& expression, FunctionRef<void(VIR_IdExpression&)> visit) {
    if (auto* name = As<VIR_IdExpression>(&expression)) visit(*name);
    ForEachOperand(expression, [&](VIR_Expression& operand) { ForEachReference(operand, visit); });
}

bool IsConstant(const VIR_Expression& expression) {
    const auto* call = As<VIR_FunctionCall>(&expression);
    bool isConstant =
        call ? call->IsConversion()
             : !Is<VIR_IdExpression>(&expression) || Is<VIR_ParameterDeclaration>(DeclarationOf(expression));
    ForEachOperand(expression, [&](VIR_Expression& operand) { isConstant = isConstant && IsConstant(operand); });
    return isConstant;
}

bool ContainsCall(const VIR_Expression& expression) {
    const auto* call = As<VIR_FunctionCall>(&expression);
    bool found = call && !call->GetIsSystem();
    ForEachOperand(expression, [&](VIR_Expression& operand) { found = found || ContainsCall(operand); });
    return found;
}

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

Value ValueFor(const VIR_Expression& expression, const DataType& type, const DataType& target) {
    const Evaluation evaluation(expression);
    if (evaluation.IsAbandoned()) return Literal(1);
    if (type.isReal) return ValueIn(expression, type);
    DataType context = type;
    if (!target.isReal) context.width = Widest(type.width, target.width);
    return ForEitherSign(context, [&](const DataType& signedOrNot) {
        Value value = expression.GetValue(signedOrNot);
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
    return AsCount(ForEitherSign(expression.GetType(),
                                 [&](const DataType& type) { return Exact(expression.GetValue(type), type); }));
}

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

std::string AsName(std::string text) {
    for (char& character : text) {
        if (!std::isalnum(static_cast<unsigned char>(character))) character = '_';
    }
    return text;
}

void MarkSignals(VIR_Expression& expression) {
    Output unused;
    expression.EmitDeclarations(unused, EmitMode::MarkPass, 0, emptyNameList);
}

std::string QuotedText(std::string_view characters) {
    std::string text = "\"";
    for (const char character : characters) {
        const auto code = static_cast<unsigned char>(character);
        if (character == '\n') {
            text += "\\n";
        } else if (character == '\t') {
            text += "\\t";
        } else if (character == '"' || character == '\\') {
            Append(text, '\\', character);
        } else if (code < ' ' || code > '~') {
            Append(text, '\\', code >> 6, code >> 3 & 7, code & 7);
        } else {
            text += character;
        }
    }
    return text + '"';
}

}  // namespace yelt
