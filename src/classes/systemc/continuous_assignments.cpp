// Continuous assignments, and nets that are declared with a value.
#include "classes/systemc/arithmetic.h"
#include "classes/systemc/assignment.h"
#include "classes/systemc/data_flow.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"
#include "classes/systemc/marking.h"
#include "classes/systemc/processes.h"
#include "support/options.h"

namespace yelt {
namespace {

using Delays = std::vector<VIR_DelayControl*>;

// Keeps the order given and leaves out null entries. With `keepDelays` off the list is empty, and
// an empty list is what makes EmitDriver and the registration choose a process without waits.
Delays Present(std::initializer_list<VIR_DelayControl*> candidates) {
    Delays delays;
    for (VIR_DelayControl* delay : candidates) {
        if (delay && translatorOptions.keepDelays) delays.push_back(delay);
    }
    return delays;
}

// An assignment can wait twice in turn, first for its own delay and then for that of the net it
// drives. The target may have no declaration, which adds no delay.
Delays DelaysOf(const VIRBase_ContinuousAssignment& assignment) {
    const VIR_Declaration* net = DeclarationOf(*assignment.GetLval());
    return Present({assignment.GetDelay(), net ? net->GetNetDelay() : nullptr});
}

// With a delay, the process is a thread that waits, assigns, and waits for the next change.
void EmitDriver(Output& out, const VIR_ModuleDeclaration& module, const std::string& name, const Delays& delays,
                FunctionRef<void(int)> assign) {
    out.Add(module.DefinitionHead("void ", name), "() \n{\n");
    // SystemC runs a thread's body just once, so it has to loop. Without delays the body is called
    // anew on each change and needs no loop.
    if (!delays.empty()) out.Add("\twhile(1)\n\t{\n");
    for (VIR_DelayControl* delay : delays) delay->EmitDefinitions(out, EmitMode::EmitStatement, 2, emptyNameList);
    assign(delays.empty() ? 1 : 2);
    // A wait without arguments resumes on the static sensitivity, which is the list given at
    // registration.
    if (!delays.empty()) out.Add("\t\twait();\n\t}\n");
    out.Line(0, '}');
}

// Each driver of a wired net is computed as if it were the only one.
Source WiredValue(const VIR2SystemC_ContinuousAssignment& first) {
    // The drivers are combined as plain bit patterns of the target's width, whatever the sign of
    // the net.
    const DataType type = Unsigned(first.GetLval()->GetType().width);
    const auto driven = [&](const VIR_Expression& expression) {
        Value value = ValueFor(expression, expression.GetType(), type);
        // Clearing both keeps a driver from being treated as an exact or known number when it is
        // combined with the others.
        value.isExact = false;
        value.known.reset();
        // Bitwise operators don't take a double, so a real driver is rounded to the net's type
        // first.
        return value.form == Form::Real ? Rounded(value, type) : value;
    };
    Value value = driven(*first.GetExp());
    // Starts with this assignment's own value and folds in the merged ones in order, as in a & b &
    // c. Anything but `wiredAnd` means OR, so the caller must have checked that one of the two
    // flags is set.
    for (const VIR_ContinuousAssignment* merged : *first.mergedAssignments) {
        value = Combine(first.wiredAnd ? VR_AND_UB : VR_OR_UB, std::move(value), driven(*merged->GetExp()), type);
    }
    return Source(TypedValue{type, std::move(value)});
}

}  // namespace

// Runs in the marking pass and records on the declarations what the later modes rely on.
void VIR2SystemC_ContinuousAssignment::Mark() {
    MarkContinuousReads(*GetExp(), *GetEnclosingModule());
    ForEachTarget(*GetLval(), [&](VIR_IdExpression& name) {
        // The index in `assign a[i] = b` is read although it stands on the left, so it is marked
        // like the right side.
        ForEachOperand(name, [&](VIR_Expression& index) { MarkContinuousReads(index, *GetEnclosingModule()); });
        NoteStrength(GetDrvst(), DeclarationOf(name));
        if (VIR_Declaration* variable = DeclarationOf(name))
            variable->usage.isUsedAsBits = variable->usage.isSetAtStart = true;
    });
    MarkFourStateTarget(*GetLval(), *GetExp());
    NoteDriver(*GetLval());
}

// Builds one sensitivity list for the process, covering the assignments merged into it. `seen` is
// shared by the calls, so that a name read in several places is not collected afresh for each.
void VIR2SystemC_ContinuousAssignment::EmitProcessRegistration(Output& out) const {
    Output sensitivity;
    NameList seen;
    const auto collect = [&](const VIRBase_ContinuousAssignment& assignment) {
        assignment.GetExp()->EmitDeclarations(sensitivity, EmitMode::CollectSensitivity, 0, seen);
        // Indices in the targets count as reads. Without them the process would not run when just
        // the index changes.
        ForEachTarget(*assignment.GetLval(), [&](VIR_IdExpression& name) {
            ForEachOperand(name, [&](VIR_Expression& index) {
                index.EmitDeclarations(sensitivity, EmitMode::CollectSensitivity, 0, seen);
            });
        });
    };
    collect(*this);
    for (const VIR_ContinuousAssignment* merged : *mergedAssignments) collect(*merged);
    EmitRegistration(out, processName, !DelaysOf(*this).empty(), sensitivity.Text());
}

void VIR2SystemC_ContinuousAssignment::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    // A merged assignment emits nothing of its own. The one that lists it in `mergedAssignments`
    // writes it in its process.
    if (isMerged) return;
    switch (mode) {
        case EmitMode::MarkPass: return Mark();
        case EmitMode::DeclareMember:
            processName = GetEnclosingModule()->names.Fresh(
                Join("assign_process_", isComplex ? "complex_" : "", NameText(*GetLval()), '_', GetLine()));
            return out.Line(indent, "void ", processName, "();");
        case EmitMode::RegisterProcess: return EmitProcessRegistration(out);
        // The remaining modes are listed instead of using a default, so that a compiler can warn
        // here when a mode is added.
        case EmitMode::ArgumentType:
        case EmitMode::DeclareLocal:
        case EmitMode::CollectSensitivity:
        case EmitMode::EmitStatement:
        case EmitMode::EmitValue:
        case EmitMode::EmitName:
        case EmitMode::DeclareTemporaries:
        case EmitMode::DeclareDrivingProcess:
        case EmitMode::SplitNonblocking:
        case EmitMode::EventExpression: return;
    }
}

