// A place in the Verilog source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yelt {

struct SourceLocation {
    const std::string* fileName = nullptr;  // from ShareFileName
    int line = 0;
};

// The one copy of this file name, which lives as long as the program.
const std::string* ShareFileName(std::string_view name);
// Whether the name is shared already, or another one can be and still get a number of its own.
bool CanShareFileName(std::string_view name);

// A node keeps the number of its file name, which is smaller than a pointer. Zero stands for none.
std::uint16_t FileNameNumber(const std::string* shared);
const std::string* SharedFileName(std::uint16_t number);

}  // namespace yelt
