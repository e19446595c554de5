#include "classes/systemc/effort.h"

#include <unordered_map>
#include <utility>

#include "classes/nodes.h"
#include "support/large_stack.h"
#include "support/message_report.h"

namespace yelt {
namespace {

// Expressions as people write them stay above this depth, where nothing is counted or remembered.
constexpr int shallowDepth = 8;

constexpr std::size_t stepsForAnyDesign = 1 << 18;
constexpr std::size_t stepsPerNode = 16;

bool isGivenUp = false;
// In nodes, as the generation begins: whatever it adds, and in whichever process, the bound stays the same.
std::size_t designSize = 0;
int depth = 0;
std::size_t deepSteps = 0;
std::unordered_map<const VIR_Expression*, DataType> operandTypes;

bool keepsFacts = false;
std::uint32_t factPeriod = 1;
int contextDepth = 0;
std::uint32_t keptPeriod = 0;  // the period, where facts are kept now

void NoteKeptPeriod() { keptPeriod = keepsFacts && contextDepth == 0 ? factPeriod : 0; }

// Clearing would keep the buckets, and go through all of them each time.
void ForgetOperandTypes() {
    if (!operandTypes.empty()) operandTypes = decltype(operandTypes)();
}

}  // namespace

void GiveUp(const VIR& construct) {
    const VIR* located =
        construct.GetFileName() || !construct.GetEnclosingModule() ? &construct : construct.GetEnclosingModule();
    if (!std::exchange(isGivenUp, true)) Report(message::tooComplex, located->GetLocation());
}

bool HasGivenUp() { return isGivenUp; }

bool TakeGivenUp() { return std::exchange(isGivenUp, false); }

void NoteGivenUp() { isGivenUp = true; }

void StartEffort() {
    isGivenUp = false;
    designSize = static_cast<std::size_t>(VIRBase::nextId);
}

bool CanFollow(const VIR& link) {
    if (IsStackHalfUsed()) GiveUp(link);
    return !HasGivenUp();
}

bool CanAfford(std::size_t steps, const VIR& construct) {
    if (steps > stepsForAnyDesign + stepsPerNode * designSize) GiveUp(construct);
    return !HasGivenUp();
}

Evaluation::Evaluation(const VIR_Expression& expression) {
    isAbandoned = ++depth > shallowDepth ? !CanFollow(expression) || !CanAfford(++deepSteps, expression) : HasGivenUp();
}

Evaluation::~Evaluation() {
    if (--depth != 0) return;
    deepSteps = 0;
    ForgetOperandTypes();
}

DataType OperandType(const VIR_Expression& operand) {
    const Evaluation evaluation(operand);
    if (evaluation.IsAbandoned()) return {};
    if (depth <= shallowDepth) return operand.GetType();
    if (const auto known = operandTypes.find(&operand); known != operandTypes.end()) return known->second;
    DataType type = operand.GetType();
    operandTypes.emplace(&operand, type);
    return type;
}

void EnterContext() {
    ForgetOperandTypes();
    ++contextDepth;
    NoteKeptPeriod();
}

void LeaveContext() {
    ForgetOperandTypes();
    --contextDepth;
    NoteKeptPeriod();
}

void KeepFacts(bool keep) {
    keepsFacts = keep;
    ++factPeriod;
    NoteKeptPeriod();
}

std::uint32_t FactPeriod() { return HasGivenUp() ? 0 : keptPeriod; }

}  // namespace yelt
