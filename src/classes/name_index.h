// A hash table from Verilog names to nodes.
#pragma once

#include <vector>

#include "classes/expressions.h"
#include "support/hash_index.h"

namespace yelt {

// A name with its hash, which is worked out once for all the tables that a lookup passes.
struct HashedName {
    explicit HashedName(const VIR_Identifier& name) : text(name.GetNameText()), hash(HashOfName(text)) {}

    std::string_view text;
    std::uint32_t hash;
};

template <class Node>
class NameIndex {
public:
    bool IsEmpty() const { return entries.empty(); }

    void Reserve(std::size_t count) {
        entries.reserve(count);
        index.Reserve(count);
    }

    Node* Find(const HashedName& name) const {
        const std::uint32_t position = index.Find(name.hash, Matcher(name.text));
        return position != HashIndex::none ? entries[position].node : nullptr;
    }

    // The first node of a name keeps it, and is the result. The name node must live as long as the index is used.
    Node* Add(const VIR_Identifier& name, Node& node) {
        const HashedName key(name);
        const std::uint32_t position = index.Add(key.hash, entries.size(), Matcher(key.text));
        if (position == entries.size()) entries.push_back({&name, &node});
        return entries[position].node;
    }

private:
    struct Entry {
        const VIR_Identifier* name;
        Node* node;
    };

    auto Matcher(std::string_view text) const {
        return [this, text](std::uint32_t position) { return entries[position].name->GetNameText() == text; };
    }

    std::vector<Entry> entries;
    HashIndex index;
};

}  // namespace yelt
