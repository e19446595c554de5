// Binding references, plain and dotted, to what they denote.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// Whether the walk is inside the initial value or the dimensions of a declared name.
bool insideDeclaredName = false;

// The name node that the references to this node share. A gate has none to share.
VIR_Identifier* SharedName(const VIR& node) {
    if (const auto* declaration = As<VIR_Declaration>(&node)) return declaration->GetNameNode();
    if (Is<VIR_ModuleInstantiation>(&node) || Is<VIR_UDPInstantiation>(&node)) {
        return Cast<VIR_Instantiation>(node).GetLabel();
    }
    if (const auto* block = As<VIR_BlockOfStatement>(&node)) return block->GetBlockid();
    return nullptr;
}

// A declared name owns its initial value and dimensions. Were the references in them to own such names in turn,
// `reg a = a;` would own itself.
bool MayShare(const VIR_Identifier* name) {
    const auto* declared = insideDeclaredName ? As<VIR_RegisterIdentifier>(name) : nullptr;
    return name && !(declared && (declared->GetExp() || declared->GetRanges()));
}

// `binding` is a specify parameter when it is an assignment.
bool IsSpecParam(const VIR* binding) { return Is<VIR_Assignment>(binding); }

Ref<VIR_Number> Decimal(const char* digits) {
    auto number = VIR_Number::Create();
    number->SetSign(VR_PLUS_UB);
    number->SetDigits(digits);
    return number;
}

using Bounds = std::pair<VIR_Expression*, VIR_Expression*>;

// All integers share one range. In the ids of the export, each reference counts as having its own.
Bounds IntegerRange() {
    const int firstId = VIRBase::nextId;
    static const Ref<VIR_Number> msb = Decimal("31");
    static const Ref<VIR_Number> lsb = Decimal("0");
    VIRBase::nextId = firstId + 2;
    return {msb.get(), lsb.get()};
}

Bounds DeclaredRange(const VIR* node) {
    if (const auto* net = As<VIR_NetDeclaration>(node)) return {net->GetMsb(), net->GetLsb()};
    if (const auto* reg = As<VIR_RegisterDeclaration>(node)) return {reg->GetMsb(), reg->GetLsb()};
    if (const auto* port = As<VIR_SignalDeclaration>(node)) return {port->GetMsb(), port->GetLsb()};
    if (const auto* function = As<VIR_FunctionDeclaration>(node)) return {function->GetRmsb(), function->GetRlsb()};
    const auto* variable = As<VIR_VariableDeclaration>(node);
    return variable && variable->GetVarType() == VR_INTEGER_VARIABLE ? IntegerRange() : Bounds();
}

bool HaveSameDigits(const VIR_Expression* one, const VIR_Expression* other) {
    return IsExactly<VIR_Number>(one) && IsExactly<VIR_Number>(other) &&
           Cast<VIR_Number>(*one).GetDigits() == Cast<VIR_Number>(*other).GetDigits();
}

// The scope in which the name after the dot is looked up, or none.
VIRCodeGen_Block* Enter(VIR* binding) {
    if (auto* instance = As<VIR_ModuleInstantiation>(binding)) return instance->Enter();
    if (auto* instance = As<VIR_UDPInstantiation>(binding)) return instance->Enter();
    if (auto* block = As<VIR_BlockOfStatement>(binding)) return &block->Enter();
    if (binding && !Is<VIR_Generate>(binding)) Report(message::lvalueRequired, binding->GetLocation());
    return nullptr;
}

}  // namespace

void VIRCodeGen_RegisterIdentifier::Elaborate() {
    const bool wasInside = std::exchange(insideDeclaredName, true);
    VIRCodeGen_Identifier::Elaborate();
    insideDeclaredName = wasInside;
}

std::string VIRCodeGen_LValue::HierarchicalNameText() const {
    std::string text;
    for (const auto* part = As<VIR_IdExpression>(this); part; part = As<VIR_IdExpression>(part->GetNext())) {
        Append(text, part == this ? "" : ".", part->GetNameText());
    }
    return text;
}

void VIRCodeGen_IdExpression::Elaborate() {
    ElaborateSelects();
    Bind(*scope);
    if (GetNext()) BindTail();
}

// Only the names are looked up inside the instance or block: the `i` of `u.m[i]` belongs to the scope of the text.
void VIRCodeGen_IdExpression::BindTail() {
    VIRCodeGen_IdExpression* last = this;
    while (auto* part = As<VIR_IdExpression>(last->GetNext())) {
        const bool wasInside = std::exchange(insideDeclaredName, false);
        VIRCodeGen_Block* names = Enter(last->binding);
        insideDeclaredName = wasInside;

        last = part;
        Place(*scope, last);
        last->ElaborateSelects();
        if (names) last->Bind(*names);
        last->elaborationState = ElaborationState::Done;
    }
    if (const VIR_LValue* concatenation = last->GetNext()) {
        Report(message::lvalueRequired, concatenation->GetLocation());
    }
    VIR* denoted = last->GetNext() ? nullptr : last->binding;
    for (VIRCodeGen_LValue* part = this; part; part = part->GetNext()) part->target = denoted;
}

// An implicit net's declaration may have bound the name already.
void VIRCodeGen_IdExpression::Bind(VIRCodeGen_Block& names) {
    if (!binding) binding = names.FindAny(*GetIdNode(), VIRCodeGen_Block::anyLine, Reach::Enclosing);
    target = binding;
    if (!binding) {
        const std::string& text = GetNameText();
        if (text != notConnected && text[0] != '$') {
            Report(message::referenceNotFound, GetIdNode()->GetLocation(), text);
        }
        return;
    }
    if (VIR_Identifier* shared = SharedName(*binding); MayShare(shared)) SetIdNode(shared);
    SetIsConst(Is<VIR_ParameterDeclaration>(binding) || IsSpecParam(binding));
    const auto [msb, lsb] = DeclaredRange(binding);
    NoteDeclaredRange(msb, lsb);
}

void VIRCodeGen_IdIndexed::ElaborateSelects() {
    int lastIndexIds = 0;
    for (VIR_Expression* index : Each(GetIndexes())) {
        const int firstId = nextId;
        ElaborateIn(*scope, index);
        lastIndexIds = nextId - firstId;
    }
    // The last index stands in two fields, and counts twice in the ids of the export. The bound keeps selects within
    // selects from doubling them without end.
    constexpr int mostRepeatedIds = 64;
    nextId += std::min(lastIndexIds, mostRepeatedIds);
}

void VIRCodeGen_IdIndexed::Bind(VIRCodeGen_Block& names) {
    VIRCodeGen_IdExpression::Bind(names);
    const auto* declared = As<VIR_RegisterIdentifier>(binding ? SharedName(*binding) : nullptr);
    isMemoryAccess = declared && SizeOf(GetIndexes()) <= SizeOf(declared->GetRanges());
}

void VIRCodeGen_IdIndexed::Check() { CheckOnce(GetIndx()); }

void VIRCodeGen_IdVectored::ElaborateSelects() { ElaborateIn(*scope, GetIndexes(), GetMsb(), GetLsb()); }

void VIRCodeGen_IdVectored::NoteDeclaredRange(const VIR_Expression* msb, const VIR_Expression* lsb) {
    isFullWidth = HaveSameDigits(GetMsb(), msb) && HaveSameDigits(GetLsb(), lsb);
}

void VIRCodeGen_IdVectored::Check() {
    CheckOnce(GetMsb());
    CheckOnce(GetLsb());
}

}  // namespace yelt
