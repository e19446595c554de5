// Integer, real and string literals.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "classes/systemc/arithmetic.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"

namespace yelt {
namespace {

// A number without a size has at least this many bits.
constexpr int unsizedWidth = 32;
// Their conversion takes quadratic time.
constexpr std::size_t mostDecimalDigits = 100'000;

// The declared size, 0 for none. One beyond the widest vector stays beyond it.
int SizeOf(const VIRBase_Number& number) {
    int size = 0;
    if (!number.GetSize()) return size;
    for (const char digit : *number.GetSize()) {
        // Characters other than digits, such as underscores, are skipped. Capping at each step
        // keeps a long size from overflowing the int, and the cap of one above the widest vector
        // lets callers still see that the size is too large.
        if (digit >= '0' && digit <= '9') size = std::min(size * 10 + (digit - '0'), widestVector + 1);
    }
    return size;
}

// Returns '\0' for an ordinary digit, so that the result doubles as the test. A question mark is
// another way to write z.
char UnknownDigit(char digit) {
    if (digit == 'x' || digit == 'X') return 'x';
    return digit == 'z' || digit == 'Z' || digit == '?' ? 'z' : '\0';
}

std::string DecimalToBits(const std::string& digits) {
    // The number is kept in words of 32 bits, lowest first.
    std::vector<std::uint32_t> words{0};
    for (auto digit = digits.begin(); digit != digits.end();) {
        // As many digits at a time as a word holds.
        std::uint64_t carry = 0;
        std::uint64_t scale = 1;
        // Nine digits are taken at most, as the scale then reaches 10^9. That still fits a word,
        // so word * scale + carry below can not overflow 64 bits.
        for (; digit != digits.end() && scale < 1'000'000'000; ++digit) {
            // One unknown digit decides the whole decimal number. The single character returned is
            // spread over the full width by FitToWidth.
            if (UnknownDigit(*digit)) return {UnknownDigit(*digit)};
            if (*digit < '0' || *digit > '9') continue;
            carry = 10 * carry + static_cast<std::uint64_t>(*digit - '0');
            scale *= 10;
        }
        // Multiplies the number by the scale and adds the new digits. For 4294967296 the first
        // nine digits leave 429496729; the last makes 429496729 * 10 + 6, which is 2^32, so the
        // word becomes 0 and the carry 1 is a new word.
        for (std::uint32_t& word : words) {
            carry += word * scale;
            word = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) words.push_back(static_cast<std::uint32_t>(carry));
    }
    std::string bits;
    for (std::size_t position = 32 * words.size(); position-- > 0;) {
        const bool isSet = (words[position / 32] >> position % 32 & 1) != 0;
        // Leading zeros are left out, but the last position is always written, so zero gives "0"
        // and not an empty text.
        if (isSet || !bits.empty() || position == 0) bits += isSet ? '1' : '0';
    }
    return bits;
}

// The bits that the digits spell, before they are fitted to a size.
std::string WrittenBits(const VIRBase_Number& number) {
    if (number.GetBase() == VR_DECIMAL_BASE && number.GetDigits().size() > mostDecimalDigits) {
        // The text returned after giving up must still hold a bit, because callers read its first
        // character.
        GiveUp(Cast<VIR_Number>(number));
        return "0";
    }
    if (number.GetBase() == VR_DECIMAL_BASE) return DecimalToBits(number.GetDigits());
    const int bitsPerDigit = number.GetBase() == VR_BINARY_BASE ? 1 : number.GetBase() == VR_OCTAL_BASE ? 3 : 4;
    std::string bits;
    for (const char digit : number.GetDigits()) {
        const char unknown = UnknownDigit(digit);
        if (!unknown && !std::isxdigit(static_cast<unsigned char>(digit))) continue;
        // Setting bit 0x20 turns upper case into lower, so F and f both give 15. For an unknown
        // digit the value is not used.
        const int value = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
        // An unknown digit stands for all its bits: x is xxxx in hex and xxx in octal, where 5
        // gives 101.
        for (int bit = bitsPerDigit; bit-- > 0;)
            bits += unknown ? unknown : static_cast<char>('0' + (value >> bit & 1));
    }
    return bits.empty() ? "0" : bits;
}

std::string FitToWidth(std::string bits, std::size_t width) {
    // Too many bits lose the highest ones. Too few are padded with 0, or with the first bit if
    // that is x or z: for width 5, 101 becomes 00101 and x01 becomes xxx01. The bits must not be
    // empty when padding is needed.
    if (bits.size() >= width) return bits.substr(bits.size() - width);
    return bits.insert(0, width - bits.size(), bits[0] == '1' ? '0' : bits[0]);
}

// The bits as digits of `bitsPerDigit` bits each, grouped from the right.
std::string Grouped(const std::string& bits, std::size_t bitsPerDigit) {
    std::string digits;
    int value = 0;
    for (std::size_t index = 0; index < bits.size(); ++index) {
        value = 2 * value + (bits[index] == '1');
        // A digit ends where the number of bits still to come is a multiple of the group. In
        // fours, 10110 gives 1 and then 0110, hence 16. Bits that are x or z count as 0.
        if ((bits.size() - 1 - index) % bitsPerDigit == 0) digits += "0123456789abcdef"[std::exchange(value, 0)];
    }
    return digits;
}

std::string BinToHex(const std::string& bits) { return "0x" + Grouped(bits, 4); }

std::string BinToOctal(const std::string& bits) { return "0" + Grouped(bits, 3); }

std::uint64_t BinToUnsigned(const std::string& bits) {
    std::uint64_t value = 0;
    for (const char bit : bits) value = 2 * value + (bit == '1');
    return value;
}

std::string TwosComplement(std::string bits) {
    // Everything left of the lowest 1 is inverted and the rest kept, which equals inverting all
    // and adding one: 0110 becomes 1010. Zero has no 1 and stays as it is.
    const std::size_t lowestOne = bits.rfind('1');
    for (std::size_t index = 0; lowestOne != std::string::npos && index < lowestOne; ++index)
        bits[index] = bits[index] == '1' ? '0' : '1';
    return bits;
}

// A number needs no parentheses after its minus.
Value Negated(const Value& magnitude, const DataType& context) {
    Value negated = Negate(VR_MINUS_UB, magnitude, context);
    if (negated.code == Code::Prefix("-", magnitude.code)) negated.code = Code::PlainPrefix("-", magnitude.code);
    return negated;
}

Value ValueOfBits(const std::string& bits, NumberBase base, const DataType& context, bool isSigned) {
    // The top bit is a sign only if both the literal and its context are signed. The bits 1111
    // then become a minus before the magnitude 0001, and otherwise 15.
    if (!isSigned || !context.isSigned || bits[0] != '1') return Magnitude(bits, base);
    Value value = Negated(Magnitude(TwosComplement(bits), base), context);
    return Exact(std::move(value), context);
}

}  // namespace

// Such literals need no work on bits.
std::optional<std::uint32_t> VIR2SystemC_Number::FindPlainValue() const {
    if (GetBase() != VR_DECIMAL_BASE || GetSign() == VR_MINUS_UB) return std::nullopt;
    const std::string& digits = GetDigits();
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    // Parsing stops at an underscore or an unknown digit, and the test for the end then sends the
    // number the long way through its bits.
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    const int size = SizeOf(*this);
    const int width = size == 0 ? unsizedWidth : std::min(size, unsizedWidth);
    // The top bit must be clear, so that no sign comes into play: 4'd7 passes, but 4'd8 shifted
    // right by 3 leaves 1 and does not. Without a size the value must be below 2^31.
    if (size > widestVector || stop != end || error != std::errc() || value >> (width - 1) != 0) return std::nullopt;
    return value;
}

Value Magnitude(const std::string& bits, NumberBase base) {
    // Counts from the highest 1 down. Without any 1 the minimum turns the failed search into a
    // count of zero.
    const std::size_t significant = bits.size() - std::min(bits.find('1'), bits.size());
    if (significant > 64) {
        // Without a leading zero SystemC would read the highest bit as a sign.
        const Value digits{Join("\"0x0", Grouped(bits, 4), '"')};
        return AsObject(digits, Unsigned(static_cast<int>(bits.size())));
    }
    Value value = Literal(BinToUnsigned(bits));
    if (base == VR_HEX_BASE || base == VR_OCTAL_BASE) {
        constexpr std::size_t longestPadding = 256;
        // At most 64 bits are significant here, so a very long run of leading zeros can be cut to
        // the last 64 bits without changing the value.
        const std::string shown = bits.size() > longestPadding ? bits.substr(bits.size() - 64) : bits;
        value.code = Code::Literal(base == VR_HEX_BASE ? BinToHex(shown) : BinToOctal(shown), *value.known);
        // In C++ a hex or octal literal that needs all 32 bits, such as 0x80000000, is an unsigned
        // int.
        if (significant == 32) value.form = Form::Unsigned;
    }
    return value;
}

DataType VIR2SystemC_Number::GetType() const {
    const bool isSigned = GetIsSigned() || !GetIsBased();
    if (const int size = SizeOf(*this); size != 0) return {Width::Of(std::min(size, widestVector)), isSigned};
    constexpr std::size_t digitsThatAlwaysFit = 8;
    // Eight digits are at most 32 bits even in hex, so the width is known without converting them.
    if (GetDigits().size() <= digitsThatAlwaysFit) return {Width::Of(unsizedWidth), isSigned};
    const std::string bits = WrittenBits(*this);
    const auto needed = static_cast<int>(
        std::min<std::size_t>(bits.size() - std::min(bits.find_first_not_of('0'), bits.size()), widestVector));
    // Beyond 32 bits a signed number gets one more for its sign: 4294967296 needs 33 and is 34
    // wide.
    return {Width::Of(needed <= unsizedWidth ? unsizedWidth : needed + isSigned), isSigned};
}

std::string VIR2SystemC_Number::GetBits() const {
    return FitToWidth(WrittenBits(*this), static_cast<std::size_t>(GetType().width.most));
}

bool VIR2SystemC_Number::HasX() const { return GetDigits().find_first_of("xX") != std::string::npos; }

bool VIR2SystemC_Number::HasZ() const { return GetDigits().find_first_of("zZ?") != std::string::npos; }

Value VIR2SystemC_Number::GetValue(const DataType& context) const {
    if (SizeOf(*this) > widestVector) return Refusal("Number is too wide!");
    if (const auto plain = GetPlainValue()) return Literal(*plain);
    Value value = ValueOfBits(GetBits(), GetBase(), context, GetType().isSigned);
    if (GetSign() != VR_MINUS_UB) return value;
    // A value that already has a minus came from a set sign bit, and a second minus must undo it.
    // For -4'sd9 the bits 1001 are -7, and their complement 0111 gives 7.
    if (!value.IsPrefixed()) return Negated(value, context);
    // The minus of a negative number cancels.
    Value magnitude = Magnitude(TwosComplement(GetBits()), GetBase());
    magnitude.isExact = false;
    if (magnitude.known) magnitude.known = Wrap(*magnitude.known, context);
    return magnitude;
}

DataType VIR2SystemC_RealNumber::GetType() const { return RealType(); }

Value VIR2SystemC_RealNumber::GetValue(const DataType&) const {
    std::string text = GetLiteralText();
    // Verilog allows underscores between digits, but C++ does not accept them there.
    text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
    Value value{std::move(text), Form::Real};
    value.isConstexpr = true;
    return value;
}

std::string VIR2SystemC_StringExpression::GetCharacters() const {
    const std::string& text = GetStr();
    const auto isOctal = [&](std::size_t index) {
        return index < text.size() && text[index] >= '0' && text[index] <= '7';
    };
    std::string characters;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A backslash at the very end has nothing to escape and is kept as a character.
        if (text[index] != '\\' || index + 1 == text.size()) {
            characters += text[index];
        } else if (isOctal(++index)) {
            int code = text[index] - '0';
            // Up to three octal digits form one character, so \101 is 65, the letter A. The look
            // at index + 1 leaves the first character that does not belong for the next round.
            for (int digits = 1; digits < 3 && isOctal(index + 1); ++digits) code = 8 * code + (text[++index] - '0');
            characters += static_cast<char>(code);
        } else {
            // Any other escaped character stands for itself, which covers the quote and the
            // backslash.
            characters += text[index] == 'n' ? '\n' : text[index] == 't' ? '\t' : text[index];
        }
    }
    return characters;
}

DataType VIR2SystemC_StringExpression::GetType() const {
    // An empty string still has the width of one character, as a vector can not have zero bits.
    return Unsigned(8 * static_cast<int>(std::clamp<std::size_t>(GetCharacters().size(), 1, widestVector)));
}

Value VIR2SystemC_StringExpression::GetValue(const DataType&) const {
    std::string bits;
    for (const char character : GetCharacters()) {
        // The first character ends up in the highest bits, so "AB" becomes 0x4142.
        for (int bit = 8; bit-- > 0;) bits += static_cast<char>('0' + (character >> bit & 1));
    }
    return Magnitude(bits.empty() ? "0" : bits, VR_HEX_BASE);
}

}  // namespace yelt
