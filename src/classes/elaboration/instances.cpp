// Instances of modules, primitives, gates and switches, and the defparams that name them.
#include <unordered_map>

#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

bool IsLValueExpression(const VIR_Expression& expression) {
    // Each element of a concatenation has to be a name: {a, b} passes and {a, 1'b0} does not.
    bool allNames = true;
    ForEachElement(expression, [&](const VIR& element) { allNames = allNames && Is<VIR_IdExpression>(&element); });
    return allNames;
}

bool IsRegisterExpression(const VIR_Expression& expression) {
    // One element that is not a register is enough to make this false, so {r, w} with a net w
    // draws no message from CheckDirection.
    bool allRegisters = true;
    ForEachElement(expression, [&](const VIR& element) {
        const auto* reference = As<VIR_IdExpression>(&element);
        allRegisters = allRegisters && reference && Is<VIR_RegisterDeclaration>(reference->binding);
    });
    return allRegisters;
}

void CheckDirection(const VIR_Declaration* port, const VIR_Expression& actual, SourceLocation location) {
    const PortType direction = DirectionOf(port);
    // There is no port for a surplus or misspelt connection, which is reported elsewhere, and an
    // input accepts any expression.
    if (!port || direction == VR_INPUT_PORT) return;
    // A port whose direction is unknown is spared this test but not the next. On an output, a + b
    // needs an l-value, while a register r is an l-value but still not a net.
    if (direction != VR_NONE_PORT && !IsLValueExpression(actual)) Report(message::lvalueRequired, location);
    if (IsRegisterExpression(actual)) Report(message::outputNeedsNet, location);
}

// Whether a defparam can set this name in the instance. A module of another run is taken on trust.
bool IsOverridable(const VIR_ModuleInstantiation& instance, const VIR_IdExpression& name) {
    if (!instance.instantiatedModule) return true;
    const auto* parameter = As<VIR_ParameterDeclaration>(name.binding);
    // The lookup may also have reached scopes around the module, so a parameter found there is
    // refused, as is a local one.
    return parameter && !parameter->GetIsLocal() && parameter->GetEnclosingModule() == instance.instantiatedModule;
}

}  // namespace

void VIRCodeGen_Instantiation::TakeHead(const VIR_Instantiation& other) {
    SetNameNode(other.GetNameNode());
    SetLabel(other.GetLabel());
    SetMsb(other.GetMsb());
    SetLsb(other.GetLsb());
    // The flag goes along with the head, since CreateImplicitNet consults it for each instance.
    implicitNets = other.implicitNets;
}

void VIRCodeGen_Instantiation::Elaborate() {
    // The nets must exist before the connections are elaborated below, or their names would be
    // reported as not found.
    DeclareImplicitNets();
    ForEachChild([&](VIR& child) {
        // The name node denotes a type, which BindType looks up in the design, so it must not be
        // looked up as a name in this scope.
        if (&child != GetNameNode() && &child != GetMsb() && &child != GetLsb()) ElaborateIn(*scope, &child);
    });
    ElaborateIn(*scope, GetMsb(), GetLsb());
}

void VIRCodeGen_Instantiation::CreateImplicitNet(VIR_Expression* connection) const {
    if (implicitNets) scope->GetModule()->CreateImplicitNet(*this, connection);
}

VIR_Declaration* VIRCodeGen_Instantiation::BindType() {
    // Modules are declared in the root's scope. The path from the instance to its module, and from
    // there to the owner of the module's scope, therefore ends at the design.
    const auto& design = Cast<VIR_SourceText>(*scope->GetModule()->scope->OwnerNode());
    VIR_Declaration* type = design.FindType(*GetNameNode());
    // From here on the instance shares the name node of the type's declaration. An unknown type
    // leaves the name as written and gives null.
    if (type) SetNameNode(type->GetNameNode());
    return type;
}

void VIRCodeGen_Instantiation::Check() {
    CheckConstant(GetMsb());
    CheckConstant(GetLsb());
    const VIR_Identifier* ownName = GetLabel();
    // An instance without a label, as a gate may be, cannot clash with anything.
    if (!ownName) return;
    const auto report = [&] { Report(message::multipleDefinition, GetLocation(), ownName->GetNameText()); };
    if (scope->FindDeclaration(*ownName, Reach::Local) || scope->FindNamedBlock(*ownName, Reach::Local)) report();
    const VIR* first = scope->FindInstance(*ownName, ownName->GetLine(), Reach::Local);
    // An instance that finds itself is no duplicate.
    if (first && first != this) report();
}

void VIRCodeGen_ModuleInstantiation::Elaborate() {
    // The field stays null when the name is unknown or belongs to a primitive. Check then skips
    // all that depends on the module.
    instantiatedModule = As<VIR_ModuleDeclaration>(BindType());
    VIRCodeGen_Instantiation::Elaborate();
}

