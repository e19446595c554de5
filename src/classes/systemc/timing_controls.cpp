// Delays and event controls, as waits and as sensitivity.
#include <cmath>
#include <cstdlib>

#include "classes/systemc/assignment.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"
#include "classes/systemc/port_actuals.h"
#include "classes/systemc/references.h"
#include "support/options.h"

namespace yelt {
namespace {

// A power of ten in seconds: SystemC counts in picoseconds by default.
constexpr int systemCResolution = -12;

// Verilog rounds a delay to the precision of its module.
std::string RoundedDelay(const VIR_Expression& delay, const Value& value, const TimeScale& scale) {
    const int precision = TimeExponent(scale.precisionValue, scale.precisionCode);
    // The number of decimal places that the precision leaves in one unit. A unit of 1 ns with a
    // precision of 10 ps gives -9 - (-11) = 2, and stepsPerUnit becomes "100.0".
    const int digits = TimeExponent(scale.unitValue, scale.unitCode) - precision;
    // No rounding is written if no scale was declared, if the precision is coarser than the unit,
    // or if the precision equals the resolution of SystemC, which then rounds by itself. A design
    // that needs femtoseconds has a finer resolution, so there the rounding stays.
    if (!scale.isDeclared || digits < 0 ||
        (precision == systemCResolution && !delay.GetEnclosingModule()->design->NeedsFemtoseconds()))
        return Enclosed(value);
    const std::string stepsPerUnit = "1" + std::string(static_cast<std::size_t>(digits), '0') + ".0";
    if (Is<VIR_RealNumber>(&delay)) {
        const double steps = std::strtod(value.Text().c_str(), nullptr) * std::strtod(stepsPerUnit.c_str(), nullptr);
        // A literal that already falls on a step is kept as it is: with ten steps per unit, 2.5
        // makes 25. The tolerance is there because products of decimal fractions are seldom exact
        // in binary.
        if (std::abs(steps - std::round(steps)) < 1e-6) return value.Text();
    }
    // With ten steps per unit, 2.57 becomes 25.7, then 26, then 2.6. The ".0" in the divisor keeps
    // the division real whatever type the rounding returns.
    return Join(Runtime("round"), '(', Enclosed(value), '*', stepsPerUnit, ")/", stepsPerUnit);
}

// True if the reference names one signal completely and at a fixed place, so that the signal's own
// events tell exactly when the value changes.
bool IsWholeSignal(const Reference& reference) {
    const Cell cell = reference.GetCell();
    return reference.GetProblem().empty() && cell.isDirect && cell.isFixed && !reference.HasProperPart();
}

// Among SystemC signals, those of bool and sc_logic have events for their edges; the others need a
// signal that follows their lowest bit.
bool HasEdgeEvents(const Reference& reference) {
    return IsWholeSignal(reference) &&
           (reference.storage.holder == Holder::Bool || reference.storage.holder == Holder::Logic);
}

// In a sensitivity list a port may not be bound yet, so pos() and neg() give a finder that is
// resolved later. A wait runs after binding and needs the event itself, hence find_event(). A
// signal has its event from the start, and one form serves both.
std::string_view EdgeSuffix(EdgeType edge, bool isPort, bool isStatic) {
    const bool rises = edge == VR_POSEDGE_EDGE;
    if (!isPort) return rises ? ".posedge_event()" : ".negedge_event()";
    if (isStatic) return rises ? ".pos()" : ".neg()";
    return rises ? ".pos().find_event()" : ".neg().find_event()";
}

std::string EdgeRefusal(bool isStatic) {
    return ErrorLine(isStatic ? "Edge event expression must be a single bit!"
                              : "Event expression can not be an Expression");
}

std::string EventSignalName(const VIR_Expression& expression) {
    const auto* name = As<VIR_IdExpression>(&expression);
    if (!name) return "event_tmp";
    const auto* indexed = As<VIR_IdIndexed>(name);
    // For clk this gives "edg_clk_tmp_", and for bus[3] "edg_bus_tmp_3" if the index reads 3. An
    // index that is not constant is left out of the name.
    return AsName(Join("edg_", name->GetNameText(), "_tmp_",
                       indexed && IsConstant(*indexed->GetIndx()) ? CountOf(*indexed->GetIndx()).Text() : ""));
}

// A local of an automatic routine exists per call, so no signal of the module can follow it.
bool ReadsAutomatic(VIR_Expression& expression) {
    bool reads = false;
    ForEachReference(expression, [&](VIR_IdExpression& name) {
        const VIR_Declaration* variable = DeclarationOf(name);
        reads = reads || (variable && variable->isAutomatic);
    });
    return reads;
}

// Takes the tree of "or" apart from left to right, so the visitor meets single controls and no
// lists.
void ForEachAlternative(const VIR_EventControl& control, FunctionRef<void(const VIR_EventControl&)> visit) {
    const auto* list = As<VIR_OREventControl>(&control);
    if (!list) return visit(control);
    ForEachAlternative(*list->GetLeft(), visit);
    ForEachAlternative(*list->GetRight(), visit);
}

// What a watch compares: the value of a change, or the lowest bit of an edge.
Storage WatchedStorage(const VIR_EventControl& control) {
    const VIR_Expression& expression = *control.GetEvExp();
    return Is<VIR_EdgeEventControl>(&control) ? StorageFor(Unsigned(1))
                                              : StorageFor(expression.GetType(), HasFourStates(expression));
}

std::string WatchedText(const VIR_EventControl& control) {
    return Source(*control.GetEvExp()).TextFor(WatchedStorage(control), Receiver::Variable);
}

}  // namespace

std::string VIR2SystemC_DelayControl::GetCountText(const VIR_Expression& delay) const {
    Value value = OwnValue(delay);
    const bool isMultiplied = GetTimeUnitValue1() != 1;
    if (value.form != Form::Real) value = AsCount(std::move(value));
    // The parentheses make the factor apply to the whole delay: with a unit of 10, a + b has to
    // become (a + b)*10.
    std::string text = isMultiplied ? Enclosed(value) : value.Text();
    // Only a real count can have a fraction to round; an integer is a whole number of units
    // already.
    if (value.form == Form::Real && delay.GetEnclosingModule())
        text = RoundedDelay(delay, value, delay.GetEnclosingModule()->GetTimeScale());
    return isMultiplied ? Join(text, '*', GetTimeUnitValue1()) : text;
}

void VIR2SystemC_DelayControl::EmitDefinitions(Output& out, EmitMode, int indent, NameList&) {
    out.Line(indent, "wait(", GetCountText(*GetDelayval1()), Is<VIR_Delay2>(this) ? ", " : ",",
             TimeUnitText(GetTimeUnitCode1()), ");");
}

// Ends in one of three states: eventSignal names a new signal that follows the expression,
// seenName is set and the wait becomes a watch, or both stay empty and the expression's own events
// are used or refused later. It has to run before EdgeEvent, CollectEvents and WatchesLocals,
// which read these names. A second call keeps an existing signal.
void VIR2SystemC_EventControl::DeclareEventSignal() {
    VIR_Expression* expression = GetEvExp();
    if (!eventSignal.empty()) return;
    // A constant does not change, and a wait is not written at all when delays are dropped, so
    // neither needs a signal.
    if (!expression || IsConstant(*expression) || (!isSensitivity && !translatorOptions.keepDelays)) return;
    if (ReadsAutomatic(*expression)) {
        seenName = GetEnclosingModule()->names.Fresh("seen");
        return;
    }
    const auto* name = As<VIR_IdExpression>(expression);
    const bool isEdge = Is<VIR_EdgeEventControl>(this);
    if (name) {
        const Reference reference(*name);
        if (!reference.GetProblem().empty() || reference.storage.holder == Holder::Event) return;
        // A signal with fitting events of its own needs no follower. For a plain change, a process
        // that may wake idly can also use the events of the larger signal, although these come
        // when another part of it changes.
        if (isEdge ? HasEdgeEvents(reference) : IsWholeSignal(reference) || mayWakeIdly) return;
        // Without a follower these cases leave EdgeEvent with nothing to return, and its caller
        // writes the refusal.
        if (isEdge && (Is<VIR_IdVectored>(&LastComponent(*name)) || (reference.SelectsBits() && !isSensitivity)))
            return;
    } else if (isEdge || !isSensitivity || mayWakeIdly) {
        // An expression that is no name gets a follower just for a change in a sensitivity list
        // that may not wake idly.
        return;
    }
    // The edge of a vector is that of its lowest bit.
    const Storage storage =
        isEdge ? StorageFor(Unsigned(1)) : StorageFor(expression->GetType(), HasFourStates(*expression));
    eventSignal = FollowingSignal(*expression, storage, EventSignalName(*expression), *GetEnclosingModule());
}

std::optional<std::string> VIR2SystemC_EventControl::EdgeEvent(bool isStatic) const {
    const EdgeType edge = Cast<VIR_EdgeEventControl>(*this).GetEdge();
    // The follower is a signal of the module even if the expression reads a port, so it takes the
    // suffix of a signal.
    if (!eventSignal.empty()) return Join(eventSignal, EdgeSuffix(edge, false, isStatic));
    if (const auto* name = As<VIR_IdExpression>(GetEvExp())) {
        const Reference reference(*name);
        if (reference.IsSignal() && HasEdgeEvents(reference)) {
            return Join(reference.GetCell().text, EdgeSuffix(edge, reference.declaration->IsHeldInPort(), isStatic));
        }
    }
    // No event can express this edge; the caller writes an EdgeRefusal in its place.
    return std::nullopt;
}

void VIR2SystemC_EventControl::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) {
    if (mode != EmitMode::CollectSensitivity) return;
    // Comes before the branches because they depend on whether eventSignal is set. Each side of an
    // "or" does the same for itself when its turn comes.
    if (isListed) DeclareEventSignal();
    if (const auto* list = As<VIR_OREventControl>(this)) {
        list->GetLeft()->EmitDeclarations(out, mode, indent, names);
        list->GetRight()->EmitDeclarations(out, mode, indent, names);
    } else if (Is<VIR_EdgeEventControl>(this) || !eventSignal.empty()) {
        const std::optional<std::string> event = Is<VIR_EdgeEventControl>(this) ? EdgeEvent(true) : eventSignal;
        // The refusal is a line of its own, where the list of the sensitivity breaks.
        const std::string item = event ? *event : EdgeRefusal(true);
        // An item that is already in the list is not written twice.
        if (names.Add(item)) out.Add(event ? " << " : "", item);
    } else if (GetEvExp()) {
        GetEvExp()->EmitDeclarations(out, mode, indent, names);
    }
    // Added whichever branch was taken, so implicit reads join the explicit events.
    for (const ImplicitRead& read : implicitReads) CollectSensitivity(out, *read.name, names);
}

