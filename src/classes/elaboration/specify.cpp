// Module paths and timing checks.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// What the terminal denotes, or none after a report that it is no simple, declared name.
const VIR* CheckTerminal(const VIR_LValue& terminal) {
    // Both selects and plain names pass this cast, since their classes derive from
    // VIR_IdExpression. What fails it is reported as a concatenation.
    const auto* reference = As<VIR_IdExpression>(&terminal);
    if (!reference) {
        Report(message::concatenatedTerminal, terminal.GetLocation());
    } else if (reference->GetNext()) {
        Report(message::dottedTerminal, terminal.GetLocation());
    } else if (!reference->target) {
        Report(message::terminalNotFound, reference->GetIdNode()->GetLocation(), reference->GetNameText());
    } else {
        // The one path that makes no report, so a null result tells the caller that the terminal
        // has had its message.
        return reference->target;
    }
    return nullptr;
}

void CheckSource(const VIR_LValue& terminal) {
    const VIR* source = CheckTerminal(terminal);
    if (Is<VIR_NetDeclaration>(source) || Is<VIR_VariableDeclaration>(source)) {
        Report(message::pathSourceNotPort, terminal.GetLocation());
    } else if (DirectionOf(source) == VR_OUTPUT_PORT) {
        Report(message::pathSourceDirection, terminal.GetLocation());
    }
}

// Looser than CheckSource: any signal declaration passes the first test, and then an input
// direction is refused. An inout port passes both.
void CheckDestination(const VIR_LValue& terminal) {
    const VIR* destination = CheckTerminal(terminal);
    // The test for null keeps a terminal that CheckTerminal has already reported from drawing this
    // message as well.
    if (destination && !Is<VIR_SignalDeclaration>(destination)) {
        Report(message::pathDestinationNotPort, terminal.GetLocation());
    } else if (DirectionOf(destination) == VR_INPUT_PORT) {
        Report(message::pathDestinationDirection, terminal.GetLocation());
    }
}

}  // namespace

void VIRCodeGen_PathDeclaration::Check() {
    for (const VIR_LValue* terminal : Each(GetInputTerminals())) CheckSource(*terminal);
    for (const VIR_LValue* terminal : Each(GetOutputTerminals())) CheckDestination(*terminal);
    VIRCodeGen_SpecifyItem::Check();
}

void VIRCodeGen_ESPDeclaration::Elaborate() {
    ElaborateIn(*scope, GetDataSource());
    VIRCodeGen_PathDeclaration::Elaborate();
}

void VIRCodeGen_SDPDeclaration::Elaborate() {
    // The condition goes first, then the data source in the base class, then the rest of the path.
    // If a later walk reaches either of them again, ElaborateIn passes over it, so neither is
    // elaborated twice.
    ElaborateIn(*scope, GetCondition());
    VIRCodeGen_ESPDeclaration::Elaborate();
}

void VIRCodeGen_SystemTimingCheck::Elaborate() {
    VIRCodeGen_SpecifyItem::Elaborate();
    const VIR_Identifier* notifier = GetNotifyReg();
    if (!notifier) return;
    if (const VIR_Declaration* declaration = scope->FindDeclaration(*notifier, Reach::Enclosing)) {
        // The timing check now holds the name node of the declaration itself in place of its own,
        // so comparing node addresses is enough to match the two.
        SetNotifyReg(declaration->GetNameNode());
    } else {
        Report(message::referenceNotFound, notifier->GetLocation(), notifier->GetNameText());
    }
}

}  // namespace yelt
