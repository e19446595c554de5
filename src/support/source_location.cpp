#include "support/source_location.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <vector>

namespace yelt {
namespace {

// The shared file names in the order in which nodes first name them, after none.
std::vector<const std::string*>& Numbered() {
    static std::vector<const std::string*> numbered{nullptr};
    return numbered;
}

std::set<std::string, std::less<>>& SharedNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

const std::string* ShareFileName(std::string_view name) {
    std::set<std::string, std::less<>>& names = SharedNames();
    const auto known = names.find(name);
    return known != names.end() ? &*known : &*names.emplace(name).first;
}

bool CanShareFileName(std::string_view name) {
    const std::set<std::string, std::less<>>& names = SharedNames();
    return names.size() < UINT16_MAX || names.count(name) != 0;
}

// A source has few files, and its nodes come in runs from one file.
std::uint16_t FileNameNumber(const std::string* shared) {
    static const std::string* lastShared = nullptr;
    static std::size_t last = 0;
    if (shared == lastShared) return static_cast<std::uint16_t>(last);
    lastShared = shared;
    std::vector<const std::string*>& numbered = Numbered();
    if (numbered[last] != shared) {
        last = static_cast<std::size_t>(std::find(numbered.begin(), numbered.end(), shared) - numbered.begin());
        if (last == numbered.size()) numbered.push_back(shared);
    }
    assert(last <= UINT16_MAX);
    return static_cast<std::uint16_t>(last);
}

const std::string* SharedFileName(std::uint16_t number) { return Numbered()[number]; }

}  // namespace yelt
