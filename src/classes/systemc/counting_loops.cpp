#include "classes/systemc/counting_loops.h"

#include "classes/systemc/expression.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

const VIR_Declaration* WholeVariable(const VIR_Expression& expression) {
    return AsPlainName(&expression) ? DeclarationOf(expression) : nullptr;
}

// Its value, if that is so small that no sum of two overflows an int, or else -1.
Integer SmallNumber(const VIR_Expression& expression) {
    const Integer value = Is<VIR_Number>(&expression) ? OwnValue(expression).known.value_or(-1) : -1;
    return value < Width::unbounded && expression.GetType().isSigned ? value : -1;
}

}  // namespace

const VIR_Declaration* CounterOf(const VIR_ForLoopStatement& loop) {
    const VIR_Declaration* counter = WholeVariable(*loop.GetInit()->GetLval());
    const auto* test = As<VIR_BinaryExpression>(loop.GetCondition());
    const auto* sum = As<VIR_BinaryExpression>(loop.GetIter()->GetExp());
    if (!counter || !test || !sum || WholeVariable(*loop.GetIter()->GetLval()) != counter) return nullptr;
    const OperatorType relation = test->GetBinaryOperator();
    const bool isBounded = (relation == VR_LES_BINARY || relation == VR_SCHEDULE_BINARY) &&
                           WholeVariable(*test->GetLeft()) == counter && IsConstant(*test->GetRight());
    const bool rises = sum->GetBinaryOperator() == VR_PLUS_UB && WholeVariable(*sum->GetLeft()) == counter &&
                       SmallNumber(*sum->GetRight()) > 0;
    return isBounded && rises && SmallNumber(*loop.GetInit()->GetExp()) >= 0 ? counter : nullptr;
}

bool IsCounter(const VIR_Expression& expression) {
    const auto* name = As<VIR_IdExpression>(&expression);
    if (!name || !name->countedBy || !WholeVariable(*name)) return false;
    const VIR_Declaration& counter = *DeclarationOf(*name);
    if (counter.GetStorage().holder != Holder::Int || counter.IsSignal()) return false;
    // What writes the locals of a routine is not traced beyond the routine.
    return counter.localTo ? !counter.IsPromoted() : !(name->countedBy->waits && counter.usage.writers.areMany);
}

ValueRange CountRange(const VIR_ForLoopStatement& loop) {
    const auto& test = Cast<VIR_BinaryExpression>(*loop.GetCondition());
    const Value bound = OwnValue(*test.GetRight());
    const DataType type = test.GetRight()->GetType();
    const int bits = std::min({bound.range.bits, type.width.most - type.isSigned, 64});
    const Integer greatestBound = bound.known ? *bound.known : (Integer{1} << bits) - 1;
    const Integer step = SmallNumber(*Cast<VIR_BinaryExpression>(*loop.GetIter()->GetExp()).GetRight());
    // The condition sees the value after the last step.
    const Integer last = greatestBound - (test.GetBinaryOperator() == VR_LES_BINARY) + step;
    const Integer greatest = std::max(SmallNumber(*loop.GetInit()->GetExp()), last);
    // Beyond that it wraps.
    const int greatestBits = RangeOf(greatest).bits;
    return greatestBits <= 31 ? ValueRange{greatestBits} : ValueRange{31, true};
}

bool IsCountingStep(const VIR_BinaryExpression& sum) {
    const auto* counter = As<VIR_IdExpression>(sum.GetLeft());
    if (!counter || !counter->countedBy || counter->countedBy->GetIter()->GetExp() != &sum) return false;
    return IsCounter(*counter) && !CountRange(*counter->countedBy).mayBeNegative;
}

bool CountsWithin(const VIR_Expression& index, const Axis& axis) {
    if (!IsCounter(index) || !axis.origin.known || axis.isReversed) return false;
    const VIR_ForLoopStatement& loop = *Cast<VIR_IdExpression>(index).countedBy;
    if (SmallNumber(*loop.GetInit()->GetExp()) < *axis.origin.known) return false;
    const auto& test = Cast<VIR_BinaryExpression>(*loop.GetCondition());
    const Value bound = OwnValue(*test.GetRight());
    const bool excludesBound = test.GetBinaryOperator() == VR_LES_BINARY;
    if (bound.known) return *bound.known - excludesBound < *axis.origin.known + axis.size.least;
    return excludesBound && axis.origin.known == 0 && bound.text == axis.size.Text();
}

}  // namespace yelt
