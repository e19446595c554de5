// Modules: their items, their implicit nets and their checks.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// `udp u(y, a);` reads like the instance of a module. Values after a `#` are delays, which are not translated.
Ref<VIR> ToPrimitiveInstance(VIR_ModuleInstantiation& instance) {
    const VIR_List<VIR_Expression>* connections = instance.GetOrderedPortConnections();
    if (SizeOf(connections) == 0) {
        Report(message::connectionCount, instance.GetLocation());
        return &instance;
    }
    auto primitive = CreateAt<VIR_UDPInstantiation>(instance);
    primitive->TakeHead(instance);
    primitive->SetOutputPortConnection(connections->GetFront());
    auto inputs = MakeList<VIR_Expression>();
    inputs->AppendAll(*connections);
    inputs->RemoveAt(0);
    primitive->SetInputPortConnections(std::move(inputs));
    return primitive;
}

// `adder #8 u(y, a);` reads like the instance of a primitive, with the parameter value as its delay.
Ref<VIR> ToModuleInstance(VIR_UDPInstantiation& primitive) {
    auto instance = CreateAt<VIR_ModuleInstantiation>(primitive);
    instance->TakeHead(primitive);
    if (const VIR_Delay2* delay = primitive.GetDelay()) {
        auto values = MakeList<VIR_Expression>();
        delay->ForEachChild([&](VIR& value) { values->Add(&Cast<VIR_Expression>(value)); });
        instance->SetParameterValues(std::move(values));
    }
    auto connections = MakeList<VIR_Expression>();
    connections->Add(primitive.GetOutputPortConnection());
    for (VIR_Expression* input : Each(primitive.GetInputPortConnections())) connections->Add(input);
    instance->SetOrderedPortConnections(std::move(connections));
    return instance;
}

// The block that is the whole body of a process. A dotted name can lead into no other from outside.
VIR_BlockOfStatement* BodyBlock(const VIR* item) {
    if (const auto* always = As<VIR_Always>(item)) return As<VIR_BlockOfStatement>(always->GetSt());
    if (const auto* initial = As<VIR_Initial>(item)) return As<VIR_BlockOfStatement>(initial->GetSt());
    return nullptr;
}

void DeclareSpecParams(VIRCodeGen_Block& scope, const VIR* item) {
    if (const auto* block = As<VIR_SpecifyBlock>(item)) {
        for (const VIR_SpecifyItem* specifyItem : Each(block->GetItemsList())) DeclareSpecParams(scope, specifyItem);
    } else if (const auto* declaration = As<VIR_SpecParamDeclaration>(item)) {
        for (VIR_Assignment* specParam : Each(declaration->GetListOfAssign())) {
            const auto* name = As<VIR_IdExpression>(specParam->GetLval());
            // A name that the module declares otherwise is bound to that declaration, and loses its own name node.
            if (!name || scope.FindAny(*name->GetIdNode(), VIRCodeGen_Block::anyLine, Reach::Local)) continue;
            scope.DeclareSpecParam(*name->GetIdNode(), *specParam);
        }
    }
}

}  // namespace

void VIRCodeGen_ModuleDeclaration::Elaborate() {
    if (!innerScope.IsOpen()) OpenScope();
    ElaborateIn(innerScope, GetListOfPorts(), GetListOfParameters(), GetOtherItems());
    InsertImplicitNets();
    ApplyDefParams(GetOtherItems());
    ElaborateIn(*scope, GetNameNode());
}

VIRCodeGen_Block& VIRCodeGen_ModuleDeclaration::Enter() {
    ElaborateOnDemand(*this);
    if (innerScope.IsOpen()) return innerScope;
    // The module waits for its turn, but all its names are needed now.
    OpenScope();
    for (VIR* item : *GetOtherItems()) {
        if (auto* instance = As<VIR_Instantiation>(item)) instance->DeclareImplicitNets();
        if (auto* assignment = As<VIR_ContinuousAssignment>(item)) assignment->DeclareImplicitNets();
    }
    return innerScope;
}

void VIRCodeGen_ModuleDeclaration::OpenScope() {
    innerScope.Open(*this);
    SetOtherItems(Flatten(GetOtherItems()));
    GatherParameters();
    MergePorts();
    ClassifyInstances();
    DeclareItems();
}

void VIRCodeGen_ModuleDeclaration::GatherParameters() {
    GetOtherItems()->RemoveIf([&](VIR* item) {
        auto* parameter = As<VIR_ParameterDeclaration>(item);
        if (!parameter || parameter->GetIsLocal()) return false;
        GetListOfParameters()->Add(parameter);
        return true;
    });
}

