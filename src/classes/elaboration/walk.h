// The steps that the elaboration and the checks of every kind are made of. Each passes over an absent node.
#pragma once

#include "classes/nodes.h"
#include "support/message_report.h"

namespace yelt {

// Gives the node its scope, and with it its enclosing module.
void Place(VIRCodeGen_Block& scope, VIR* node);

// Places and elaborates the node, unless that was done before: a range, a delay or a replicated element is shared.
void ElaborateIn(VIRCodeGen_Block& scope, VIR* node);

template <class... Nodes>
void ElaborateIn(VIRCodeGen_Block& scope, VIR* first, VIR* second, Nodes*... rest) {
    ElaborateIn(scope, first);
    ElaborateIn(scope, second, rest...);
}

// Elaborates a placed node ahead of its turn, because a dotted name leads into it. Such names can chain through any
// number of modules, so deep down the node is left to its turn.
void ElaborateOnDemand(VIR& node);

// Checks the node, unless that was done before.
void CheckOnce(VIR* node);
void CheckConstant(VIR_Expression* value);
// Checks an item of a scope, and warns of a declaration that nothing refers to.
void CheckItem(VIR& item);

VIR_Declaration* CountLookup(VIR_Declaration* found, const VIR_Identifier& name);

// Visits the expression or, for a concatenation, its elements at every depth. A replicated one is visited once.
void ForEachElement(const VIR_Expression& expression, FunctionRef<void(const VIR_Expression&)> visit);

// The name of a declaration, or the first name in a header port that has none of its own.
const VIR_Identifier* NameOf(const VIR_Declaration& declaration);

// Reports the message with the declaration's name, where that name stands.
void ReportAtName(const Message& message, const VIR_Declaration& declaration);

// The direction of a port, and none for any other node.
inline PortType DirectionOf(const VIR* node) {
    const auto* port = As<VIR_SignalDeclaration>(node);
    return port ? port->GetPortType() : VR_NONE_PORT;
}

// A new node at the place of the one that calls for it.
template <class Node>
Ref<Node> CreateAt(const VIR& cause) {
    Ref<Node> node = Node::Create();
    node->SetSourceLocation(cause.GetLocation());
    return node;
}

// A new list of the items, in which the elements of a nested list take its place, for the holder of the items to put
// in their place at once. A list that nothing else holds gives up its shares, and so does a nested one that only it
// holds: a module has items by the hundred thousand, and a share that is taken, and given back with the old list,
// touches its node twice.
template <class Item>
Ref<VIR_List<Item>> Flatten(VIR_List<Item>* items) {
    // Most items of a block are lists of one declaration each.
    std::size_t count = 0;
    for (const Item* item : Each(items)) count += Is<ListNode>(item) ? Cast<ListNode>(*item).GetSize() : 1;
    auto flat = MakeList<Item>();
    flat->Reserve(count);
    if (!items) return flat;
    // A copied share in a nested list holds it too, so its own shares are copied in turn.
    for (NodeRef& item : items->GiveShares()) {
        if (auto* nested = As<ListNode>(item.get())) {
            for (NodeRef& element : nested->GiveShares()) flat->Add(std::move(element));
        } else {
            flat->Add(std::move(item));
        }
    }
    return flat;
}

// Applies each defparam in the list.
void ApplyDefParams(const VIR* items);

}  // namespace yelt
