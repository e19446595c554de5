/*
 * Walks the statements of a process or a routine in the order in which they run, and marks on the
 * declarations how each variable is used. A clock stamps writes and waits, so a write whose stamp
 * is above lastWait has not been followed by a sure wait. Where control splits, EndPath stores
 * what a path did and rolls it back, and CloseFork merges the paths. A routine is walked once by
 * Summarize, and Call replays its effects in each caller. The recorded steps are gone through
 * again by loops, by wildcard events and by Finish, which must come last.
 */
#include "classes/systemc/data_flow.h"

#include <set>

#include "classes/systemc/assignment.h"
#include "classes/systemc/counting_loops.h"
#include "classes/systemc/display.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"
#include "classes/systemc/references.h"
#include "support/options.h"

namespace yelt {
namespace {

// Whether the value is a string literal, or a choice of them, and fits the variable.
bool IsTextFor(const VIR_Expression& value, const VIR_Declaration& variable) {
    if (const auto* choice = As<VIR_TrinaryExpression>(&value))
        return IsTextFor(*choice->GetThenExp(), variable) && IsTextFor(*choice->GetElseExp(), variable);
    const auto* literal = As<VIR_StringExpression>(&value);
    // The widest form of the literal is held against the narrowest form of the variable, so that
    // the text fits whatever widths an instance has.
    return literal && literal->GetType().width.most <= variable.GetShape()->type.width.least;
}

// A two-state net would never be found floating.
void MarkNetComparedWithZ(const VIR_Expression& expression) {
    const auto* test = As<VIR_BinaryExpression>(&expression);
    if (!test || (test->GetBinaryOperator() != VR_EQT_BINARY && test->GetBinaryOperator() != VR_NEQT_BINARY)) return;
    for (const auto& [side, other] :
         {std::pair(test->GetLeft(), test->GetRight()), std::pair(test->GetRight(), test->GetLeft())}) {
        if (VIR_Declaration* net = DeclarationOf(*side); net && net->IsNet() && HasHighImpedance(*other))
            net->isFourState = true;
    }
}

// Keeps the first of each. The order follows the source, so that the output never depends on addresses.
class AccessSet {
public:
    explicit AccessSet(std::vector<Access>& accesses) : accesses(accesses) {}

