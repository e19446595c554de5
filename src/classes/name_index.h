// A hash table from Verilog names to nodes, in one piece of memory: a netlist has names by the hundred thousand.
#pragma once

#include <vector>

#include "classes/expressions.h"

namespace yelt {

// A name with its hash, which is worked out once for all the tables that a lookup passes.
struct HashedName {
    explicit HashedName(const VIR_Identifier& name)
        : text(name.GetNameText()), hash(std::hash<std::string_view>()(text)) {}

    std::string_view text;
    std::size_t hash;
};

template <class Node>
class NameIndex {
public:
    bool IsEmpty() const { return count == 0; }

    Node* Find(const HashedName& name) const { return IsEmpty() ? nullptr : slots[SlotOf(name)].node; }

    // The first node of a name keeps it, and is the result. The name node must live as long as the index is used.
    Node* Add(const VIR_Identifier& name, Node& node) {
        if (4 * count >= 3 * slots.size()) Grow();
        const HashedName key(name);
        Slot& slot = slots[SlotOf(key)];
        if (!slot.node) {
            slot = {key.hash, &name, &node};
            ++count;
        }
        return slot.node;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        const VIR_Identifier* name = nullptr;
        Node* node = nullptr;
    };

    // The slot that holds the name, or else the free one where it belongs.
    std::size_t SlotOf(const HashedName& name) const {
        return Probe(name.hash,
                     [&](const Slot& slot) { return slot.hash == name.hash && slot.name->GetNameText() == name.text; });
    }

    template <class Predicate>
    std::size_t Probe(std::size_t hash, Predicate matches) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t index = hash & mask;
        while (slots[index].node && !matches(slots[index])) index = (index + 1) & mask;
        return index;
    }

    void Grow() {
        const std::size_t size = slots.empty() ? 4 : 2 * slots.size();
        for (const Slot& slot : std::exchange(slots, std::vector<Slot>(size))) {
            if (slot.node) slots[Probe(slot.hash, [](const Slot&) { return false; })] = slot;
        }
    }

    std::vector<Slot> slots;  // a power of two of them, and never all taken
    std::size_t count = 0;
};

}  // namespace yelt
