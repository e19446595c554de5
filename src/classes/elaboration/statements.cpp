// Processes, blocks, the other procedural statements, and delays.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// The assignment that stands directly under a timing control, or none.
VIR_BlockingAssignment* TimedAssignment(const VIR* statement) {
    // Looks through one control and no further: `#5 a = b` yields the assignment, while `@(e) #5 a
    // = b` yields none, because a second control stands in between.
    const auto* control = As<VIR_ProceduralTimingControl>(statement);
    return control ? As<VIR_BlockingAssignment>(control->GetSt()) : nullptr;
}

// Links the statements at the top of a process to it. Only these can become processes of their own.
class ProcessLinker {
public:
    // Each caller passes its own process and null for the other, so a linked statement points to
    // at most one of them.
    ProcessLinker(VIR_Always* always, VIR_Initial* initial) : always(always), initial(initial) {}

    void LinkBody(VIR* body) const {
        Link(As<VIR_BlockingAssignment>(body));
        for (VIR_Statement* statement : StatementsOf(body)) {
            // A control without an assignment directly under it is left out here. In `begin #5; a
            // = 1; #3 b = 2; end` the first control stays unlinked, while both assignments and the
            // `#3` are linked.
            if (Is<VIR_BlockingAssignment>(statement) || TimedAssignment(statement)) LinkStatement(statement);
        }
    }

    void LinkControlledBody(VIR_ProceduralTimingControl& control) const {
        LinkStatement(&control);
        // Catches a second control under the first. In `always @(a) #5 b = a;` the assignment is
        // linked here, but the inner `#5` itself is not.
        Link(TimedAssignment(control.GetSt()));
        for (VIR_Statement* statement : StatementsOf(control.GetSt())) LinkStatement(statement);
    }

private:
    static Each<VIR_Statement> StatementsOf(const VIR* statement) {
        const auto* block = As<VIR_BlockOfStatement>(statement);
        // Each over null yields nothing, so a body that is no block, or a block without
        // statements, needs no test in the callers.
        return Each(block ? block->GetSts() : nullptr);
    }

    void LinkStatement(VIR* statement) const {
        Link(As<VIR_BlockingAssignment>(statement));
        Link(As<VIR_ProceduralTimingControl>(statement));
        // For a timing control both the control and the assignment under it get the link.
        Link(TimedAssignment(statement));
    }

    template <class Statement>
    void Link(Statement* statement) const {
        if (!statement) return;
        statement->alwaysProcess = always;
        statement->initialProcess = initial;
    }

    VIR_Always* always;
    VIR_Initial* initial;
};

}  // namespace

void VIRCodeGen_Statement::Check() {
    CheckFunctionRules();
    VIRCodeGen::Check();
}

void VIRCodeGen_Always::Elaborate() {
    // Linking comes before the base walk, so that the statements know their process by the time
    // their own Elaborate runs.
    const ProcessLinker linker(&Cast<VIR_Always>(*this), nullptr);
    if (auto* control = As<VIR_ProceduralTimingControl>(GetSt())) {
        linker.LinkControlledBody(*control);
    } else {
        linker.LinkBody(GetSt());
    }
    VIRCodeGen_Statement::Elaborate();
}

void VIRCodeGen_Initial::Elaborate() {
    ProcessLinker(nullptr, &Cast<VIR_Initial>(*this)).LinkBody(GetSt());
    VIRCodeGen_Statement::Elaborate();
}

void VIRCodeGen_BlockOfStatement::Elaborate() {
    if (!innerScope.IsOpen()) OpenScope();
    ElaborateIn(innerScope, GetBlockid(), GetDecls(), GetSts());
}

VIRCodeGen_Block& VIRCodeGen_BlockOfStatement::Enter() {
    ElaborateOnDemand(*this);
    // ElaborateOnDemand does nothing when the block is already in progress or the walk is too
    // deep. The scope is opened here in that case, so a dotted name can still be looked up in it,
    // and Elaborate later finds it open and does not declare everything again.
    if (!innerScope.IsOpen()) OpenScope();
    return innerScope;
}

void VIRCodeGen_BlockOfStatement::OpenScope() {
    innerScope.Open(*this);
    innerScope.DeclareBlock(GetBlockid(), *this);
    // Flatten takes the items out of the old list, so the result has to replace it at once. The
    // loop after it relies on the flat list to see single declarations.
    if (GetDecls()) SetDecls(Flatten(GetDecls()));
    for (VIR_Declaration* declaration : Each(GetDecls())) innerScope.Declare(declaration);
}

void VIRCodeGen_BlockOfStatement::Check() {
    for (VIR_Declaration* declaration : Each(GetDecls())) CheckItem(*declaration);
    CheckOnce(GetSts());
}

void VIRCodeGen_CaseStatement::Elaborate() {
    for (VIR_CaseItem* item : Each(GetItems())) item->caseStatement = &Cast<VIR_CaseStatement>(*this);
    VIRCodeGen_Statement::Elaborate();
}

void VIRCodeGen_ForLoopStatement::Elaborate() {
    ElaborateIn(*scope, GetInit(), GetIter());
    VIRCodeGen_LoopStatement::Elaborate();
}

void VIRCodeGen_DisableStatement::Elaborate() {
    // The base walk has to come first, because it resolves the name whose `target` is read next.
    VIRCodeGen_Statement::Elaborate();
    VIR* disabled = GetTaskOrBlock()->target;
    if (IsExactly<VIR_TaskDeclaration>(disabled)) disabledTask = &Cast<VIR_TaskDeclaration>(*disabled);
    disabledBlock = As<VIR_BlockOfStatement>(disabled);
}

void VIRCodeGen_DisableStatement::Check() {
    const auto* reference = As<VIR_IdExpression>(GetTaskOrBlock());
    // A name that was not resolved is passed over. A task draws the message too, because only
    // disabledBlock is consulted.
    if (reference && reference->target && !disabledBlock) {
        Report(message::notABlock, reference->GetLocation(), reference->GetNameText());
    }
}

void VIRCodeGen_DelayControl::Check() {
    // The cast relies on all children of a delay control being expressions. A child of another
    // kind must not be added without changing this walk.
    ForEachChild([](VIR& value) { CheckConstant(&Cast<VIR_Expression>(value)); });
}

void VIRCodeGen_Delay2::Elaborate() {
    ElaborateIn(*scope, GetDelayval2());
    VIRCodeGen_DelayControl::Elaborate();
}

void VIRCodeGen_Delay3::Elaborate() {
    ElaborateIn(*scope, GetDelayval3());
    VIRCodeGen_Delay2::Elaborate();
}

}  // namespace yelt
