// A set of names that remembers their order.
#pragma once

#include <string>
#include <vector>

#include "support/hash_index.h"

namespace yelt {

class NameList {
public:
    void Reserve(std::size_t count) { names.reserve(count); }
    bool Contains(std::string_view name) const;
    // Whether the name was new.
    bool Add(std::string_view name);

    bool IsEmpty() const { return names.empty(); }
    auto begin() const { return names.begin(); }
    auto end() const { return names.end(); }

private:
    std::vector<std::string> names;
    HashIndex index;
};

// For the operations that take a list and have no use for one. Nothing adds to it.
inline NameList emptyNameList;

}  // namespace yelt
