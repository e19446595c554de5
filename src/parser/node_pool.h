// The owner of nodes while they are being put together, and the measure of what they add up to.
#pragma once

#include <cstdint>
#include <vector>

#include "classes/list.h"

namespace yelt {

// The size of a subtree, with a shared node counted once for each place that it stands in.
struct Extent {
    int depth = 0;  // a list is no level
    std::int64_t nodes = 0;
    std::int64_t leaves = 0;
};

// The parser's stack holds raw pointers to the nodes kept here, so that error recovery may drop any of them.
class NodePool {
public:
    template <class Node>
    Node* Keep(Ref<Node> node) {
        Node* kept = node.get();
        nodes.push_back(std::move(node));
        return kept;
    }

    // Gives up the pool's share in every node that came after this one.
    void ReleaseAfter(const VIR& node);

    std::size_t GetRecentCount() const { return static_cast<std::size_t>(VIRBase::nextId - firstRecentId); }

    // Remembers what it finds, so a node must be complete before its parent is measured.
    Extent Measure(const VIR& node);

private:
    Extent ExtentOf(const VIR& node);

    std::vector<NodeRef> nodes;
    std::vector<Extent> extents;  // by id, of the nodes created since the last release
    int firstRecentId = VIRBase::nextId;
};

}  // namespace yelt
