/*
 * Prints text on standard output, with a byte outside printable ASCII turned into \x and two hex
 * digits.
 */
#include "parser/characters.h"

#include <iostream>
#include <string>

namespace yelt {

void EchoStray(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string shown;
    for (const char character : text) {
        // A plain char may be negative, which would spoil the comparisons and the table index.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= ' ' && byte <= '~') {
            shown += character;
        } else {
            shown += "\\x";
            shown += hexDigits[byte / 16];
            shown += hexDigits[byte % 16];
        }
    }
    std::cout << shown;
}

}  // namespace yelt