void VIRCodeGen_ModuleInstantiation::DeclareImplicitNets() {
    for (VIR_Expression* actual : Each(GetOrderedPortConnections())) CreateImplicitNet(actual);
    for (const VIR_PortDeclaration* named : Each(GetNamedPortConnections())) CreateImplicitNet(named->GetPortExp());
}

VIRCodeGen_Block* VIRCodeGen_ModuleInstantiation::Enter() {
    // A dotted name may lead here before the walk has reached the instance. The type is bound
    // again below, so the scope returned does not depend on what that elaboration left in the
    // field.
    ElaborateOnDemand(*this);
    instantiatedModule = As<VIR_ModuleDeclaration>(BindType());
    return instantiatedModule ? &instantiatedModule->Enter() : nullptr;
}

void VIRCodeGen_ModuleInstantiation::AddParameterOverride(Ref<VIR_PortDeclaration> value) {
    // The instances of one statement may share their list.
    if (!GetParameterNames() || GetParameterNames()->GetRefCount() > 1) SetParameterNames(Flatten(GetParameterNames()));
    // The new node gets its scope while value still holds it, because the next line moves it into
    // the list.
    Place(*scope, value.get());
    GetParameterNames()->Add(std::move(value));
}

void VIRCodeGen_ModuleInstantiation::Check() {
    VIRCodeGen_Instantiation::Check();
    if (!instantiatedModule) return;
    // This compares with the directly enclosing module, so a cycle through a second module is not
    // noticed here.
    if (instantiatedModule == GetEnclosingModule()) Report(message::recursiveInstance, GetLocation());
    // Fewer values than parameters are fine, as the rest keep their defaults.
    if (SizeOf(GetParameterValues()) > SizeOf(instantiatedModule->GetListOfParameters())) {
        Report(message::parameterCount, GetLocation());
    }
    CheckOnce(GetParameterValues());
    if (GetNamedPortConnections()) {
        CheckNamedConnections();
    } else {
        // An instance with no connections at all comes here too, and is reported if its module has
        // ports.
        CheckOrderedConnections();
    }
}

void VIRCodeGen_ModuleInstantiation::CheckOrderedConnections() const {
    const VIR_List<VIR_Declaration>* ports = instantiatedModule->GetListOfPorts();
    const VIR_List<VIR_Expression>* actuals = GetOrderedPortConnections();
    // A wrong count does not end the checks. With three connections to two ports, the count is
    // reported once, the first two are checked against their ports, and the third is checked as an
    // expression only.
    if (SizeOf(actuals) != SizeOf(ports)) Report(message::connectionCount, GetLocation());
    for (std::size_t index = 0; index < SizeOf(actuals); ++index) {
        VIR_Expression& actual = *actuals->GetItem(index);
        CheckOnce(&actual);
        if (index < SizeOf(ports)) CheckDirection(ports->GetItem(index), actual, actual.GetLocation());
    }
}

void VIRCodeGen_ModuleInstantiation::CheckNamedConnections() const {
    if (!instantiatedModule->GetListOfPorts()) Report(message::connectionCount, GetLocation());
    // A name given n times before is reported n times. Most instances connect a few ports, whose earlier names a
    // scan counts with less work than a hash map.
    const VIR_List<VIR_PortDeclaration>& connections = *GetNamedPortConnections();
    // At the limit of 32 connections, the scan makes at most 32 * 31 / 2 = 496 comparisons.
    const bool isShort = connections.GetSize() <= 32;
    // The keys are views into the texts of the name nodes, which the connections hold for longer
    // than this map lives.
    std::unordered_map<std::string_view, int> earlier;
    for (std::size_t index = 0; index < connections.GetSize(); ++index) {
        const VIR_PortDeclaration* connection = connections.GetItem(index);
        const VIR_Identifier& portName = *connection->GetNameNode();
        VIR_Expression* actual = connection->GetPortExp();
        CheckOnce(actual);
        const VIR_Declaration* port = instantiatedModule->FindPort(portName);
        if (!port) ReportAtName(message::portNotFound, *connection);
        // Both ways below give the number of earlier connections with this name. For the names a,
        // b, a, a the numbers are 0, 0, 1 and 2, which makes three messages.
        int repeats = 0;
        if (isShort) {
            for (std::size_t before = 0; before < index; ++before)
                repeats += connections.GetItem(before)->GetNameNode()->GetNameText() == portName.GetNameText();
        } else {
            // The increment comes after the value is taken, so the present connection does not
            // count itself.
            repeats = earlier[portName.GetNameText()]++;
        }
        for (; repeats > 0; --repeats) ReportAtName(message::portRepeated, *connection);
        // An empty connection, as in .q(), has no expression to check. A null port was reported
        // above and is ignored by CheckDirection.
        if (actual) CheckDirection(port, *actual, portName.GetLocation());
    }
}

