// Builders of user-defined primitives and their tables.
#pragma once

#include "parser/verilog_parser.h"

namespace yelt {

// The first of the ports is the output.
VIR_Declaration* MakePrimitive(verilog_parser& parser, SourceLocation keyword, VIR_Identifier* name,
                               DeclarationList* ports, DeclarationList* declarations, VIR_UDPBodyDeclaration* body);
DeclarationList* MakePrimitivePorts(verilog_parser& parser, const IdentifierList* names);

VIR_UDPBodyDeclaration* MakeCombinationalBody(verilog_parser& parser, VIR_List<VIR_CombinationalEntry>* rows);
VIR_UDPBodyDeclaration* MakeSequentialBody(verilog_parser& parser, InitValue initialValue,
                                           VIR_List<VIR_SequentialEntry>* rows);
InitValue InitValueOf(std::string_view binaryLiteral);

VIR_CombinationalEntry* MakeCombinationalRow(verilog_parser& parser, LevelList* inputs, OutputSymbol output);
// The inputs are either `levels` or `edge`.
VIR_SequentialEntry* MakeSequentialRow(verilog_parser& parser, LevelList* levels, VIR_EdgeInput* edge,
                                       LevelType current, OutputSymbol next);
LevelList* AddLevel(verilog_parser& parser, LevelList* levels, LevelType level);
VIR_EdgeInput* MakeEdgeInput(verilog_parser& parser, LevelList* left, Transition transition, LevelList* right);

Transition TransitionBetween(LevelType from, LevelType to);
// The scanner reads the two levels of `(01)` as one number.
Transition TransitionOf(const VIR_Number& levels);

}  // namespace yelt
