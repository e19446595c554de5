#include "support/name_list.h"

namespace yelt {

bool NameList::Contains(std::string_view name) const {
    const auto matches = [&](std::uint32_t position) { return names[position] == name; };
    return index.Find(HashOfName(name), matches) != HashIndex::none;
}

bool NameList::Add(std::string_view name) {
    const auto matches = [&](std::uint32_t position) { return names[position] == name; };
    if (index.Add(HashOfName(name), names.size(), matches) != names.size()) return false;
    names.emplace_back(name);
    return true;
}

}  // namespace yelt
