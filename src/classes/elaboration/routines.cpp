// Tasks and functions, their calls, and the rules for the body of a function.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// The name of a system task or function denotes nothing in the design.
void ElaborateCallee(VIRCodeGen_Block& scope, VIR_LValue* callee, bool isSystem) {
    // A system name is given its scope but is not looked up there, so a design item that happens
    // to have the same name is not taken for it.
    if (isSystem) {
        Place(scope, callee);
    } else {
        ElaborateIn(scope, callee);
    }
}

// `place` gives the location and `callee` the name. A callee that is no simple reference, such as
// a dotted name, is reported with an empty name.
void ReportCallee(const Message& message, const VIR& place, const VIR_LValue& callee) {
    const auto* reference = As<VIR_IdExpression>(&callee);
    Report(message, place.GetLocation(), reference ? reference->GetNameText() : "");
}

// Counts the assignments that give the function its result, which its Check reads afterwards. An
// assignment with a delay or event control is reported and not counted. The left side must be
// exactly a plain name with the text of the function's name.
void CheckAssignmentInFunction(const VIR_BlockingAssignment& assignment, VIR_FunctionDeclaration& function) {
    const VIR_LValue* left = assignment.GetLval();
    if (assignment.GetDcontrol() || assignment.GetEcontrol()) {
        Report(assignment.GetIsBlocking() ? message::timedBlockingInFunction : message::timedNonBlockingInFunction,
               assignment.GetLocation());
    } else if (IsExactly<VIR_IdExpression>(left) &&
               Cast<VIR_IdExpression>(*left).GetNameText() == function.GetNameText()) {
        ++function.returnAssignments;
    }
}

// What to say of a declaration that has the name of its function, or nothing.
const Message* ConflictMessage(const VIR_Declaration* declaration) {
    if (Is<VIR_SignalDeclaration>(declaration)) return &message::signalNamedAsFunction;
    // A register is also a variable, so it must be tested first to get its own message.
    if (Is<VIR_RegisterDeclaration>(declaration)) return &message::registerNamedAsFunction;
    return Is<VIR_VariableDeclaration>(declaration) ? &message::variableNamedAsFunction : nullptr;
}

}  // namespace

void VIRCodeGen_TaskDeclaration::Elaborate() {
    innerScope.Open(*this);
    // Flattening comes before merging, which works with the indexes of single declarations.
    // Declaring comes last, when merged variables have left the list, so an argument with `input
    // a; reg a;` is declared once.
    SetDecl(Flatten(GetDecl()));
    MergePorts();
    innerScope.Declare(this);
    for (VIR_Declaration* declaration : *GetDecl()) innerScope.Declare(declaration);
    ElaborateIn(innerScope, GetDecl(), GetSt());
    ElaborateIn(*scope, GetNameNode());
}

void VIRCodeGen_TaskDeclaration::Check() {
    VIRCodeGen_Declaration::Check();
    for (VIR_Declaration* declaration : *GetDecl()) CheckItem(*declaration);
    CheckOnce(GetSt());
}

void VIRCodeGen_FunctionDeclaration::Elaborate() {
    // The range of the result belongs to the scope around the function. It is elaborated there, so
    // it cannot refer to the arguments or local variables.
    ElaborateIn(*scope, GetRmsb(), GetRlsb());
    VIRCodeGen_TaskDeclaration::Elaborate();
}

void VIRCodeGen_FunctionDeclaration::Check() {
    // This must come first: checking the statements of the body counts the assignments to the
    // result, and the count is read at the end.
    VIRCodeGen_TaskDeclaration::Check();
    bool hasInput = false;
    for (const VIR_Declaration* declaration : *GetDecl()) {
        hasInput = hasInput || DirectionOf(declaration) == VR_INPUT_PORT;
        // For a function f, a local `reg f;` is reported as a register with the name of its
        // function.
        const Message* conflict = declaration->GetNameText() == GetNameText() ? ConflictMessage(declaration) : nullptr;
        if (conflict) Report(*conflict, declaration->GetLocation(), GetNameText());
    }
    if (!hasInput) Report(message::functionWithoutInput, GetLocation());
    CheckConstant(GetRmsb());
    CheckConstant(GetRlsb());
    if (returnAssignments == 0) ReportAtName(message::functionWithoutResult, *this);
}

void VIRCodeGen_Statement::CheckFunctionRules() {
    // The scope takes its function from the scope around it, so the rules also hold in nested
    // blocks. Outside a function nothing is checked.
    VIR_FunctionDeclaration* function = scope->GetEnclosingFunction();
    if (!function) return;
    // Enabling a system task such as `$display` is allowed in a function, and matches none of the
    // later cases either.
    if (const auto* enable = As<VIR_TaskEnable>(this); enable && !enable->GetIsSystem()) {
        ReportCallee(message::taskInFunction, *enable->GetNameNode(), *enable->GetNameNode());
    } else if (const auto* assignment = As<VIR_BlockingAssignment>(this)) {
        CheckAssignmentInFunction(*assignment, *function);
    } else if (Is<VIR_ProceduralTimingControl>(this)) {
        Report(message::timingInFunction, GetLocation());
    } else if (Is<VIR_WaitStatement>(this)) {
        Report(message::waitInFunction, GetLocation());
    }
}

void VIRCodeGen_TaskEnable::Elaborate() {
    ElaborateCallee(*scope, GetNameNode(), GetIsSystem());
    ElaborateIn(*scope, GetParams());
}

void VIRCodeGen_TaskEnable::Check() {
    CheckFunctionRules();
    VIR_LValue& callee = *GetNameNode();
    CheckOnce(&callee);
    // Without a target there is no declaration to compare the call with, as for a system task.
    if (!callee.target) return;
    // The test is for the exact type because a function is also a task declaration, and must not
    // be enabled as one.
    if (!IsExactly<VIR_TaskDeclaration>(callee.target)) {
        ReportCallee(message::notATask, callee, callee);
    } else if (SizeOf(GetParams()) != Cast<VIR_TaskDeclaration>(*callee.target).GetPortCount()) {
        ReportCallee(message::taskArgumentCount, callee, callee);
    }
}

void VIRCodeGen_FunctionCall::Elaborate() {
    ElaborateCallee(*scope, GetFunc(), GetIsSystem());
    // The target is known only once the callee is elaborated. The result is null when the name
    // denotes something other than a function.
    calledFunction = As<VIR_FunctionDeclaration>(GetFunc()->target);
    ElaborateIn(*scope, GetActuals());
}

void VIRCodeGen_FunctionCall::Check() {
    VIR_LValue& callee = *GetFunc();
    CheckOnce(&callee);
    // The count is compared only for a known function, and the test below needs a target that is
    // no function, so one call never gets both messages.
    if (calledFunction && SizeOf(GetActuals()) != calledFunction->GetPortCount()) {
        ReportCallee(message::functionArgumentCount, *this, callee);
    }
    if (callee.target && !calledFunction) ReportCallee(message::notAFunction, callee, callee);
    CheckOnce(GetActuals());
}

}  // namespace yelt
