// Assignments, and what each kind of them may assign.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// The argument of a task or function is a variable, whatever its declaration says.
bool IsNet(const VIR* node) {
    const auto* port = As<VIR_SignalDeclaration>(node);
    // A null node is no net either, so a name that was bound to nothing passes the checks that
    // rely on this.
    if (!port) return Is<VIR_NetDeclaration>(node);
    return port->GetVarType() == VR_NONE_VARIABLE && !Is<VIR_TaskDeclaration>(port->scope->OwnerNode());
}

// These denote no storage that an assignment could change. VIR_Assignment is here because a
// specify parameter is bound to its assignment.
bool IsUnassignable(const VIR* node) {
    return Is<VIR_ModuleDeclaration>(node) || Is<VIR_UDPDeclaration>(node) || Is<VIR_TaskDeclaration>(node) ||
           Is<VIR_ParameterDeclaration>(node) || Is<VIR_BlockOfStatement>(node) || Is<VIR_Assignment>(node);
}

void ReportTarget(const Message& message, const VIR_LValue& reference) {
    Report(message, reference.GetLocation(), reference.HierarchicalNameText());
}

// The checks that every assignment with rules for its target begins with.
void CheckSides(const VIRBase_Assignment& assignment) {
    const VIR_LValue& left = *assignment.GetLval();
    CheckOnce(assignment.GetLval());
    CheckOnce(assignment.GetExp());
    // A function's name is refused as a target elsewhere, but inside a function an assignment to
    // it sets the result.
    const bool setsResult = Is<VIR_FunctionDeclaration>(left.target) && assignment.scope->GetEnclosingFunction();
    if (IsUnassignable(left.target) && !setsResult) ReportTarget(message::incompatibleTarget, left);
}

// Visits the left-hand side or, for a concatenation, each name in it.
void ForEachTarget(const VIRBase_Assignment& assignment, FunctionRef<void(const VIR_IdExpression&)> visit) {
    ForEachElement(*assignment.GetLval(), [&](const VIR_Expression& element) {
        // An element that is not a name, such as a literal in a concatenation, is passed over
        // without a message here.
        if (const auto* reference = As<VIR_IdExpression>(&element)) visit(*reference);
    });
}

}  // namespace

void VIRCodeGen_BlockingAssignment::Elaborate() {
    ElaborateIn(*scope, GetDcontrol(), GetEcontrol());
    VIRCodeGen_Assignment::Elaborate();
}

void VIRCodeGen_BlockingAssignment::Check() {
    CheckFunctionRules();
    CheckSides(*this);
    // CheckSides looks at the target of the whole left-hand side, so the names within a
    // concatenation still need the test for unassignable targets. A lone name has had it, and the
    // condition below keeps it from being reported twice. With w a net, w = x gives
    // targetNotRegister, and {r, w} = x gives elementNotRegister for w alone if r is a register.
    const bool concatenated = Is<VIR_Concatenation>(GetLval());
    ForEachTarget(*this, [&](const VIR_IdExpression& reference) {
        if (concatenated && IsUnassignable(reference.target)) ReportTarget(message::incompatibleTarget, reference);
        if (!IsNet(reference.target)) return;
        ReportTarget(concatenated ? message::elementNotRegister : message::targetNotRegister, reference);
    });
    CheckOnce(GetDcontrol());
    CheckOnce(GetEcontrol());
}

void VIRCodeGen_ContinuousAssignment::Elaborate() {
    ElaborateIn(*scope, GetDelay());
    // This has to come before the sides are elaborated. Otherwise an undeclared target would be
    // looked up, not found and reported before its net exists.
    DeclareImplicitNets();
    VIRCodeGen_Assignment::Elaborate();
}

void VIRCodeGen_ContinuousAssignment::DeclareImplicitNets() {
    // The left-hand side alone can bring a net into being. An undeclared name on the right stays
    // an error.
    if (implicitNets) scope->GetModule()->CreateImplicitNet(*this, GetLval());
}

void VIRCodeGen_ContinuousAssignment::Check() {
    CheckSides(*this);
    ForEachTarget(*this, [](const VIR_IdExpression& reference) {
        if (Is<VIR_RegisterDeclaration>(reference.target)) ReportTarget(message::targetNotNet, reference);
    });
    CheckOnce(GetDelay());
}

void VIRCodeGen_ProceduralContinuousAssignment::Check() {
    CheckSides(*this);
    // Force and release may act on nets as well as variables, so the rule below is for the other
    // kinds.
    if (GetFtype() == VR_FORCE_FORCE || GetFtype() == VR_RELEASE_FORCE) return;
    const bool concatenated = Is<VIR_Concatenation>(GetLval());
    ForEachTarget(*this, [&](const VIR_IdExpression& reference) {
        if (!IsNet(reference.target)) return;
        Report(concatenated ? message::heldElementNotRegister : message::heldTargetNotRegister, reference.GetLocation(),
               reference.GetNameText());
    });
}

}  // namespace yelt
