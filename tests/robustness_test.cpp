// Whole translations of designs that are very deep, very long or damaged.
#include <gmock/gmock.h>

#include <random>
#include <regex>

#include "driver.h"
#include "front_end_support.h"
#include "support/options.h"

namespace yelt::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

struct Case {
    std::string name;
    std::string verilog;
};

std::string Module(const std::string& items) {
    return "module m(input [7:0] a, b, output [7:0] y); reg [7:0] r, mem [0:255]; real x;\n" + items + "\nendmodule\n";
}

std::string Assigning(const std::string& value) { return Module("assign y = " + value + ";"); }

// Nested("^(", "a", ")", 2) gives "^(^(a))".
std::string Nested(const std::string& open, const std::string& middle, const std::string& close, int depth) {
    return Repeat(open, depth) + middle + Repeat(close, depth);
}

// Copies of the link, with "$" for the number of each and "%" for that of the next.
std::string Chain(std::string_view link, int count) {
    // Numbers run from 0 to count - 1, so "%" in the last link names count itself, which the
    // caller has to define. With "p$ = p% + 1; " and a count of 2 the text is "p0 = p1 + 1; p1 =
    // p2 + 1; ". A link can't hold a literal "$" or "%", which rules out system functions such as
    // $signed.
    std::string text;
    for (int number = 0; number < count; ++number) {
        for (const char character : link)
            character == '$'   ? Append(text, number)
            : character == '%' ? Append(text, number + 1)
                               : Append(text, character);
    }
    return text;
}

