// The unary, binary and conditional operators: which operands take the width of the context, and which keep their own.
#include "classes/systemc/arithmetic.h"
#include "classes/systemc/counting_loops.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"

namespace yelt {
namespace {

// Sorts operators by where their operands get a width. Both operands of Arithmetic and Division
// take the context, Shift and Power give it to the left one alone, and Comparison and Logic yield
// one bit and ignore it.
enum class Family { Arithmetic, Division, Power, Shift, Comparison, Logic };

// The switch has no default, so that a compiler can warn when a new operator is left unsorted.
// Operators that are purely unary land in Arithmetic, and the unary class asks KeepsWidth instead.
Family FamilyOf(OperatorType op) {
    switch (op) {
        case VR_DIV_BINARY:
        case VR_MOD_BINARY: return Family::Division;
        case VR_POWER_BINARY: return Family::Power;
        case VR_ANDAND_BINARY:
        case VR_OROR_BINARY: return Family::Logic;
        case VR_SHR_BINARY:
        case VR_SHL_BINARY:
        case VR_ARITH_SHR_BINARY:
        case VR_ARITH_SHL_BINARY: return Family::Shift;
        case VR_EQU_BINARY:
        case VR_NEQ_BINARY:
        case VR_EQT_BINARY:
        case VR_NEQT_BINARY:
        case VR_LES_BINARY:
        case VR_SCHEDULE_BINARY:
        case VR_LEQ_BINARY:
        case VR_GRE_BINARY:
        case VR_GEQ_BINARY: return Family::Comparison;
        case VR_NONE_UNARY:
        case VR_PLUS_UB:
        case VR_MINUS_UB:
        case VR_AND_UB:
        case VR_XOR_UB:
        case VR_XNOR_UB:
        case VR_OR_UB:
        case VR_NOR_UNARY:
        case VR_NAND_UNARY:
        case VR_MUL_BINARY:
        case VR_NOT_UNARY:
        case VR_NEG_UNARY: return Family::Arithmetic;
    }
    return Family::Arithmetic;
}

bool KeepsWidth(OperatorType unary) { return unary == VR_PLUS_UB || unary == VR_MINUS_UB || unary == VR_NEG_UNARY; }

// The operands are read in the merge of their own two types. The result is one bit, so the width
// around the comparison says nothing about them.
Value Comparison(OperatorType op, const VIR_Expression& left, const VIR_Expression& right) {
    return ForEitherSign(Merge(left.GetType(), right.GetType()), [&](const DataType& context) {
        if ((op == VR_EQT_BINARY || op == VR_NEQT_BINARY) && !context.isReal &&
            (HasFourStates(left) || HasFourStates(right))) {
            return Compare(op, LogicVector(left, context), LogicVector(right, context), context);
        }
        // The left operand gets a statement of its own because C++ leaves the order in which
        // arguments are evaluated open. Whatever making an operand notes or reports thus happens
        // from left to right.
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
    // An amount that may be negative is read again as unsigned in its own width, so -1 in 4 bits
    // shifts by 15.
    return value.range.mayBeNegative ? Reinterpret(std::move(value), Unsigned(type.width)) : value;
}

}  // namespace

// This is the type before any context widens it. A shift has the type of its left operand,
// whatever the amount is, and a real exponent makes the whole power real.
DataType VIR2SystemC_BinaryExpression::GetType() const {
    switch (FamilyOf(GetBinaryOperator())) {
        case Family::Comparison:
        case Family::Logic: return Unsigned(1);
        case Family::Shift: return OperandType(*GetLeft());
        case Family::Power: return OperandType(*GetRight()).isReal ? RealType() : OperandType(*GetLeft());
        case Family::Arithmetic:
        case Family::Division: return Merge(OperandType(*GetLeft()), OperandType(*GetRight()));
    }
    return {};
}

Value VIR2SystemC_BinaryExpression::GetValue(const DataType& context) const {
    const OperatorType op = GetBinaryOperator();
    const Family family = FamilyOf(op);
    const VIR_Expression& right = *GetRight();
    // Comparisons leave before the left operand is made, because the next line would read it in
    // the outer context.
    if (family == Family::Comparison) return Comparison(op, *GetLeft(), right);
    Value left = family == Family::Logic ? TruthOf(*GetLeft()) : ValueIn(*GetLeft(), context);
    switch (family) {
        case Family::Logic: return Connect(op, std::move(left), TruthOf(right));
        case Family::Power: return Power(std::move(left), OwnValue(right), context);
        case Family::Division:
            // The last argument tells Divide that the noted divisors are all above zero. Without
            // notes it stays false.
            return Divide(op, std::move(left), ValueIn(right, context), context,
                          rightValues.isNoted && rightValues.least > 0);
        case Family::Shift:
            // Notes that show a negative amount, or no notes at all, lead to the general form.
            // Otherwise the greatest noted amount goes along as a bound for Shift.
            if (!rightValues.isNoted || rightValues.least < 0)
                return Shift(op, std::move(left), ShiftAmount(right, false), context);
            return Shift(op, std::move(left), ShiftAmount(right, true), context, rightValues.greatest);
        case Family::Arithmetic:
        case Family::Comparison:
            return Combine(
                op, std::move(left), ValueIn(right, context), context,
                (differences.isNoted && differences.least >= 0) || IsCountingStep(Cast<VIR_BinaryExpression>(*this)));
    }
    return {};
}

DataType VIR2SystemC_UnaryExpression::GetType() const {
    return KeepsWidth(GetUnaryOperator()) ? OperandType(*GetOperand()) : Unsigned(1);
}

Value VIR2SystemC_UnaryExpression::GetValue(const DataType& context) const {
    const OperatorType op = GetUnaryOperator();
    const VIR_Expression& operand = *GetOperand();
    // Sign and bitwise negation pass the context down, so the operand is widened before the
    // operator applies and not after.
    if (KeepsWidth(op)) return Negate(op, ValueIn(operand, context), context);
    if (op == VR_NOT_UNARY) return Not(TruthOf(operand));
    const DataType type = operand.GetType();
    if (type.isReal) return Refusal("Reduction operator can not take a real value!");
    // A reduction reads its operand in the operand's own type, since widening would change the
    // answer: the AND of 4'b1111 is 1, but after widening to 00001111 it would be 0.
    return Reduce(op, ValueFor(operand, type, type), type);
}

// The condition takes no part in the type. The branches are merged, so that the result has one
// type whichever is chosen.
DataType VIR2SystemC_TrinaryExpression::GetType() const {
    return Merge(OperandType(*GetThenExp()), OperandType(*GetElseExp()));
}

Value VIR2SystemC_TrinaryExpression::GetValue(const DataType& context) const {
    const Value condition = TruthOf(*GetIfExp());
    Value one = ValueIn(*GetThenExp(), context);
    return Choose(condition, std::move(one), ValueIn(*GetElseExp(), context), context);
}

}  // namespace yelt
