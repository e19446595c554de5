/*
 * Builds the nodes of assignments and procedural statements out of parts that are already parsed.
 * Two templates fill the fields that assignments and loops have in common, and the public
 * functions choose the node type and add the rest. Statements that enclose other statements are
 * returned through `parser.Nested`, while simple ones such as triggers and task enables are
 * returned directly. Continuous assignments take two steps: they are collected one by one and then
 * completed together once the list is whole.
 */
#include "parser/build_statements.h"

#include "parser/build_expressions.h"

namespace yelt {
namespace {

// Lets the caller choose the node type, and returns that type so further fields can be set without
// a cast.
template <class Node>
Node* NewAssignment(verilog_parser& parser, VIR_LValue* target, VIR_Expression* value) {
    auto* assignment = parser.New<Node>();
    assignment->SetLval(target);
    assignment->SetExp(value);
    return assignment;
}

// Leaves out `parser.Nested` on purpose of order: `MakeForLoop` has fields to add first, and each
// public loop builder makes that call itself, once.
template <class Node>
Node* NewLoop(verilog_parser& parser, LoopType type, VIR_Expression* condition, VIR_Statement* body) {
    auto* loop = parser.New<Node>();
    loop->SetLtype(type);
    loop->SetCondition(condition);
    loop->SetSt(body);
    return loop;
}

}  // namespace

VIR_Assignment* MakeAssignment(verilog_parser& parser, VIR_LValue* target, VIR_Expression* value) {
    return NewAssignment<VIR_Assignment>(parser, target, value);
}

VIR_Assignment* MakeDefParam(verilog_parser& parser, VIR_LValue* target, VIR_Expression* value) {
    return NewAssignment<VIR_DefParam>(parser, target, value);
}

// Turns a plain assignment into a continuous one that refers to the same target and value.
// Strength, delay and the implicit net flag are still unset until `CompleteContinuousAssignments`
// runs.
ContinuousAssignmentList* AddContinuousAssignment(verilog_parser& parser, ContinuousAssignmentList* list,
                                                  const VIR_Assignment& assignment) {
    return Extend(list, NewAssignment<VIR_ContinuousAssignment>(parser, assignment.GetLval(), assignment.GetExp()));
}

// Hands out what is written once for the whole statement. In `assign #2 a = b, c = d;` both nodes
// get the location of `assign` and point to the same delay node, so changing that delay through
// one assignment changes it for the other.
ContinuousAssignmentList* CompleteContinuousAssignments(verilog_parser& parser, SourceLocation keyword,
                                                        VIR_DriveStrength* strength, VIR_Delay3* delay,
                                                        ContinuousAssignmentList* list) {
    for (VIR_ContinuousAssignment* assignment : Each(list)) {
        // Replaces the location given when the node was made, so that all assignments of a
        // statement report its keyword.
        assignment->SetSourceLocation(keyword);
        assignment->SetDrvst(strength);
        assignment->SetDelay(delay);
        // Reads the default net type at the moment of completion. Implicit nets are ruled out just
        // when it is `VR_NONE_NET`.
        assignment->SetImplicitNets(parser.defaultNetType != VR_NONE_NET);
    }
    return list;
}

// Blocking and nonblocking assignments share one node type, and `isBlocking` alone tells them
// apart. The control is the one inside the assignment, as in `a = #2 b`; for `#2 a = b` see
// `MakeTimedStatement`.
VIR_Statement* MakeProceduralAssignment(verilog_parser& parser, bool isBlocking, VIR_LValue* target,
                                        TimingControl control, VIR_Expression* value) {
    auto* assignment = NewAssignment<VIR_BlockingAssignment>(parser, target, value);
    assignment->SetIsBlocking(isBlocking);
    assignment->SetDcontrol(control.delay);
    assignment->SetEcontrol(control.event);
    return assignment;
}

// Takes over target and value from a plain assignment, which serves as a mere carrier and isn't
// kept.
VIR_Statement* MakeForce(verilog_parser& parser, ForceType type, const VIR_Assignment& assignment) {
    auto* force = NewAssignment<VIR_ProceduralContinuousAssignment>(parser, assignment.GetLval(), assignment.GetExp());
    force->SetFtype(type);
    return force;
}

// Uses the node type of `MakeForce` with a null value, so code that walks these nodes must check
// the value before following it.
VIR_Statement* MakeRelease(verilog_parser& parser, ForceType type, VIR_LValue* target) {
    auto* release = NewAssignment<VIR_ProceduralContinuousAssignment>(parser, target, nullptr);
    release->SetFtype(type);
    return release;
}

// The control stands before the statement here, and `body` is what runs after it. Unlike the
// control inside an assignment, this one has its repeat count stored too.
VIR_Statement* MakeTimedStatement(verilog_parser& parser, TimingControl control, VIR_Statement* body) {
    auto* statement = parser.New<VIR_ProceduralTimingControl>();
    statement->SetDcontrol(control.delay);
    statement->SetEcontrol(control.event);
    statement->SetRExp(control.repeatCount);
    statement->SetSt(body);
    return parser.Nested(statement);
}

VIR_Statement* MakeWait(verilog_parser& parser, VIR_Expression* condition, VIR_Statement* body) {
    auto* statement = parser.New<VIR_WaitStatement>();
    statement->SetCondition(condition);
    statement->SetSt(body);
    return parser.Nested(statement);
}

VIR_Statement* MakeTrigger(verilog_parser& parser, VIR_LValue* event) {
    auto* statement = parser.New<VIR_EventStatement>();
    statement->SetEvent(event);
    return statement;
}

VIR_Statement* MakeDisable(verilog_parser& parser, VIR_LValue* target) {
    auto* statement = parser.New<VIR_DisableStatement>();
    statement->SetTaskOrBlock(target);
    return statement;
}

// A missing else branch is stored as null.
VIR_Statement* MakeIf(verilog_parser& parser, VIR_Expression* condition, VIR_Statement* ifTrue,
                      VIR_Statement* ifFalse) {
    auto* statement = parser.New<VIR_ConditionalStatement>();
    statement->SetCondition(condition);
    statement->SetThenSt(ifTrue);
    statement->SetElseSt(ifFalse);
    return parser.Nested(statement);
}

VIR_Statement* MakeCase(verilog_parser& parser, CaseType type, VIR_Expression* selector,
                        VIR_List<VIR_CaseItem>* items) {
    auto* statement = parser.New<VIR_CaseStatement>();
    statement->SetCtype(type);
    statement->SetSelector(selector);
    statement->SetItems(items);
    return parser.Nested(statement);
}

// A null label list marks the default item. An empty list that isn't null would count as an
// ordinary item with no labels.
VIR_CaseItem* MakeCaseItem(verilog_parser& parser, ExpressionList* labels, VIR_Statement* body) {
    auto* item = parser.New<VIR_CaseItem>();
    item->SetExps(labels);
    item->SetIsDefault(!labels);
    item->SetSt(body);
    return item;
}

VIR_Statement* MakeLoop(verilog_parser& parser, LoopType type, VIR_Expression* condition, VIR_Statement* body) {
    return parser.Nested(NewLoop<VIR_LoopStatement>(parser, type, condition, body));
}

// The loop type is fixed, so it can't disagree with the node type. Init and step are set before
// `parser.Nested` sees the loop.
VIR_Statement* MakeForLoop(verilog_parser& parser, VIR_Assignment* init, VIR_Expression* condition,
                           VIR_Assignment* step, VIR_Statement* body) {
    auto* loop = NewLoop<VIR_ForLoopStatement>(parser, VR_FOR_LOOP, condition, body);
    loop->SetInit(init);
    loop->SetIter(step);
    return parser.Nested(loop);
}

// Sequential and parallel blocks share this node, and `type` tells them apart.
VIR_Statement* MakeBlock(verilog_parser& parser, BlockType type, VIR_Identifier* name, DeclarationList* declarations,
                         StatementList* statements) {
    auto* block = parser.New<VIR_BlockOfStatement>();
    block->SetBtype(type);
    block->SetBlockid(KeepName(parser, name));
    block->SetDecls(declarations);
    block->SetSts(statements);
    return parser.Nested(block);
}

VIR_Statement* MakeTaskEnable(verilog_parser& parser, VIR_LValue* task, ExpressionList* arguments) {
    auto* enable = parser.New<VIR_TaskEnable>();
    enable->SetNameNode(task);
    enable->SetParams(arguments);
    return enable;
}

// Differs from `MakeTaskEnable` in taking a bare name, from which it makes the reference itself,
// and in setting the system flag. Without that flag the node would look like a call of a user's
// task.
VIR_Statement* MakeSystemTaskEnable(verilog_parser& parser, VIR_Identifier* name, ExpressionList* arguments) {
    auto* enable = parser.New<VIR_TaskEnable>();
    enable->SetNameNode(MakeUnstampedReference(parser, name));
    enable->SetIsSystem(true);
    enable->SetParams(arguments);
    return enable;
}

}  // namespace yelt