void VIRCodeGen_ModuleDeclaration::ClassifyInstances() {
    const auto& design = Cast<VIR_SourceText>(*scope->OwnerNode());
    VIR_List<VIR>& items = *GetOtherItems();
    for (std::size_t index = 0; index < items.GetSize(); ++index) {
        if (auto* instance = As<VIR_ModuleInstantiation>(items.GetItem(index))) {
            if (!Is<VIR_UDPDeclaration>(design.FindType(*instance->GetNameNode()))) continue;
            items.SetItem(index, ToPrimitiveInstance(*instance));
        } else if (auto* primitive = As<VIR_UDPInstantiation>(items.GetItem(index))) {
            if (!primitive->GetLabel() || primitive->GetDrvst()) continue;
            if (!Is<VIR_ModuleDeclaration>(design.FindType(*primitive->GetNameNode()))) continue;
            items.SetItem(index, ToModuleInstance(*primitive));
        }
    }
}

void VIRCodeGen_ModuleDeclaration::DeclareItems() {
    const auto declare = [&](VIR* item) {
        Place(innerScope, item);
        innerScope.Declare(item);
    };
    // The table of declarations need not grow as it takes them.
    const VIR_List<VIR>& items = *GetOtherItems();
    innerScope.Reserve(SizeOf(GetListOfPorts()) + SizeOf(GetListOfParameters()) +
                       static_cast<std::size_t>(std::count_if(items.begin(), items.end(), Is<VIR_Declaration>)));
    for (VIR_Declaration* port : Each(GetListOfPorts())) declare(port);
    for (VIR_Declaration* parameter : Each(GetListOfParameters())) declare(parameter);
    std::vector<const VIR*> specifications;
    for (VIR* item : *GetOtherItems()) {
        declare(item);
        if (VIR_BlockOfStatement* block = BodyBlock(item)) {
            Place(innerScope, block);
            innerScope.DeclareBlock(block->GetBlockid(), *block);
        }
        if (Is<VIR_SpecifyBlock>(item) || Is<VIR_SpecParamDeclaration>(item)) specifications.push_back(item);
    }
    for (const VIR* item : specifications) DeclareSpecParams(innerScope, item);
}

void VIRCodeGen_ModuleDeclaration::CreateImplicitNet(const VIR& user, VIR_Expression* expression) {
    if (!AsPlainName(expression)) return;
    auto& reference = Cast<VIR_IdExpression>(*expression);
    VIR* found = user.scope->FindAny(*reference.GetIdNode(), VIRCodeGen_Block::anyLine, Reach::Enclosing);
    // The reference looks in the same scope when it is elaborated, and would find the same, or else the new net.
    const bool isUnbound = reference.elaborationState == ElaborationState::NotElaborated;
    // A net may have the name of a module or primitive.
    if (found && !Is<VIR_ModuleDeclaration>(found) && !Is<VIR_UDPDeclaration>(found)) {
        if (isUnbound) reference.binding = found;
        return;
    }

    auto netName = CreateAt<VIR_RegisterIdentifier>(user);
    netName->SetNameText(reference.GetNameText());
    auto net = CreateAt<VIR_NetDeclaration>(user);
    net->SetNameNode(std::move(netName));
    net->SetNetType(VR_WIRE_NET);
    innerScope.Declare(net.get());
    ElaborateIn(innerScope, net.get());
    if (isUnbound) {
        reference.binding = net.get();
        ++net->lookupCount;
    }
    implicitNets.emplace_back(std::move(net));
}

// The latest net comes first.
void VIRCodeGen_ModuleDeclaration::InsertImplicitNets() {
    std::reverse(implicitNets.begin(), implicitNets.end());
    GetOtherItems()->PrependAll(std::exchange(implicitNets, {}));
}

VIR_Declaration* VIRCodeGen_ModuleDeclaration::FindPort(const VIR_Identifier& portName) {
    if (portsByName.IsEmpty()) {
        for (VIR_Declaration* port : Each(GetListOfPorts())) {
            if (const VIR_Identifier* ownName = NameOf(*port)) portsByName.Add(*ownName, *port);
        }
    }
    return portsByName.Find(HashedName(portName));
}

void VIRCodeGen_ModuleDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    for (const VIR_Declaration* port : Each(GetListOfPorts())) {
        if (DirectionOf(port) == VR_NONE_PORT) ReportAtName(message::directionMissing, *port);
    }
    for (VIR_Declaration* port : Each(GetListOfPorts())) CheckItem(*port);
    for (VIR* item : Each(GetOtherItems())) CheckItem(*item);
}

}  // namespace yelt
