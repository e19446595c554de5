// $display, $write, $strobe and $monitor as calls of printf.
#pragma once

#include <string_view>

#include "classes/nodes.h"

namespace yelt {

// The name without its radix letter, or nothing for any other system task.
std::string_view DisplayFamilyOf(std::string_view name);

void EmitDisplay(Output& out, const VIR_TaskEnable& enable, int indent);

// Marks the names that the task takes as characters. A variable that is used no other way is held as a string.
void MarkTextArguments(const VIR_TaskEnable& enable);

// The characters of a value, as a string literal or a std::string.
std::string TextArgument(const VIR_Expression& expression);

}  // namespace yelt
