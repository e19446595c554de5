#include "classes/data/xml_buffer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "classes/list.h"

namespace yelt {

namespace {

using namespace std::string_view_literals;

constexpr bool IsXMLCharacter(char32_t code) {
    return code == '\t' || code == '\n' || (code >= ' ' && code < 0xD800) || (code >= 0xE000 && code < 0xFFFE) ||
           (code >= 0x10000 && code < 0x110000);
}

// The length of the UTF-8 sequence that `text` begins with, or 0 if it is malformed or XML forbids its character.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return IsXMLCharacter(lead) ? 1 : 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead >= 0xF8 || length > text.size()) return 0;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    return code >= smallestOfLength[length] && IsXMLCharacter(code) ? length : 0;
}

std::string_view ReferenceFor(char character) {
    switch (character) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '\r': return "&#13;";
        default: return {};
    }
}

// Whether the byte stands for itself in XML, as most bytes of names and numbers do.
constexpr bool IsPlain(char byte) { return byte >= ' ' && byte <= '~' && byte != '&' && byte != '<' && byte != '>'; }

// A block of this size comes from the system each time, with a page fault for every page that it fills, so the block of
// one file goes on to the next. Only the thread of the stages makes files.
std::unique_ptr<char[]>& SpareBlock() {
    static std::unique_ptr<char[]> spare;
    return spare;
}

}  // namespace

const std::array<bool, 256> XMLBuffer::plainBytes = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = IsPlain(static_cast<char>(byte));
    return table;
}();

XMLBuffer::XMLBuffer(FileSeries& series) : series(series), pending(std::move(SpareBlock())) {
    if (!pending) pending.reset(new char[capacity]);
    cursor = pending.get();
    end = cursor + capacity;
    Put("<VDML xmlns:obj=\"object\">\n");
}

XMLBuffer::~XMLBuffer() { SpareBlock() = std::move(pending); }

void XMLBuffer::End() {
    Put("</VDML>");
    Flush();
    series.End();
}

void XMLBuffer::WriteReference(int id) {
    char* to = Room(12 + numberRoom + 9);
    to = std::copy_n("<LOR IDRef=\"", 12, to);
    MoveTo(std::copy_n("\"></LOR>\n", 9, NumberAt(to, id)));
}

void XMLBuffer::WriteList(ListNode& list) {
    constexpr std::string_view begin = "<obj:List id=\"", kind = "\">\n<param name=\"element_kind\">",
                               count = "</param>\n<param name=\"no_of_items\">",
                               element = "</param>\n<param name=\"element_", close = "</param>\n</obj:List>\n";
    const std::size_t size = list.GetSize();
    const std::string_view kindName = VIRBase::KindName(size == 0 ? NodeKind::VIR : list.ElementAt(0).GetKind());
    char* to = Room(begin.size() + 2 * numberRoom + kind.size() + kindName.size() + count.size() + close.size());
    to = NumberAt(std::copy_n(begin.data(), begin.size(), to), list.GetId());
    to = CopyShortAt(std::copy_n(kind.data(), kind.size(), to), kindName);
    MoveTo(NumberAt(std::copy_n(count.data(), count.size(), to), static_cast<long long>(size)));
    // Each element's param closes as the next one's opens.
    for (std::size_t index = 0; index < size; ++index) {
        to = Room(element.size() + numberRoom + 3);
        to = NumberAt(std::copy_n(element.data(), element.size(), to), static_cast<long long>(index));
        MoveTo(std::copy_n("\">\n", 3, to));
        WriteNode(list.ElementAt(index));
    }
    to = Room(close.size());
    MoveTo(std::copy_n(close.data(), close.size(), to));
}

// The count of digits comes from the bit width. Each digit then comes from the top: times a scale, the number is a
// fraction below the number of its first digits, and the fraction times 100 gives the next two. With 57 bits of
// fraction, no digit of any 32-bit number is off, as a check of all of them has shown.
char* XMLBuffer::NumberAt(char* to, long long number) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    static constexpr auto powers = [] {
        std::array<std::uint64_t, 11> made{};
        made[0] = 1;
        for (std::size_t index = 1; index < made.size(); ++index) made[index] = made[index - 1] * 10;
        return made;
    }();
    constexpr int fraction = 57;
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << fraction) - 1;
    // For each count of digits, one over the power of ten below its leading one or two.
    static constexpr auto scales = [] {
        std::array<std::uint64_t, 11> made{};
        for (std::size_t digits = 1; digits < made.size(); ++digits) {
            made[digits] = (std::uint64_t{1} << fraction) / powers[digits - (digits % 2 == 0 ? 2 : 1)] + 1;
        }
        return made;
    }();
    if (number < 0) *to++ = '-';
    const unsigned long long magnitude = number < 0 ? 0 - static_cast<unsigned long long>(number) : number;
    if (magnitude > 0xFFFFFFFF) {
        std::array<char, 20> digits{};
        char* first = digits.end();
        for (unsigned long long rest = magnitude; rest != 0; rest /= 10) *--first = static_cast<char>('0' + rest % 10);
        return std::copy(first, digits.end(), to);
    }
    const auto value = static_cast<std::uint32_t>(magnitude);
    if (value < 10) {
        *to = static_cast<char>('0' + value);
        return to + 1;
    }
    // A bit width of b gives b * log10(2) digits, or one more; 1233 / 4096 is log10(2) closely enough.
    const std::size_t guess = static_cast<std::size_t>(32 - __builtin_clz(value)) * 1233 >> 12;
    const std::size_t digits = guess + (value >= powers[guess] ? 1 : 0);
    std::uint64_t scaled = std::uint64_t{value} * scales[digits];
    if (digits % 2 != 0) {
        *to++ = static_cast<char>('0' + (scaled >> fraction));
    } else {
        std::memcpy(to, pairs + (scaled >> fraction) * 2, 2);
        to += 2;
    }
    for (std::size_t left = (digits - 1) / 2; left > 0; --left) {
        scaled = (scaled & fractionMask) * 100;
        std::memcpy(to, pairs + (scaled >> fraction) * 2, 2);
        to += 2;
    }
    return to;
}

void XMLBuffer::PutLong(std::string_view text) {
    for (;;) {
        Flush();
        if (text.size() <= capacity) return Put(text);
        Copy(text.substr(0, capacity));
        text.remove_prefix(capacity);
    }
}

void XMLBuffer::PutText(std::string_view text) {
    if (IsAllPlain(text)) return Put(text);
    PutEscaped(text);
}

// XML has no way to write some bytes, not even a reference. They get the escape of a Verilog string.
void XMLBuffer::PutEscaped(std::string_view text) {
    while (!text.empty()) {
        const std::size_t plain =
            static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), IsPlain) - text.begin());
        if (plain != 0) {
            Put(text.substr(0, plain));
            text.remove_prefix(plain);
            continue;
        }
        const std::size_t length = CharacterLength(text);
        if (const std::string_view reference = ReferenceFor(text.front()); !reference.empty()) {
            Put(reference);
        } else if (length != 0) {
            Put(text.substr(0, length));
        } else {
            const int byte = static_cast<unsigned char>(text.front());
            Put(Join('\\', byte / 64, byte / 8 % 8, byte % 8));
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
}

void XMLBuffer::Flush() {
    series.Hand(pending, static_cast<std::size_t>(cursor - pending.get()));
    cursor = pending.get();
    end = cursor + capacity;
}

}  // namespace yelt
