// Follows the statements of a process or a routine in order, to find which writes a read can see and what waits.
#pragma once

#include <cstdint>
#include <vector>

#include "classes/nodes.h"

namespace yelt {

class DataFlow {
public:
    // `routine` is the task or function that the statements stand in, if any.
    DataFlow(VIR_ModuleDeclaration& module, VIR_TaskDeclaration* routine)
        : module(module), routine(routine), id(++lastId) {}
    DataFlow(const DataFlow&) = delete;
    DataFlow& operator=(const DataFlow&) = delete;
    ~DataFlow();

    void Walk(VIR_Statement* statement);
    // The statement of an always block, which runs again when it ends.
    void WalkAlways(VIR_Statement* statement);
    void WalkRoutine();
    // Notes the calls in an expression that stands outside any process.
    void WalkCalls(VIR_Expression& expression);
    // Marks the signals that such an expression reads, and then notes its calls, in one walk over it.
    void MarkAndWalkCalls(VIR_Expression& expression);

    Effects Finish();

    struct Step {
        Access access;
        VIR* origin;     // the reference that is read, or the statement that writes
        int lastWait;    // the time of the last wait that is certain to come before it
        int assignedAt;  // likewise of the last assignment to all of the variable
        bool isWhole;
    };

    const std::vector<Step>& GetSteps() const { return steps; }
    // The assignments and task calls that may declare local copies of what they write, in the order of the text.
    // The flow gives them up.
    std::vector<VIR_Statement*> TakeDeclaring() { return std::move(declaring); }

    // Whether a routine was called while its own effects were still being worked out.
    static inline bool hasMetRecursion = false;

private:
    // When each kind of write last happened, on a clock that counts the steps. The first two may have happened on
    // some path to here, the third on all of them.
    struct History {
        int blockingAt = 0;
        int nonblockingAt = 0;
        int assignedAt = 0;
    };

    using Change = std::pair<VIR_Declaration*, History>;

    // Paths of which exactly one is taken. What each path left behind lies in `outcomes` from `firstOutcome` on.
    struct Fork {
        std::size_t logSize;
        std::size_t firstOutcome;
        int waitBefore;
        int waitAfter = 0;
        std::size_t pathCount = 0;
    };

    Fork OpenFork() const { return {undoLog.size(), outcomes.size(), lastWait}; }
    void EndPath(Fork& fork);
    void CloseFork(Fork& fork);
    void Set(VIR_Declaration* variable, History history);
    History HistoryOf(const VIR_Declaration* variable) const;
    // The history of a variable that this flow has met, and else a new one.
    History& Entry(VIR_Declaration* variable);

    void CheckHazard(Access access);
    void Record(Access access, VIR* origin, bool isWhole = false);
    void Read(VIR_Expression* expression);
    void ReadIndices(VIR_Expression& target, Access::Kind kind);
    void Write(VIR_Expression& target, Access::Kind kind, VIR& origin, bool isText = false);
    void Call(VIR_TaskDeclaration& callee, VIR& origin);
    void Pause(VIR_DelayControl* delay, VIR_EventControl* event);
    void Await(VIR_EventControl& event);
    void AwaitOne(VIR_EventControl& event);
    void AddEarlyAwait(AwaitedSignal await);
    void Loop(VIR_Expression* condition, VIR_Statement* body, VIR_Statement* step, bool mayBeSkipped);
    void CollectImplicitReads(VIR_EventControl* event, std::size_t firstStep, int since);

    void Gather(VIR_Expression& expression);
    // What WalkCalls does at one node, after its operands.
    void Follow(VIR_Expression& expression);

    void WalkAssignment(VIR_Assignment& assignment);
    void WalkBlock(VIR_BlockOfStatement& block);
    void WalkCase(VIR_CaseStatement& selection);
    void WalkForLoop(VIR_ForLoopStatement& loop);
    void WalkLoop(VIR_LoopStatement& loop);
    void WalkTimingControl(VIR_ProceduralTimingControl& control);
    void WalkTaskCall(VIR_TaskEnable& enable);
    void WalkSystemTask(VIR_TaskEnable& enable);

    VIR_ModuleDeclaration& module;
    VIR_TaskDeclaration* routine;
    Effects effects;
    std::vector<Step> steps;
    // In the order in which the variables were first written. Each finds its own through its flow slot, which this
    // flow takes over from any flow that it runs inside, and gives back at its end.
    std::vector<Change> histories;
    std::vector<std::pair<VIR_Declaration*, VIR_Declaration::FlowSlot>> displaced;
    std::vector<Change> undoLog;
    std::vector<Change> outcomes;  // of the open forks, each after those of the forks around it
    std::vector<VIR_BlockOfStatement*> openBlocks;
    std::vector<VIR_Statement*> declaring;
    VIR_TaskEnable* latestStatement = nullptr;  // if it is a system task outside any loop
    int clock = 0;
    int lastWait = 0;
    int loopDepth = 0;
    int exits = 0;  // the disable and $finish statements so far
    std::uint32_t id;
    static inline std::uint32_t lastId = 0;
    // The nodes of the expressions that are being walked, each after its operands. The flows of the routines that
    // they call take their turn at the end, and leave it as they found it.
    static inline std::vector<VIR_Expression*> gathered;
    // The emptied lists of the flows that have ended, which later flows take over. A design of many small processes
    // would otherwise make and free them for each.
    static inline std::vector<std::vector<Step>> spareSteps;
    static inline std::vector<std::vector<Change>> spareChanges;
};

// Works out the effects of a task or function, unless that has been done.
const Effects& Summarize(VIR_TaskDeclaration& routine);

// Makes the target four-state if the value can be z.
void MarkFourStateTarget(VIR_Expression& target, const VIR_Expression& value);

}  // namespace yelt
