// The preprocessor's scanner, which cuts a text into the pieces that directives and comments care about.
#pragma once

#include <string_view>

namespace yelt {

class prp_lexer {
public:
    enum class Kind {
        Text,
        String,
        EscapedName,
        Word,  // a backquote and a name: a directive or a macro use
        Comment,
        Newline,
        Continuation,  // a backslash at the end of a line
        Stray,
        OpenString,
        OpenComment,
        End
    };

    struct Token {
        Kind kind;
        std::string_view text;
        int line;  // where it begins
    };

    enum class Strings { MaySpanLines, EndWithLine };

    // The text lies in a string, whose NUL ends every search beyond it.
    explicit prp_lexer(std::string_view text) : rest(text) {}

    Token Next(Strings strings);
    // The text up to the next character that can start anything but text, over as many lines as it goes.
    std::string_view TakePlainText();
    int GetLine() const { return line; }

private:
    Token Take(Kind kind, std::size_t length);
    Token TakeLines(Kind kind, std::size_t length);
    Token ScanText();
    Token ScanWord();
    Token ScanSlash();
    Token ScanBackslash();
    Token ScanString(Strings strings);
    char At(std::size_t index) const { return index < rest.size() ? rest[index] : '\0'; }
    std::size_t NewlineLength(std::size_t index) const;

    std::string_view rest;
    int line = 1;
};

}  // namespace yelt
