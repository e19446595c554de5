// Builders of specify blocks: their parameters, module paths and timing checks.
#pragma once

#include <initializer_list>

#include "parser/verilog_parser.h"

namespace yelt {

VIR* MakeSpecifyBlock(verilog_parser& parser, VIR_List<VIR_SpecifyItem>* items);
// Expects a finished list, built from `MakeSpecParam` and `MakePulseControl`.
VIR_SpecifyItem* MakeSpecParams(verilog_parser& parser, Bounds bounds, AssignmentList* assignments);
VIR_Assignment* MakeSpecParam(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* value);
// The reject limit comes before the error limit; both have the same type, so a swap compiles.
VIR_Assignment* MakePulseControl(verilog_parser& parser, VIR_LValue* input, VIR_LValue* output,
                                 VIR_MinTypMax* rejectLimit, VIR_MinTypMax* errorLimit);
VIR_SpecifyItem* MakePulseDeclaration(verilog_parser& parser, PulseType type, TerminalList* outputs);

// Returns its argument, so the call can stand directly in the polarity argument of `ParallelPath`
// or `FullPath`.
OperatorType CheckPolarity(verilog_parser& parser, OperatorType op);
// Leave `polarity` out when the path has no sign. The edge starts as `VR_NONE_EDGE` and the data
// source as null.
PathDescription ParallelPath(verilog_parser& parser, VIR_LValue* input, VIR_LValue* output,
                             OperatorType polarity = VR_NONE_UNARY);
PathDescription FullPath(TerminalList* inputs, TerminalList* outputs, OperatorType polarity = VR_NONE_UNARY);
// Apply this between describing a path and `MakeEdgeSensitivePath`; `MakePath` ignores what it
// adds.
PathDescription WithEdge(EdgeType edge, PathDescription path, VIR_Expression* dataSource);
ExpressionList* MakePathDelays(verilog_parser& parser, std::initializer_list<VIR_MinTypMax*> values);
VIR_PathDeclaration* MakePath(verilog_parser& parser, const PathDescription& path, ExpressionList* delays);
// Takes the edge from the description, so without `WithEdge` the node carries `VR_NONE_EDGE`.
VIR_PathDeclaration* MakeEdgeSensitivePath(verilog_parser& parser, const PathDescription& path, ExpressionList* delays);
// `path` may come from `MakePath` or `MakeEdgeSensitivePath`, and its delays are taken over, which
// is why there is no parameter for them.
VIR_PathDeclaration* MakeStateDependentPath(verilog_parser& parser, SDPDIfType type, VIR_Expression* condition,
                                            const VIR_PathDeclaration& path);

// The order of events and limits is that of the node's slots; it isn't adjusted to the type of
// check.
VIR_SpecifyItem* MakeTimingCheck(verilog_parser& parser, SystemTimingCheckType type, VIR_TimingCheckEvent* event1,
                                 VIR_TimingCheckEvent* event2, VIR_Expression* limit1, VIR_Expression* limit2,
                                 VIR_Identifier* notifier);
VIR_TimingCheckEvent* MakeCheckEvent(verilog_parser& parser, VIR_TimingCheckEventControl* control, VIR_LValue* terminal,
                                     VIR_TimingCheckCondition* condition);
VIR_TimingCheckEventControl* MakeCheckEdge(verilog_parser& parser, EdgeType edge);
VIR_TimingCheckEventControl* MakeCheckEdges(verilog_parser& parser, EdgeType first, EdgeType second);
// Pairs with `TimingOperatorOf` and `ScalarConstantOf`, which yield the kinds of value a
// `ScalarCondition` compares with.
VIR_TimingCheckCondition* MakeCheckCondition(verilog_parser& parser, ScalarCondition condition);
TimingOperator TimingOperatorOf(verilog_parser& parser, OperatorType op);
ScalarConstant ScalarConstantOf(std::string_view binaryLiteral);

}  // namespace yelt
