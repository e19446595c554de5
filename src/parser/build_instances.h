// Builders of the instances of gates, switches, modules and primitives.
#pragma once

#include "parser/verilog_parser.h"

namespace yelt {

// The output is passed apart from the inputs, so the caller has to split the terminal list before
// the call.
VIR_Instantiation* MakeNInputGate(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                  ExpressionList* inputs);
// All terminals arrive in one list here, outputs and input together, unlike `MakeNInputGate`.
VIR_Instantiation* MakeNOutputGate(verilog_parser& parser, InstanceName name, ExpressionList* terminals);
VIR_Instantiation* MakeEnableGate(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                  VIR_Expression* input, VIR_Expression* enable);
VIR_Instantiation* MakeMOSSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                 VIR_Expression* input, VIR_Expression* enable);
VIR_Instantiation* MakePassSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* first,
                                  VIR_Expression* second);
// The three expressions share one type, so swapped arguments still compile; the two data terminals
// come first and the enable last.
VIR_Instantiation* MakePassEnSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* first,
                                    VIR_Expression* second, VIR_Expression* enable);
// The n control goes before the p control. All four terminals share one type, so the compiler
// won't notice a swap.
VIR_Instantiation* MakeCMOSSwitch(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                  VIR_Expression* input, VIR_Expression* nControl, VIR_Expression* pControl);
// Takes neither direction nor strength; both arrive later through `CompletePullGates`.
VIR_Instantiation* MakePullGate(verilog_parser& parser, InstanceName name, VIR_Expression* output);

// These give each instance of a statement what stands before the first of them.
InstanceList* CompleteGates(verilog_parser& parser, GateType type, VIR_DriveStrength* strength, VIR_Delay2* delay,
                            InstanceList* gates);
// `isUp` covers the whole list, so pullups and pulldowns can't share one call.
InstanceList* CompletePullGates(verilog_parser& parser, bool isUp, VIR_PullStrength* strength, InstanceList* gates);
InstanceList* CompleteUDPInstances(VIR_Identifier* primitive, VIR_DriveStrength* strength, VIR_Delay2* delay,
                                   InstanceList* instances);

// The primitive's name isn't known to this call; `CompleteUDPInstances` supplies it for the whole
// list.
VIR_Instantiation* MakeUDPInstance(verilog_parser& parser, InstanceName name, VIR_Expression* output,
                                   ExpressionList* inputs);

// Stands for `.a(x)`, while `MakeEmptyConnection` stands for `.a()`, which names a port and
// connects nothing.
VIR_PortDeclaration* MakeNamedConnection(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* expression);
VIR_PortDeclaration* MakeEmptyConnection(verilog_parser& parser, VIR_Identifier* name);
// Makes nodes of the parser's `moduleInstances`.
InstanceList* InstantiateModule(verilog_parser& parser, const VIR_Identifier& module, Connections parameters);

}  // namespace yelt
