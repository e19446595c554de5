// Blocking and non-blocking assignments, and the processes that -n gives to the latter.
#include "classes/systemc/assignment.h"
#include "classes/systemc/processes.h"
#include "support/options.h"

namespace yelt {

// EmitBody asks for this ahead of the statement and passes both calls the same name list.
void VIR2SystemC_Assignment::DeclareTemporaries(Output& out, int indent, NameList& names) {
    AssignmentWriter(out, indent, names, *GetEnclosingModule()).DeclareTemporaries(*GetLval());
}

void VIR2SystemC_Assignment::EmitStatement(Output& out, int indent, NameList& names) {
    AssignmentWriter writer(out, indent, names, *GetEnclosingModule());
    writer.expandsChoices = false;
    writer.Write(*GetLval(), Source(*GetExp()));
}

// Though its class is an assignment, it has no translation.
void VIR2SystemC_ProceduralContinuousAssignment::EmitStatement(Output& out, int indent, NameList& names) {
    VIR2SystemC_Statement::EmitStatement(out, indent, names);  // NOLINT(bugprone-parent-virtual-call)
}

// Only a thread may call wait(). A delay that is scheduled ahead belongs to the write and does not
// hold up the process.
bool VIR2SystemC_BlockingAssignment::SplitNeedsThread() const {
    return translatorOptions.keepDelays && (leadingControl || (GetDcontrol() && !isScheduledAhead) || GetEcontrol());
}

void VIR2SystemC_BlockingAssignment::ScheduleAhead() {
    // EmitAssignment reads the delay without a check once isScheduledAhead is set, so the flag
    // must stay false where there is no delay.
    if (!GetDcontrol() || !translatorOptions.keepDelays) return;
    isScheduledAhead = true;
    ForEachTarget(*GetLval(), [](VIR_IdExpression& name) {
        if (VIR_Declaration* variable = DeclarationOf(name)) variable->usage.isScheduledAhead = true;
    });
}

void VIR2SystemC_BlockingAssignment::EmitTemporaries(Output& out, int indent, NameList& names) {
    AssignmentWriter writer(out, indent, names, *GetEnclosingModule());
    writer.DeclareTemporaries(*GetLval());
    // Verilog evaluates the right side before the delay or event inside an assignment and writes
    // after it, so the value has to be held in between.
    if (translatorOptions.keepDelays && (GetDcontrol() || GetEcontrol())) writer.DeclareTemporaryCopy(*GetLval());
}

void VIR2SystemC_BlockingAssignment::EmitAssignment(Output& out, int indent, NameList& names) {
    AssignmentWriter writer(out, indent, names, *GetEnclosingModule());
    writer.isBlocking = GetIsBlocking();
    if (isScheduledAhead) {
        // Count and unit travel with the write, separated by a comma, and no pause is emitted.
        writer.scheduledAhead = Join(GetDcontrol()->GetCountText(*GetDcontrol()->GetDelayval1()), ", ",
                                     TimeUnitText(GetDcontrol()->GetTimeUnitCode1()));
    } else if (translatorOptions.keepDelays) {
        // Collected apart from `out`, because the writer decides where the pause goes among its
        // own lines. Without keepDelays the pause stays empty.
        Output pause;
        if (GetDcontrol()) GetDcontrol()->EmitDefinitions(pause, EmitMode::EmitStatement, indent, emptyNameList);
        if (GetEcontrol()) GetEcontrol()->EmitDefinitions(pause, EmitMode::EmitStatement, indent, emptyNameList);
        writer.pause = pause.Text();
    }
    writer.Write(*GetLval(), Source(*GetExp()));
}

// A split assignment leaves nothing in the body it came from. Its text comes from EmitDefinitions
// in the mode SplitNonblocking.
void VIR2SystemC_BlockingAssignment::DeclareTemporaries(Output& out, int indent, NameList& names) {
    if (!IsSplit()) EmitTemporaries(out, indent, names);
}

void VIR2SystemC_BlockingAssignment::EmitStatement(Output& out, int indent, NameList& names) {
    if (!IsSplit()) EmitAssignment(out, indent, names);
}

void VIR2SystemC_BlockingAssignment::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    if (mode == EmitMode::DeclareMember) out.Line(indent, "void ", splitName, "();");
    if (mode != EmitMode::RegisterProcess) return;
    // A process split from an always block wakes and starts by the rules of that block. One split
    // from an initial block has no sensitivity and runs once.
    if (alwaysProcess) return EmitTriggeredRegistration(out, splitName, SplitNeedsThread(), *alwaysProcess);
    EmitRegistration(out, splitName, SplitNeedsThread(), "");
}

void VIR2SystemC_BlockingAssignment::EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) {
    if (mode != EmitMode::SplitNonblocking) return VIR2SystemC_Statement::EmitDefinitions(out, mode, indent, names);
    // A thread ends when its function returns, so one that serves an always block must loop. A
    // method is called anew for each event.
    const bool loops = alwaysProcess && SplitNeedsThread();
    const int depth = loops ? 2 : 1;
    out.Add(GetEnclosingModule()->DefinitionHead("void ", splitName), "() \n{\n");
    // Ahead of the loop, so that a thread passes the guard only once.
    if (alwaysProcess) EmitStartGuard(out, loops, *alwaysProcess);
    if (loops) out.Add("\twhile(1)\n\t{\n");
    if (leadingControl) leadingControl->EmitWait(out, depth);
    // The process is a function of its own and can not use names declared in the original body.
    NameList copies;
    EmitTemporaries(out, depth, copies);
    EmitAssignment(out, depth, copies);
    // Without arguments, wait() resumes on the static sensitivity, which is the event control of
    // the always block.
    if (loops) out.Add("\t\twait();\n\t}\n");
    out.Line(0, '}');
}

}  // namespace yelt
