/*
 * Maps identifiers to plain names and keeps those names distinct through a count of claims on
 * each. Whoever claims a name first gets it without a number, so a text has to be reserved before
 * its escaped names are asked for.
 */
#include "parser/escaped_names.h"

#include <algorithm>

#include "parser/characters.h"
#include "support/output.h"

namespace yelt {
namespace {

std::string PlainSpelling(std::string_view identifier) {
    if (identifier.front() != '\\') return std::string(identifier);
    std::string name = Join(EscapedNames::prefix, identifier.substr(1));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !IsNamePart(c); }, '_');
    return name;
}

}  // namespace

void EscapedNames::ReservePlainNames(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return;
    for (std::size_t start = 0, end = 0; (start = text.find(prefix, end)) != std::string_view::npos;) {
        for (end = start; end < text.size() && IsNamePart(text[end]);) ++end;
        // A prefix inside a longer name, as in my_esc_a, is passed over.
        if (start == 0 || !IsNamePart(text[start - 1])) NameFor(text.substr(start, end - start));
    }
}

const std::string& EscapedNames::NameFor(std::string_view identifier) {
    std::string& name = names[std::string(identifier)];
    if (!name.empty()) return name;
    name = PlainSpelling(identifier);
    // If esc_a_b is claimed already, its count becomes 2 and the name esc_a_b_2, which is then
    // claimed in its turn.
    for (int claim; (claim = ++claims[name]) > 1;) Append(name, '_', claim);
    return name;
}

}  // namespace yelt
