// Values that keep their x and z. These pass through names, selects, concatenations and ?:, and no other operator.
#pragma once

#include "classes/nodes.h"
#include "classes/systemc/conversions.h"

namespace yelt {

// The literal that the expression is, or that it names in every instance.
const VIR_Number* LiteralOf(const VIR_Expression& expression);

// Whether the test holds for the expression or for a part of it that x and z pass through.
bool AnyPassedOn(const VIR_Expression& expression, FunctionRef<bool(const VIR_Expression&)> test);

bool HasFourStates(const VIR_Expression& expression);
// Whether a z digit can reach the value, which makes its target four-state.
bool HasHighImpedance(const VIR_Expression& expression);

// The bits of a literal in a context of known width, the highest first.
std::string BitsIn(const VIR_Number& literal, const DataType& context);

// An sc_lv as wide as the context.
Value LogicVector(const VIR_Expression& expression, const DataType& context);

// The text to assign to a four-state target, of an expression that is or lies in a branch of one of type `type`.
std::string LogicText(const VIR_Expression& expression, const DataType& type, const Storage& target);
// The same of a two-state value.
std::string LogicText(const Value& value, const Storage& target);
// The same of the text of an sc_logic or an sc_lv.
std::string LogicText(const std::string& text, const Storage& source, const Storage& target);

}  // namespace yelt
