// The classes of characters in Verilog text, whatever the locale.
#pragma once

#include <string_view>

namespace yelt {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c); }
constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Shows characters that start no token on the console. Those that a terminal would obey are written as escapes
// ("\x1b"), so that a file can send it no command.
void EchoStray(std::string_view text);

}  // namespace yelt
