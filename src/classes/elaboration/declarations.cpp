// Declarations of nets, variables, ports and parameters.
#include "classes/elaboration/walk.h"

namespace yelt {

// The name comes last, as its dimensions or its initial value do in the text.
void VIRCodeGen_Declaration::Elaborate() {
    ForEachChild([&](VIR& child) {
        // The name node is one of the children, and is held back for the call after the loop.
        if (&child != GetNameNode()) ElaborateIn(*scope, &child);
    });
    ElaborateIn(*scope, GetNameNode());
}

void VIRCodeGen_Declaration::Check() {
    const VIR_Identifier* ownName = GetNameNode();
    // A name is in order when the lookup from its own line leads back to this declaration. If it
    // leads to another node in the same scope, this one is a duplicate. An equal name in an
    // enclosing scope is merely hidden, hence the local reach.
    if (ownName && scope->FindAny(*ownName, ownName->GetLine(), Reach::Local) != this) {
        Report(message::multipleDefinition, ownName->GetLocation(), ownName->GetNameText());
    }
}

void VIRCodeGen_NetDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    CheckOnce(GetDelay());
    // The bounds of a range must be constant, while the delay above may be any valid expression.
    CheckConstant(GetLsb());
    CheckConstant(GetMsb());
}

void VIRCodeGen_DrivingNetDeclaration::Elaborate() {
    // The driving expression is elaborated ahead of the range and the name.
    ElaborateIn(*scope, GetExp());
    VIRCodeGen_NetDeclaration::Elaborate();
}

void VIRCodeGen_DrivingNetDeclaration::Check() {
    VIRCodeGen_NetDeclaration::Check();
    CheckOnce(GetExp());
}

void VIRCodeGen_ParameterDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    // The value must be constant. The range gets the ordinary checks.
    CheckConstant(GetExp());
    CheckOnce(GetMsb());
    CheckOnce(GetLsb());
}

void VIRCodeGen_PortDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    CheckOnce(GetPortExp());
}

void VIRCodeGen_SignalDeclaration::Elaborate() {
    VIRCodeGen_Declaration::Elaborate();
    // The delay follows the name, which the base class leaves until last.
    ElaborateIn(*scope, netDelay.get());
}

void VIRCodeGen_SignalDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    CheckConstant(GetMsb());
    CheckConstant(GetLsb());
    CheckOnce(netDelay.get());
}

void VIRCodeGen_RegisterDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    CheckConstant(GetMsb());
    CheckConstant(GetLsb());
}

void VIRCodeGen_MemVarDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    // The limits of a memory fall under the same rule as the bounds of a vector.
    CheckConstant(GetUpperLimit());
    CheckConstant(GetLowerLimit());
}

}  // namespace yelt
