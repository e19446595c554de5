// A set of names that remembers their order.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace yelt {

class NameList {
public:
    bool Contains(const std::string& name) const { return index.count(name) != 0; }

    // Whether the name was new.
    bool Add(const std::string& name) {
        if (!index.insert(name).second) return false;
        names.push_back(name);
        return true;
    }

    bool IsEmpty() const { return names.empty(); }
    auto begin() const { return names.begin(); }
    auto end() const { return names.end(); }

private:
    std::vector<std::string> names;
    std::unordered_set<std::string> index;
};

// For the operations that take a list and have no use for one. Nothing adds to it.
inline NameList emptyNameList;

}  // namespace yelt
