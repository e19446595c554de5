// Calls of functions.
#pragma once

#include "classes/nodes.h"

namespace yelt {

// The call of a user function, which has the C++ type of the function's result.
std::string CallText(const VIR_FunctionCall& call);

DataType SystemFunctionType(const VIR_FunctionCall& call);
// Exact, in that type.
Value SystemFunctionValue(const VIR_FunctionCall& call);

// The arguments of a task or function that is called by its name alone.
std::string PlainArguments(const VIR_List<VIR_Expression>* arguments);

}  // namespace yelt
