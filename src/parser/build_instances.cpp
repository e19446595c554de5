/*
 * Builds instances of gates, switches, user-defined primitives and modules. Gates and primitives
 * take two steps: a Make function gives each instance its label, bounds and terminals, and a
 * Complete function then goes over the list to add what the statement states once, such as
 * strength and delay. Modules take one step, in which InstantiateModule turns the records in
 * parser.moduleInstances into nodes. Whether gates and modules may imply nets depends on
 * parser.defaultNetType at the moment they are completed.
 */
#include "parser/build_instances.h"

#include "parser/build_expressions.h"

namespace yelt {
namespace {

// The label may be null, as in `and (y, a, b);`, since KeepName lets null through. A label among
// the short-lived nodes is copied, because the instance keeps it.
template <class Node>
Node* NewInstance(verilog_parser& parser, InstanceName name) {
    auto* instance = parser.New<Node>();
    instance->SetLabel(KeepName(parser, name.label));
    SetBounds(*instance, name.bounds);
    return instance;
}

template <class Node>
Node* NewEnabledDriver(verilog_parser& parser, InstanceName name, VIR_Expression* output, VIR_Expression* input,
                       VIR_Expression* enable) {
    Node* driver = NewInstance<Node>(parser, name);
    driver->SetOutput(output);
    driver->SetInput(input);
    driver->SetEnable(enable);
    return driver;
}

// Both terminals are inouts, as a pass switch conducts either way and has no output side.
template <class Node>
Node* NewPassSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* first, VIR_Expression* second) {
    Node* pass = NewInstance<Node>(parser, name);
    pass->SetInout1(first);
    pass->SetInout2(second);
    return pass;
}

// The instance must already be known to be a Gate, because it is cast without a test here. Delay
// is a parameter of its own since some gates take a VIR_Delay2 and others a VIR_Delay3.
template <class Gate, class Delay>
void SetDrive(VIR& instance, VIR_DriveStrength* strength, Delay* delay) {
    Cast<Gate>(instance).SetDrvst(strength);
    Cast<Gate>(instance).SetDelay(delay);
}

// Switches with a control take a delay but no strength; other pass switches and pull gates take neither.
void SetGateDrive(VIR& gate, VIR_DriveStrength* strength, VIR_Delay2* delay) {
    // The same delay under its derived type, for the setters that ask for it. Gates with many
    // inputs or outputs get the pointer as it came.
    auto* delay3 = As<VIR_Delay3>(delay);
    // Each match returns at once, so one gate gets its drive from one branch. A kind that matches
    // none is left unchanged.
    if (Is<VIR_NInputGateInstantiation>(&gate)) return SetDrive<VIR_NInputGateInstantiation>(gate, strength, delay);
    if (Is<VIR_NOutputGateInstantiation>(&gate)) return SetDrive<VIR_NOutputGateInstantiation>(gate, strength, delay);
    if (Is<VIR_EnableGateInstantiation>(&gate)) return SetDrive<VIR_EnableGateInstantiation>(gate, strength, delay3);
    if (auto* mos = As<VIR_MOSSwitchInstantiation>(&gate)) return mos->SetDelay(delay3);
    if (auto* cmos = As<VIR_CMOSSwitchInstantiation>(&gate)) return cmos->SetDelay(delay3);
    if (auto* pass = As<VIR_PassEnSwitchInstantiation>(&gate)) return pass->SetDelay(delay3);
}

}  // namespace

VIR_Instantiation* MakeNInputGate(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                  ExpressionList* inputs) {
    auto* gate = NewInstance<VIR_NInputGateInstantiation>(parser, name);
    gate->SetOutput(output);
    gate->SetInputs(inputs);
    return gate;
}

// In `buf (a, b, in)` the last terminal is the input and those before it are outputs. The caller's
// list is changed and becomes the list of outputs. Without terminals there is no gate, and the
// result is null.
VIR_Instantiation* MakeNOutputGate(verilog_parser& parser, InstanceName name, ExpressionList* terminals) {
    if (SizeOf(terminals) == 0) return nullptr;
    auto* gate = NewInstance<VIR_NOutputGateInstantiation>(parser, name);
    // Must come before the removal, so that the gate holds the input when the list lets it go.
    gate->SetInput(terminals->GetBack());
    terminals->RemoveAt(terminals->GetSize() - 1);
    gate->SetOutputs(terminals);
    return gate;
}

VIR_Instantiation* MakeEnableGate(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                  VIR_Expression* input, VIR_Expression* enable) {
    return NewEnabledDriver<VIR_EnableGateInstantiation>(parser, name, output, input, enable);
}

// Takes its terminals in the same order as an enable gate, output, input, control, but makes a
// node type that SetGateDrive gives a delay and no strength.
VIR_Instantiation* MakeMOSSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                 VIR_Expression* input, VIR_Expression* enable) {
    return NewEnabledDriver<VIR_MOSSwitchInstantiation>(parser, name, output, input, enable);
}

VIR_Instantiation* MakePassSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* first,
                                  VIR_Expression* second) {
    return NewPassSwitch<VIR_PassSwitchInstantiation>(parser, name, first, second);
}