// The counterpart of EmitDeclarations for waits: it gathers event expressions that the caller
// joins with "|", instead of "<<" items. The list drops duplicates, and empty texts are skipped.
void VIR2SystemC_EventControl::CollectEvents(NameList& events) const {
    const auto add = [&](const std::string& event) { return !event.empty() && events.Add(event); };
    if (const auto* list = As<VIR_OREventControl>(this)) {
        list->GetLeft()->CollectEvents(events);
        list->GetRight()->CollectEvents(events);
    } else if (Is<VIR_EdgeEventControl>(this)) {
        const std::optional<std::string> event = EdgeEvent(false);
        add(event ? *event : EdgeRefusal(false));
    } else if (!eventSignal.empty()) {
        add(eventSignal + ".value_changed_event()");
    } else if (GetEvExp()) {
        const auto* name = As<VIR_IdExpression>(GetEvExp());
        add(name ? ChangeEventText(Reference(*name)) : ErrorLine("Event expression can not be an Expression"));
    }
    for (const ImplicitRead& read : implicitReads) add(ChangeEventText(Reference(*read.name)));
}

// For an "or", one side with a follower is enough.
bool VIR2SystemC_EventControl::HasEventSignal() const {
    const auto* list = As<VIR_OREventControl>(this);
    return list ? list->GetLeft()->HasEventSignal() || list->GetRight()->HasEventSignal() : !eventSignal.empty();
}

