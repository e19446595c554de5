// Builders of parameters, ports, nets, variables, tasks and functions.
#pragma once

#include "parser/verilog_parser.h"

namespace yelt {

// What stands before the names of a declaration. All the names share its nodes.
struct ParameterShape {
    bool isLocal;
    VariableType type;
    bool isSigned;
    Bounds bounds;
};

// A port may be a net or a variable, so the shape has room for both types, and NetPort marks a net
// by setting variableType to VR_NONE_VARIABLE. NetPort and VariablePort fill the fields by
// position, so a change of their order has to be made in both as well.
struct PortShape {
    PortType direction;
    NetType netType;
    VariableType variableType;
    bool isSigned;
    Bounds bounds;
};

struct NetShape {
    bool vectored;
    bool isSigned;
    Bounds bounds;
    VIR_DelayControl* delay;
};

inline PortShape NetPort(PortType direction, NetType type, bool isSigned, Bounds bounds) {
    return {direction, type, VR_NONE_VARIABLE, isSigned, bounds};
}

// The net type is set to wire here too, so netType alone doesn't show that a port is a variable:
// variableType has to be looked at. A call with just a direction and a type gives an unsigned port
// with `Bounds{}`.
inline PortShape VariablePort(PortType direction, VariableType type, bool isSigned = false, Bounds bounds = {}) {
    return {direction, VR_WIRE_NET, type, isSigned, bounds};
}

VIR_Range* MakeDimension(verilog_parser& parser, Bounds bounds);
VIR_RegisterIdentifier* MakeDeclaredName(verilog_parser& parser, const VIR_Identifier& name,
                                         VIR_List<VIR_Range>* dimensions, VIR_Expression* initialValue);

// Takes the name and value without a shape. The type, sign and bounds come in a second step,
// through ShapeParameter for one parameter or ShapeParameters for a list.
VIR_Declaration* MakeParameter(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* value);
VIR_Declaration* ShapeParameter(const ParameterShape& shape, VIR_Declaration* parameter);
DeclarationList* ShapeParameters(const ParameterShape& shape, DeclarationList* parameters);
// For the B of `#(parameter [3:0] A = 1, B = 2)`, which is declared like A.
DeclarationList* AddParameterLikeLast(DeclarationList* parameters, VIR_Declaration* parameter);

VIR_Declaration* MakeHeaderPort(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* expression);
// The b of `(input [7:0] a, b)` is declared like a.
DeclarationList* AddHeaderPort(verilog_parser& parser, DeclarationList* ports, VIR_Declaration* port);
// Takes the whole shape at once, where MakeHeaderPort gets a name and an expression but no
// direction or bounds.
VIR_Declaration* DeclarePort(verilog_parser& parser, const PortShape& shape, VIR_Identifier* name);
DeclarationList* DeclarePorts(verilog_parser& parser, const PortShape& shape, IdentifierList* names);

DeclarationList* DeclareNets(verilog_parser& parser, NetType type, const NetShape& shape, DeclaredNameList* names);
DeclarationList* DeclareStorageNets(verilog_parser& parser, VIR_ChargeStrength* strength, const NetShape& shape,
                                    DeclaredNameList* names);
// Works in two steps like the parameters: for `wire a = b` the name and value are joined here, and
// ShapeDrivingNets then gives the list its type, strength and shape.
VIR_Declaration* MakeDrivingNet(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* value);
DeclarationList* ShapeDrivingNets(NetType type, VIR_DriveStrength* strength, const NetShape& shape,
                                  DeclarationList* nets);

// The sign and bounds of `reg signed [7:0] a, b` come as arguments. DeclareVariables gets a type
// in their place.
DeclarationList* DeclareRegisters(verilog_parser& parser, bool isSigned, Bounds bounds, DeclaredNameList* names);
DeclarationList* DeclareVariables(verilog_parser& parser, VariableType type, DeclaredNameList* names);
DeclarationList* DeclareGenvars(verilog_parser& parser, IdentifierList* names);

VIR_Declaration* MakeTask(verilog_parser& parser, bool isAutomatic, VIR_Identifier* name, DeclarationList* declarations,
                          VIR_Statement* body);
VIR_Declaration* MakeFunction(verilog_parser& parser, bool isAutomatic, bool isSigned, FunctionResult result,
                              VIR_Identifier* name, DeclarationList* declarations, VIR_Statement* body);

}  // namespace yelt
