/*
 * Cuts number literals into parts by taking pieces off the front of a view, and works out a capped
 * value from digits. The takers shorten the view they are given, so the order of the calls must
 * follow the order of the parts in the literal. The results own copies, because the view may point
 * into a local string.
 */
#include "parser/number_parts.h"

#include <algorithm>

#include "parser/characters.h"

namespace yelt {
namespace {

// In the order of NumberBase.
constexpr std::string_view baseLetters = "dboh";
constexpr int radixes[] = {10, 2, 8, 16};

std::string TakeDigits(std::string_view& text) {
    std::string digits(text.begin(), std::find_if_not(text.begin(), text.end(), IsDigit));
    text.remove_prefix(digits.size());
    return digits;
}

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool Take(std::string_view& text, char wanted) {
    const bool found = !text.empty() && LowerCase(text.front()) == wanted;
    if (found) text.remove_prefix(1);
    return found;
}

}  // namespace

std::string WithoutSeparators(std::string_view literal) {
    std::string text;
    for (const char c : literal) {
        if (c != '_' && !IsBlank(c)) text += c;
    }
    return text;
}

NumberParts SplitBasedNumber(std::string_view literal) {
    std::string separated;  // the literal without underscores, where it has any
    std::string_view rest = literal;
    if (literal.find('_') != std::string_view::npos) {
        separated.assign(literal);
        separated.erase(std::remove(separated.begin(), separated.end(), '_'), separated.end());
        rest = separated;
    }
    NumberParts parts;
    if (rest.front() != '\'') parts.size = TakeDigits(rest);
    // Blanks between the size and the quote are dropped here.
    rest.remove_prefix(std::min(rest.find('\''), rest.size()));
    Take(rest, '\'');
    parts.isSigned = Take(rest, 's');
    // The letter's position is the enumerator's value. 8'shFF gives size 8, signed, position 3 for
    // h, and the digits FF.
    parts.base = static_cast<NumberBase>(baseLetters.find(LowerCase(rest.front())));
    parts.digits = rest.substr(1);
    return parts;
}

NumberParts SplitRealNumber(std::string_view literal) {
    const std::string text = WithoutSeparators(literal);
    std::string_view rest = text;
    NumberParts parts;
    parts.digits = TakeDigits(rest);
    if (Take(rest, '.')) parts.decision = TakeDigits(rest);
    if (Take(rest, 'e')) {
        // A plus is taken off and leaves the default sign in place.
        if (!Take(rest, '+') && Take(rest, '-')) parts.expSign = VR_MINUS_UB;
        parts.exps = TakeDigits(rest);
    }
    return parts;
}

std::optional<std::int64_t> ValueOfDigits(std::string_view digits, NumberBase base, std::int64_t ceiling) {
    std::int64_t value = 0;
    for (const char digit : digits) {
        if (IsBlank(digit)) continue;
        const std::size_t weight = std::string_view("0123456789abcdef").find(LowerCase(digit));
        if (weight == std::string_view::npos) return std::nullopt;
        // Capping after each digit keeps the product from growing with the length of the literal.
        // With a ceiling of 100, hexadecimal fff runs through 15, 100 and 100.
        value = std::min(ceiling, value * radixes[base] + static_cast<std::int64_t>(weight));
    }
    return value;
}

}  // namespace yelt
