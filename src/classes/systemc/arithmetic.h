// Verilog's operators on the texts of their operands.
#pragma once

#include "classes/systemc/conversions.h"

namespace yelt {

// + - * & | ^ ~^ on two operands in that context. `keepsLeftRange` vouches that the result lies in the range of the
// left operand in every instance: a difference with left >= right >= 0, or the step of a loop's counter.
Value Combine(OperatorType op, Value left, Value right, const DataType& context, bool keepsLeftRange = false);

// The value as an object of the context type where SystemC may hold it in fewer bits than its value needs.
Value WithBitsOfValue(const Value& operand, const DataType& context);

// / and %. `isSafeDivisor` vouches that the right operand is positive in every instance.
Value Divide(OperatorType op, Value left, Value right, const DataType& context, bool isSafeDivisor);

// The exponent is exact in its own type.
Value Power(Value base, Value exponent, const DataType& context);

// The amount is exact and not negative; `greatestAmount` bounds it where more is known than its range tells.
Value Shift(OperatorType op, Value left, Value amount, const DataType& context,
            std::optional<Integer> greatestAmount = {});

// A relation or an equality between two operands in that context.
Value Compare(OperatorType op, Value left, Value right, const DataType& context);

// && and || on two truth values.
Value Connect(OperatorType op, Value left, const Value& right);

// Unary + - ~
Value Negate(OperatorType op, Value operand, const DataType& context);

Value Not(Value truth);

// A reduction of an exact operand of that type.
Value Reduce(OperatorType op, Value operand, const DataType& type);

}  // namespace yelt
