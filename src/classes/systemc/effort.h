// Keeps the generator's time and stack within bounds, whatever the design.
#pragma once

#include <cstdint>

#include "classes/expressions.h"

namespace yelt {

// Counts the one error that ends the generation. What is under way returns with any result, and is not written.
void GiveUp(const VIR& construct);
bool HasGivenUp();
// Whether the generator gave up on the work just done, which leaves it free for other work. Where that work is taken,
// the error has been counted, and the generator notes that it gave up.
bool TakeGivenUp();
void NoteGivenUp();
// For each generation. A file that can not be written ends only its own pass, and is no reason to give up.
void StartEffort();

// Whether a chain of calls, instances or parameters can be followed to this link. If not, the generator has given up.
bool CanFollow(const VIR& link);
// Whether so many steps are in proportion to the size of the design. If not, the generator has given up.
bool CanAfford(std::size_t steps, const VIR& construct);

// One level of the recursion through an expression. Some operands are computed more than once, such as the bounds of
// a select, so that nesting them multiplies the work.
class Evaluation {
public:
    explicit Evaluation(const VIR_Expression& expression);
    Evaluation(const Evaluation&) = delete;
    Evaluation& operator=(const Evaluation&) = delete;
    ~Evaluation();

    bool IsAbandoned() const { return isAbandoned; }

private:
    bool isAbandoned = false;
};

// The type of an operand. Every level of a deep expression asks for it, so it is remembered during the evaluation.
DataType OperandType(const VIR_Expression& operand);

// Facts about expressions that the writing of the classes asks for again and again. They are kept from the end of
// the survey, where the parameters stand for their names: a kept fact notes the period in which it holds.
void KeepFacts(bool keep);
// For when the context of an instance begins or ends, and the parameters of its module stand for its values. No fact
// is kept inside one, and those kept outside hold again after it. It forgets the types of operands too.
void EnterContext();
void LeaveContext();
// The period in which kept facts hold now, or 0 when none are kept.
std::uint32_t FactPeriod();

}  // namespace yelt