// A write to a signal takes effect in the next delta cycle. Without this pause, the wait that
// follows would be ended by the change the process itself has just made. A follower changes a
// delta cycle after the signal it follows, so it takes a second pause.
void VIR2SystemC_EventControl::EmitOwnWritePause(Output& out, int indent) const {
    if (!followsOwnWrite) return;
    out.Line(indent, "wait(SC_ZERO_TIME);");
    if (HasEventSignal()) out.Line(indent, "wait(SC_ZERO_TIME);");
}

// One alternative that reads locals turns the wait for the whole "or" into a watch.
bool VIR2SystemC_EventControl::WatchesLocals() const {
    const auto* list = As<VIR_OREventControl>(this);
    return list ? list->GetLeft()->WatchesLocals() || list->GetRight()->WatchesLocals() : !seenName.empty();
}

// Waits until the events' values have changed, or their lowest bits have made the edge. Any of the signals that they
// read may have changed them; the locals can not change while their task waits.
void VIR2SystemC_EventControl::EmitWatch(Output& out, int indent) const {
    // The events go into the wait, seen holds the assignments that refresh the remembered values,
    // and fired is the condition that ends the loop. For a rising edge of x the result remembers
    // x, waits, leaves if "(!seen && x)" holds, and otherwise stores x and waits again.
    NameList events;
    std::vector<std::string> seen;
    std::string fired;
    out.Line(indent, '{');
    ForEachAlternative(Cast<VIR_EventControl>(*this), [&](const VIR_EventControl& operand) {
        VIR_Expression* expression = operand.GetEvExp();
        if (!expression) return;
        ForEachReference(*expression, [&](VIR_IdExpression& name) {
            const Reference reference(name);
            const std::string event = reference.storage.holder == Holder::Event
                                          ? ErrorLine("Named event beside a local of an automatic task!")
                                          : ChangeEventText(reference);
            if (!event.empty()) events.Add(event);
        });
        // An alternative without locals has no name from DeclareEventSignal, but it is watched in
        // the same loop and needs one too.
        const std::string name =
            operand.seenName.empty() ? GetEnclosingModule()->names.Fresh("seen") : operand.seenName;
        const std::string value = WatchedText(operand);
        out.Line(indent + 1, DeclaratorText(WatchedStorage(operand)), name, " = ", value, ';');
        seen.push_back(Join(name, " = ", value, ';'));
        const auto* edge = As<VIR_EdgeEventControl>(&operand);
        // The new value of a change is converted to the type of the remembered one, so that both
        // sides of "!=" are compared in the same form.
        Append(fired, fired.empty() ? "" : " || ",
               !edge ? Join(name, " != ", TypeText(WatchedStorage(operand)), '(', value, ')')
               : edge->GetEdge() == VR_POSEDGE_EDGE ? Join("(!", name, " && ", value, ')')
                                                    : Join('(', name, " && !", value, ')'));
    });
    out.Line(indent + 1, "while(true)");
    out.Line(indent + 1, '{');
    out.Indented(indent + 2, "wait(");
    const char* separator = "";
    for (const std::string_view event : events) out.Add(std::exchange(separator, " | "), event);
    // With no signal to wait on, the wait gets a new event that nothing notifies, and the process
    // sleeps for good.
    out.Add(events.IsEmpty() ? "sc_event()" : "", ");\n");
    out.Line(indent + 2, "if(", fired, ") break;");
    // The values are stored after the test, which still needs the old ones. They have to be stored
    // on every pass: if x starts at 1, falls and rises, the fall must be remembered for the rise
    // to count.
    for (const std::string& update : seen) out.Line(indent + 2, update);
    out.Line(indent + 1, '}');
    out.Line(indent, '}');
}

