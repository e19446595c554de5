// For loops that count an integer between constants, so that it needs no check where it is an index, and its steps
// need no guard against overflow.
#pragma once

#include "classes/nodes.h"

namespace yelt {

// The variable of a loop of the form `for (i = A; i < B; i = i + C)` or `for (i = A; i > B; i = i - C)`, or none.
const VIR_Declaration* CounterOf(const VIR_ForLoopStatement& loop);

// Whether the expression is the counter of a loop around it, and nothing else can change it meanwhile.
bool IsCounter(const VIR_Expression& expression);

// The values that a counter takes in its loop, in the condition, the body and the step; none if it may wrap.
std::optional<ValueRange> CountRange(const VIR_ForLoopStatement& loop);

// Whether it is `i + C` or `i - C` in the step of the loop that counts i, and stays within the counter's range.
bool IsCountingStep(const VIR_BinaryExpression& step);

// Whether it is such a counter, and each value that it takes in the loop's body is an index of the axis.
bool CountsWithin(const VIR_Expression& index, const Axis& axis);

}  // namespace yelt