    void Add(Access access) {
        // The kind is part of the key, so a variable that is both read and written keeps an entry
        // for each.
        if (seen.emplace(access.variable, access.kind).second) accesses.push_back(access);
    }

private:
    std::vector<Access>& accesses;
    std::set<std::pair<const VIR_Declaration*, Access::Kind>> seen;
};

// A flow takes a few steps at least, and its list takes over that of an ended flow, or else makes room for them.
template <class Item>
void MakeRoom(std::vector<Item>& items, std::vector<std::vector<Item>>& spares) {
    constexpr std::size_t fewItems = 16;
    // A list that has storage is left alone, so this can be called before each insertion at little
    // cost.
    if (items.capacity() != 0) return;
    if (spares.empty()) return items.reserve(fewItems);
    items = std::move(spares.back());
    spares.pop_back();
}

// Most flows that note no step need no list at all.
template <class Item>
void GiveBack(std::vector<Item>& items, std::vector<std::vector<Item>>& spares) {
    if (items.capacity() == 0) return;
    // Clearing keeps the capacity, which is all that the next flow takes over from a spare.
    items.clear();
    spares.push_back(std::move(items));
}

}  // namespace

// Walks the routine at its first call and returns the stored effects from then on. A call that
// arrives while the walk is under way gets the effects as they stand, and hasMetRecursion tells
// that they may be incomplete.
const Effects& Summarize(VIR_TaskDeclaration& routine) {
    using Summary = VIR_TaskDeclaration::Summary;
    if (routine.summary == Summary::InProgress) DataFlow::hasMetRecursion = true;
    if (routine.summary != Summary::Missing || !routine.GetEnclosingModule() || !CanFollow(routine))
        return routine.effects;
    // This must be set before the walk, for a routine that calls itself would otherwise be walked
    // without end.
    routine.summary = Summary::InProgress;
    DataFlow flow(*routine.GetEnclosingModule(), &routine);
    flow.WalkRoutine();
    routine.effects = flow.Finish();
    routine.summary = Summary::Done;
    return routine.effects;
}

void MarkFourStateTarget(VIR_Expression& target, const VIR_Expression& value) {
    if (!HasHighImpedance(value)) return;
    ForEachTarget(target, [](VIR_IdExpression& name) {
        VIR_Declaration* variable = DeclarationOf(name);
        // Parameters and reals are passed over, since neither is to become a four-state variable.
        if (variable && !Is<VIR_ParameterDeclaration>(variable) && !variable->GetShape()->type.isReal)
            variable->isFourState = true;
    });
}

DataFlow::~DataFlow() {
    // A flow for a called routine runs while its caller's flow is still open and may take over
    // slots of the same variables. Handing them back lets the caller find its histories again.
    for (auto slot = displaced.rbegin(); slot != displaced.rend(); ++slot) slot->first->flowSlot = slot->second;
    GiveBack(steps, spareSteps);
    GiveBack(histories, spareChanges);
    GiveBack(undoLog, spareChanges);
    GiveBack(outcomes, spareChanges);
}

DataFlow::History DataFlow::HistoryOf(const VIR_Declaration* variable) const {
    // A slot with another flow's id counts as a variable not yet met, which has an empty history.
    // Asking makes no entry, so a mere look leaves the histories as they are.
    return variable && variable->flowSlot.flow == id ? histories[variable->flowSlot.index].second : History();
}

// The slot holds an index and not a pointer, since the list moves as it grows. For the same reason
// the returned reference holds only until another variable gets its entry.
DataFlow::History& DataFlow::Entry(VIR_Declaration* variable) {
    VIR_Declaration::FlowSlot& slot = variable->flowSlot;
    if (slot.flow != id) {
        if (slot.flow != 0) displaced.emplace_back(variable, slot);
        slot = {id, static_cast<std::uint32_t>(histories.size())};
        MakeRoom(histories, spareChanges);
        histories.emplace_back(variable, History());
    }
    return histories[slot.index].second;
}

// Changes on a path go through here, because EndPath can roll back only what the log holds.
void DataFlow::Set(VIR_Declaration* variable, History history) {
    MakeRoom(undoLog, spareChanges);
    undoLog.emplace_back(variable, std::exchange(Entry(variable), history));
}

// Ends one path of a fork: its final histories go to the outcomes, and the state returns to what
// it was at the fork, ready for the next path. Calling it with nothing walked since adds a path on
// which nothing happens.
void DataFlow::EndPath(Fork& fork) {
    const auto path = static_cast<std::ptrdiff_t>(outcomes.size());
    MakeRoom(outcomes, spareChanges);
    for (std::size_t index = fork.logSize; index < undoLog.size(); ++index)
        outcomes.emplace_back(undoLog[index].first, Entry(undoLog[index].first));
    // Most paths are one assignment.
    if (undoLog.size() - fork.logSize > 1) {
        // A variable written twice is in the log twice, but both entries took its final history,
        // so either can go. One must, for CloseFork counts the entries to learn how many paths
        // wrote the variable.
        std::sort(outcomes.begin() + path, outcomes.end(),
                  [](const Change& one, const Change& other) { return std::less<>()(one.first, other.first); });
        outcomes.erase(std::unique(outcomes.begin() + path, outcomes.end(),
                                   [](const Change& one, const Change& other) { return one.first == other.first; }),
                       outcomes.end());
    }
    // The newest change is undone first, so that the oldest value of a variable written several
    // times is the one that remains.
    for (; undoLog.size() > fork.logSize; undoLog.pop_back()) Entry(undoLog.back().first) = undoLog.back().second;
    // The minimum makes a wait count only if each path has one: stamps of 5 and 0 give 0, as if
    // there had been none.
    fork.waitAfter = fork.pathCount++ == 0 ? lastWait : std::min(fork.waitAfter, lastWait);
    lastWait = fork.waitBefore;
}

void DataFlow::CloseFork(Fork& fork) {
    // A write on one path may have happened, so the latest stamp wins; an assignment is certain
    // only if each path makes it, so the least stamp wins, and 0 means none.
    const auto merge = [](History one, History other) {
        return History{std::max(one.blockingAt, other.blockingAt), std::max(one.nonblockingAt, other.nonblockingAt),
                       std::min(one.assignedAt, other.assignedAt)};
    };
    const auto first = outcomes.begin() + static_cast<std::ptrdiff_t>(fork.firstOutcome);
    std::sort(first, outcomes.end(),
              [](const Change& one, const Change& other) { return std::less<>()(one.first, other.first); });
    for (auto outcome = first; outcome != outcomes.end();) {
        auto [variable, history] = *outcome;
        std::size_t paths = 0;
        for (; outcome != outcomes.end() && outcome->first == variable; ++outcome, ++paths)
            history = merge(history, outcome->second);
        // If some path left the variable alone, its history from before the fork takes part. With
        // `if (c) a = 1;` stamped 7 and nothing earlier, blockingAt becomes 7 but assignedAt stays
        // 0. Going through Set puts the result in the log of a surrounding fork.
        Set(variable, paths < fork.pathCount ? merge(history, HistoryOf(variable)) : history);
    }
    // Only this fork's outcomes go; those below belong to the finished paths of surrounding forks.
    outcomes.resize(fork.firstOutcome);
    lastWait = fork.waitAfter;
}

void DataFlow::CheckHazard(Access access) {
    // A trigger has no variable, so it must be told apart before the other cases, which use one.
    if (access.kind == Access::Trigger) {
        // The processes that the event wakes run in this delta cycle.
        for (const auto& [variable, history] : histories) variable->usage.isReadAtOnce |= history.blockingAt > lastWait;
    } else if (access.kind == Access::Read) {
        access.variable->usage.isReadAtOnce |= HistoryOf(access.variable).blockingAt > lastWait;
    } else if (access.kind == Access::Blocking) {
        // A blocking write comes after a non-blocking one to the same variable with no sure wait
        // between them.
        access.variable->usage.isOvertaken |= HistoryOf(access.variable).nonblockingAt > lastWait;
    }
}

void DataFlow::Record(Access access, VIR* origin, bool isWhole) {
    // The check and the step must see the history from before this access, so both precede the new
    // stamp.
    CheckHazard(access);
    History history = HistoryOf(access.variable);
    MakeRoom(steps, spareSteps);
    steps.push_back({access, origin, lastWait, history.assignedAt, isWhole});
    // A read that no whole assignment surely precedes may see a value left from an earlier run.
    if (access.kind == Access::Read && history.assignedAt == 0) access.variable->usage.keepsValue = true;
    if (!access.IsWrite()) return;
    (access.kind == Access::Blocking ? history.blockingAt : history.nonblockingAt) = ++clock;
    // A write to a part leaves the other bits as they were, so it does not make the variable
    // assigned.
    if (isWhole && access.kind == Access::Blocking) history.assignedAt = clock;
    Set(access.variable, history);
}

void DataFlow::Read(VIR_Expression* expression) {
    if (!expression || Is<VIR_Number>(expression)) return;
    // Operands come first, so indices and arguments are recorded before the name or the call that
    // uses them.
    ForEachOperand(*expression, [&](VIR_Expression& operand) { Read(&operand); });
    MarkNetComparedWithZ(*expression);
    if (auto* call = As<VIR_FunctionCall>(expression)) {
        if (call->calledFunction) Call(*call->calledFunction, *call);
        effects.showsEachRun |= call->IsRandom();
        // The call also changes its seed, which therefore counts as written after the arguments
        // are read.
        if (VIR_IdExpression* seed = call->GetSeed()) Write(*seed, Access::Blocking, *call);
    }
    VIR_Declaration* variable = DeclarationOf(*expression);
    if (!variable || Is<VIR_ParameterDeclaration>(variable)) return;
    auto& name = Cast<VIR_IdExpression>(*expression);
    name.seesBlockingWrites = true;
    variable->usage.isUsedAsBits = variable->usage.isUsedAsBits || !name.isPrintedAsText;
    variable->usage.keepsValue |= name.GetNext() != nullptr;
    // The name itself is the origin of the step, from which CollectImplicitReads and WalkForLoop
    // get back to it.
    Record({variable, Access::Read}, expression);
}

void DataFlow::ReadIndices(VIR_Expression& target, Access::Kind kind) {
    ForEachTarget(target, [&](VIR_IdExpression& name) {
        ForEachOperand(name, [&](VIR_Expression& index) {
            Read(&index);
            if (kind != Access::Nonblocking) return;
            ForEachReference(index, [](VIR_IdExpression& read) {
                if (VIR_Declaration* variable = DeclarationOf(read)) variable->usage.isIndexOfTarget = true;
            });
        });
    });
}

// The indices of a non-blocking target are the caller's to read: they are taken before the delay.
void DataFlow::Write(VIR_Expression& target, Access::Kind kind, VIR& origin, bool isText) {
    if (kind != Access::Nonblocking) ReadIndices(target, kind);
    ForEachTarget(target, [&](VIR_IdExpression& name) {
        VIR_Declaration* variable = DeclarationOf(name);
        if (!variable || Is<VIR_ParameterDeclaration>(variable)) return;
        const bool isPart = WritesPart(name);
        Usage& usage = variable->usage;
        usage.isWrittenInParts |= isPart;
        usage.outlivesCopies |= routine || variable->localTo || name.GetNext();
        usage.keepsValue |= name.GetNext() != nullptr;
        (isText ? usage.holdsText : usage.isUsedAsBits) = true;
        // Finish keeps a routine's local variable in the effects if this is set, though it drops
        // the others.
        if (kind == Access::Nonblocking && !variable->isAutomatic) variable->markFlag = true;
        // Writing an array does not count as a whole assignment, so a later read still marks it as
        // keeping its value.
        Record({variable, kind}, &origin, !isPart && !variable->IsArray());
    });
}

// Replays a routine's effects as if its body stood here: first what it does before any wait,
// checked against the caller's fresh writes, then its writes, and last those that are still unseen
// when it returns.
void DataFlow::Call(VIR_TaskDeclaration& callee, VIR& origin) {
    callee.isCalled = callee.isCalled || &callee != routine;
    callee.callsItself = callee.callsItself || &callee == routine;
    const Effects& called = Summarize(callee);
    // The callee's first wait would take a write of the caller's own for a change.
    const std::vector<AwaitedSignal>& awaits = called.earlyAwaits;
    const auto isFresh = [&](AwaitedSignal await) { return HistoryOf(await.signal).blockingAt > lastWait; };
    if (auto* enable = As<VIR_TaskEnable>(&origin); enable && std::any_of(awaits.begin(), awaits.end(), isFresh)) {
        enable->followsOwnWrite = true;
    } else if (routine && lastWait == 0) {
        // Without a wait of its own so far, this routine passes the callee's awaits on, so that
        // its own callers can make the same test.
        for (const AwaitedSignal await : awaits) AddEarlyAwait(await);
    }
    for (const Access& access : called.early) {
        CheckHazard(access);
        // The reads join the steps so that a surrounding loop checks them again and Finish can
        // list them as early. They have no origin, for no name in the caller stands for them, and
        // the 1 marks them as assigned. Writes get their steps from the recording below.
        if (!access.IsWrite()) steps.push_back({access, nullptr, lastWait, 1, false});
    }
    const auto record = [&](const std::vector<Access>& writes) {
        for (const Access& access : writes) {
            // Only the callee's early accesses can meet the caller's pending writes, and those are
            // checked above. Recording would compare the later ones as well, so the mark is put
            // back.
            const bool wasOvertaken = access.variable->usage.isOvertaken;
            Record(access, &origin);
            access.variable->usage.isOvertaken = wasOvertaken;
        }
    };
    const int waitBefore = lastWait;
    record(called.writes);
    if (called.waits) {
        // Only the writes after the callee's last wait are still unseen, and the caller's own if it may not wait.
        lastWait = called.surelyWaits ? ++clock : waitBefore;
        record(called.late);
    }
    effects.waits |= called.waits;
    effects.hasDelay |= called.hasDelay;
    effects.showsEachRun |= called.showsEachRun;
    // A call may end the run, so it counts as a possible way out and keeps WalkLoop from marking a
    // surrounding loop as endless.
    ++exits;
}

void DataFlow::Await(VIR_EventControl& event) {
    const std::size_t firstAwait = effects.earlyAwaits.size();
    if (auto* list = As<VIR_OREventControl>(&event)) {
        for (VIR_EventControl* operand : {list->GetLeft(), list->GetRight()}) {
            // Each operand is handled as an event of its own, and what it finds is gathered in the
            // list's event.
            operand->isSensitivity = event.isSensitivity;
            Await(*operand);
            event.followsOwnWrite |= operand->followsOwnWrite;
        }
    } else {
        AwaitOne(event);
    }
    // A pause before the wait lets the caller's writes show as well; else the caller pauses before the whole list.
    if (event.followsOwnWrite) effects.earlyAwaits.resize(firstAwait);
    for (std::size_t index = firstAwait; index < effects.earlyAwaits.size(); ++index)
        effects.earlyAwaits[index].event = &event;
}

void DataFlow::AwaitOne(VIR_EventControl& event) {
    // An event can be awaited more than once in a walk, as WalkAlways does, but is listed only
    // once.
    if (!std::exchange(event.isListed, true)) module.eventControls.push_back(&event);
    module.design->hasEdgeEvents |= Is<VIR_EdgeEventControl>(&event);
    // A wildcard gets its signals later, from the reads of its statement.
    if (!event.GetEvExp()) return;
    MarkAndWalkCalls(*event.GetEvExp());
    // Only an await that no sure wait of the routine precedes can mistake a caller's write for a
    // change.
    const bool isEarly = routine && lastWait == 0 && translatorOptions.keepDelays;
    ForEachReference(*event.GetEvExp(), [&](VIR_IdExpression& name) {
        VIR_Declaration* variable = DeclarationOf(name);
        if (!variable) return;
        variable->usage.keepsValue = true;
        if (!variable->IsSignal()) return;
        // A signal written since the last sure wait would change only once the process waits, and
        // so could set off this very wait.
        event.followsOwnWrite |= HistoryOf(variable).blockingAt > lastWait;
        if (isEarly) AddEarlyAwait({&event, variable});
    });
}

void DataFlow::AddEarlyAwait(AwaitedSignal await) {
    std::vector<AwaitedSignal>& awaits = effects.earlyAwaits;
    if (std::find(awaits.begin(), awaits.end(), await) == awaits.end()) awaits.push_back(await);
}

void DataFlow::Pause(VIR_DelayControl* delay, VIR_EventControl* event) {
    // The delay and the event are evaluated before the pause, so their reads must be recorded
    // before the new stamp.
    if (delay) Read(delay->GetDelayval1());
    if (event) Await(*event);
    // If delays are dropped there is no pause, and earlier writes stay fresh.
    if (!translatorOptions.keepDelays || (!delay && !event)) return;
    effects.waits = true;
    lastWait = ++clock;
}

void DataFlow::Loop(VIR_Expression* condition, VIR_Statement* body, VIR_Statement* step, bool mayBeSkipped) {
    // Taken before the condition is read, so that its reads are checked again for the next round.
    const std::size_t firstStep = steps.size();
    Read(condition);
    Fork fork = OpenFork();
    ++loopDepth;
    Walk(body);
    Walk(step);
    --loopDepth;
    // The next round sees what this one left behind.
    for (std::size_t index = firstStep; index < steps.size(); ++index) {
        // In `x = q; q = x + 1;` the read of q comes before the write at first, but after it in
        // the next round. Only steps that no sure wait inside the loop precedes can meet such a
        // write. This needs the histories at the end of the body, so it must come before EndPath.
        if (steps[index].lastWait <= fork.waitBefore) CheckHazard(steps[index].access);
    }
    EndPath(fork);
    // The second path is that of a loop whose body never runs, so nothing in the body counts as
    // certain.
    if (mayBeSkipped) EndPath(fork);
    CloseFork(fork);
}

void DataFlow::CollectImplicitReads(VIR_EventControl* event, std::size_t firstStep, int since) {
    if (!event || !event->GetIsWildcard()) return;
    // The writes are gathered in a pass of their own, because a variable may be read before the
    // statement writes it.
    std::set<const VIR_Declaration*> ownWrites;
    for (std::size_t index = firstStep; index < steps.size(); ++index) {
        if (steps[index].access.kind == Access::Blocking) ownWrites.insert(steps[index].access.variable);
    }
    event->implicitReads.clear();
    for (std::size_t index = firstStep; index < steps.size(); ++index) {
        const Step& step = steps[index];
        auto* name = As<VIR_IdExpression>(step.origin);
        // What has been assigned since the event came can not bring a change from outside.
        if (name && step.assignedAt <= since)
            event->implicitReads.push_back({name, ownWrites.count(step.access.variable) != 0});
    }
}

void DataFlow::WalkAssignment(VIR_Assignment& assignment) {
    VIR_Expression& target = *assignment.GetLval();
    VIR_Expression* value = assignment.GetExp();
    auto* procedural = As<VIR_BlockingAssignment>(&assignment);
    // An assignment that is not procedural is treated as a blocking one.
    const bool isBlocking = !procedural || procedural->GetIsBlocking();
    // Only a select, a concatenation or a delay needs a copy.
    const auto* name = As<VIR_IdExpression>(&target);
    if (!name || SelectsBits(*name) || (procedural && (procedural->GetDcontrol() || procedural->GetEcontrol())))
        declaring.push_back(&assignment);
    // The value is read before the target is written, so `q = q + 1` sees the earlier history of
    // q.
    Read(value);
    if (value) MarkFourStateTarget(target, *value);
    if (!isBlocking) ReadIndices(target, Access::Nonblocking);
    if (procedural && !isBlocking && !translatorOptions.nonBlockingInProcess) {
        // The delay holds nothing up, and an event only if the assignment gets no process of its own.
        if (procedural->GetDcontrol()) Read(procedural->GetDcontrol()->GetDelayval1());
        if (procedural->GetEcontrol()) Await(*procedural->GetEcontrol());
        effects.waits |= procedural->GetEcontrol() && routine && translatorOptions.keepDelays;
        if (routine) procedural->ScheduleAhead();
    } else if (procedural) {
        // The pause lies between reading the value and writing the target, so the write is stamped
        // after it and counts as fresh.
        Pause(procedural->GetDcontrol(), procedural->GetEcontrol());
    }
    const VIR_Declaration* variable = target.GetKind() == NodeKind::IdExpression ? DeclarationOf(target) : nullptr;
    Write(target, isBlocking ? Access::Blocking : Access::Nonblocking, assignment,
          variable && value && IsTextFor(*value, *variable));
}

void DataFlow::WalkBlock(VIR_BlockOfStatement& block) {
    // Only a block with a name can be left by a disable, so the others need no fork.
    if (!block.GetBlockid()) {
        for (VIR_Statement* statement : Each(block.GetSts())) Walk(statement);
        return;
    }
    Fork fork = OpenFork();
    openBlocks.push_back(&block);
    for (VIR_Statement* statement : Each(block.GetSts())) Walk(statement);
    openBlocks.pop_back();
    // The mark is set by a disable inside the block, so it can be tested only after the walk.
    // Without it, the changes simply stay part of the surrounding path.
    if (!block.isDisabled) return;
    // Nothing in a block that can be left early is certain.
    EndPath(fork);
    EndPath(fork);
    CloseFork(fork);
}

void DataFlow::WalkCase(VIR_CaseStatement& selection) {
    Read(selection.GetSelector());
    bool hasDefault = false;
    for (VIR_CaseItem* item : Each(selection.GetItems())) {
        hasDefault = hasDefault || !item->GetExps();
        // The labels are read before the fork, as if each were compared whichever item is chosen.
        for (VIR_Expression* label : Each(item->GetExps())) Read(label);
    }
    Fork fork = OpenFork();
    for (VIR_CaseItem* item : Each(selection.GetItems())) {
        Walk(item->GetSt());
        EndPath(fork);
    }
    // Without a default, no item may match, which is one more path.
    if (!hasDefault) EndPath(fork);
    CloseFork(fork);
}

void DataFlow::WalkForLoop(VIR_ForLoopStatement& loop) {
    const auto firstDeclaring = static_cast<std::ptrdiff_t>(declaring.size());
    Walk(loop.GetInit());
    const auto bodyDeclaring = static_cast<std::ptrdiff_t>(declaring.size());
    const auto firstStep = static_cast<std::ptrdiff_t>(steps.size());
    // The flag is cleared so that it tells of this loop alone, and what came before is added again
    // at the end.
    const bool waitedBefore = std::exchange(effects.waits, false);
    Loop(loop.GetCondition(), loop.GetSt(), loop.GetIter(), true);
    // The copies of the body are declared before those of the first step, as the loop holds them.
    const bool stepDeclares =
        declaring.size() > static_cast<std::size_t>(bodyDeclaring) && declaring.back() == loop.GetIter();
    // This turns the order first step, body, step into body, first step, step; the step's own
    // entry, if there is one, stays last.
    std::rotate(declaring.begin() + firstDeclaring, declaring.begin() + bodyDeclaring,
                declaring.end() - (stepDeclares ? 1 : 0));
    loop.waits = effects.waits;
    effects.waits |= waitedBefore;

    const VIR_Declaration* counter = CounterOf(loop);
    if (!counter) return;
    // Any write to the counter other than the loop's own step spoils it, whether it comes from an
    // assignment or from a called routine. The initial assignment lies before firstStep and so
    // does not count.
    const bool isDisturbed = std::any_of(steps.begin() + firstStep, steps.end(), [&](const Step& step) {
        return step.access.variable == counter && step.access.IsWrite() && step.origin != loop.GetIter();
    });
    for (auto step = steps.begin() + firstStep; step != steps.end(); ++step) {
        auto* name = step->access.variable == counter ? As<VIR_IdExpression>(step->origin) : nullptr;
        // An inner loop is walked first. If it counts the same variable, the names in it keep
        // their tie to it, although its writes disturb the outer loop.
        if (name && (!name->GetCountedBy() || name->GetCountedBy() == &loop))
            name->SetCountedBy(isDisturbed ? nullptr : &loop);
    }
}

void DataFlow::WalkLoop(VIR_LoopStatement& loop) {
    if (auto* counted = As<VIR_ForLoopStatement>(&loop)) return WalkForLoop(*counted);
    // A while condition belongs to each round, but a count is read once, before the loop.
    if (loop.GetLtype() == VR_WHILE_LOOP) return Loop(loop.GetCondition(), loop.GetSt(), nullptr, true);
    Read(loop.GetCondition());
    const int exitsBefore = exits;
    const bool waitedBefore = std::exchange(effects.waits, false);
    // A count that is unknown is taken as 0, so its body may be skipped. A loop without a
    // condition surely enters its body.
    Loop(nullptr, loop.GetSt(), nullptr, loop.GetCondition() && CountOf(*loop.GetCondition()).known.value_or(0) <= 0);
    // The loop is endless if nothing in it waits, calls, disables or finishes.
    loop.isEndless = !loop.GetCondition() && !effects.waits && exits == exitsBefore;
    effects.waits |= waitedBefore;
}

void DataFlow::WalkTimingControl(VIR_ProceduralTimingControl& control) {
    VIR_EventControl* event = control.GetEcontrol();
    const bool isWildcard = event && event->GetIsWildcard();
    // A wildcard learns what it waits for only from its statement, which may write it again: keep what came before.
    const int waitBefore = lastWait;
    // A copy is needed because the statement overwrites the histories before its implicit reads
    // are known. Other controls are spared the cost.
    const std::vector<Change> historiesBefore = isWildcard ? histories : std::vector<Change>();
    Pause(control.GetDcontrol(), event);
    effects.hasDelay |= control.GetDcontrol() && translatorOptions.keepDelays;
    const std::size_t firstStep = steps.size();
    // Taken after the pause, so that what the statement assigns has a later stamp and drops out of
    // the implicit reads.
    const int since = clock;
    Walk(control.GetSt());
    CollectImplicitReads(event, firstStep, since);
    if (!isWildcard) return;
    // The histories that were there before keep their places.
    for (const VIR_EventControl::ImplicitRead& read : event->implicitReads) {
        const VIR_Declaration* variable = DeclarationOf(*read.name);
        const bool wasMet =
            variable && variable->flowSlot.flow == id && variable->flowSlot.index < historiesBefore.size();
        // The wait stamp from before the pause is used, for the pause itself would make each
        // earlier write look seen.
        event->followsOwnWrite |= wasMet && historiesBefore[variable->flowSlot.index].second.blockingAt > waitBefore;
    }
}

void DataFlow::WalkTaskCall(VIR_TaskEnable& enable) {
    declaring.push_back(&enable);
    VIR_TaskDeclaration* task = enable.GetCalledTask();
    if (!task) return;
    const std::vector<VIR_SignalDeclaration*> formals = task->GetArguments();
    // The lists may differ in length, and only the pairs that both have are followed.
    const std::size_t count = std::min(formals.size(), SizeOf(enable.GetParams()));
    for (std::size_t index = 0; index < count; ++index) {
        if (formals[index]->GetPortType() == VR_OUTPUT_PORT) continue;
        Read(enable.GetParams()->GetItem(index));
        formals[index]->isFourState |= HasHighImpedance(*enable.GetParams()->GetItem(index));
    }
    // Inputs are read before the call and outputs written after it, so an output is stamped after
    // the callee's waits and is fresh in the caller. An inout takes part in both.
    Call(*task, enable);
    for (std::size_t index = 0; index < count; ++index) {
        if (formals[index]->GetPortType() != VR_INPUT_PORT)
            Write(*enable.GetParams()->GetItem(index), Access::Blocking, enable);
    }
}

void DataFlow::WalkSystemTask(VIR_TaskEnable& enable) {
    const std::string& name = enable.GetSystemName();
    effects.showsEachRun = true;
    if (name == "finish" || name == "stop") ++exits;
    enable.enclosingRoutine = routine;
    MarkTextArguments(enable);
    for (std::size_t index = 0; index < SizeOf(enable.GetParams()); ++index) {
        VIR_Expression& argument = *enable.GetParams()->GetItem(index);
        if (enable.IsMonitor()) {
            // It prints at the end of the time step, when every write shows.
            WalkCalls(argument);
            MarkSignals(argument);
            ForEachReference(argument, [](VIR_IdExpression& read) {
                if (VIR_Declaration* variable = DeclarationOf(read)) variable->usage.keepsValue = true;
            });
        } else if (name == "readmemh" && index == 1) {
            // The second argument is the memory that the task fills, so it is a target and not a
            // read.
            Write(argument, Access::Blocking, enable);
        } else {
            Read(&argument);
        }
    }
    if (enable.IsMonitor() && !std::exchange(enable.isListed, true)) module.monitors.push_back(&enable);
    module.design->hasMonitors |= enable.IsMonitor();
    // Within a loop the statement may run again, so it can not be the last one.
    if (loopDepth == 0) latestStatement = &enable;
}

void DataFlow::Walk(VIR_Statement* statement) {
    if (!statement) return;
    // Each statement clears this and only a system task sets it again, so it holds a value at the
    // end only if such a task was walked last.
    latestStatement = nullptr;
    if (auto* assignment = As<VIR_Assignment>(statement)) {
        WalkAssignment(*assignment);
    } else if (auto* block = As<VIR_BlockOfStatement>(statement)) {
        WalkBlock(*block);
    } else if (auto* conditional = As<VIR_ConditionalStatement>(statement)) {
        Read(conditional->GetCondition());
        Fork fork = OpenFork();
        for (VIR_Statement* branch : {conditional->GetThenSt(), conditional->GetElseSt()}) {
            // A missing else is walked as an empty statement, and its path keeps the then branch
            // from counting as certain.
            Walk(branch);
            EndPath(fork);
        }
        CloseFork(fork);
    } else if (auto* selection = As<VIR_CaseStatement>(statement)) {
        WalkCase(*selection);
    } else if (auto* loop = As<VIR_LoopStatement>(statement)) {
        WalkLoop(*loop);
    } else if (auto* control = As<VIR_ProceduralTimingControl>(statement)) {
        WalkTimingControl(*control);
    } else if (auto* wait = As<VIR_WaitStatement>(statement)) {
        MarkSignals(*wait->GetCondition());
        Read(wait->GetCondition());
        // The condition may hold at once, so the effects say that this can wait, but lastWait
        // stays: no wait is certain.
        effects.waits = true;
        Walk(wait->GetSt());
    } else if (auto* enable = As<VIR_TaskEnable>(statement)) {
        enable->GetIsSystem() ? WalkSystemTask(*enable) : WalkTaskCall(*enable);
    } else if (auto* trigger = As<VIR_EventStatement>(statement)) {
        Read(trigger->GetEvent());
        Record({nullptr, Access::Trigger}, statement);
        effects.showsEachRun = true;
    } else if (auto* disable = As<VIR_DisableStatement>(statement)) {
        disable->leavesEnclosingBlock =
            std::find(openBlocks.begin(), openBlocks.end(), disable->disabledBlock) != openBlocks.end();
        // WalkBlock reads the mark once the walk of that block is over.
        if (disable->leavesEnclosingBlock) disable->disabledBlock->isDisabled = true;
        ++exits;
    }
}

void DataFlow::WalkAlways(VIR_Statement* statement) {
    auto* control = As<VIR_ProceduralTimingControl>(statement);
    // Without a timing control the statement repeats at once, and its body surely runs.
    if (!control) return Loop(nullptr, statement, nullptr, false);
    VIR_EventControl* event = control->GetEcontrol();
    if (!event) return WalkTimingControl(*control);
    event->isSensitivity = true;
    // Awaited directly and not through Pause, so no stamp moves and the reads of the first stretch
    // count from 0.
    Await(*event);
    Walk(control->GetSt());
    CollectImplicitReads(event, 0, 0);
    // The block waits again after its last statement.
    Await(*event);
}

void DataFlow::WalkRoutine() {
    const std::vector<VIR_SignalDeclaration*> arguments = routine->GetArguments();
    for (VIR_SignalDeclaration* argument : arguments) {
        // An argument that comes in counts as assigned, so reading it does not make it keep a
        // value between calls.
        if (argument->GetPortType() != VR_OUTPUT_PORT) Record({argument, Access::Blocking}, routine, true);
    }
    Walk(routine->GetSt());
    // The end of a routine is not the end of the process that calls it.
    latestStatement = nullptr;
    for (VIR_SignalDeclaration* argument : arguments) {
        // The caller takes these values on return, which is a read after the last statement, as is
        // that of a function's result.
        if (argument->GetPortType() != VR_INPUT_PORT) Record({argument, Access::Read}, routine);
    }
    if (Is<VIR_FunctionDeclaration>(routine)) Record({routine, Access::Read}, routine);
}

void DataFlow::WalkCalls(VIR_Expression& expression) {
    ForEachOperand(expression, [&](VIR_Expression& operand) { WalkCalls(operand); });
    Follow(expression);
}

// A call sees every signal of the expression marked, as it would after a walk of its own that marks them.
void DataFlow::MarkAndWalkCalls(VIR_Expression& expression) {
    const std::size_t first = gathered.size();
    Gather(expression);
    // Calls are followed only after the whole expression has been gathered and its signals marked.
    // The list serves as a stack, cut back to where it began.
    for (std::size_t index = first; index < gathered.size(); ++index) Follow(*gathered[index]);
    gathered.resize(first);
}

void DataFlow::Gather(VIR_Expression& expression) {
    if (Is<VIR_Number>(&expression)) return;
    if (Is<VIR_IdExpression>(&expression)) MarkSignal(DeclarationOf(expression));
    ForEachOperand(expression, [&](VIR_Expression& operand) { Gather(operand); });
    // Added after its operands, so that inner calls are followed before the outer ones.
    gathered.push_back(&expression);
}

// Does what Read does for a call or a name except recording the read, so the name raises no hazard
// and gets no step.
void DataFlow::Follow(VIR_Expression& expression) {
    MarkNetComparedWithZ(expression);
    if (auto* call = As<VIR_FunctionCall>(&expression); call && call->calledFunction)
        Call(*call->calledFunction, *call);
    if (VIR_Declaration* variable = DeclarationOf(expression)) {
        variable->usage.isUsedAsBits =
            variable->usage.isUsedAsBits || !Cast<VIR_IdExpression>(expression).isPrintedAsText;
    }
}

Effects DataFlow::Finish() {
    if (latestStatement) latestStatement->isLastStatement = true;
    // Paths merge to the least wait stamp, so a stamp other than 0 means that each path waits.
    effects.surelyWaits = lastWait != 0;
    // Only a routine has callers that need the lists below.
    if (!routine) return effects;
    AccessSet early(effects.early);
    AccessSet writes(effects.writes);
    AccessSet late(effects.late);
    for (const Step& step : steps) {
        const auto [variable, kind] = step.access;
        // What lives only during the call is nothing to the caller.
        if (variable && variable->localTo && !variable->markFlag) continue;
        // A step is early if no sure wait precedes it, even if some path may have waited.
        if (step.lastWait == 0) early.Add(step.access);
        if (!step.access.IsWrite()) continue;
        writes.Add(step.access);
        const History history = HistoryOf(variable);
        // The variable's final stamp decides here, not that of the step, so a variable whose last
        // write follows the last sure wait is late.
        if ((kind == Access::Blocking ? history.blockingAt : history.nonblockingAt) > lastWait) late.Add(step.access);
    }
    return effects;
}

}  // namespace yelt
