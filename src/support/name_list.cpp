#include "support/name_list.h"

namespace yelt {

bool NameList::Contains(std::string_view name) const {
    const auto matches = [&](std::uint32_t position) { return At(position) == name; };
    return index.Find(HashOfName(name), matches) != HashIndex::none;
}

bool NameList::Add(std::string_view name) {
    const auto matches = [&](std::uint32_t position) { return At(position) == name; };
    if (index.Add(HashOfName(name), ends.size(), matches) != ends.size()) return false;
    characters += name;
    ends.push_back(static_cast<std::uint32_t>(characters.size()));
    return true;
}

}  // namespace yelt
