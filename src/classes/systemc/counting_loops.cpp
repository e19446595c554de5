/*
 * Recognizes loops that step one plain variable by a constant towards a constant bound, and works
 * out which values it can take. CounterOf judges the form of a loop; the data flow walk then ties
 * the names that read the counter to that loop through SetCountedBy, and the remaining queries
 * start from this tie. They cast the condition and the step without a test, so they need a loop
 * that CounterOf has accepted.
 */
#include "classes/systemc/counting_loops.h"

#include <limits>
#include <unordered_map>

#include "classes/systemc/expression.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// A reference that takes the address of one that is gone finds no stale loop here, for it is not counted.
std::unordered_map<const VIR2SystemC_IdExpression*, const VIR_ForLoopStatement*> countingLoops;

const VIR_Declaration* WholeVariable(const VIR_Expression& expression) {
    return AsPlainName(&expression) ? DeclarationOf(expression) : nullptr;
}

// Its value, if that is so small that no sum of two overflows an int, or else -1.
Integer SmallNumber(const VIR_Expression& expression) {
    // The -1 stands for a number that is unsigned or too large as well as for what is no literal,
    // so callers only compare the result with 0 or a lower limit.
    const Integer value = Is<VIR_Number>(&expression) ? OwnValue(expression).known.value_or(-1) : -1;
    return value < Width::unbounded && expression.GetType().isSigned ? value : -1;
}

bool Rises(const VIR_ForLoopStatement& loop) {
    const OperatorType relation = Cast<VIR_BinaryExpression>(*loop.GetCondition()).GetBinaryOperator();
    return relation == VR_LES_BINARY || relation == VR_SCHEDULE_BINARY;
}

// The least and the greatest value of a constant in any instance.
std::pair<Integer, Integer> BoundsOf(const VIR_Expression& constant) {
    const Value value = OwnValue(constant);
    if (value.known) return {*value.known, *value.known};
    const DataType type = constant.GetType();
    // Where the value's own range is no narrower, a signed type of 8 bits leaves 7 here, hence
    // -128 to 127, and an unsigned one leaves 8, hence 0 to 255.
    const int bits = std::min({value.range.bits, type.width.most - type.isSigned, 64});
    return {value.range.mayBeNegative ? -(Integer{1} << bits) : 0, (Integer{1} << bits) - 1};
}

}  // namespace

const VIR_ForLoopStatement* VIR2SystemC_IdExpression::GetCountedBy() const {
    return isCounted ? countingLoops.at(this) : nullptr;
}

// The flag and the table entry must change together: GetCountedBy looks up with at(), which throws
// if the flag is set without an entry.
void VIR2SystemC_IdExpression::SetCountedBy(const VIR_ForLoopStatement* loop) {
    isCounted = loop != nullptr;
    if (isCounted) {
        countingLoops[this] = loop;
    } else {
        countingLoops.erase(this);
    }
}

const VIR_Declaration* CounterOf(const VIR_ForLoopStatement& loop) {
    const VIR_Declaration* counter = WholeVariable(*loop.GetInit()->GetLval());
    const auto* test = As<VIR_BinaryExpression>(loop.GetCondition());
    const auto* step = As<VIR_BinaryExpression>(loop.GetIter()->GetExp());
    // A null counter is ruled out first, or else two targets without a declaration would pass for
    // the same variable.
    if (!counter || !test || !step || WholeVariable(*loop.GetIter()->GetLval()) != counter) return nullptr;
    const OperatorType relation = test->GetBinaryOperator();
    const bool rises = relation == VR_LES_BINARY || relation == VR_SCHEDULE_BINARY;
    // Below 0, a counter compared with an unsigned bound would look huge.
    const bool falls = (relation == VR_GRE_BINARY || relation == VR_GEQ_BINARY) &&
                       test->GetRight()->GetType().isSigned && IsConstant(*loop.GetInit()->GetExp());
    const bool isBounded =
        (rises || falls) && WholeVariable(*test->GetLeft()) == counter && IsConstant(*test->GetRight());
    // The step must go the way of the test and have the variable on its left, so `i = 1 + i` is
    // not taken. A step of 0 is refused too.
    const bool moves = step->GetBinaryOperator() == (rises ? VR_PLUS_UB : VR_MINUS_UB) &&
                       WholeVariable(*step->GetLeft()) == counter && SmallNumber(*step->GetRight()) > 0;
    // A rising loop must start at a small literal of at least 0, while a falling one needs only
    // the constant start that `falls` has tested.
    return isBounded && moves && (falls || SmallNumber(*loop.GetInit()->GetExp()) >= 0) ? counter : nullptr;
}

