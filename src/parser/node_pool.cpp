/*
 * Holds nodes under construction and adds up the depth, nodes and leaves of subtrees. Results are
 * remembered by id, counted from the last release, so a release must both empty them and move that
 * base.
 */
#include "parser/node_pool.h"

#include "classes/expressions.h"

namespace yelt {

// The node must be in the pool, for nothing else stops the loop.
void NodePool::ReleaseAfter(const VIR& node) {
    while (nodes.back().get() != &node) nodes.pop_back();
    extents.clear();
    firstRecentId = VIRBase::nextId;
}

Extent NodePool::Measure(const VIR& node) {
    const auto* indexed = As<VIR_IdIndexed>(&node);
    Extent extent;
    node.ForEachChild([&](const VIR& child) {
        if (indexed && &child == indexed->GetIndx()) return;  // it is among the indexes too
        const Extent part = ExtentOf(child);
        extent.depth = std::max(extent.depth, part.depth);
        extent.nodes += part.nodes;
        extent.leaves += part.leaves;
    });
    if (Is<ListNode>(&node)) return extent;

    ++extent.depth;
    ++extent.nodes;
    // An expression with no leaf below it is a leaf itself.
    if (extent.leaves == 0 && Is<VIR_Expression>(&node)) extent.leaves = 1;
    extents.resize(GetRecentCount());
    return extents[node.GetId() - firstRecentId] = extent;
}

Extent NodePool::ExtentOf(const VIR& node) {
    const auto index = static_cast<std::size_t>(node.GetId() - firstRecentId);
    // A depth of 0 marks an entry not yet filled, since a measured node has at least 1.
    return index < extents.size() && extents[index].depth != 0 ? extents[index] : Measure(node);
}

}  // namespace yelt
