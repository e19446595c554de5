#include "classes/data/xml_buffer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace yelt {

// The texts around an object, padded so that each is copied in a few moves of one width, whatever its kind's name. What
// is copied past a tag is written over by the text after it.
struct KindTags {
    static constexpr std::size_t room = 48;
    std::array<char, room> begin;
    std::array<char, room> end;
    std::uint8_t beginSize;
    std::uint8_t endSize;
};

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

// Most texts are names and numbers, which are plain all through.
bool IsAllPlain(std::string_view text) {
    static constexpr auto plain = [] {
        std::array<bool, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = IsPlain(static_cast<char>(byte));
        return table;
    }();
    bool isPlain = true;
    for (const char byte : text) isPlain &= plain[static_cast<unsigned char>(byte)];
    return isPlain;
}

constexpr std::string_view beginOpen = "<obj:", beginClose = " id=\"", endOpen = "</obj:", endClose = ">\n";

constexpr bool TagsHaveRoom() {
    for (const std::string_view name : kindNames) {
        if (beginOpen.size() + name.size() + beginClose.size() > KindTags::room) return false;
        if (endOpen.size() + name.size() + endClose.size() > KindTags::room) return false;
    }
    return true;
}
static_assert(TagsHaveRoom());

std::uint8_t Compose(std::array<char, KindTags::room>& tag, std::string_view open, std::string_view name,
                     std::string_view close) {
    char* const end = std::copy(close.begin(), close.end(),
                                std::copy(name.begin(), name.end(), std::copy(open.begin(), open.end(), tag.data())));
    return static_cast<std::uint8_t>(end - tag.data());
}

// The texts around an object of each kind, in the order of the kinds, made once.
const KindTags* MakeKindTags() {
    static const auto* const tags = [] {
        auto* made = new std::array<KindTags, kindNames.size()>{};
        for (std::size_t index = 0; index < kindNames.size(); ++index) {
            KindTags& tag = (*made)[index];
            tag.beginSize = Compose(tag.begin, beginOpen, kindNames[index], beginClose);
            tag.endSize = Compose(tag.end, endOpen, kindNames[index], endClose);
        }
        return made;
    }();
    return tags->data();
}

constexpr std::string_view paramBegin = "<param name=\"";
constexpr std::string_view paramEnd = "</param>\n";

// A block of this size comes from the system each time, with a page fault for every page that it fills, so the block of
// one file goes on to the next. Only the thread of the stages makes files.
std::unique_ptr<char[]>& SpareBlock() {
    static std::unique_ptr<char[]> spare;
    return spare;
}

}  // namespace

XMLBuffer::XMLBuffer(std::string path)
    : file(std::move(path), OutputFile::Writes::Behind), kindTags(MakeKindTags()), pending(std::move(SpareBlock())) {
    if (!pending) pending.reset(new char[capacity]);
    Put("<VDML xmlns:obj=\"object\">\n");
}

XMLBuffer::~XMLBuffer() { SpareBlock() = std::move(pending); }

void XMLBuffer::End() {
    Put("</VDML>");
    Flush();
    file.Send();
}

bool XMLBuffer::Close() { return file.Close(); }

void XMLBuffer::WriteParam(std::string_view name, const ParamValue& value, int, ValueType type) {
    if (std::holds_alternative<Ref<VIR>>(value)) return Put(paramBegin, name, "\">\n"sv);
    Put(paramBegin, name, "\">"sv);
    if (const auto* text = std::get_if<std::string>(&value)) {
        PutEscaped(*text);
    } else if (const auto* number = std::get_if<int>(&value); number && type == ValueType::Int) {
        PutNumber(*number);
    } else if (type != ValueType::Node) {
        std::string scratch;
        Put(ValueText(value, type, scratch));
    }
    EndParam();
}

// The same text as WriteParam's, without a copy of the value. Every other case goes to a function of its own, so that
// the common one, a short name and a short text, makes no call.
void XMLBuffer::WriteValue(std::string_view name, const FieldView& value, int, ValueType type) {
    const bool hasText = type != ValueType::None && type < ValueType::Node;
    std::string_view text;
    switch (value.index()) {
        case 0:
            if (type != ValueType::Node) text = "0"sv;
            break;
        case 1:
            if (hasText) text = *std::get_if<bool>(&value) ? "True"sv : "False"sv;
            break;
        case 2:
            if (hasText) return PutNumberParam(name, *std::get_if<int>(&value));
            break;
        case 3:
            text = *std::get_if<std::string_view>(&value);
            if (!IsAllPlain(text)) return PutEscapedParam(name, text);
            break;
        case 4:
            if (hasText) text = VIRBase::KindName(*std::get_if<NodeKind>(&value));
            break;
        case 5:
            if (hasText) text = std::get_if<Enumerator>(&value)->name;
            break;
        default: return PutChildParam(name, **std::get_if<VIR*>(&value));
    }
    constexpr std::size_t shortText = 16;
    if (name.size() > shortText || text.size() > shortText ||
        paramBegin.size() + 2 * shortText + 2 + paramEnd.size() > capacity - used) {
        return PutParam(name, text);
    }
    char* to = CopyShortAt(CopyAt(Cursor(), paramBegin), name);
    to = CopyShortAt(CopyAt(to, "\">"sv), text);
    MoveTo(CopyAt(to, paramEnd));
}

