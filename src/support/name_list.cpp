/*
 * Finds and adds names through a hash index of positions, which At turns back into characters to
 * settle equal hashes.
 */
#include "support/name_list.h"

namespace yelt {

bool NameList::Contains(std::string_view name) const {
    const auto matches = [&](std::uint32_t position) { return At(position) == name; };
    return index.Find(HashOfName(name), matches) != HashIndex::none;
}

std::size_t NameList::Insert(std::string_view name) {
    const auto matches = [&](std::uint32_t position) { return At(position) == name; };
    const std::uint32_t position = index.Add(HashOfName(name), ends.size(), matches);
    if (position != ends.size()) return position;
    characters += name;
    // The end is taken after the append: 'ab' and then 'c' give the ends 2 and 3.
    ends.push_back(static_cast<std::uint32_t>(characters.size()));
    return position;
}

}  // namespace yelt
