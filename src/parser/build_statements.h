// Builders of assignments, processes and procedural statements.
#pragma once

#include "parser/verilog_parser.h"

namespace yelt {

// Besides standing alone, the result feeds `AddContinuousAssignment` and `MakeForce`, which copy
// its target and value into nodes of their own.
VIR_Assignment* MakeAssignment(verilog_parser& parser, VIR_LValue* target, VIR_Expression* value);
VIR_Assignment* MakeDefParam(verilog_parser& parser, VIR_LValue* target, VIR_Expression* value);

// Call this for each assignment, passing the returned list on to the next call.
ContinuousAssignmentList* AddContinuousAssignment(verilog_parser& parser, ContinuousAssignmentList* list,
                                                  const VIR_Assignment& assignment);
// Call this once, after the last `AddContinuousAssignment`; a second call would overwrite strength
// and delay for all the list.
ContinuousAssignmentList* CompleteContinuousAssignments(verilog_parser& parser, SourceLocation keyword,
                                                        VIR_DriveStrength* strength, VIR_Delay3* delay,
                                                        ContinuousAssignmentList* list);

// The caller names the node type, which needs a `SetSt` and must convert to `VIR`. The keyword's
// location is passed in because the body is already built by the time this runs. Defined in the
// header so that any caller can instantiate it.
template <class Process>
VIR* MakeProcess(verilog_parser& parser, SourceLocation keyword, VIR_Statement* body) {
    auto* process = parser.New<Process>(keyword);
    process->SetSt(body);
    return process;
}

// `target` comes before the control and `value` after it, following the order in the source text.
VIR_Statement* MakeProceduralAssignment(verilog_parser& parser, bool isBlocking, VIR_LValue* target,
                                        TimingControl control, VIR_Expression* value);
VIR_Statement* MakeForce(verilog_parser& parser, ForceType type, const VIR_Assignment& assignment);
// Takes a target alone, as releasing has no value to give. `type` must name the releasing form,
// since nothing here checks it against the call.
VIR_Statement* MakeRelease(verilog_parser& parser, ForceType type, VIR_LValue* target);
// Just the delay, the event and the repeat count of `control` are read, each into its own slot.
VIR_Statement* MakeTimedStatement(verilog_parser& parser, TimingControl control, VIR_Statement* body);
VIR_Statement* MakeWait(verilog_parser& parser, VIR_Expression* condition, VIR_Statement* body);
VIR_Statement* MakeTrigger(verilog_parser& parser, VIR_LValue* event);
VIR_Statement* MakeDisable(verilog_parser& parser, VIR_LValue* target);

VIR_Statement* MakeIf(verilog_parser& parser, VIR_Expression* condition, VIR_Statement* ifTrue, VIR_Statement* ifFalse);
VIR_Statement* MakeCase(verilog_parser& parser, CaseType type, VIR_Expression* selector, VIR_List<VIR_CaseItem>* items);
// The default item has no labels.
VIR_CaseItem* MakeCaseItem(verilog_parser& parser, ExpressionList* labels, VIR_Statement* body);
// Serves the loops without init and step; use `MakeForLoop` for those that have them.
VIR_Statement* MakeLoop(verilog_parser& parser, LoopType type, VIR_Expression* condition, VIR_Statement* body);
VIR_Statement* MakeForLoop(verilog_parser& parser, VIR_Assignment* init, VIR_Expression* condition,
                           VIR_Assignment* step, VIR_Statement* body);
VIR_Statement* MakeBlock(verilog_parser& parser, BlockType type, VIR_Identifier* name, DeclarationList* declarations,
                         StatementList* statements);

// The task is an lvalue already made by the caller, whereas `MakeSystemTaskEnable` starts from an
// identifier.
VIR_Statement* MakeTaskEnable(verilog_parser& parser, VIR_LValue* task, ExpressionList* arguments);
VIR_Statement* MakeSystemTaskEnable(verilog_parser& parser, VIR_Identifier* name, ExpressionList* arguments);

}  // namespace yelt
