// A place in the Verilog source.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace yelt {

struct SourceLocation {
    const std::string* fileName = nullptr;  // from ShareFileName
    int line = 0;
};

// The one copy of this file name, which lives as long as the program.
inline const std::string* ShareFileName(std::string_view name) {
    static std::set<std::string, std::less<>> names;
    const auto known = names.find(name);
    return known != names.end() ? &*known : &*names.emplace(name).first;
}

}  // namespace yelt
