/*
 * Cuts a text into tokens that are views into it, choosing the scan by the first character left.
 * Each scan shortens the rest, and a token records its line before the line ends inside it are
 * counted. Between tokens the caller may take plain text in bulk, and for each token it decides
 * whether a string may run past its line.
 */
#include "parser/prp_l.h"

#include <algorithm>
#include <cstring>

#include "parser/characters.h"

namespace yelt {
namespace {

constexpr const char* endsText = "\n\r`/\\\"";
// Leaves out the \n, so bulk text runs over line feeds. A \r still stops it, because \r\n is a
// line end but a lone \r is stray.
constexpr const char* endsPlainText = endsText + 1;

}  // namespace

prp_lexer::Token prp_lexer::Next(Strings strings) {
    if (rest.empty()) return Take(Kind::End, 0);
    switch (rest.front()) {
        case '\n':
        case '\r': return NewlineLength(0) ? TakeLines(Kind::Newline, NewlineLength(0)) : Take(Kind::Stray, 1);
        case '`': return ScanWord();
        case '/': return ScanSlash();
        case '\\': return ScanBackslash();
        case '"': return ScanString(strings);
        default: return ScanText();
    }
}

std::string_view prp_lexer::TakePlainText() {
    const std::string_view text = rest.substr(0, std::strcspn(rest.data(), endsPlainText));
    rest.remove_prefix(text.size());
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at) ++line;
    return text;
}

prp_lexer::Token prp_lexer::Take(Kind kind, std::size_t length) {
    const Token token{kind, rest.substr(0, length), line};
    rest.remove_prefix(token.text.size());
    return token;
}

prp_lexer::Token prp_lexer::TakeLines(Kind kind, std::size_t length) {
    const Token token = Take(kind, length);
    line += static_cast<int>(std::count(token.text.begin(), token.text.end(), '\n'));
    return token;
}

// The library's search looks at many characters at once. A NUL stops it early, which only cuts the text in two.
prp_lexer::Token prp_lexer::ScanText() {
    // The first character is taken unseen, so a lone slash or a NUL cannot hold the scanner in
    // place.
    return Take(Kind::Text, std::min(1 + std::strcspn(rest.data() + 1, endsText), rest.size()));
}

prp_lexer::Token prp_lexer::ScanWord() {
    if (!IsNameStart(At(1))) return Take(Kind::Stray, 1);
    std::size_t length = 2;
    while (IsNamePart(At(length))) ++length;
    return Take(Kind::Word, length);
}

prp_lexer::Token prp_lexer::ScanSlash() {
    // The line end stays in the rest. On a last line without one, find gives npos and Take cuts
    // the length to what is left.
    if (At(1) == '/') return Take(Kind::Comment, rest.find('\n'));
    if (At(1) != '*') return ScanText();
    const std::size_t close = rest.find("*/", 2);
    if (close == std::string_view::npos) return TakeLines(Kind::OpenComment, rest.size());
    return TakeLines(Kind::Comment, close + 2);
}

prp_lexer::Token prp_lexer::ScanBackslash() {
    if (const std::size_t newline = NewlineLength(1)) return TakeLines(Kind::Continuation, 1 + newline);
    const auto endsName = [this](std::size_t index) {
        const char c = rest[index];
        return std::string_view(" \t\r\n\"").find(c) != std::string_view::npos ||
               (c == '\\' && NewlineLength(index + 1));
    };
    std::size_t length = 1;
    while (length < rest.size() && !endsName(length)) ++length;
    return Take(Kind::EscapedName, length);
}

prp_lexer::Token prp_lexer::ScanString(Strings strings) {
    std::size_t index = 1;
    while (index < rest.size() && !(strings == Strings::EndWithLine && NewlineLength(index))) {
        if (rest[index] == '"') return TakeLines(Kind::String, index + 1);
        // A backslash takes the next character along, so \" closes nothing, and before \r\n it
        // takes both. The index may pass the end, which Take cuts back.
        index += rest[index] == '\\' ? 1 + std::max<std::size_t>(1, NewlineLength(index + 1)) : 1;
    }
    return TakeLines(Kind::OpenString, index);
}

std::size_t prp_lexer::NewlineLength(std::size_t index) const {
    if (At(index) == '\n') return 1;
    return At(index) == '\r' && At(index + 1) == '\n' ? 2 : 0;
}

}  // namespace yelt
