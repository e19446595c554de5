// Always and initial blocks.
#include "classes/systemc/processes.h"

#include <unordered_map>

#include "classes/systemc/assignment.h"
#include "classes/systemc/data_flow.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "support/options.h"

namespace yelt {
namespace {

using Steps = std::vector<DataFlow::Step>;

// An event list is a tree of pairs: `a or b or c` is a pair that holds another pair. The test sees
// only the single events at the leaves, and the search stops at the first that passes.
template <class Test>
bool AnyEvent(const VIR_EventControl& control, const Test& test) {
    const auto* list = As<VIR_OREventControl>(&control);
    return list ? AnyEvent(*list->GetLeft(), test) || AnyEvent(*list->GetRight(), test) : test(control);
}

// Visits the leaves of the same tree from left to right, without stopping early.
void ForEachEvent(const VIR_EventControl& control, FunctionRef<void(const VIR_EventControl&)> visit) {
    const auto* list = As<VIR_OREventControl>(&control);
    if (!list) return visit(control);
    ForEachEvent(*list->GetLeft(), visit);
    ForEachEvent(*list->GetRight(), visit);
}

// A control without an expression, such as a wildcard, is no named event.
bool IsNamedEvent(const VIR_EventControl& control) {
    const VIR_Declaration* variable = control.GetEvExp() ? DeclarationOf(*control.GetEvExp()) : nullptr;
    return variable && variable->GetStorage().holder == Holder::Event;
}

// Whether something the control waits for may change as the simulation starts: a net, or a
// variable written before a first wait. NoteWrites sets isSetAtStart, so the answer holds only
// after the processes have been marked.
bool CanWakeAtStart(const VIR_EventControl& control) {
    bool canWake = false;
    const auto test = [&](VIR_IdExpression& name) {
        const VIR_Declaration* variable = DeclarationOf(name);
        canWake = canWake || (variable && (variable->IsNet() || variable->usage.isSetAtStart));
    };
    if (control.GetEvExp()) ForEachReference(*control.GetEvExp(), test);
    // A wildcard control has its signals here and not in an expression.
    for (const auto& read : control.implicitReads) test(*read.name);
    return canWake;
}

// AtOnce lets the process run from the first moment. OnEvent keeps it from running before its
// event. WhenSettled has it run at the start, but behind the runtime's check that the simulation
// has started.
enum class Start { AtOnce, OnEvent, WhenSettled };

// Logic must run at time 0 even if its inputs stay 0, since in Verilog they change from x.
Start StartOf(const VIR_Always& always) {
    const VIR_EventControl* event = LeadingEvent(always);
    // Nothing at the head to wait for, as in `always #5 ...`.
    if (!event) return Start::AtOnce;
    if (AnyEvent(*event,
                 [](const VIR_EventControl& one) { return Is<VIR_EdgeEventControl>(&one) || IsNamedEvent(one); }))
        return Start::OnEvent;
    // If a further run leaves no trace, running at once does no harm. Otherwise the block runs at
    // the start only where one of its signals may change then.
    if (!always.process.showsEachRun) return Start::AtOnce;
    return AnyEvent(*event, CanWakeAtStart) ? Start::WhenSettled : Start::OnEvent;
}

// An initial value is no edge to the module that declares it, but SystemC makes one of any write.
bool RisesByInitialValue(const VIR_EventControl& control) {
    // With `reg clock = 1`, writing the 1 over a signal that begins at 0 would look like a
    // posedge. A value that is not known compares unequal to 0 and so counts as a rise too.
    const VIR_Declaration* variable = Is<VIR_EdgeEventControl>(&control) ? DeclarationOf(*control.GetEvExp()) : nullptr;
    const VIR_Expression* value = variable ? variable->GetInitialValue() : nullptr;
    return value && Cast<VIR_EdgeEventControl>(control).GetEdge() == VR_POSEDGE_EDGE && OwnValue(*value).known != 0;
}

// The signal of `always @(posedge clock or negedge reset) if (!reset) ...`, unless it is declared with its first value.
VIR_Expression* ActiveLowReset(const VIR_Always& always) {
    // The casts are unchecked, so the block must have a leading event. From there the search goes
    // down through nested blocks to the first statement.
    VIR_Statement* body = Cast<VIR_ProceduralTimingControl>(*always.GetSt()).GetSt();
    while (Is<VIR_BlockOfStatement>(body) && SizeOf(Cast<VIR_BlockOfStatement>(*body).GetSts()) != 0)
        body = Cast<VIR_BlockOfStatement>(*body).GetSts()->GetFront();
    const auto* test = As<VIR_ConditionalStatement>(body);
    // A single event, even a negedge, gives no reset: the control must be a list.
    if (!test || !Is<VIR_OREventControl>(LeadingEvent(always))) return nullptr;
    VIR_Expression* reset = nullptr;
    ForEachReference(*test->GetCondition(), [&](VIR_IdExpression& tested) {
        const VIR_Declaration* signal = DeclarationOf(tested);
        const auto isItsFall = [&](const VIR_EventControl& one) {
            const auto* edge = As<VIR_EdgeEventControl>(&one);
            return edge && edge->GetEdge() == VR_NEGEDGE_EDGE && DeclarationOf(*edge->GetEvExp()) == signal;
        };
        // Selects and arrays are left out, so the tested expression must be the bare name of a
        // signal.
        const bool isPlainSignal =
            signal && signal->IsSignal() && !signal->IsArray() && tested.GetKind() == NodeKind::IdExpression;
        // If the condition tests several signals that qualify, the last one visited is returned.
        if (isPlainSignal && !signal->GetInitialValue() && AnyEvent(*LeadingEvent(always), isItsFall)) reset = &tested;
    });
    return reset;
}

// How the variables that a body takes from outside compare with those that its event control lists.
struct Coverage {
    // Stays true for a body that reads nothing.
    bool listsAll = true;
    bool listsAny = false;
};

// The variables of the steps that pass the test, in an order that can be searched.
template <class Test>
std::vector<const VIR_Declaration*> VariablesOf(const Steps& steps, const Test& test) {
    std::vector<const VIR_Declaration*> variables;
    variables.reserve(steps.size());
    for (const DataFlow::Step& step : steps) {
        if (test(step)) variables.push_back(step.access.variable);
    }
    // Pointers to unrelated objects have a reliable order only through std::less, and Contains
    // must search with the same comparison. Duplicates stay in and do not disturb the search.
    std::sort(variables.begin(), variables.end(), std::less<>());
    return variables;
}

bool Contains(const std::vector<const VIR_Declaration*>& variables, const VIR_Declaration* variable) {
    return std::binary_search(variables.begin(), variables.end(), variable, std::less<>());
}

Coverage CoverageOf(const VIR_EventControl& event, const Steps& steps) {
    // A wildcard lists whatever the body reads, and its lack of an expression would break the loop
    // below.
    if (event.GetIsWildcard()) return {true, true};
    std::vector<const VIR_Declaration*> listed;
    ForEachEvent(event, [&](const VIR_EventControl& one) {
        ForEachReference(*one.GetEvExp(), [&](VIR_IdExpression& name) { listed.push_back(DeclarationOf(name)); });
    });
    std::sort(listed.begin(), listed.end(), std::less<>());
    Coverage coverage;
    for (const DataFlow::Step& step : steps) {
        if (step.access.kind != Access::Read) continue;
        const bool isListed = Contains(listed, step.access.variable);
        // A variable already assigned in this run does not come from outside. In `always @(a)
        // begin t = a; y = t & b; end`, a is listed and t is assigned, but b is neither: listsAll
        // becomes false while listsAny is true.
        coverage.listsAll = coverage.listsAll && (isListed || step.assignedAt != 0);
        coverage.listsAny = coverage.listsAny || isListed;
    }
    return coverage;
}

// Two processes that both update a variable in one delta cycle must see each other's writes.
void NoteUpdates(const Steps& steps) {
    // Only blocking writes matter here, because a non-blocking one is not visible to readers
    // within the same step.
    const auto written =
        VariablesOf(steps, [](const DataFlow::Step& step) { return step.access.kind == Access::Blocking; });
    if (written.empty()) return;
    for (const DataFlow::Step& step : steps) {
        if (step.access.kind == Access::Read && Contains(written, step.access.variable))
            step.access.variable->usage.isReadByWriter = true;
    }
}

// Whether it assigns a variable whose old value it reads.
bool Accumulates(const Steps& steps) {
    // In `count <= count + 1` the read finds no earlier assignment, so running the block twice
    // gives another result than running it once.
    const auto assigned =
        VariablesOf(steps, [](const DataFlow::Step& step) { return step.access.IsWrite() && step.isWhole; });
    return !assigned.empty() && std::any_of(steps.begin(), steps.end(), [&](const DataFlow::Step& step) {
        return step.access.kind == Access::Read && step.assignedAt == 0 && Contains(assigned, step.access.variable);
    });
}

// The statements of the block that a body is, or else the body itself.
std::vector<VIR_Statement*> TopStatements(VIR_Statement* body) {
    // Looks into one level only. A block nested in the body counts as a single statement, and a
    // missing body gives an empty list.
    if (const auto* block = As<VIR_BlockOfStatement>(body)) {
        const Each statements(block->GetSts());
        return {statements.begin(), statements.end()};
    }
    return body ? std::vector{body} : std::vector<VIR_Statement*>();
}

// Under -n. An assignment gets a process of its own where the order of the two processes can not matter.
class Splitter {
public:
    // Gathers what CanSplit needs from the whole process: who writes each variable, and which
    // variables get blocking writes. The latter are sorted for its binary searches.
    Splitter(const Steps& steps, bool waits) : waits(waits) {
        for (const DataFlow::Step& step : steps) {
            if (!step.access.IsWrite()) continue;
            writes[step.access.variable].Note(step.origin);
            if (step.access.kind == Access::Blocking) blockingWrites.push_back(step.access.variable);
        }
        std::sort(blockingWrites.begin(), blockingWrites.end(), std::less<>());
    }

