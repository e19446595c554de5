// The unary, binary and conditional operators: which operands take the width of the context, and which keep their own.
#include "classes/systemc/arithmetic.h"
#include "classes/systemc/counting_loops.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"

namespace yelt {
namespace {

enum class Family { Arithmetic, Division, Power, Shift, Comparison, Logic };

Family FamilyOf(OperatorType op) {
    switch (op) {
        case VR_DIV_BINARY:
        case VR_MOD_BINARY: return Family::Division;
        case VR_POWER_BINARY: return Family::Power;
        case VR_ANDAND_BINARY:
        case VR_OROR_BINARY: return Family::Logic;
        default:
            if (op >= VR_SHR_BINARY) return Family::Shift;
            return op >= VR_EQU_BINARY ? Family::Comparison : Family::Arithmetic;
    }
}

bool KeepsWidth(OperatorType unary) { return unary == VR_PLUS_UB || unary == VR_MINUS_UB || unary == VR_NEG_UNARY; }

Value Comparison(OperatorType op, const VIR_Expression& left, const VIR_Expression& right) {
    return ForEitherSign(Merge(left.GetType(), right.GetType()), [&](const DataType& context) {
        if ((op == VR_EQT_BINARY || op == VR_NEQT_BINARY) && !context.isReal &&
            (HasFourStates(left) || HasFourStates(right))) {
            return Compare(op, LogicVector(left, context), LogicVector(right, context), context);
        }
        Value leftValue = ValueIn(left, context);
        return Compare(op, std::move(leftValue), ValueIn(right, context), context);
    });
}

// Verilog takes the amount as unsigned, whatever its type.
Value ShiftAmount(const VIR_Expression& amount, bool isNeverNegative) {
    const DataType type = amount.GetType();
    if (type.isReal) return Refusal("Shift operator can not take a real value!");
    Value value = isNeverNegative ? CountOf(amount) : OwnValue(amount);
    // During the survey, the instance at hand may be the first with a negative amount.
    if (isNeverNegative && value.known.value_or(0) >= 0) value.range.mayBeNegative = false;
    return value.range.mayBeNegative ? Reinterpret(std::move(value), Unsigned(type.width)) : value;
}

}  // namespace

DataType VIR2SystemC_BinaryExpression::GetType() const {
    switch (FamilyOf(GetBinaryOperator())) {
        case Family::Comparison:
        case Family::Logic: return Unsigned(1);
        case Family::Shift: return OperandType(*GetLeft());
        case Family::Power: return OperandType(*GetRight()).isReal ? RealType() : OperandType(*GetLeft());
        default: return Merge(OperandType(*GetLeft()), OperandType(*GetRight()));
    }
}

Value VIR2SystemC_BinaryExpression::GetValue(const DataType& context) const {
    const OperatorType op = GetBinaryOperator();
    const Family family = FamilyOf(op);
    const VIR_Expression& right = *GetRight();
    if (family == Family::Comparison) return Comparison(op, *GetLeft(), right);
    Value left = family == Family::Logic ? TruthOf(*GetLeft()) : ValueIn(*GetLeft(), context);
    switch (family) {
        case Family::Logic: return Connect(op, std::move(left), TruthOf(right));
        case Family::Power: return Power(std::move(left), OwnValue(right), context);
        case Family::Division:
            return Divide(op, std::move(left), ValueIn(right, context), context,
                          rightValues.isNoted && rightValues.least > 0);
        case Family::Shift:
            if (!rightValues.isNoted || rightValues.least < 0)
                return Shift(op, std::move(left), ShiftAmount(right, false), context);
            return Shift(op, std::move(left), ShiftAmount(right, true), context, rightValues.greatest);
        default:
            return Combine(
                op, std::move(left), ValueIn(right, context), context,
                (differences.isNoted && differences.least >= 0) || IsCountingStep(Cast<VIR_BinaryExpression>(*this)));
    }
}

DataType VIR2SystemC_UnaryExpression::GetType() const {
    return KeepsWidth(GetUnaryOperator()) ? OperandType(*GetOperand()) : Unsigned(1);
}

Value VIR2SystemC_UnaryExpression::GetValue(const DataType& context) const {
    const OperatorType op = GetUnaryOperator();
    const VIR_Expression& operand = *GetOperand();
    if (KeepsWidth(op)) return Negate(op, ValueIn(operand, context), context);
    if (op == VR_NOT_UNARY) return Not(TruthOf(operand));
    const DataType type = operand.GetType();
    if (type.isReal) return Refusal("Reduction operator can not take a real value!");
    return Reduce(op, ValueFor(operand, type, type), type);
}

DataType VIR2SystemC_TrinaryExpression::GetType() const {
    return Merge(OperandType(*GetThenExp()), OperandType(*GetElseExp()));
}

Value VIR2SystemC_TrinaryExpression::GetValue(const DataType& context) const {
    const Value condition = TruthOf(*GetIfExp());
    Value one = ValueIn(*GetThenExp(), context);
    return Choose(condition, std::move(one), ValueIn(*GetElseExp(), context), context);
}

}  // namespace yelt
