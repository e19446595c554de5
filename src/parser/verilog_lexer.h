// The Verilog scanner, which reads preprocessed text. Its patterns are in verilog_l.l.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "support/source_location.h"

union VERILOG_STYPE;

namespace yelt {

class verilog_lexer {
public:
    explicit verilog_lexer(std::string source);
    verilog_lexer(const verilog_lexer&) = delete;
    verilog_lexer& operator=(const verilog_lexer&) = delete;
    ~verilog_lexer();

    // The code of the next token, or 0 at the end of the text and ever after.
    int NextToken(VERILOG_STYPE& value);
    void SkipToEnd() { atEnd = true; }

    // Where the last token read begins.
    SourceLocation GetLocation() const { return location; }
    std::string_view GetTokenText() const { return tokenText; }
    std::size_t GetTokenCount() const { return tokenCount; }
    // Whether `name` is the last token read and stands where an operand begins: after "(", "," or an operator.
    // Nearly every such name is a reference's.
    bool IsOperandName(std::string_view name) const;

private:
    int Scan(void* yyscanner);
    void ReadLineMarker(std::string_view marker);
    static int LinesIn(const char* text, int length) { return static_cast<int>(std::count(text, text + length, '\n')); }

    std::string text;
    void* scanner = nullptr;
    SourceLocation location{nullptr, 1};
    SourceLocation attributeStart;
    std::string_view tokenText;
    std::size_t tokenCount = 0;
    int linesInToken = 0;  // the line ends inside the last token, which count from the next one on
    int previousToken = 0;
    int tokenBefore = 0;  // the one before previousToken
    bool atEnd = false;
};

}  // namespace yelt
