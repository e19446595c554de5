/*
 * Builds the syntax tree of a user-defined primitive from the inside out. Levels and transitions
 * become table rows, rows become a combinational or sequential body, and `MakePrimitive` joins the
 * body with the name and ports. The nodes come from the parser, and the functions keep no state of
 * their own between calls. The order of the port list carries meaning up to the last step, where
 * its front element becomes the output.
 */
#include "parser/build_primitives.h"

#include "parser/build_expressions.h"
#include "parser/number_parts.h"

namespace yelt {
namespace {

// Classifies a change of level, and the order of the tests matters. Pairs with `VR_B_LEVEL` and
// equal pairs are settled first, so the later lines can assume two different levels. Zero to one
// is a rise, while zero to any other remaining level is `VR_P_EDGE`; one to zero is a fall, and
// one to anything else `VR_N_EDGE`.
EdgeSymbol EdgeBetween(LevelType from, LevelType to) {
    if (from == VR_B_LEVEL || to == VR_B_LEVEL) return VR_NULL_EDGE;
    // Staying on the same level is no edge, except from unknown to unknown, which stands for any
    // change.
    if (from == to) return from == VR_UNKNOWN_LEVEL ? VR_STAR_EDGE : VR_NULL_EDGE;
    if (from == VR_ZERO_LEVEL) return to == VR_ONE_LEVEL ? VR_RISE_EDGE : VR_P_EDGE;
    if (from == VR_ONE_LEVEL) return to == VR_ZERO_LEVEL ? VR_FALL_EDGE : VR_N_EDGE;
    if (to == VR_ONE_LEVEL) return VR_P_EDGE;
    // Neither level is zero or one when this yields `VR_NULL_EDGE`.
    return to == VR_ZERO_LEVEL ? VR_N_EDGE : VR_NULL_EDGE;
}

}  // namespace

// Yields null when there are no ports, so callers must be ready for a missing declaration. The
// `ports` list is changed and then kept as the input list: `q, a, b` leaves `q` as the output and
// `a, b` as inputs.
VIR_Declaration* MakePrimitive(verilog_parser& parser, SourceLocation keyword, VIR_Identifier* name,
                               DeclarationList* ports, DeclarationList* declarations, VIR_UDPBodyDeclaration* body) {
    if (SizeOf(ports) == 0) return nullptr;
    auto* primitive = parser.New<VIR_UDPDeclaration>(keyword);
    primitive->SetNameNode(KeepName(parser, name));
    primitive->SetOutputPort(ports->GetFront());
    // Must follow the `GetFront` above, or the second port would become the output.
    ports->RemoveAt(0);
    primitive->SetInputPorts(ports);
    primitive->SetPortDeclarations(declarations);
    primitive->SetBody(body);
    return primitive;
}

// Gives each name a port that holds nothing but that name. Order and duplicates are kept, as
// `MakePrimitive` relies on the first place.
DeclarationList* MakePrimitivePorts(verilog_parser& parser, const IdentifierList* names) {
    auto* ports = parser.NewList<VIR_Declaration>();
    for (VIR_Identifier* name : Each(names)) {
        auto* port = parser.NewUnstamped<VIR_PortDeclaration>();
        port->SetNameNode(KeepName(parser, name));
        ports->Add(port);
    }
    return ports;
}

VIR_UDPBodyDeclaration* MakeCombinationalBody(verilog_parser& parser, VIR_List<VIR_CombinationalEntry>* rows) {
    auto* body = parser.New<VIR_UDPCombinationalBody>();
    body->SetEntries(rows);
    return body;
}

VIR_UDPBodyDeclaration* MakeSequentialBody(verilog_parser& parser, InitValue initialValue,
                                           VIR_List<VIR_SequentialEntry>* rows) {
    auto* body = parser.New<VIR_UDPSequentialBody>();
    body->SetInitVal(initialValue);
    body->SetEntries(rows);
    return body;
}

// Reads a literal such as `1'b0` or `1'b1`. Digits without a numeric value give `VR_X_INITVALUE`,
// and any value but zero counts as one.
InitValue InitValueOf(std::string_view binaryLiteral) {
    const auto value = ValueOfDigits(SplitBasedNumber(binaryLiteral).digits, VR_BINARY_BASE, 1);
    if (!value) return VR_X_INITVALUE;
    return *value == 0 ? VR_ZERO_INITVALUE : VR_ONE_INITVALUE;
}

VIR_CombinationalEntry* MakeCombinationalRow(verilog_parser& parser, LevelList* inputs, OutputSymbol output) {
    auto* row = parser.New<VIR_CombinationalEntry>();
    row->SetLevelSymbolList(inputs);
    row->SetOutput(output);
    return row;
}

// Whether the row is a level row depends on `levels` alone, so an edge row must pass null there.
VIR_SequentialEntry* MakeSequentialRow(verilog_parser& parser, LevelList* levels, VIR_EdgeInput* edge,
                                       LevelType current, OutputSymbol next) {
    auto* row = parser.New<VIR_SequentialEntry>();
    row->SetIsLevel(levels != nullptr);
    row->SetLevelSymbolList(levels);
    row->SetEdgeInput(edge);
    row->SetCurrent(current);
    row->SetNext(next);
    return row;
}

// Callers must go on with the returned list, as `Extend` decides which one that is.
LevelList* AddLevel(verilog_parser& parser, LevelList* levels, LevelType level) {
    auto* symbol = parser.New<VIR_LevelSymbol>();
    symbol->SetLevelSymbol(level);
    return Extend(levels, symbol);
}

// The levels around the transition stay in two lists: in `0 (01) 1` the left one holds the 0 and
// the right one the 1.
VIR_EdgeInput* MakeEdgeInput(verilog_parser& parser, LevelList* left, Transition transition, LevelList* right) {
    auto* input = parser.New<VIR_EdgeInput>();
    input->SetLeft(left);
    input->SetEdgeIndicator({transition.from, transition.to, transition.edge});
    input->SetRight(right);
    return input;
}

// Derives the edge from the levels, so that the three fields agree: zero to one gives a
// `VR_RISE_EDGE`.
Transition TransitionBetween(LevelType from, LevelType to) { return {from, to, EdgeBetween(from, to)}; }

// Compares the digits as text, because the leading zero of `01` counts and would be lost in a
// numeric value. Other digits give no levels and a null edge.
Transition TransitionOf(const VIR_Number& levels) {
    if (levels.GetDigits() == "01") return TransitionBetween(VR_ZERO_LEVEL, VR_ONE_LEVEL);
    if (levels.GetDigits() == "10") return TransitionBetween(VR_ONE_LEVEL, VR_ZERO_LEVEL);
    return {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_NULL_EDGE};
}

}  // namespace yelt
