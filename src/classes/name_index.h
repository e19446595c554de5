// A hash table from Verilog names to nodes, kept compact: a netlist has names by the hundred thousand.
#pragma once

#include <cstdint>
#include <vector>

#include "classes/expressions.h"

namespace yelt {

// A name with its hash, which is worked out once for all the tables that a lookup passes.
struct HashedName {
    explicit HashedName(const VIR_Identifier& name) : text(name.GetNameText()), hash(Hash(text)) {}

    // Tools number their names and use them nearly in order. Those that differ only at the end get slots close by.
    static std::uint32_t Hash(std::string_view text) {
        if (text.empty()) return 0;
        const std::size_t stem = std::hash<std::string_view>()(text.substr(0, text.size() - 1));
        return static_cast<std::uint32_t>(stem) + 4U * static_cast<unsigned char>(text.back());
    }

    std::string_view text;
    std::uint32_t hash;
};

template <class Node>
class NameIndex {
public:
    bool IsEmpty() const { return entries.empty(); }

    Node* Find(const HashedName& name) const {
        const std::uint32_t number = IsEmpty() ? 0 : slots[SlotOf(name)].number;
        return number != 0 ? entries[number - 1].node : nullptr;
    }

    // The first node of a name keeps it, and is the result. The name node must live as long as the index is used.
    Node* Add(const VIR_Identifier& name, Node& node) {
        if (2 * entries.size() >= slots.size()) Grow();
        const HashedName key(name);
        Slot& slot = slots[SlotOf(key)];
        if (slot.number == 0) {
            entries.push_back({&name, &node});
            slot = {key.hash, static_cast<std::uint32_t>(entries.size())};
        }
        return entries[slot.number - 1].node;
    }

private:
    struct Entry {
        const VIR_Identifier* name;
        Node* node;
    };

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0;  // of the entry, counted from 1, and 0 in a free slot
    };

    // The slot that holds the name, or else the free one where it belongs.
    std::size_t SlotOf(const HashedName& name) const {
        return Probe(name.hash, [&](Slot slot) {
            return slot.hash == name.hash && entries[slot.number - 1].name->GetNameText() == name.text;
        });
    }

    template <class Predicate>
    std::size_t Probe(std::uint32_t hash, Predicate matches) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t index = hash & mask;
        while (slots[index].number != 0 && !matches(slots[index])) index = (index + 1) & mask;
        return index;
    }

    void Grow() {
        const std::size_t size = slots.empty() ? 4 : 4 * slots.size();
        entries.reserve(size / 2);
        for (const Slot slot : std::exchange(slots, std::vector<Slot>(size))) {
            if (slot.number != 0) slots[Probe(slot.hash, [](Slot) { return false; })] = slot;
        }
    }

    std::vector<Entry> entries;
    std::vector<Slot> slots;  // a power of two of them, and at most half taken
};

}  // namespace yelt
