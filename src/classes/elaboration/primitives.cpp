// User-defined primitives and their tables.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// Hands the primitive on from the body to its rows. The declaration must have set it in the body
// before.
template <class Body>
void LinkRows(const Body& body) {
    for (VIR_Entry* row : Each(body.GetEntries())) row->udpDeclaration = body.udpDeclaration;
}

// A row with an edge has no list of levels, and is not counted.
template <class Body>
bool HasRowOfOtherWidth(const Body* body, std::size_t inputCount) {
    // Check asks for both kinds of body, and the cast gives null for the kind that is not there.
    // No rows are looked at then.
    const Each rows(body ? body->GetEntries() : nullptr);
    return std::any_of(rows.begin(), rows.end(), [&](const auto* row) {
        return row->GetLevelSymbolList() && row->GetLevelSymbolList()->GetSize() != inputCount;
    });
}

// A missing direction has a message of its own, so the output gets one report at most, and so does
// each input.
void CheckDirections(const VIR_Declaration& output, const VIR_List<VIR_Declaration>* inputs) {
    if (DirectionOf(&output) == VR_NONE_PORT) {
        ReportAtName(message::directionMissing, output);
    } else if (DirectionOf(&output) != VR_OUTPUT_PORT) {
        ReportAtName(message::firstPortNotOutput, output);
    }
    for (const VIR_Declaration* input : Each(inputs)) {
        if (DirectionOf(input) == VR_NONE_PORT) ReportAtName(message::directionMissing, *input);
        if (DirectionOf(input) == VR_OUTPUT_PORT) ReportAtName(message::laterPortNotInput, *input);
    }
}

}  // namespace

void VIRCodeGen_UDPDeclaration::Elaborate() {
    if (!innerScope.IsOpen()) OpenScope();
    // The body passes this pointer on to its rows when it is elaborated, so it must be set before
    // the next line.
    GetBody()->udpDeclaration = &Cast<VIR_UDPDeclaration>(*this);
    ElaborateIn(innerScope, GetOutputPort(), GetInputPorts(), GetPortDeclarations(), GetBody());
    ElaborateIn(*scope, GetNameNode());
}

VIRCodeGen_Block& VIRCodeGen_UDPDeclaration::Enter() {
    ElaborateOnDemand(*this);
    // Elaboration on demand may leave the scope closed. The names are then declared here, and
    // Elaborate finds the scope open and does not merge or declare twice.
    if (!innerScope.IsOpen()) OpenScope();
    return innerScope;
}

void VIRCodeGen_UDPDeclaration::OpenScope() {
    innerScope.Open(*this);
    // Merging comes first, so that the scope gets the final ports. A merged declaration has left
    // the list by then, and is not declared a second time below.
    MergePorts();
    innerScope.Declare(this);
    innerScope.Declare(GetOutputPort());
    for (VIR_Declaration* input : Each(GetInputPorts())) innerScope.Declare(input);
    for (VIR_Declaration* declaration : Each(GetPortDeclarations())) innerScope.Declare(declaration);
}

void VIRCodeGen_UDPDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    CheckDirections(*GetOutputPort(), GetInputPorts());
    CheckOnce(GetOutputPort());
    CheckOnce(GetInputPorts());
    for (VIR_Declaration* declaration : Each(GetPortDeclarations())) CheckItem(*declaration);

    // With two inputs, a row `0 1 : 1` has two levels and fits, while `0 : 1` has one and does
    // not. However many rows are wrong, the primitive is reported once.
    const std::size_t inputCount = SizeOf(GetInputPorts());
    if (HasRowOfOtherWidth(As<VIR_UDPCombinationalBody>(GetBody()), inputCount) ||
        HasRowOfOtherWidth(As<VIR_UDPSequentialBody>(GetBody()), inputCount)) {
        ReportAtName(message::rowWidth, *this);
    }
}

void VIRCodeGen_UDPCombinationalBody::Elaborate() {
    // The rows are linked before the common step of the bodies, so that they know their primitive
    // from then on.
    LinkRows(*this);
    VIRCodeGen_UDPBodyDeclaration::Elaborate();
}

void VIRCodeGen_UDPSequentialBody::Elaborate() {
    // As in a combinational body, the link must come before the common step.
    LinkRows(*this);
    VIRCodeGen_UDPBodyDeclaration::Elaborate();
}

}  // namespace yelt
