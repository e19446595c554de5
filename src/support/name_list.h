// A set of names that remembers their order.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/hash_index.h"

namespace yelt {

class NameList {
public:
    // Walks the names in the order in which they were added.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator(const NameList& list, std::size_t position) : list(&list), position(position) {}
        std::string_view operator*() const { return list->At(position); }
        Iterator& operator++() {
            ++position;
            return *this;
        }
        bool operator==(const Iterator& other) const { return position == other.position; }
        bool operator!=(const Iterator& other) const { return position != other.position; }

    private:
        const NameList* list;
        std::size_t position;
    };

    void Reserve(std::size_t count) {
        ends.reserve(count);
        index.Reserve(count);
    }
    bool Contains(std::string_view name) const;
    // Whether the name was new.
    bool Add(std::string_view name) {
        const std::size_t count = ends.size();
        return Insert(name) == count;
    }
    // The place of the name in the order, which is the end if it was new.
    std::size_t Insert(std::string_view name);
    std::size_t Size() const { return ends.size(); }

    bool IsEmpty() const { return ends.empty(); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, ends.size()}; }

private:
    std::string_view At(std::size_t position) const {
        const std::size_t start = position == 0 ? 0 : ends[position - 1];
        return std::string_view(characters).substr(start, ends[position] - start);
    }

    // A netlist has names by the hundred thousand, so they lie one after the other in one text.
    std::string characters;
    std::vector<std::uint32_t> ends;
    HashIndex index;
};

// For the operations that take a list and have no use for one. Nothing adds to it.
inline NameList emptyNameList;

}  // namespace yelt