void XMLBuffer::PutParam(std::string_view name, std::string_view text) {
    Put(paramBegin, name, "\">"sv, text, paramEnd);
}

void XMLBuffer::PutEscapedParam(std::string_view name, std::string_view text) {
    Put(paramBegin, name, "\">"sv);
    PutEscaped(text);
    EndParam();
}

void XMLBuffer::PutChildParam(std::string_view name, VIR& child) {
    Put(paramBegin, name, "\">\n"sv);
    child.WriteObject(*this);
    EndParam();
}

void XMLBuffer::PutNumberParam(std::string_view name, int number) {
    if (paramBegin.size() + name.size() + 2 + numberRoom + paramEnd.size() > capacity - used) Flush();
    char* to = CopyShortAt(CopyAt(Cursor(), paramBegin), name);
    to = NumberAt(CopyAt(to, "\">"sv), number);
    MoveTo(CopyAt(to, paramEnd));
}

void XMLBuffer::WriteElement(std::size_t index, VIR& element, int) {
    if (capacity - used < paramBegin.size() + 8 + numberRoom + 3) Flush();
    char* to = NumberAt(CopyAt(CopyAt(Cursor(), paramBegin), "element_"sv), static_cast<long long>(index));
    MoveTo(CopyAt(to, "\">\n"sv));
    element.WriteObject(*this);
    EndParam();
}

void XMLBuffer::WriteObjectRef(int id) {
    if (capacity - used < 14 + numberRoom + 9) Flush();
    MoveTo(CopyAt(NumberAt(CopyAt(Cursor(), "<LOR IDRef=\""sv), id), "\"></LOR>\n"sv));
}

void XMLBuffer::BeginObject(NodeKind kind, int id, int) {
    const KindTags& tags = kindTags[static_cast<std::size_t>(kind)];
    if (capacity - used < KindTags::room + numberRoom + 3) Flush();
    char* const to = Cursor();
    std::memcpy(to, tags.begin.data(), KindTags::room);
    MoveTo(CopyAt(NumberAt(to + tags.beginSize, id), "\">\n"sv));
}

void XMLBuffer::EndObject(NodeKind kind) {
    const KindTags& tags = kindTags[static_cast<std::size_t>(kind)];
    if (capacity - used < KindTags::room) Flush();
    std::memcpy(Cursor(), tags.end.data(), KindTags::room);
    used += tags.endSize;
}

void XMLBuffer::EndParam() { Put(paramEnd); }

// The length comes from the bit width, and the digits two at a time from the last one back, in 32 bits where the
// number fits, as ids and counts do.
char* XMLBuffer::NumberAt(char* to, long long number) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    static constexpr auto powers = [] {
        std::array<unsigned long long, 20> made{};
        made[0] = 1;
        for (std::size_t index = 1; index < made.size(); ++index) made[index] = made[index - 1] * 10;
        return made;
    }();
    if (number < 0) *to++ = '-';
    unsigned long long rest = number < 0 ? 0 - static_cast<unsigned long long>(number) : number;
    // A bit width of b gives b * log10(2) digits, or one more; 1233 / 4096 is log10(2) closely enough up to 64 bits.
    // Setting the lowest bit changes no number's count of digits, and gives 0 its one.
    const unsigned long long odd = rest | 1;
    const std::size_t guess = static_cast<std::size_t>(64 - __builtin_clzll(odd)) * 1233 >> 12;
    char* const end = to + guess + (odd >= powers[guess] ? 1 : 0);
    char* digit = end;
    for (; rest > 0xFFFFFFFF; rest /= 100) {
        digit -= 2;
        std::memcpy(digit, pairs + rest % 100 * 2, 2);
    }
    auto low = static_cast<std::uint32_t>(rest);
    for (; low >= 100; low /= 100) {
        digit -= 2;
        std::memcpy(digit, pairs + low % 100 * 2, 2);
    }
    if (low >= 10) {
        std::memcpy(digit - 2, pairs + low * 2, 2);
    } else {
        digit[-1] = static_cast<char>('0' + low);
    }
    return end;
}

void XMLBuffer::PutLong(std::string_view text) {
    Flush();
    if (text.size() <= capacity) return Put(text);
    file.Write(text);
}

void XMLBuffer::PutNumber(int number) {
    if (capacity - used < numberRoom) Flush();
    MoveTo(NumberAt(Cursor(), number));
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
    file.Hand(pending, used);
    used = 0;
}

}  // namespace yelt
