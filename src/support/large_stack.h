// Room for the stages to recurse through the deepest tree that the parser accepts.
#pragma once

#include <cstddef>

#include "support/function_ref.h"

namespace yelt {

// Returns when `work` has.
void RunOnLargeStack(FunctionRef<void()> work);

// The size of the stack that `work` runs on, or ran on last.
std::size_t StackSize();

// Whether a recursion that no tree bounds, as along a chain of calls or of parameters, must stop.
bool IsStackHalfUsed();

}  // namespace yelt