void VIRCodeGen_DefParam::Apply() {
    const auto* head = As<VIR_IdExpression>(GetLval());
    // The head must be a bare name, so an indexed one such as u[0] gives no instance and ends in
    // the message below.
    auto* instance = IsExactly<VIR_IdExpression>(head) ? As<VIR_ModuleInstantiation>(head->binding) : nullptr;
    const VIR_IdExpression* parameter = AsPlainName(GetLval()->GetNext());
    // The instance must stand in the very scope of the defparam, not merely be visible from it.
    if (!instance || instance->scope != scope || !parameter || !IsOverridable(*instance, *parameter)) {
        Report(message::notAParameter, GetLval()->GetLocation(), GetLval()->HierarchicalNameText());
        return;
    }
    // The defparam becomes a named parameter value of the instance: defparam u.W = 8 has the
    // effect of writing #(.W(8)) at u. The name and the expression are handed on from the
    // defparam's own nodes.
    auto value = CreateAt<VIR_PortDeclaration>(*this);
    value->SetNameNode(parameter->GetIdNode());
    value->SetPortExp(GetExp());
    instance->AddParameterOverride(std::move(value));
}

void ApplyDefParams(const VIR* items) {
    // Anything but a list, an absent branch included, is left alone.
    if (!Is<ListNode>(items)) return;
    items->ForEachChild([](VIR& item) {
        if (auto* defParam = As<VIR_DefParam>(&item)) defParam->Apply();
    });
}

void VIRCodeGen_UDPInstantiation::Elaborate() {
    // As with modules, a name that is no primitive leaves null here, and Check stops after the
    // general tests.
    instantiatedModule = As<VIR_UDPDeclaration>(BindType());
    VIRCodeGen_Instantiation::Elaborate();
}

VIRCodeGen_Block* VIRCodeGen_UDPInstantiation::Enter() {
    instantiatedModule = As<VIR_UDPDeclaration>(BindType());
    return instantiatedModule ? &instantiatedModule->Enter() : nullptr;
}

void VIRCodeGen_UDPInstantiation::Check() {
    VIRCodeGen_Instantiation::Check();
    if (!instantiatedModule) return;
    CheckOnce(GetDelay());

    // The output is dereferenced at once, so every instance of a primitive must have one.
    VIR_Expression& output = *GetOutputPortConnection();
    CheckOnce(&output);
    if (!IsLValueExpression(output)) Report(message::lvalueRequired, output.GetLocation());
    // The target is what a whole dotted name denotes, whereas the binding belongs to its first
    // part. An expression that is no l-value has neither and gives null.
    const VIR* driven = Is<VIR_LValue>(&output) ? Cast<VIR_LValue>(output).target : nullptr;
    if (Is<VIR_RegisterDeclaration>(driven) || Is<VIR_MemVarDeclaration>(driven)) {
        Report(message::outputNeedsNet, output.GetLocation());
    }

    // Inputs are matched by position, so their number is all there is to compare.
    if (SizeOf(GetInputPortConnections()) != SizeOf(instantiatedModule->GetInputPorts())) {
        Report(message::connectionCount, GetLocation());
    }
    CheckOnce(GetInputPortConnections());
}

void VIRCodeGen_GateInstantiation::Check() {
    VIRCodeGen_Instantiation::Check();
    // The terminals are checked as the children of any node are.
    VIRCodeGen::Check();  // NOLINT(bugprone-parent-virtual-call)
}

void VIRCodeGen_NInputGateInstantiation::DeclareImplicitNets() {
    // The output and every input may each introduce a net.
    CreateImplicitNet(GetOutput());
    for (VIR_Expression* terminal : Each(GetInputs())) CreateImplicitNet(terminal);
}

void VIRCodeGen_NOutputGateInstantiation::DeclareImplicitNets() {
    for (VIR_Expression* terminal : Each(GetOutputs())) CreateImplicitNet(terminal);
    CreateImplicitNet(GetInput());
}

void VIRCodeGen_EnableGateInstantiation::DeclareImplicitNets() {
    for (VIR_Expression* terminal : {GetOutput(), GetInput(), GetEnable()}) CreateImplicitNet(terminal);
}

void VIRCodeGen_MOSSwitchInstantiation::Elaborate() {
    // The range is elaborated here ahead of the terminals, where the base class would take it
    // last.
    ElaborateIn(*scope, GetMsb(), GetLsb());
    VIRCodeGen_GateInstantiation::Elaborate();
}

void VIRCodeGen_PassEnSwitchInstantiation::Elaborate() {
    // The delay and the enable are taken before the work that all pass switches share.
    ElaborateIn(*scope, GetDelay(), GetEnable());
    VIRCodeGen_PassSwitchInstantiation::Elaborate();
}

void VIRCodeGen_PullGateInstantiation::Check() {
    // Messages about the output thus come before those about the range and the label.
    CheckOnce(GetOutput());
    VIRCodeGen_GateInstantiation::Check();
}

}  // namespace yelt