    // Whether nothing is left for the process itself.
    bool Split(VIR_Statement* body, VIR_ModuleDeclaration& module) const {
        // A disable of the body skips the statements that follow it.
        if (const auto* block = As<VIR_BlockOfStatement>(body); block && block->isDisabled) return false;
        // Each statement is judged alone, so some may leave while the rest stay. Those that leave
        // are named and entered in the module even if the result is false.
        const std::vector<VIR_Statement*> statements = TopStatements(body);
        std::size_t splitCount = 0;
        for (VIR_Statement* statement : statements) {
            // A statement may have its own timing control, as in `@(posedge clock) q <= d;`. It
            // moves along as the leading control of the new process.
            auto* control = As<VIR_ProceduralTimingControl>(statement);
            auto* assignment = As<VIR_BlockingAssignment>(control ? control->GetSt() : statement);
            // What comes after a wait happens at a time that only its own process knows.
            if (!assignment || (waits && statements.size() > 1) || !CanSplit(*assignment)) continue;
            assignment->leadingControl = control;
            assignment->splitName = module.names.Fresh(
                Join("nonblocking_process_", NameText(*assignment->GetLval()), '_', assignment->GetLine()));
            module.splitAssignments.push_back(assignment);
            ++splitCount;
        }
        // An empty body gives false, so its process is kept.
        return splitCount != 0 && splitCount == statements.size();
    }

private:
    bool CanSplit(VIR_BlockingAssignment& assignment) const {
        // Only a non-blocking assignment that belongs directly to an always or initial block
        // qualifies.
        if (assignment.GetIsBlocking() || (!assignment.alwaysProcess && !assignment.initialProcess)) return false;
        // A called function can read variables that do not appear in the expression. That matters
        // only if the process has blocking writes that such a read could meet.
        bool isIndependent =
            blockingWrites.empty() || (!ContainsCall(*assignment.GetExp()) && !ContainsCall(*assignment.GetLval()));
        const auto checkRead = [&](VIR_IdExpression& name) {
            isIndependent = isIndependent && !std::binary_search(blockingWrites.begin(), blockingWrites.end(),
                                                                 DeclarationOf(name), std::less<>());
        };
        isIndependent = isIndependent && !HasSideEffects(*assignment.GetExp());
        // After `t = a;`, the assignment `q <= t;` must stay: in a process of its own it could run
        // first and take the old t. Indices of the target and the delay are checked for the same
        // reason.
        ForEachReference(*assignment.GetExp(), checkRead);
        ForEachReference(*assignment.GetLval(), checkRead);
        if (assignment.GetDcontrol()) ForEachReference(*assignment.GetDcontrol()->GetDelayval1(), checkRead);
        // If two statements write the variable, the later one must win, and separate processes
        // would lose that order.
        ForEachTarget(*assignment.GetLval(), [&](VIR_IdExpression& name) {
            const auto found = writes.find(DeclarationOf(name));
            isIndependent = isIndependent && found != writes.end() && !found->second.areMany;
        });
        return isIndependent;
    }

