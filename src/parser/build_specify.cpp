/*
 * Builds the syntax tree of specify blocks: parameters, pulse controls, module paths and timing
 * checks. A path takes shape in two stages. `ParallelPath` or `FullPath` fills a
 * `PathDescription`, `WithEdge` may add an edge and a data source, and one of the path builders
 * then turns the description into a node through `NewPath`. A state-dependent path goes the other
 * way first, reading a finished path back into a description. Timing checks are put together from
 * events, which in turn hold edge controls and conditions.
 */
#include "parser/build_specify.h"

#include "parser/build_expressions.h"
#include "parser/number_parts.h"

namespace yelt {
namespace {

// Single place where a description becomes a node, so a field added to `PathDescription` has to be
// copied here. It must be read back in `DescriptionOf` as well, or state-dependent paths lose it.
template <class Node>
Node* NewPath(verilog_parser& parser, const PathDescription& path, ExpressionList* delays) {
    auto* declaration = parser.New<Node>();
    declaration->SetIsParallel(path.isParallel);
    declaration->SetInputTerminals(path.inputs);
    declaration->SetOutputTerminals(path.outputs);
    declaration->SetPolarity(path.polarity);
    declaration->SetPathDelays(delays);
    // Compiled for `VIR_ESPDeclaration` and types derived from it. For other nodes the edge and
    // data source of the description are dropped without notice.
    if constexpr (std::is_base_of_v<VIR_ESPDeclaration, Node>) {
        declaration->SetEdgeId(path.edge);
        declaration->SetDataSource(path.dataSource);
    }
    return declaration;
}

// Inverse of `NewPath`: recovers the description from a finished node. Terminals, polarity and
// data source are the pointers and values of that node, not fresh copies of the trees.
PathDescription DescriptionOf(const VIR_PathDeclaration& declaration) {
    PathDescription path =
        FullPath(declaration.GetInputTerminals(), declaration.GetOutputTerminals(), declaration.GetPolarity());
    // `FullPath` has set this to false, so a parallel path would turn into a full one without this
    // line.
    path.isParallel = declaration.GetIsParallel();
    const auto* sensitive = As<VIR_ESPDeclaration>(&declaration);
    if (sensitive) return WithEdge(sensitive->GetEdgeId(), path, sensitive->GetDataSource());
    // A path that isn't edge-sensitive has no edge to read. It gets `VR_POSEDGE_EDGE` here, not
    // the `VR_NONE_EDGE` that `FullPath` put in.
    return WithEdge(VR_POSEDGE_EDGE, path, nullptr);
}

}  // namespace

VIR* MakeSpecifyBlock(verilog_parser& parser, VIR_List<VIR_SpecifyItem>* items) {
    auto* block = parser.NewUnstamped<VIR_SpecifyBlock>();
    block->SetItemsList(items);
    return block;
}

// The bounds apply to the declaration as a whole, so all its assignments share one range.
VIR_SpecifyItem* MakeSpecParams(verilog_parser& parser, Bounds bounds, AssignmentList* assignments) {
    auto* declaration = parser.New<VIR_SpecParamDeclaration>();
    SetBounds(*declaration, bounds);
    declaration->SetListOfAssign(assignments);
    return declaration;
}

VIR_Assignment* MakeSpecParam(verilog_parser& parser, VIR_Identifier* name, VIR_Expression* value) {
    auto* assignment = parser.NewUnstamped<VIR_Assignment>();
    assignment->SetLval(MakeReference(parser, name));
    assignment->SetExp(value);
    return assignment;
}

// The node is handed out as a `VIR_Assignment`, so it can stand in the same list as the results of
// `MakeSpecParam`.
VIR_Assignment* MakePulseControl(verilog_parser& parser, VIR_LValue* input, VIR_LValue* output,
                                 VIR_MinTypMax* rejectLimit, VIR_MinTypMax* errorLimit) {
    auto* control = parser.New<VIR_PulseControlSpecParam>();
    control->SetInputTerminal(input);
    control->SetOutputTerminal(output);
    control->SetReject(rejectLimit);
    control->SetError(errorLimit);
    return control;
}

VIR_SpecifyItem* MakePulseDeclaration(verilog_parser& parser, PulseType type, TerminalList* outputs) {
    auto* declaration = parser.New<VIR_PulseDeclaration>();
    declaration->SetPulse(type);
    declaration->SetOutputTerminals(outputs);
    return declaration;
}

// Accepts unary plus and minus; anything else, `VR_NONE_UNARY` included, is rejected. Call it just
// for an operator that was written, not for a path without polarity.
OperatorType CheckPolarity(verilog_parser& parser, OperatorType op) {
    if (op != VR_PLUS_UB && op != VR_MINUS_UB) parser.Reject(message::badPolarity);
    return op;
}

// Wraps each terminal in a list of one, so parallel and full paths have the same shape and differ
// in the flag at the end.
PathDescription ParallelPath(verilog_parser& parser, VIR_LValue* input, VIR_LValue* output, OperatorType polarity) {
    TerminalList* inputs = parser.NewList(input);
    TerminalList* outputs = parser.NewList(output);
    return {inputs, outputs, nullptr, polarity, VR_NONE_EDGE, true};
}

PathDescription FullPath(TerminalList* inputs, TerminalList* outputs, OperatorType polarity) {
    return {inputs, outputs, nullptr, polarity, VR_NONE_EDGE, false};
}

// Works on its own copy of the description, so the caller must use the result; the lists behind
// the pointers are still shared.
PathDescription WithEdge(EdgeType edge, PathDescription path, VIR_Expression* dataSource) {
    path.edge = edge;
    path.dataSource = dataSource;
    return path;
}

// Keeps the order of `values`, as the position of a delay tells which transition it belongs to.
ExpressionList* MakePathDelays(verilog_parser& parser, std::initializer_list<VIR_MinTypMax*> values) {
    auto* delays = parser.NewList<VIR_Expression>();
    for (VIR_MinTypMax* value : values) Extend(delays, Unwrap(value));
    return delays;
}

VIR_PathDeclaration* MakePath(verilog_parser& parser, const PathDescription& path, ExpressionList* delays) {
    return NewPath<VIR_PathDeclaration>(parser, path, delays);
}

VIR_PathDeclaration* MakeEdgeSensitivePath(verilog_parser& parser, const PathDescription& path,
                                           ExpressionList* delays) {
    return NewPath<VIR_ESPDeclaration>(parser, path, delays);
}

// Builds a new node rather than changing `path`. The terminal lists and the delay list are then
// referenced by both, so a later change to one of these lists shows in the other node too.
VIR_PathDeclaration* MakeStateDependentPath(verilog_parser& parser, SDPDIfType type, VIR_Expression* condition,
                                            const VIR_PathDeclaration& path) {
    auto* declaration = NewPath<VIR_SDPDeclaration>(parser, DescriptionOf(path), path.GetPathDelays());
    declaration->SetIfType(type);
    declaration->SetCondition(condition);
    return declaration;
}

VIR_SpecifyItem* MakeTimingCheck(verilog_parser& parser, SystemTimingCheckType type, VIR_TimingCheckEvent* event1,
                                 VIR_TimingCheckEvent* event2, VIR_Expression* limit1, VIR_Expression* limit2,
                                 VIR_Identifier* notifier) {
    auto* check = parser.New<VIR_SystemTimingCheck>();
    check->SetStType(type);
    check->SetEvent1(event1);
    check->SetEvent2(event2);
    check->SetLimit1(limit1);
    check->SetLimit2(limit2);
    // For the width check the second limit is also stored as the constant; other checks leave the
    // constant untouched.
    if (type == VR_WIDTH_SYSTIME) check->SetConstant(limit2);
    check->SetNotifyReg(KeepName(parser, notifier));
    return check;
}

// The flag follows from `control`: pass null for an event without an edge, and it reads as
// uncontrolled.
VIR_TimingCheckEvent* MakeCheckEvent(verilog_parser& parser, VIR_TimingCheckEventControl* control, VIR_LValue* terminal,
                                     VIR_TimingCheckCondition* condition) {
    auto* event = parser.New<VIR_TimingCheckEvent>();
    event->SetIsControlled(control != nullptr);
    event->SetEvControl(control);
    event->SetTerminal(terminal);
    event->SetCondition(condition);
    return event;
}

VIR_TimingCheckEventControl* MakeCheckEdge(verilog_parser& parser, EdgeType edge) {
    auto* control = parser.New<VIR_TimingCheckEventControl>();
    control->SetEdge(edge);
    return control;
}

// Returns a derived node with two edges through the base type, so an event holds it just like the
// result of `MakeCheckEdge`.
VIR_TimingCheckEventControl* MakeCheckEdges(verilog_parser& parser, EdgeType first, EdgeType second) {
    auto* control = parser.New<VIR_TimingCheckEdgeControl>();
    control->SetEdge1(first);
    control->SetEdge2(second);
    return control;
}

VIR_TimingCheckCondition* MakeCheckCondition(verilog_parser& parser, ScalarCondition condition) {
    auto* node = parser.New<VIR_TimingCheckCondition>();
    node->SetLeft(condition.left);
    node->SetOp(condition.op);
    node->SetRight(condition.right);
    return node;
}

// Maps the four equality operators to their timing counterparts, the EQT and NEQT ones to the X
// variants. Any other operator is rejected.
TimingOperator TimingOperatorOf(verilog_parser& parser, OperatorType op) {
    if (op == VR_EQU_BINARY) return VR_EQUAL_TIMING_OP;
    if (op == VR_EQT_BINARY) return VR_EQUALX_TIMING_OP;
    if (op == VR_NEQ_BINARY) return VR_NEQUAL_TIMING_OP;
    if (op == VR_NEQT_BINARY) return VR_NEQUALX_TIMING_OP;
    return parser.Reject(message::badPolarity);
}

// Exactly the value 1 gives one: `1'b1` is one and `1'b0` zero. Digits without a numeric value
// compare unequal to 1 and so give zero, where `InitValueOf` would give x.
ScalarConstant ScalarConstantOf(std::string_view binaryLiteral) {
    const bool isOne = ValueOfDigits(SplitBasedNumber(binaryLiteral).digits, VR_BINARY_BASE, 1) == 1;
    return isOne ? VR_ONE_SCALAR_CONAST : VR_ZERO_SCALAR_CONAST;
}

}  // namespace yelt
