// The questions that every construct asks of an expression.
#pragma once

#include <optional>

#include "classes/nodes.h"
#include "classes/systemc/conversions.h"

namespace yelt {

// The expressions directly inside this one, indexes and arguments included.
void ForEachOperand(const VIR_Expression& expression, FunctionRef<void(VIR_Expression&)> visit);
// Every reference inside it, the expression itself included.
void ForEachReference(VIR_Expression& expression, FunctionRef<void(VIR_IdExpression&)> visit);
// Whether it reads nothing but literals and parameters.
bool IsConstant(const VIR_Expression& expression);
// The value of a real constant, where the expression holds all of it: real literals and parameters, the arithmetic
// and conditional operators, the conversions, and integer operands of known value. None where it depends on more.
std::optional<double> RealConstantOf(const VIR_Expression& expression);
// A real as Verilog converts it to an integer: the nearest, halves away from zero. None where it is not finite, or
// not below 2^62, beyond any count.
std::optional<Integer> RoundedReal(double real);
bool ContainsCall(const VIR_Expression& expression);
// Whether it draws a random number or calls a function that writes a variable.
bool HasSideEffects(const VIR_Expression& expression);
bool IsPlaceholder(const VIR_Expression* expression);

// The value as an operand in that context.
Value ValueIn(const VIR_Expression& expression, const DataType& context);
// The exact value at the expression's own width and sign.
Value OwnValue(const VIR_Expression& expression);
// The same, where that type is known already.
Value OwnValue(const VIR_Expression& expression, const DataType& own);
// The value for a target of that type, of an expression that is or lies in a branch of one of type `type`.
Value ValueFor(const VIR_Expression& expression, const DataType& type, const DataType& target);
Value TruthOf(const VIR_Expression& expression);
// An exact scalar for an index, a bound or a count.
Value CountOf(const VIR_Expression& expression);
// The unsigned number that these bits spell, written in that base. An x or z counts as 0.
Value Magnitude(const std::string& bits, NumberBase base);
// A width as a constant.
Value WidthValue(const Width& width);

std::string ValueText(VIR_Expression& expression);
std::string EventText(VIR_Expression& expression);
std::string NameText(VIR_Expression& expression);
// The text with "_" for each character that can not stand in a name.
std::string AsName(std::string text);
std::string UpperCase(std::string text);

// Makes signals of the variables that the expression reads, so that their changes can be waited for.
void MarkSignals(VIR_Expression& expression);

// A C++ string literal of these characters.
std::string QuotedText(std::string_view characters);

}  // namespace yelt
