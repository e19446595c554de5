#include "classes/data/xml_buffer.h"

#include <algorithm>
#include <array>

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

}  // namespace

XMLBuffer::XMLBuffer(std::string path) : file(std::move(path)), pending(new char[capacity]) {
    Put("<VDML xmlns:obj=\"object\">\n");
}

bool XMLBuffer::Close() {
    Put("</VDML>");
    Flush();
    return file.Close();
}

void XMLBuffer::WriteParam(std::string_view name, const ParamValue& value, int, ValueType type) {
    if (std::holds_alternative<Ref<VIR>>(value)) return Put("<param name=\""sv, name, "\">\n"sv);
    Put("<param name=\""sv, name, "\">"sv);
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

void XMLBuffer::WriteObjectRef(int id) { Put("<LOR IDRef=\""sv, Spelling(id).text, "\"></LOR>\n"sv); }

void XMLBuffer::BeginObject(NodeKind kind, int id, int) {
    Put("<obj:"sv, VIRBase::KindName(kind), " id=\""sv, Spelling(id).text, "\">\n"sv);
}

void XMLBuffer::EndObject(NodeKind kind) { Put("</obj:"sv, VIRBase::KindName(kind), ">\n"sv); }

void XMLBuffer::EndParam() { Put("</param>\n"sv); }

void XMLBuffer::PutLong(std::string_view text) {
    Flush();
    if (text.size() <= capacity) return Put(text);
    file.Write(text);
}

void XMLBuffer::PutNumber(int number) { Put(Spelling(number).text); }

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
    file.Write({pending.get(), used});
    used = 0;
}

}  // namespace yelt