    bool waits;
    std::unordered_map<const VIR_Declaration*, Writers> writes;
    std::vector<VIR_Declaration*> blockingWrites;
};

// `outlivesCopies`: the process can come back to its top within one delta cycle.
void NoteWrites(VIR_Statement& owner, Process& process, const Steps& steps, const Effects& effects,
                bool outlivesCopies) {
    // Call this after Split, since the writer of a variable depends on whether its assignment was
    // split off.
    VIR_SourceText& design = *owner.GetEnclosingModule()->design;
    const bool isInitial = Is<VIR_Initial>(&owner);
    design.hasStimulus |= effects.hasDelay;
    NoteUpdates(steps);
    for (const DataFlow::Step& step : steps) {
        if (!step.access.IsWrite()) continue;
        VIR_Declaration& variable = *step.access.variable;
        Usage& usage = variable.usage;
        auto* assignment = As<VIR_BlockingAssignment>(step.origin);
        const bool isSplit = assignment && assignment->IsSplit();
        // A split assignment counts as a writer apart from the block it came from.
        const VIR* writer = isSplit ? step.origin : &owner;
        usage.writers.Note(writer);
        // What an initial block writes before its first wait happens once, at the start, and is
        // not counted as a later write.
        if (!isInitial || step.lastWait != 0) usage.laterWriters.Note(writer);
        // CanWakeAtStart relies on this for the blocks that wait for the variable.
        usage.isSetAtStart |= step.lastWait == 0;
        usage.outlivesCopies |= outlivesCopies;
        if (step.access.kind == Access::Blocking) {
            // A one-bit variable with a blocking write in a process with delays is taken as a
            // possible clock.
            design.hasTimedClock |= effects.hasDelay && variable.GetShape()->type.width.Is(1);
        } else {
            usage.isScheduledAfterDelay |= effects.hasDelay;
        }
        // A non-blocking assignment that stays in its process must not hold up the statements
        // after it, so its delay goes into the write. An event control can not be scheduled that
        // way, and waiting for it takes a thread.
        if (assignment && !isSplit && !assignment->GetIsBlocking() && !translatorOptions.nonBlockingInProcess) {
            assignment->ScheduleAhead();
            process.needsThread |= assignment->GetEcontrol() && translatorOptions.keepDelays;
        }
    }
}

void MarkAlways(VIR_Always& always) {
    VIR_ModuleDeclaration& module = *always.GetEnclosingModule();
    Process& process = always.process;
    // The walk over the body yields the steps and effects from which everything below is decided.
    // The flags come first, then the split, then the notes on writers, and last the name.
    DataFlow flow(module, nullptr);
    flow.WalkAlways(always.GetSt());
    const Effects effects = flow.Finish();
    auto* control = As<VIR_ProceduralTimingControl>(always.GetSt());
    VIR_EventControl* event = LeadingEvent(always);
    process.needsThread = effects.waits;
    // showsEachRun tells whether one run too many could be noticed, and StartOf depends on it.
    process.showsEachRun = effects.showsEachRun || effects.waits || Accumulates(flow.GetSteps());
    if (event && !WaitsForEdge(always)) {
        const Coverage coverage = CoverageOf(*event, flow.GetSteps());
        // In `always @(a) y = b;` the body reads nothing that is listed. An extra run could pick
        // up a newer b, so the runs show.
        process.showsEachRun = process.showsEachRun || !coverage.listsAny;
        // Where the result depends only on listed variables, waking without a change merely
        // computes the same values again.
        if (!process.showsEachRun && coverage.listsAll)
            ForEachEvent(*event, [](const VIR_EventControl& one) { one.mayWakeIdly = true; });
    }
    // Only a thread can let the delta cycle of its own write go by.
    process.needsThread |= event && event->followsOwnWrite && process.showsEachRun && translatorOptions.keepDelays;
    // With delays kept, a block without a leading event gets its rhythm from its own loop, and a
    // split process would have no event to wake it.
    if (!translatorOptions.nonBlockingInProcess && (event || !translatorOptions.keepDelays)) {
        process.onlyNonblocking =
            Splitter(flow.GetSteps(), effects.waits).Split(control ? control->GetSt() : always.GetSt(), module);
    }
    NoteWrites(always, process, flow.GetSteps(), effects, !control || (event && AnyEvent(*event, IsNamedEvent)));
    process.declaring = flow.TakeDeclaring();
    // An empty name marks a process with nothing left to do. Declaration, registration and
    // definition all skip it.
    if (!process.onlyNonblocking) process.name = module.names.Fresh(Join("always_process_", always.GetLine()));
}

void MarkInitial(VIR_Initial& initial) {
    VIR_ModuleDeclaration& module = *initial.GetEnclosingModule();
    Process& process = initial.process;
    DataFlow flow(module, nullptr);
    flow.Walk(initial.GetSt());
    const Effects effects = flow.Finish();
    process.needsThread = effects.waits;
    const std::vector<VIR_Statement*> statements = TopStatements(initial.GetSt());
    // An initial block whose only statement is a monitor task needs no process, because the task
    // is marked as called at the start.
    auto* only = statements.size() == 1 ? As<VIR_TaskEnable>(statements[0]) : nullptr;
    process.isMonitorBlock = only && only->IsMonitor();
    if (process.isMonitorBlock) only->isCalledAtStart = true;
    if (!translatorOptions.nonBlockingInProcess)
        process.onlyNonblocking = Splitter(flow.GetSteps(), effects.waits).Split(initial.GetSt(), module);
    // The last argument is false because an initial block does not return to its top.
    NoteWrites(initial, process, flow.GetSteps(), effects, false);
    process.declaring = flow.TakeDeclaring();
    if (!process.onlyNonblocking && !process.isMonitorBlock)
        process.name = module.names.Fresh(Join("initial_process_", initial.GetLine()));
}

}  // namespace

void EmitRegistration(Output& out, const std::string& name, bool isThread, const std::string& sensitivity) {
    out.Add('\n');
    out.Line(2, isThread ? "SC_THREAD(" : "SC_METHOD(", name, ");");
    // The text must bring its own `<<`. Without sensitivity the process runs at the start and
    // afterwards only by its own waits.
    if (!sensitivity.empty()) out.Line(2, "sensitive", sensitivity, ';');
}

void EmitBody(Output& out, VIR_Statement* body, int indent) { EmitBody(out, body, indent, {body}); }

void EmitBody(Output& out, VIR_Statement* body, int indent, const std::vector<VIR_Statement*>& declaring) {
    if (!body) return;
    NameList copies;
    // Temporaries go ahead of the body, and both passes share `copies` so that the statements find
    // the names declared for them.
    for (VIR_Statement* statement : declaring)
        statement->EmitDefinitions(out, EmitMode::DeclareTemporaries, indent, copies);
    body->EmitDefinitions(out, EmitMode::EmitStatement, indent, copies);
}

std::string SensitivityText(VIR& expressionOrControl) {
    Output out;
    NameList seen;
    expressionOrControl.EmitDeclarations(out, EmitMode::CollectSensitivity, 0, seen);
    return out.Text();
}

VIR_EventControl* LeadingEvent(const VIR_Always& always) {
    // Null for a block without timing control, and for one that begins with a delay.
    const auto* control = As<VIR_ProceduralTimingControl>(always.GetSt());
    return control ? control->GetEcontrol() : nullptr;
}

bool WaitsForEdge(const VIR_Always& always) {
    return LeadingEvent(always) &&
           AnyEvent(*LeadingEvent(always), [](const VIR_EventControl& one) { return Is<VIR_EdgeEventControl>(&one); });
}

// Whether the event control at the head of the always block has a sensitivity list, given its text where it is known.
bool Wakes(const VIR_Always& always, const std::string* sensitivity = nullptr) {
    const Process& process = always.process;
    const std::uint32_t period = FactPeriod();
    // The answer is kept with the process for as long as the fact period lasts. Period 0 means
    // that nothing may be reused.
    if (period != 0 && process.wakesKeptIn == period) return process.wakes;
    const bool wakes = !(sensitivity ? *sensitivity : SensitivityText(*LeadingEvent(always))).empty();
    // Collecting the text may itself end the period, and an answer from an earlier one must not be
    // kept under the new.
    if (FactPeriod() == period) {
        process.wakes = wakes;
        process.wakesKeptIn = period;
    }
    return wakes;
}

void EmitTriggeredRegistration(Output& out, const std::string& name, bool isThread, const VIR_Always& always) {
    const std::string sensitivity = LeadingEvent(always) ? SensitivityText(*LeadingEvent(always)) : "";
    // Hands over the text just collected, so that EmitStartGuard need not collect it again within
    // the same period.
    if (LeadingEvent(always)) Wakes(always, &sensitivity);
    EmitRegistration(out, name, isThread, sensitivity);
    // A signal of bool begins at 0, so a reset that is low from the start makes no negedge,
    // whereas Verilog sees a fall from x. The watch gives the process a further event for this
    // case.
    if (VIR_Expression* reset = LeadingEvent(always) ? ActiveLowReset(always) : nullptr) {
        VIR_ModuleDeclaration& module = *always.GetEnclosingModule();
        const std::string signal = Reference(Cast<VIR_IdExpression>(*reset)).name;
        // Blocks with the same reset share one watch, and adding its name succeeds only the first
        // time, so it is declared once.
        const std::string& watch = module.names.Shared(AsName(signal) + "_at_start");
        if (module.text.temporarySignalNames.Add(watch))
            module.text.temporarySignals.Add("\n\t", Runtime("low_at_start"), ' ', watch, ';');
        out.Line(2, "sensitive << ", watch, ".of(", signal, ");");
    }
    // SystemC warns of a process that nothing can ever wake.
    if (StartOf(always) == Start::OnEvent && !sensitivity.empty()) out.Line(2, "dont_initialize();");
}

void EmitStartGuard(Output& out, bool isThread, const VIR_Always& always) {
    const Start start = StartOf(always);
    // A thread can wait for the start, while a method has to return and be called again.
    if (start == Start::WhenSettled)
        out.Line(1, isThread ? Join(Runtime("wait_until_started"), "();")
                             : Join("if( !", Runtime("started"), "() ) return;"));
    if (start != Start::OnEvent) return;
    // An empty sensitivity list gets no dont_initialize(), so SystemC runs the process once at the
    // start. Returning here keeps the body from running without an event.
    if (!Wakes(always)) out.Line(1, "return;");
    // Passes over the false edge that an initial value makes at time 0. A block with a watched
    // reset is exempt, because it has to react at that very time.
    if (AnyEvent(*LeadingEvent(always), RisesByInitialValue) && !ActiveLowReset(always))
        out.Line(1, "if( sc_time_stamp() == SC_ZERO_TIME ) ", isThread ? "wait();" : "return;");
}

void VIR2SystemC_Always::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    auto& self = Cast<VIR_Always>(*this);
    // Marking comes first and sets the name that the other modes test.
    if (mode == EmitMode::MarkPass) MarkAlways(self);
    if (process.name.empty()) return;
    if (mode == EmitMode::DeclareMember) out.Line(indent, "void ", process.name, "();");
    if (mode == EmitMode::RegisterProcess) EmitTriggeredRegistration(out, process.name, process.needsThread, self);
}