// Writes one process for this assignment and those merged into it. Wired drivers end in a single
// write of the combined value; otherwise each target gets its own write, in order.
void VIR2SystemC_ContinuousAssignment::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    if (isMerged) return;
    EmitDriver(out, *GetEnclosingModule(), processName, DelaysOf(*this), [&](int indent) {
        NameList copies;
        AssignmentWriter writer(out, indent, copies, *GetEnclosingModule());
        writer.DeclareTemporaries(*GetLval());
        if (wiredAnd || wiredOr) return writer.Write(*GetLval(), WiredValue(*this));
        // The temporaries of the merged targets are declared before the first write, next to those
        // of this one.
        for (VIR_ContinuousAssignment* merged : *mergedAssignments) writer.DeclareTemporaries(*merged->GetLval());
        writer.Write(*GetLval(), Source(*GetExp()));
        for (VIR_ContinuousAssignment* merged : *mergedAssignments)
            writer.Write(*merged->GetLval(), Source(*merged->GetExp()));
    });
}

void VIR2SystemC_DrivingNetDeclaration::Mark() {
    MarkContinuousReads(*GetExp(), *GetEnclosingModule());
    // Only ever turns the flag on, so a net marked as four-state earlier stays so.
    isFourState = isFourState || HasHighImpedance(*GetExp());
    NoteStrength(GetDrvst(), &Cast<VIR_Declaration>(*this));
    // The initial value counts as a driver of the whole net, next to those that separate
    // assignments may add.
    ++usage.drivers;
    usage.isDrivenWhole = true;
    usage.writers.Note(this);
}

void VIR2SystemC_DrivingNetDeclaration::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) {
    switch (mode) {
        case EmitMode::MarkPass: return Mark();
        // The process has a mode of its own because DeclareMember already declares the net itself,
        // through the base class. It sets `processName`, so it has to come before registration and
        // definition.
        case EmitMode::DeclareDrivingProcess:
            processName = GetEnclosingModule()->names.Fresh(Join("assign_process_", GetNameText(), '_', GetLine()));
            return out.Line(indent, "void ", processName, "();");
        case EmitMode::RegisterProcess:
            EmitRegistration(out, processName, !Present({GetDelay()}).empty(), "");
            // A plain number does not change, so there is nothing to be sensitive to, and the line
            // is left out.
            if (GetExp()->GetKind() != NodeKind::Number) out.Line(2, "sensitive", SensitivityText(*GetExp()), ';');
            return;
        case EmitMode::ArgumentType:
        case EmitMode::DeclareLocal:
        case EmitMode::DeclareMember:
        case EmitMode::CollectSensitivity:
        case EmitMode::EmitStatement:
        case EmitMode::EmitValue:
        case EmitMode::EmitName:
        case EmitMode::DeclareTemporaries:
        case EmitMode::SplitNonblocking:
        case EmitMode::EventExpression: return VIR2SystemC_NetDeclaration::EmitDeclarations(out, mode, indent, names);
    }
}

// The target is the net itself, so it is written through a Reference to this declaration and not
// through an expression. Just the declaration's own delay applies.
void VIR2SystemC_DrivingNetDeclaration::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    EmitDriver(out, *GetEnclosingModule(), processName, Present({GetDelay()}), [&](int indent) {
        AssignmentWriter(out, indent, emptyNameList, *GetEnclosingModule()).Write(Reference(*this), Source(*GetExp()));
    });
}

}  // namespace yelt