void VIR2SystemC_EventControl::EmitDefinitions(Output& out, EmitMode, int indent, NameList&) {
    // The pause has to come before either kind of wait, or the process could be woken by its own
    // write.
    EmitOwnWritePause(out, indent);
    if (WatchesLocals()) return EmitWatch(out, indent);
    NameList events;
    CollectEvents(events);
    out.Indented(indent, "wait(");
    const char* separator = "";
    for (const std::string_view event : events) out.Add(std::exchange(separator, " | "), event);
    out.Add(events.IsEmpty() ? "sc_event()" : "", ");\n");
}

void VIR2SystemC_ProceduralTimingControl::EmitWait(Output& out, int indent) const {
    // When delays are dropped, neither the delay nor the event control leaves a trace in the
    // output.
    if (!translatorOptions.keepDelays) return;
    if (GetDcontrol()) GetDcontrol()->EmitDefinitions(out, EmitMode::EmitStatement, indent, emptyNameList);
    if (GetEcontrol()) GetEcontrol()->EmitDefinitions(out, EmitMode::EmitStatement, indent, emptyNameList);
}

void VIR2SystemC_ProceduralTimingControl::EmitStatement(Output& out, int indent, NameList& names) {
    const auto* assignment = As<VIR_BlockingAssignment>(GetSt());
    // If the blocking assignment names this control as its leadingControl, nothing is written
    // here, neither the wait nor the assignment.
    if (assignment && assignment->leadingControl == this) return;
    EmitWait(out, indent);
    // The statement follows its wait; a control that stands alone has none and is just the wait.
    if (GetSt()) GetSt()->EmitDefinitions(out, EmitMode::EmitStatement, indent, names);
}

}  // namespace yelt