void VIR2SystemC_Always::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    if (process.name.empty()) return;
    auto* control = As<VIR_ProceduralTimingControl>(GetSt());
    VIR_Statement* body = control ? control->GetSt() : GetSt();
    out.Add(GetEnclosingModule()->DefinitionHead("void ", process.name), "() \n{\n");
    EmitStartGuard(out, process.needsThread, Cast<VIR_Always>(*this));
    if (process.needsThread) {
        out.Add("\twhile(1)\n\t{\n");
        // Inside the loop, because the delay of `always #5 ...` applies to every round.
        if (control && control->GetDcontrol())
            control->GetDcontrol()->EmitDefinitions(out, EmitMode::EmitStatement, 2, emptyNameList);
        EmitBody(out, body, 2, process.declaring);
        if (const VIR_EventControl* event = control ? control->GetEcontrol() : nullptr) {
            // Before the wait, so that the event of the process's own write has passed when it
            // starts to listen again.
            event->EmitOwnWritePause(out, 2);
            // Only a block with a leading event waits here. One without it has to pass time
            // through its delay or its body.
            out.Line(2, "wait();");
        }
        out.Line(1, '}');
    } else {
        // No loop and no wait: SystemC calls a method again for each event.
        EmitBody(out, body, 1, process.declaring);
    }
    out.Line(0, '}');
}

void VIR2SystemC_Initial::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    if (mode == EmitMode::MarkPass) MarkInitial(Cast<VIR_Initial>(*this));
    if (process.name.empty()) return;
    if (mode == EmitMode::DeclareMember) out.Line(indent, "void ", process.name, "();");
    // No sensitivity, so the process is started once by the simulation and not woken by signals.
    if (mode == EmitMode::RegisterProcess) EmitRegistration(out, process.name, process.needsThread, "");
}

void VIR2SystemC_Initial::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    if (process.name.empty()) return;
    out.Add(GetEnclosingModule()->DefinitionHead("void ", process.name), "() \n{\n");
    // Neither loop nor start guard is needed for a body that runs a single time from time 0.
    EmitBody(out, GetSt(), 1, process.declaring);
    out.Line(0, '}');
}

}  // namespace yelt
