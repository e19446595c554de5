// The plain names that stand for escaped identifiers.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace yelt {

// `\a+b` becomes esc_a_b. When another identifier has that name already, a number is added: esc_a_b_2.
class EscapedNames {
public:
    static constexpr std::string_view prefix = "esc_";

    // Lets the plain identifiers of this text that begin with the prefix keep their names.
    void ReservePlainNames(std::string_view text);

    // The name for an escaped identifier, backslash included, or for a plain one that begins with the prefix.
    const std::string& NameFor(std::string_view identifier);

private:
    std::unordered_map<std::string, std::string> names;
    std::unordered_map<std::string, int> claims;  // how often each name was asked for
};

// One table serves all inputs of a run, because a module and its ports are named from other files too.
inline EscapedNames escapedNames;

}  // namespace yelt
