// Finds names in a vector that another class holds. It is compact: a netlist has names by the hundred thousand.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace yelt {

// Tools number their names and use them nearly in order. Those that differ only at the end get slots close by.
inline std::uint32_t HashOfName(std::string_view text) {
    if (text.empty()) return 0;
    const std::size_t stem = std::hash<std::string_view>()(text.substr(0, text.size() - 1));
    return static_cast<std::uint32_t>(stem) + 4U * static_cast<unsigned char>(text.back());
}

// `matches` tells whether the entry at a position has the name that is sought.
class HashIndex {
public:
    static constexpr std::uint32_t none = ~0U;

    template <class Predicate>
    std::uint32_t Find(std::uint32_t hash, Predicate matches) const {
        return slots.empty() ? none : slots[SlotOf(hash, matches)].position;
    }

    // Room for so many entries without growing.
    void Reserve(std::size_t count) {
        std::size_t size = slots.empty() ? 8 : slots.size();
        while (2 * count >= size) size *= 2;
        if (size > slots.size()) Rehash(size);
    }

    // The position of the name. If it is new, that is `count`, the number of entries so far.
    template <class Predicate>
    std::uint32_t Add(std::uint32_t hash, std::size_t count, Predicate matches) {
        if (2 * count >= slots.size()) Rehash(slots.empty() ? 8 : 2 * slots.size());
        Slot& slot = slots[SlotOf(hash, matches)];
        if (slot.position == none) slot = {hash, static_cast<std::uint32_t>(count)};
        return slot.position;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = none;
    };

    // The slot that holds the name, or else the free one where it belongs.
    template <class Predicate>
    std::size_t SlotOf(std::uint32_t hash, Predicate matches) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t index = hash & mask;
        while (slots[index].position != none && !(slots[index].hash == hash && matches(slots[index].position)))
            index = (index + 1) & mask;
        return index;
    }

    void Rehash(std::size_t size) {
        for (const Slot slot : std::exchange(slots, std::vector<Slot>(size))) {
            if (slot.position != none) slots[SlotOf(slot.hash, [](std::uint32_t) { return false; })] = slot;
        }
    }

    std::vector<Slot> slots;  // a power of two of them, and at most half taken
};

}  // namespace yelt