TEST(LargeDesigns, Translate) {
    // Some rows stress value or order rather than depth. In "forward parameters" p0 needs p1 and
    // so on up to p5000, which comes last. In "doubling parameters" each one names its predecessor
    // twice, so expanding p200 without sharing results would visit 2^200 leaves.
    const Case cases[] = {
        {"sum", Assigning("a" + Repeat(" + b", 11'000))},
        {"real sum", Module("initial x = x" + Repeat(" + a", 11'000) + ";")},
        {"conditional operators", Assigning(Chain("a == $ ? b : ", 5'000) + "8'bz")},
        {"else-if chain", Module("always @* " + Chain("if (a == $) r = b; else ", 10'000) + "r = 0;")},
        {"blocks", Module("initial " + Nested("begin ", "r = 1;", " end", 11'000))},
        {"concatenations", Assigning(Nested("{a, ", "b", "}", 3'000))},
        {"four-state concatenations", Assigning(Nested("{a, ", "1'bz", "}", 3'000))},
        {"reductions", Assigning(Nested("^(", "a", ")", 5'000))},
        {"conversions", Assigning(Nested("$signed(", "a", ")", 5'000))},
        {"memory indexes", Assigning(Nested("mem[", "a", "]", 5'000))},
        {"event list", Module(Chain("wire n$; ", 10'000) + "always @(" + Chain("n$ or ", 10'000) + "a) r = b;")},
        {"case items", Module("always @* case ({a, b}) " + Chain("$: r = a; ", 20'000) + "endcase")},
        {"forward parameters", Module(Chain("localparam p$ = p% + 1; ", 5'000) + "localparam p5000 = 1;")},
        {"doubling parameters", Module("parameter p0 = 1; " + Chain("parameter p% = p$ + p$; ", 200))},
        {"replication", Assigning("{100000{a}}")},
        {"decimal digits", Assigning(Repeat("9", 20'000))},
    };
    for (const Case& row : cases) {
        const Outcome outcome = Translate(row.verilog, {"-m", "m"});
        EXPECT_EQ(outcome.status, 0) << row.name << '\n' << outcome.console << outcome.errors;
    }
}

TEST(LargeDesigns, EndInAnErrorWhereTheWorkWouldMultiply) {
    // Small depths suffice where work multiplies at each level. In "replication counts" each
    // replication is the count of the next one out, as in {{1{1'b1}}{1'b1}}, and every count is 1,
    // so the result is a single bit even at depth 40. The parameter row gives P an unsigned 4-bit
    // value in one instance and a negative one in the other.
    const Case cases[] = {
        {"bounds of selects", Assigning(Nested("a[", "1", ":0]", 5'000))},
        {"replication counts", Assigning(Nested("{", "1", "{1'b1}}", 40))},
        {"parameter of either sign", "module c; parameter P = 1; wire y = " + Nested("P >> (", "P", ")", 40) +
                                         "; endmodule module m; c #(4'd3) u(); c #(-1) v(); endmodule"},
        {"positions that parameters decide",
         Module("parameter W = 3; reg [W:0] v; assign y = {v" + Repeat(", v", 100'000) + "};")},
        {"decimal digits", Assigning(Repeat("9", 5'000'000))},
    };
    for (const Case& row : cases) {
        const Outcome outcome = Translate(row.verilog);
        EXPECT_EQ(outcome.status, 1) << row.name;
        // The class [12] is the line of the error: 2 for designs built by Module, 1 for the row
        // that is written out on a single line.
        EXPECT_THAT(outcome.console, testing::ContainsRegex("Error 101 .*a.v [12]: Construct is too complex"))
            << row.name;
        // A refused design must not leave a model behind either.
        EXPECT_THAT(outcome.files, Not(Contains(Key("a_m.cpp")))) << row.name;
    }
}

// Each link is as deep as the parser allows, and the generator follows one into the next.
TEST(LargeDesigns, DoNotOverflowTheStackAlongAChain) {
    const std::string link = "function f$; input v; f$ = " + Nested("~(", "f%(v)", ")", 11'000) + "; endfunction\n";
    // The last link, f399, calls f400, so that function is added by hand to end the chain.
    const Outcome outcome = Translate(Module(Chain(link, 400) + "function f400; input v; f400 = v; endfunction"));
    // Both a translation and a refusal are fine here. A crash would print neither text.
    EXPECT_THAT(outcome.console, AnyOf(HasSubstr("Successfully done."), HasSubstr("too complex to translate")));
}

// The sanitizers see the fault.
TEST(OddDesigns, AShiftAmountMayBeNegativeInALaterInstance) {
    // With P = 3 the results are 1 and 64. With P = -1 the same expressions shift by a negative
    // amount, which is undefined in C++ if done directly, while Verilog reads the amount as
    // unsigned.
    const Outcome outcome = Translate(
        "module c; parameter P = 1; localparam L = 8 >> P, M = 8 << P; endmodule\n"
        "module m; c #(3) u(); c #(-1) v(); endmodule\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// In this process, which a crash ends, because thousands of runs of the program would take too long.
class DamagedDesign : public testing::Test {
protected:
    DamagedDesign() {
        // Longer alternatives come first, so 4'b1?, $display, <= and +: stay whole, and any other
        // visible character is a token by itself. Blanks match nothing and drop out.
        const std::regex token(R"([\w$'?]+|<=|==|\+:|\S)");
        tokens.assign(std::sregex_token_iterator(design.begin(), design.end(), token), {});
    }

    // Writes the words as a.v, over the previous one, and translates it with the options set
    // globally beforehand. Besides returning the result, it checks that the printed summary agrees
    // with it, so callers that ignore the result still test something.
    bool Translates(const std::vector<std::string>& words) const {
        std::string verilog;
        for (const std::string& word : words) Append(verilog, word, ' ');
        folder.Write("a.v", verilog);
        translatorOptions = ParseOptions({"-m", "m", folder.Path() + "a.v"});
        testing::internal::CaptureStdout();
        const bool succeeded = RunTranslation();
        // Reading the captured text also ends the capture, which has to happen before the next
        // call starts another.
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(succeeded ? "Successfully" : "Error(s)"))
            << verilog;
        return succeeded;
    }

    // The final endmodule is the last token, so every cut leaves the module open.
    const std::string design = R"(
        module m(clk, d, q);
            parameter W = 4;
            input clk; input [W-1:0] d; output [W-1:0] q;
            reg [W-1:0] r, mem [0:3]; wire n; event e; integer i; real x;
            function [1:0] f; input v; f = {2{v}}; endfunction
            task t; output o; #1 o = 1'bz; endtask
            nand #(1, 2) g(n, d[0], r[1]);
            other #(W) u(.p(d[1 +: 2]));
            assign q = n ? mem[f(n)] : {r[2:0], n};
            always @(posedge clk or e) begin : b
                casez (d) 4'b1?: r <= #1 d; default: disable b; endcase
                for (i = 0; i < W; i = i + 1) t(r[i]);
                wait (n) $display("%d", x);
            end
        endmodule)";
    const TemporaryFolder folder;
    std::vector<std::string> tokens;
};

TEST_F(DamagedDesign, IsAnErrorWhereverItIsCut) {
    EXPECT_TRUE(Translates(tokens));
    // The first pop comes before the first check, as the whole design is valid. Using up the
    // tokens is harmless because each test gets a fixture of its own.
    for (tokens.pop_back(); !tokens.empty(); tokens.pop_back()) EXPECT_FALSE(Translates(tokens)) << tokens.size();
}

// A name or a number in the place of another mostly passes the parser, and so reaches the later stages.
TEST_F(DamagedDesign, EndsWithASummaryWhenNamesAreMixedUp) {
    const std::vector<std::string> operands{"W", "clk", "d", "q", "r", "mem", "n", "e", "i",
                                            "x", "f",   "t", "g", "u", "b",   "m", "0", "1"};
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::string> damaged = tokens;
        for (std::string& word : damaged) {
            // A number is drawn only for words in the list, and about one in 40 of those is
            // replaced, possibly by itself.
            if (std::count(operands.begin(), operands.end(), word) != 0 && random() % 40 == 0)
                word = operands[random() % operands.size()];
        }
        // The result is ignored since damaged designs may still be valid.
        Translates(damaged);
    }
}

}  // namespace
}  // namespace yelt::test