VIR_Instantiation* MakePassEnSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* first,
                                    VIR_Expression* second, VIR_Expression* enable) {
    auto* pass = NewPassSwitch<VIR_PassEnSwitchInstantiation>(parser, name, first, second);
    pass->SetEnable(enable);
    return pass;
}

// The n control comes before the p control, as in `cmos (out, in, n, p)`. Both have the same type,
// so the compiler wouldn't notice a swap.
VIR_Instantiation* MakeCMOSSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                  VIR_Expression* input, VIR_Expression* nControl, VIR_Expression* pControl) {
    auto* cmos = NewInstance<VIR_CMOSSwitchInstantiation>(parser, name);
    cmos->SetOutput(output);
    cmos->SetInput(input);
    cmos->SetNcontrol(nControl);
    cmos->SetPcontrol(pControl);
    return cmos;
}

VIR_Instantiation* MakePullGate(verilog_parser& parser, InstanceName name, VIR_Expression* output) {
    auto* gate = NewInstance<VIR_PullGateInstantiation>(parser, name);
    gate->SetOutput(output);
    return gate;
}

// In `and #3 g1(x, a, b), g2(y, c, d);` both gates get the same delay node and the same strength
// node, so a change made through one gate shows in the other.
InstanceList* CompleteGates(verilog_parser& parser, GateType type, VIR_DriveStrength* strength, VIR_Delay2* delay,
                            InstanceList* gates) {
    for (VIR_Instantiation* gate : Each(gates)) {
        Cast<VIR_GateInstantiation>(*gate).SetGstype(type);
        SetGateDrive(*gate, strength, delay);
        // Read now, so a later default net type directive doesn't affect these gates.
        gate->SetImplicitNets(parser.defaultNetType != VR_NONE_NET);
    }
    return gates;
}

// Separate from CompleteGates because a pull gate has its own kind of strength and takes no delay;
// isUp tells `pullup` from `pulldown`.
InstanceList* CompletePullGates(verilog_parser& parser, bool isUp, VIR_PullStrength* strength, InstanceList* gates) {
    for (VIR_Instantiation* instance : Each(gates)) {
        auto& gate = Cast<VIR_PullGateInstantiation>(*instance);
        gate.SetIsUp(isUp);
        gate.SetDrvst(strength);
        gate.SetImplicitNets(parser.defaultNetType != VR_NONE_NET);
    }
    return gates;
}

// Each instance must come from MakeUDPInstance, as SetDrive casts it to that type. The name,
// strength and delay nodes are shared by the whole list.
InstanceList* CompleteUDPInstances(VIR_Identifier* primitive, VIR_DriveStrength* strength, VIR_Delay2* delay,
                                   InstanceList* instances) {
    for (VIR_Instantiation* instance : Each(instances)) {
        instance->SetNameNode(primitive);
        SetDrive<VIR_UDPInstantiation>(*instance, strength, delay);
    }
    return instances;
}

// A primitive has a single output, which is its first terminal; the rest are inputs.
VIR_Instantiation* MakeUDPInstance(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                   ExpressionList* inputs) {
    auto* instance = NewInstance<VIR_UDPInstantiation>(parser, name);
    instance->SetOutputPortConnection(output);
    instance->SetInputPortConnections(inputs);
    return instance;
}

// The expression may be null, which MakeEmptyConnection makes use of before it sets its own.
VIR_PortDeclaration* MakeNamedConnection(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* expression) {
    auto* connection = parser.NewUnstamped<VIR_PortDeclaration>();
    connection->SetNameNode(KeepName(parser, name));
    connection->SetPortExp(expression);
    return connection;
}

VIR_PortDeclaration* MakeEmptyConnection(verilog_parser& parser, VIR_Identifier* name) {
    VIR_PortDeclaration* connection = MakeNamedConnection(parser, name, nullptr);
    // `.q()` gets the notConnected reference as its expression, so it isn't left null.
    connection->SetPortExp(MakeNotConnected(parser));
    return connection;
}

InstanceList* InstantiateModule(verilog_parser& parser, const VIR_Identifier& module, Connections parameters) {
    auto* instances = parser.NewList<VIR_Instantiation>();
    // A single name node serves all the instances. It is new and takes just the text, so nothing
    // here holds on to the caller's identifier.
    auto* moduleName = parser.NewUnstamped<VIR_Identifier>();
    moduleName->SetNameText(module.GetNameText());
    // There is one record for each instance: `ram #(8) a(x), b(y);` gives two nodes in source
    // order, which share the parameter lists but have their own connections. The records are read
    // here, not cleared.
    for (const auto& [name, ports] : parser.moduleInstances) {
        auto* instance = NewInstance<VIR_ModuleInstantiation>(parser, name);
        instance->SetNameNode(moduleName);
        instance->SetParameterValues(parameters.ordered);
        instance->SetParameterNames(parameters.named);
        instance->SetOrderedPortConnections(ports.ordered);
        instance->SetNamedPortConnections(ports.named);
        instance->SetImplicitNets(parser.defaultNetType != VR_NONE_NET);
        instances->Add(instance);
    }
    return instances;
}

}  // namespace yelt
