/*
 * Checks the preprocessor's text and its messages. Preprocessed writes the inputs to a temporary
 * folder, runs one pass over "a.v" and gives back the text or, on failure, the messages, so one
 * string comparison serves both outcomes. Words then removes line markers and spacing where a test
 * is about tokens; the marker tests compare the raw text.
 */
#include <gmock/gmock.h>

#include <regex>

#include "front_end_support.h"

namespace yelt::test {
namespace {

using testing::HasSubstr;

// The text of "a.v", or the messages if there is none.
std::string Preprocessed(const Files& files) {
    const TemporaryFolder folder(files);
    const MessageCapture messages;
    const std::optional<std::string> text = Preprocess(folder.Path(), folder.Path() + "a.v");
    EXPECT_EQ(text.has_value(), messageReport.ErrorCount() == 0);
    // The folder's path differs from run to run, so it is cut out of the messages. It serves as a
    // pattern here and must hold no characters that break one.
    return text ? *text : std::regex_replace(messages.Text(), std::regex(folder.Path()), "");
}

std::string Words(const std::string& text) {
    const std::string spaced = std::regex_replace(text, std::regex(R"((/\*[\w. ]+,\d+\*/|\s)+)"), " ");
    return std::regex_replace(spaced, std::regex("^ | $"), "");
}

struct Case {
    const char* name;
    const char* source;
    const char* expected;
};

TEST(Preprocessor, ChangesTheTextThatItShouldAndNoOther) {
    // A body is expanded when it is defined: B takes A as 1 and keeps it after A becomes 2, and
    // the `A inside the string stays as written.
    const Case cases[] = {
        {"comment marks and backquotes in a string", R"("http://x /* b */ `c")", R"("http://x /* b */ `c")"},
        {"escapes in pairs", R"("a\\" /*c*/ "\"//")", R"("a\\" "\"//")"},
        {"comment between tokens", "wire/**/a/*/ */b// c", "wire a b"},
        {"comment marks in an escaped name", R"(\u1//n`3 ;)", R"(\u1//n`3 ;)"},
        {"macro and comment after @", "`define E a\n`define S @(*)\n@(`E) @(/*c*/a) `S", "@(a) @( a) @(*)"},
        {"macro without a body", "`define _E\n`define B  \nx`_E`B;", "x;"},
        {"redefinition without a body", "`define A 1\n`define A\n[`A]", "[]"},
        {"body expanded at its definition", "`define A 1\n`define B `A+\"`A\"\n`define A 2\n`B", "1+\"`A\""},
        {"one name a prefix of another", "`define A 1\n`define AB 2\n`define C `AB`A\n`C", "21"},
        {"continuation before CR LF", "`define A x\\\r\ny // c\r\n`A\r\n", "x y"},
        {"body that ends in an escaped name", "`define A \\a+b \n`A;", "\\a+b ;"},
        {"directive on the last line", "`ifndef A\nx\n`endif", "x"},
        {"undef", "`define A 1\n`undef A\n`ifdef A\nx\n`else\ny\n`endif\n", "y"},
        {"conditional inside a skipped branch", "`ifdef A\n`ifdef B\nx\n`else\nz\n`endif\nw\n`else\ny\n`endif\n", "y"},
        {"only the first true elsif", "`define B\n`ifdef A\na\n`elsif B\nb\n`elsif B\nc\n`else\nd\n`endif\n", "b"},
        {"elsif after a taken branch", "`define A\n`ifdef A\na\n`elsif A\nb\n`endif\n", "a"},
        {"skipped text is not obeyed", "`ifdef A\n`define B\n`C \"\n`include \"no\"\n`endif\n`ifdef B\nx\n`endif", ""},
        {"endif in a skipped comment or string", "`ifdef A\n/*\n`endif\n*/ \"`endif\"\n`endif\ny", "y"},
        {"the parser's directives", "`timescale 1ns/1ps\n`resetall", "`timescale 1ns/1ps `resetall"},
    };
    for (const Case& c : cases) EXPECT_EQ(Words(Preprocessed({{"a.v", c.source}})), c.expected) << c.name;
}

TEST(Preprocessor, ReportsTheFirstErrorWithItsLine) {
    const Case cases[] = {
        {"unknown macro", "\n`defined", "1001 a.v 2: preprocessing error, `defined define not found."},
        {"macro that names itself", "`define A `A\n", "1001 a.v 2: preprocessing error, define not found."},
        {"macro with arguments", "`define F(x) x\n", "1002 a.v 1: Error in preprocessing stage."},
        {"string left open in a body", "`define S \"a\n", "1002 a.v 1: "},
        {"text after the name of an ifdef", "`ifdef A x\n`endif\n", "1002 a.v 1: "},
        {"endif alone", "\n`endif\n", "1002 a.v 2: "},
        {"second else", "`ifdef A\n`else\n`else\n`endif\n", "1002 a.v 3: "},
        {"ifdef left open", "\n`ifndef A\nx\n\n", "1002 a.v 2: "},
        {"comment left open", "x\n/* a\nb\n", "1002 a.v 2: "},
        {"string left open", "x\n\"a\nb\n", "1002 a.v 2: "},
        {"include without quotes", "`include <a.v>\n", "1003 a.v 2: Error in include file addressing."},
        {"missing include", "`include \"b.v\"\n", "1003 a.v 2: Can not open include file."},
        {"file that includes itself twice", "`include \"a.v\"\n`include \"a.v\"\n",
         "1003 a.v 2: Include files are nes"},
        {"error in an included file", "`include \"bad.vh\"\n`X", "1001 bad.vh 2: "},
    };
    for (const Case& c : cases) {
        const std::string messages = Preprocessed({{"a.v", c.source}, {"bad.vh", "\n`Y"}});
        EXPECT_THAT(messages, testing::StartsWith(Join("Error ", c.expected))) << c.name;
        // One line means one message: work stops at the first error.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << c.name;
    }
    EXPECT_EQ(Preprocessed({{"a.v/b.v", ""}}), "Error  can not open a.v\n");
}

TEST(Preprocessor, KeepsEveryLineAndMarksWhereTheFileChanges) {
    EXPECT_EQ(Preprocessed({{"a.v", "a/*\n*/b\r\n`include \"my file.vh\" // c\n`W \"s\nt\" e"},
                            {"my file.vh", "`define W 1\\\n2\nc"}}),
              "/*a.v,1*/a \nb\n\n/*my file.vh,1*/\n\nc\n/*a.v,4*/1 2 \"s\nt\" e");
}

TEST(Preprocessor, GivesTheScannerFileNamesWithCommasAndSlashes) {
    const Parsed parsed = ParseFiles({{"a.v", "`include \"x,1*/b,c.vh\"\n"}, {"x,1*/b,c.vh", "\n\nmodule m wire"}});
    EXPECT_THAT(parsed.messages, HasSubstr("Error 2527 x,1?/b,c.vh 3: "));
}

TEST(Preprocessor, StopsTextThatMultipliesWithoutEnd) {
    // Since a body is expanded at its definition, each redefinition doubles it, and 40 of them
    // would make 2 to the power 40 characters.
    EXPECT_THAT(Preprocessed({{"a.v", "`define A x\n" + Repeat("`define A `A`A\n", 40)}}), HasSubstr("Error 1002 a.v"));

    Files files{{"a.v", "`include \"0\""}, {"40", ""}};
    // Each level includes the next one twice, so the text doubles without deep nesting.
    for (int level = 0; level < 40; ++level) files[Join(level)] = Repeat(Join("`include \"", level + 1, "\"\n"), 2);
    EXPECT_THAT(Preprocessed(files), HasSubstr("Include files add up to too much text."));

    // Every line's marker repeats the input's name.
    const std::string lines = "module m; endmodule" + Repeat("\n", 300'000);
    const std::string longName = Repeat("n", 200) + ".v";
    EXPECT_THAT(RunYelt({{longName, lines}}, {longName}).console,
                HasSubstr("Error 1002 " + longName + " has too many lines for so long a name.\n"));
    // The same lines pass under a short name, so it is the product of lines and name length that
    // counts.
    EXPECT_EQ(Translate(lines).status, 0);
}

// A node keeps the number of its file in 16 bits, which no more files than that can share.
TEST(Preprocessor, IncludesNoMoreFilesThanTheirNumbersCanTell) {
    Files files{{"a.v", "module m;\n"}};
    // Numbers 0 to 65,535 make 65,536 includes, and a.v needs a number of its own besides.
    for (int number = 0; number <= 65'535; ++number) {
        files["a.v"] += Join("`include \"", number, "\"\n");
        files[Join(number)] = Join("wire w", number, ";");
    }
    files["a.v"] += "endmodule\n";
    // The last file's error would otherwise be told of under another file's name.
    files["65535"] = "assign w0 = nowhere;";
    EXPECT_THAT(RunYelt(files, {"a.v"}).console, HasSubstr("a.v 65537: Include files add up to too much text."));
}

}  // namespace
}  // namespace yelt::test
