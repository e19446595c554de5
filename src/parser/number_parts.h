// The parts of a number literal, and its value where the parser needs one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "classes/enumerations.h"

namespace yelt {

// `size ' base digits` or `digits . decision e expSign exps`. No part holds an underscore, and only the digits of a
// based number a blank: those written after the base letter, which elaboration trims.
struct NumberParts {
    std::optional<std::string> size;
    bool isSigned = false;
    NumberBase base = VR_DECIMAL_BASE;
    std::string digits;
    std::optional<std::string> decision;
    OperatorType expSign = VR_PLUS_UB;
    std::optional<std::string> exps;
};

std::string WithoutSeparators(std::string_view literal);

// Both take a literal that the scanner has matched.
NumberParts SplitBasedNumber(std::string_view literal);
NumberParts SplitRealNumber(std::string_view literal);

// The value of the digits, blanks aside, but no more than `ceiling`. Nothing when one of them is x, z or ?.
std::optional<std::int64_t> ValueOfDigits(std::string_view digits, NumberBase base, std::int64_t ceiling);

}  // namespace yelt
