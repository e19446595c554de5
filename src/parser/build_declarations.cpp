/*
 * Turns the names, bounds and attributes that the parser has gathered into declaration nodes. A
 * declaration takes its name first, and a shaping helper then fills in what its whole statement
 * has in common, so that one shape serves every name in a list. Parameters and nets with a value
 * are made before their shape is applied, since each brings an expression of its own. Lists in a
 * module header work the other way round: an entry without attributes takes them from the entry
 * before it, which must therefore already be shaped and in the list.
 */
#include "parser/build_declarations.h"

#include "parser/build_expressions.h"

namespace yelt {
namespace {

// The common start of the named declarations here. The caller sets everything but the name.
template <class Node>
Node* NewDeclaration(verilog_parser& parser, VIR_Identifier* name) {
    auto* declaration = parser.New<Node>();
    declaration->SetNameNode(KeepName(parser, name));
    return declaration;
}

// One declaration for each name, filled in by `complete`.
template <class Node, class Name, class Complete>
DeclarationList* DeclareEach(verilog_parser& parser, const VIR_List<Name>* names, Complete complete,
                             bool isShortLived = false) {
    // `complete` runs once for each name, after the name is set and before the node joins the
    // list. The choice of list concerns only how long the list itself is needed, not its
    // declarations.
    auto* declarations = isShortLived ? parser.NewShortLivedList<VIR_Declaration>() : parser.NewList<VIR_Declaration>();
    for (Name* name : Each(names)) {
        Node* declaration = NewDeclaration<Node>(parser, name);
        complete(*declaration);
        declarations->Add(declaration);
    }
    return declarations;
}

// Used for header ports and for port declarations in a body, so that both carry the same
// attributes.
void ShapePort(const PortShape& shape, VIR_SignalDeclaration& port) {
    port.SetPortType(shape.direction);
    port.SetNetType(shape.netType);
    port.SetVarType(shape.variableType);
    port.SetIsSigned(shape.isSigned);
    SetBounds(port, shape.bounds);
}

// The type comes apart from the shape because a storage net always has the same one, while other
// nets take theirs from the caller. It serves the storage and driving nets too, whose extra
// strength their callers set.
void ShapeNet(NetType type, const NetShape& shape, VIR_NetDeclaration& net) {
    net.SetNetType(type);
    net.SetVectored(shape.vectored);
    net.SetIsSigned(shape.isSigned);
    SetBounds(net, shape.bounds);
    net.SetDelay(shape.delay);
}

// Gives nothing for an empty list or where the last entry is of another kind, which callers take
// to mean that there is nothing to inherit.
template <class Node>
Node* Last(const DeclarationList* declarations) {
    return SizeOf(declarations) == 0 ? nullptr : As<Node>(declarations->GetBack());
}

// The name of a header port that consists of nothing else.
VIR_Identifier* BareName(const VIR_Declaration* declaration) {
    // A port written as .a(b) has a name node of its own and so is not bare, nor is one whose
    // expression is more than a plain name, such as a select or a concatenation.
    const auto* port = As<VIR_PortDeclaration>(declaration);
    const auto* reference = port && !port->GetNameNode() ? AsPlainName(port->GetPortExp()) : nullptr;
    return reference ? reference->GetIdNode() : nullptr;
}

// What tasks and functions share. The result of a function is added by `MakeFunction`.
template <class Node>
Node* NewRoutine(verilog_parser& parser, bool isAutomatic, VIR_Identifier* name, DeclarationList* declarations,
                 VIR_Statement* body) {
    Node* routine = NewDeclaration<Node>(parser, name);
    routine->SetIsAutomatic(isAutomatic);
    routine->SetDecl(declarations);
    routine->SetSt(body);
    return routine;
}

}  // namespace

VIR_Range* MakeDimension(verilog_parser& parser, Bounds bounds) {
    auto* dimension = parser.New<VIR_Range>();
    SetBounds(*dimension, bounds);
    return dimension;
}

// The dimensions and the initial value belong to the single name, unlike the bounds, which belong
// to the declaration. In reg [7:0] m [0:255], n; only m gets the range 0:255, and both registers
// get 7:0.
VIR_RegisterIdentifier* MakeDeclaredName(verilog_parser& parser, const VIR_Identifier& name,
                                         VIR_List<VIR_Range>* dimensions, VIR_Expression* initialValue) {
    auto* declared = parser.New<VIR_RegisterIdentifier>();
    declared->SetNameText(name.GetNameText());
    declared->SetRanges(dimensions);
    declared->SetExp(initialValue);
    return declared;
}

VIR_Declaration* MakeParameter(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* value) {
    auto* parameter = NewDeclaration<VIR_ParameterDeclaration>(parser, name);
    parameter->SetExp(value);
    return parameter;
}

// Changes the parameter in place and hands it back, and leaves a declaration of another kind as it
// is.
VIR_Declaration* ShapeParameter(const ParameterShape& shape, VIR_Declaration* parameter) {
    if (auto* shaped = As<VIR_ParameterDeclaration>(parameter)) {
        shaped->SetIsLocal(shape.isLocal);
        shaped->SetVarType(shape.type);
        shaped->SetIsSigned(shape.isSigned);
        SetBounds(*shaped, shape.bounds);
    }
    return parameter;
}

DeclarationList* ShapeParameters(const ParameterShape& shape, DeclarationList* parameters) {
    for (VIR_Declaration* parameter : Each(parameters)) ShapeParameter(shape, parameter);
    return parameters;
}

// In parameter [3:0] A = 1, B = 2 the second parameter takes the type, sign and bounds of the
// first but keeps its own value. It must be shaped before it is added, as the next one may copy
// from it in turn.
DeclarationList* AddParameterLikeLast(DeclarationList* parameters, VIR_Declaration* parameter) {
    if (const auto* last = Last<VIR_ParameterDeclaration>(parameters)) {
        ShapeParameter({false, last->GetVarType(), last->GetIsSigned(), {last->GetMsb(), last->GetLsb()}}, parameter);
    }
    return Extend(parameters, parameter);
}

VIR_Declaration* MakeHeaderPort(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* expression) {
    auto* port = NewDeclaration<VIR_PortDeclaration>(parser, name);
    port->SetPortExp(expression);
    return port;
}

DeclarationList* AddHeaderPort(verilog_parser& parser, DeclarationList* ports, VIR_Declaration* port) {
    const auto* last = Last<VIR_SignalDeclaration>(ports);
    VIR_Identifier* name = BareName(port);
    // Without a declared port before it, as in the plain list (a, b), or with an expression of its
    // own, the port goes in unchanged.
    if (!last || !name) return Extend(ports, port);
    const Bounds bounds{last->GetMsb(), last->GetLsb()};
    const PortShape shape{last->GetPortType(), last->GetNetType(), last->GetVarType(), last->GetIsSigned(), bounds};
    // In (input [7:0] a, b) the entry b arrives as a bare name and is replaced by a full
    // declaration with the direction, types, sign and bounds of a. A third name then finds b as
    // the last declared port and inherits the same.
    VIR_Declaration* declared = DeclarePort(parser, shape, name);
    // The declaration is made only now, from a name that was read earlier, so it is given the
    // place of that name.
    declared->SetSourceLocation(name->GetLocation());
    return Extend(ports, declared);
}

VIR_Declaration* DeclarePort(verilog_parser& parser, const PortShape& shape, VIR_Identifier* name) {
    auto* port = NewDeclaration<VIR_SignalDeclaration>(parser, name);
    ShapePort(shape, *port);
    return port;
}

DeclarationList* DeclarePorts(verilog_parser& parser, const PortShape& shape, IdentifierList* names) {
    return DeclareEach<VIR_SignalDeclaration>(parser, names, [&](auto& port) { ShapePort(shape, port); });
}

// The elaboration flattens the items of a module, and lets the list of a statement go.
DeclarationList* DeclareNets(verilog_parser& parser, NetType type, const NetShape& shape, DeclaredNameList* names) {
    return DeclareEach<VIR_NetDeclaration>(
        parser, names, [&](auto& net) { ShapeNet(type, shape, net); }, true);
}

DeclarationList* DeclareStorageNets(verilog_parser& parser, VIR_ChargeStrength* strength, const NetShape& shape,
                                    DeclaredNameList* names) {
    return DeclareEach<VIR_StorageNetDeclaration>(parser, names, [&](auto& net) {
        ShapeNet(VR_TRIREG_NET, shape, net);
        net.SetChrgst(strength);
    });
}

VIR_Declaration* MakeDrivingNet(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* value) {
    auto* net = NewDeclaration<VIR_DrivingNetDeclaration>(parser, name);
    net->SetExp(value);
    return net;
}

// Completes, in place, nets that `MakeDrivingNet` has made. In wire [3:0] a = x, b = y; the type,
// strength, bounds and delay are common, while each net keeps its own value. The cast below has no
// branch for another kind, so the list may hold nothing else.
DeclarationList* ShapeDrivingNets(NetType type, VIR_DriveStrength* strength, const NetShape& shape,
                                  DeclarationList* nets) {
    for (VIR_Declaration* declaration : Each(nets)) {
        auto& net = Cast<VIR_DrivingNetDeclaration>(*declaration);
        ShapeNet(type, shape, net);
        net.SetDrvst(strength);
    }
    return nets;
}

DeclarationList* DeclareRegisters(verilog_parser& parser, bool isSigned, Bounds bounds, DeclaredNameList* names) {
    return DeclareEach<VIR_RegisterDeclaration>(parser, names, [&](auto& variable) {
        variable.SetVarType(VR_REG_VARIABLE);
        variable.SetIsSigned(isSigned);
        SetBounds(variable, bounds);
    });
}

// Takes neither sign nor bounds, for types such as integer and real that are declared without a
// range.
DeclarationList* DeclareVariables(verilog_parser& parser, VariableType type, DeclaredNameList* names) {
    return DeclareEach<VIR_VariableDeclaration>(parser, names, [&](auto& variable) { variable.SetVarType(type); });
}

// A genvar has nothing but its name, so there is nothing to fill in.
DeclarationList* DeclareGenvars(verilog_parser& parser, IdentifierList* names) {
    return DeclareEach<VIR_GenvarDeclaration>(parser, names, [](auto&) {});
}

VIR_Declaration* MakeTask(verilog_parser& parser, bool isAutomatic, VIR_Identifier* name, DeclarationList* declarations,
                          VIR_Statement* body) {
    return NewRoutine<VIR_TaskDeclaration>(parser, isAutomatic, name, declarations, body);
}

VIR_Declaration* MakeFunction(verilog_parser& parser, bool isAutomatic, bool isSigned, FunctionResult result,
                              VIR_Identifier* name, DeclarationList* declarations, VIR_Statement* body) {
    auto* function = NewRoutine<VIR_FunctionDeclaration>(parser, isAutomatic, name, declarations, body);
    function->SetIsSigned(isSigned);
    // The type and bounds describe the value returned. Those of the arguments are in
    // `declarations`.
    function->SetRetType(result.type);
    function->SetRmsb(result.bounds.msb);
    function->SetRlsb(result.bounds.lsb);
    return function;
}

}  // namespace yelt
