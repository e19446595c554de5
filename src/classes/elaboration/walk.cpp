// The walks of elaboration and of the checks.
#include "classes/elaboration/walk.h"

#include <unordered_set>

namespace yelt {
namespace {

// The stack has room for this many levels on top of the deepest tree that the parser accepts.
constexpr int deepestDemand = 1000;

// Counts the elaborations that are nested at this moment, whether they run in turn or on demand.
// It is shared without a lock, so elaboration belongs on one thread.
int depth = 0;

void Run(VIR& node) {
    // Marked before the call, so that a node that is reached again through its own descendants is
    // passed over instead of recursing forever.
    node.elaborationState = ElaborationState::InProgress;
    ++depth;
    node.Elaborate();
    --depth;
    node.elaborationState = ElaborationState::Done;
}

void VisitElements(const VIR_Expression& expression, FunctionRef<void(const VIR_Expression&)> visit,
                   std::unordered_set<const VIR*>& seen) {
    const auto* concatenation = As<VIR_Concatenation>(&expression);
    if (!concatenation) return visit(expression);
    for (const VIR_Expression* element : Each(concatenation->GetExps())) {
        // An element with a single holder cannot turn up twice, so it skips the set. In an
        // expanded `{4{a}}` the node of `a` has several holders, and only its first insertion
        // leads to a visit.
        if (element->GetRefCount() == 1 || seen.insert(element).second) VisitElements(*element, visit, seen);
    }
}

}  // namespace

void VIRCodeGen::Elaborate() {
    ForEachChild([&](VIR& child) { ElaborateIn(*scope, &child); });
}

void VIRCodeGen::Check() {
    ForEachChild([](VIR& child) { CheckOnce(&child); });
}

VIR_ModuleDeclaration* VIRCodeGen::GetEnclosingModule() const { return scope ? scope->GetEnclosingModule() : nullptr; }

void Place(VIRCodeGen_Block& scope, VIR* node) {
    if (!node) return;
    node->scope = &scope;
}

void ElaborateIn(VIRCodeGen_Block& scope, VIR* node) {
    // The state is tested before the node is placed, so a shared node keeps the scope of the
    // holder that came first.
    if (!node || node->elaborationState != ElaborationState::NotElaborated) return;
    Place(scope, node);
    Run(*node);
}

void ElaborateOnDemand(VIR& node) {
    // A node that is refused here stays NotElaborated, so its ordinary turn still runs it.
    if (node.elaborationState == ElaborationState::NotElaborated && depth < deepestDemand) Run(node);
}

void CheckOnce(VIR* node) {
    if (!node || node->checked) return;
    // Set before the call, so a cycle of nodes ends here.
    node->checked = true;
    node->Check();
}

void CheckConstant(VIR_Expression* value) {
    // Has to precede CheckOnce, which marks the value as checked and would silence the report.
    if (value && !value->checked && !value->GetIsConst()) Report(message::constantRequired, value->GetLocation());
    CheckOnce(value);
}

void CheckItem(VIR& item) {
    CheckOnce(&item);
    const auto* declaration = As<VIR_Declaration>(&item);
    if (declaration && declaration->lookupCount == 0) ReportAtName(message::unreferenced, *declaration);
}

VIR_Declaration* CountLookup(VIR_Declaration* found, const VIR_Identifier& name) {
    // A lookup that starts from the declaration's own name node is not a use. Addresses are
    // compared, not texts.
    if (found && found->GetNameNode() != &name) ++found->lookupCount;
    return found;
}

void ForEachElement(const VIR_Expression& expression, FunctionRef<void(const VIR_Expression&)> visit) {
    std::unordered_set<const VIR*> seen;
    VisitElements(expression, visit, seen);
}

const VIR_Identifier* NameOf(const VIR_Declaration& declaration) {
    const VIR_Identifier* name = declaration.GetNameNode();
    const auto* port = As<VIR_PortDeclaration>(&declaration);
    if (name || !port || !port->GetPortExp()) return name;
    ForEachElement(*port->GetPortExp(), [&](const VIR_Expression& element) {
        // The visit cannot be stopped early, so the test keeps the first name: `{a, b}` gives `a`.
        if (!name && Is<VIR_IdExpression>(&element)) name = Cast<VIR_IdExpression>(element).GetIdNode();
    });
    return name;
}

void ReportAtName(const Message& message, const VIR_Declaration& declaration) {
    if (const VIR_Identifier* name = NameOf(declaration)) {
        Report(message, name->GetLocation(), name->GetNameText());
    } else {
        Report(message, declaration.GetLocation());
    }
}

}  // namespace yelt