bool IsCounter(const VIR_Expression& expression) {
    const auto* name = As<VIR_IdExpression>(&expression);
    if (!name || !name->GetCountedBy() || !WholeVariable(*name)) return false;
    const VIR_Declaration& counter = *DeclarationOf(*name);
    if (counter.GetStorage().holder != Holder::Int || counter.IsSignal()) return false;
    // What writes the locals of a routine is not traced beyond the routine.
    return counter.localTo ? !counter.IsPromoted() : !(name->GetCountedBy()->waits && counter.usage.writers.areMany);
}

std::optional<ValueRange> CountRange(const VIR_ForLoopStatement& loop) {
    const auto& test = Cast<VIR_BinaryExpression>(*loop.GetCondition());
    const auto [leastBound, greatestBound] = BoundsOf(*test.GetRight());
    const auto [leastStart, greatestStart] = BoundsOf(*loop.GetInit()->GetExp());
    const Integer step = SmallNumber(*Cast<VIR_BinaryExpression>(*loop.GetIter()->GetExp()).GetRight());
    const OperatorType relation = test.GetBinaryOperator();
    // The condition sees the value after the last step.
    const bool rises = Rises(loop);
    // With `i >= 0` the body may run at 0, so a step of 1 leaves -1; with `i > 0` it leaves 0. The
    // start counts as well, since a loop whose body never runs still tests it.
    const Integer least = rises ? leastStart : std::min(leastStart, leastBound + (relation == VR_GRE_BINARY) - step);
    // For `i = 0; i < 8; i = i + 3` this is 8 - 1 + 3 = 10, an upper limit, although the counter
    // itself stops at 9.
    const Integer greatest =
        rises ? std::max(greatestStart, greatestBound - (relation == VR_LES_BINARY) + step) : greatestStart;
    // Beyond an int it wraps.
    if (least < std::numeric_limits<std::int32_t>::min() || greatest > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return ValueRange{std::max(RangeOf(least).bits, RangeOf(greatest).bits), least < 0};
}

bool IsCountingStep(const VIR_BinaryExpression& step) {
    const auto* counter = As<VIR_IdExpression>(step.GetLeft());
    // The address is compared, so an equal sum in the loop's body does not pass for its step.
    if (!counter || !counter->GetCountedBy() || counter->GetCountedBy()->GetIter()->GetExp() != &step) return false;
    return IsCounter(*counter) && CountRange(*counter->GetCountedBy());
}

bool CountsWithin(const VIR_Expression& index, const Axis& axis) {
    if (!IsCounter(index) || !axis.origin.known || axis.isReversed) return false;
    const VIR_ForLoopStatement& loop = *Cast<VIR_IdExpression>(index).GetCountedBy();
    if (!Rises(loop)) return false;
    if (SmallNumber(*loop.GetInit()->GetExp()) < *axis.origin.known) return false;
    const auto& test = Cast<VIR_BinaryExpression>(*loop.GetCondition());
    const Value bound = OwnValue(*test.GetRight());
    const bool excludesBound = test.GetBinaryOperator() == VR_LES_BINARY;
    // On an axis of 8 from 0, `i < 8` gives 7 < 8 and passes, while `i <= 8` gives 8 < 8 and does
    // not. The least size is used so that it holds in each instance.
    if (bound.known) return *bound.known - excludesBound < *axis.origin.known + axis.size.least;
    // A bound without a known value can still match by its text, as `i < N` on an axis of size N,
    // but only from origin 0 and with the bound itself left out.
    return excludesBound && axis.origin.known == 0 && bound.Text() == axis.size.Text();
}

}  // namespace yelt
