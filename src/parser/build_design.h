// Builders of the root, modules and generate constructs, and the directives that act on them.
#pragma once

#include "parser/verilog_parser.h"

namespace yelt {

void MakeRoot(verilog_parser& parser, DeclarationList* descriptions);

// Call it before the first item of the module is read and pass the result on to MakeModule:
// isMacro comes back unchanged.
bool BeginModule(verilog_parser& parser, bool isMacro);
VIR_Declaration* MakeModule(verilog_parser& parser, bool isMacro, DeclarationList* parameters, VIR_Identifier* name,
                            DeclarationList* ports, ItemList* items);
// The list must not be null. After the call, use no pointer to a node younger than the list unless
// the list holds that node.
ItemList* AddModuleItem(verilog_parser& parser, ItemList* items, VIR* item);

TimeBase TimeUnitNamed(verilog_parser& parser, const VIR_Identifier& name);
void SetTimeScale(verilog_parser& parser, const VIR_Number& unit, TimeBase unitCode, const VIR_Number& precision,
                  TimeBase precisionCode);
// The gate, pull gate and module instance builders read this setting: under VR_NONE_NET they turn
// implicit nets off for the instances they complete.
void SetDefaultNetType(verilog_parser& parser, const VIR_Identifier& name);

VIR* MakeGenerateRegion(verilog_parser& parser, ItemList* items);
VIR* MakeGenerateConditional(verilog_parser& parser, VIR_Expression* condition, VIR* ifItem, VIR* elseItem);
VIR* MakeGenerateLoop(verilog_parser& parser, VIR_Assignment* init, VIR_Expression* condition, VIR_Assignment* step,
                      VIR_Identifier* name, ItemList* items);
// The name may be null, for a block without a label.
VIR* MakeGenerateBlock(verilog_parser& parser, VIR_Identifier* name, ItemList* items);
VIR* MakeGenerateCase(verilog_parser& parser, VIR_Expression* selector, VIR_List<VIR_GenerateCaseItem>* items);
// The default item has no labels.
VIR_GenerateCaseItem* MakeGenerateCaseItem(verilog_parser& parser, ExpressionList* labels, VIR* item);

}  // namespace yelt
