/*
 * Feeds broken, cut and extreme Verilog to the parser and checks that it gives no tree and names
 * the right error on the right line. Tables of cases go through Parse or ParseItems into
 * ExpectRejected, which looks at the first message only. Two tests run the whole translator
 * instead, to see the error count, the status and the standard error. The ParserLimits tests
 * approach the limits on nesting and replication from both sides.
 */
#include <gmock/gmock.h>

#include "front_end_support.h"
#include "support/large_stack.h"

namespace yelt::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The message is a prefix without the leading "Error ". A case may stop after the number and the
// line, as "2527 a.v 3: " does, where the wording does not matter.
struct Case {
    std::string source;
    const char* firstMessage;
};

// Messages after the first are not compared. The source is cut to 100 characters to keep the
// report of a failure short.
void ExpectRejected(const Parsed& parsed, const Case& c) {
    EXPECT_FALSE(parsed.root) << c.source.substr(0, 100);
    EXPECT_THAT(parsed.messages, StartsWith(Join("Error ", c.firstMessage))) << c.source.substr(0, 100);
}

TEST(SyntaxErrors, AreCountedWhereverTheInputEnds) {
    const Case cases[] = {
        {"", "2632 a.v 1: General syntax error ocurred!\n"},
        {"module m; wire a;\n", "2632 a.v 2: General"},
        {"module m; task t; endtask", "2566 a.v 1: Syntax error occured on task item declaration.\n"},
        {"module m; endmodule\n(* a\n\n", "2632 a.v 2: Attribute is not closed.\n"},
        {"module m; (* a\n\n*) wire a wire b; endmodule", "2527 a.v 3: "},
        {"modul m; endmodule", "2501 a.v 1: 'module' or 'macromodule' expected.\n"},
        {"module m(a b); endmodule", "2549 a.v 1: ',' expected in port list.\n"},
        {"`timescale 1NS/1ps", "2503 a.v 1: time unit is either"},
        {"`timescale 1ns\n;", "2528 a.v 2: error in time scale directive specification.\n"},
        {"primitive p(q, a); output q; input a; table 1 : 0 : b; endtable endprimitive", "2515 a.v 1: "},
    };
    for (const Case& c : cases) ExpectRejected(Parse(c.source), c);
    // The length is given because the text holds null characters, which would end it early. The
    // literal is split after \x7f because the E would otherwise be read as another hexadecimal
    // digit. The source in the Case serves only as a label here.
    ExpectRejected(Parse(std::string("\x7f"
                                     "ELF\0\x01\x02\0",
                                     8)),
                   {"a binary file", "2501 a.v 1: "});
}

TEST(SyntaxErrors, NameWhatIsWrongInAModuleItem) {
    // The last cases are about replication counts. A symbolic count is refused beside other
    // members, whether it comes first or second. A known count must be neither negative nor
    // unknown: 2'sb11 is a signed value of two bits, thus -1, and 'hx has no value.
    const Case cases[] = {
        {"wire a\nwire b;", "2527 a.v 2: ';' expected at the end of net declaration.\n"},
        {"wire a \"x\ny\"\n\n;", "2527 a.v 1: ';' expected at the end of net declaration.\n"},
        {"reg a b;", "2572 a.v 1: Syntax error occured on list of identifiers, comma is missing.\n"},
        {"input 5 a;", "2510 a.v 1: net type is either"},
        {"assign a=();", "2526 a.v 1: Syntax error occured on near expression specification ).\n"},
        {"assign a = b[1;2];", "2548 a.v 1: ':' or '+:' or '-:' expected"},
        {"buf (a b);", "2627 a.v 1: Syntax error occured on expression list. comma is missing.\n"},
        {"and (o, a) (p, b);", "2576 a.v 1: "},
        {"s u(a, c+ ,d);", "2627 a.v 1: Syntax error occured on module instantiation port map.\n"},
        {"s u(.a(b) .c(d));", "2582 a.v 1: "},
        {"always\n5\nt;", "2590 a.v 1: Syntax error occured on always statement.\n"},
        {"initial if (1 ; t;", "2551 a.v 1: ')' expected in conditional statement after the expression.\n"},
        {"initial begin a = ;\n\nend", "2632 a.v 1: General"},
        {"specify (a &=> b) = 1; endspecify", "2518 a.v 1: '+' or '-' is required.\n"},
        {"specify $setup(d, edge [01] c, 1); endspecify", "2523 a.v 1: "},
        {"assign a = {N{b}, c};", "2628 a.v 1: A replication with a symbolic count"},
        {"assign a = {2{b}, N{c}};", "2628 a.v 1: A replication with a symbolic count"},
        {"assign a = {-2{b}};", "2628 a.v 1: A replication count must not"},
        {"assign a = {2'sb11{b}};", "2628 a.v 1: A replication count must not"},
        {"assign a = {'hx{b}};", "2628 a.v 1: A replication count must not"},
    };
    for (const Case& c : cases) ExpectRejected(ParseItems(c.source), c);
}

TEST(SyntaxErrors, DoNotStopTheParse) {
    const Outcome outcome = Translate("module m\nwire a;\nwire b;\ninteger i\nreg c; endmodule");
    EXPECT_THAT(outcome.console, HasSubstr("Error 2527 a.v 2: ';' expected at the end of module declaration.\n"
                                           "Error 2527 a.v 5: ';' expected at the end of integer declaration.\n"
                                           "2 Error(s)"));
    EXPECT_EQ(outcome.errors, "syntax error\nsyntax error\n");
}

TEST(SyntaxErrors, DoNotIncludeStrayCharactersOrEmptyConnections) {
    const Outcome outcome = Translate("module s(input a, b); endmodule\f module t; ` s \\u(,); ' endmodule");
    EXPECT_EQ(outcome.status, 0) << outcome.console;
    // The backquote is echoed by the preprocessing step, the form feed by the compiling step,
    // written as \x0c. Neither raises the status. The instance of `s` leaves both of its ports
    // empty.
    EXPECT_THAT(outcome.console, HasSubstr("Preprocessing...\n` Compiling...\n\\x0c\\' Elaborating"));
    EXPECT_EQ(outcome.errors, "");
}

TEST(SyntaxErrors, LeaveNoTreeWhereverADesignIsCut) {
    const std::string design = R"(module m #(parameter A = 1, B = 2) (input [1:0] a, b, output reg q);
        wire #(1, 2) w = {2{a[0], f(b)}}; s #(4) u(a, , b), v(.a(b)); and (strong0, weak1) #1 g(w, a, b);
        function f(input a); integer i; for (i = 0; i < 2; i = i + 1) f = a ? 1 : -2.5; endfunction
        task t; output o; begin : k reg r; case (a) 0, 1: ; default @(posedge a or b) $stop(a,); endcase end endtask
        generate if (A) begin : g assign w = a.b[1+:2]; end else ; endgenerate
        specify specparam d = 1; if (a) (a => q) = (1:2:3, d); $setup(a, posedge b &&& ~q, 1); endspecify endmodule)";
    // If the whole design did not parse, the loop below would pass without proving anything about
    // the cuts.
    ASSERT_TRUE(Parse(design).root);
    // The capture keeps the output of several hundred failed parses out of the test log. It has to
    // be ended after the loop, where the text is dropped.
    testing::internal::CaptureStderr();
    // The lengths run from the empty text to the design without its last letter, "endmodul". The
    // full length is left out because it is valid.
    for (std::size_t length = 0; length < design.size(); ++length) {
        const MessageCapture messages;
        EXPECT_FALSE(ParseVerilog(design.substr(0, length))) << length;
        EXPECT_GT(messageReport.ErrorCount(), 0) << length;
    }
    testing::internal::GetCapturedStderr();
}

TEST(ParserLimits, RejectEveryFormOfNestingThatIsTooDeep) {
    struct Nesting {
        const char *before, *open, *middle, *close, *after;
    };
    // In a form without a closing part the nesting comes from repeating the opening one alone,
    // such as a chain of "a+" or of "else".
    const Nesting forms[] = {
        {"assign y = ", "a+", "a", "", ";"},
        {"assign y = ", "~(", "a", ")", ";"},
        {"assign y = ", "a?b:", "a", "", ";"},
        {"assign y = ", "{", "a", "}", ";"},
        {"assign y = ", "{1{", "a", "}}", ";"},
        {"assign y = ", "a[", "a", "]", ";"},
        {"assign y = ", "f(", "a", ")", ";"},
        {"assign y = ", "(1:2:", "a", ")", ";"},
        {"assign y = ", "a.", "a", "", ";"},
        {"always @(", "a or ", "a", "", ");"},
        {"initial ", "begin t; ", "", "end ", ""},
        {"initial ", "if (a) t; else ", "t;", "", ""},
        {"initial ", "@a ", ";", "", ""},
        {"initial ", "forever ", "t;", "", ""},
        {"generate ", "begin wire w; ", "", "end ", "endgenerate"},
    };
    // The trees are also destroyed on the large stack, since the results are temporaries inside
    // this function.
    RunOnLargeStack([&] {
        for (const Nesting& form : forms) {
            // With depth 2, the form of "~(" becomes "assign y = ~(~(a));".
            const auto nest = [&](int depth) {
                return Join(form.before, Repeat(form.open, depth), form.middle, Repeat(form.close, depth), form.after);
            };
            // The limit lies between the two depths, so the test does not depend on its exact
            // value. The comparison of the whole text below also shows that the error is reported
            // just once.
            EXPECT_TRUE(ParseItems(nest(11'000)).root) << form.open;
            EXPECT_EQ(ParseItems(nest(13'000)).messages, "Error 2632 a.v 1: Construct is nested too deeply.\n")
                << form.open;
        }
        // Blocks and additions share one limit: 7,000 of either are fewer than the 11,000 accepted
        // above, but 14,000 together are too many.
        const std::string sumInBlocks = Repeat("begin ", 7'000) + "y = a" + Repeat("+a", 7'000) + ";";
        EXPECT_FALSE(ParseItems("initial " + sumInBlocks + Repeat(" end", 7'000)).root);
    });
}

TEST(ParserLimits, LeaveParenthesesAndListsAlone) {
    // Plain parentheses and the members of a list add no depth, so 100,000 of them pass where
    // 13,000 operators do not.
    EXPECT_TRUE(ParseItems("assign y = " + Repeat("(", 100'000) + "a" + Repeat(")", 100'000) + ";").root);
    EXPECT_TRUE(ParseItems("assign y = {" + Repeat("a, ", 100'000) + "a};").root);
}

TEST(ParserLimits, CountTheLeavesOfNestedReplications) {
    // Nested counts multiply: 1024 * 1024 = 1,048,576 copies are still accepted, and `a[0]` weighs
    // no more than a plain name.
    EXPECT_TRUE(ParseItems("assign y = {1024{~{1024{a[0]}}}};").root);
    // One copy above the limit is refused, as are 1025 * 1024 = 1,049,600 and a single `b` beside
    // 1,048,576 copies. The count of 23 digits fits no common integer type and must not wrap
    // around to a small one. Copies inside an index count as well. The last value repeats one `a`
    // behind 20 operators.
    const std::string tooLarge[] = {
        "{1048577{a}}",       "{99999999999999999999999{a}}",
        "{1025{~{1024{a}}}}", "{1024{a[{1024{b}}] + c}}",
        "{1048576{a}, b}",    "{1048576{" + Repeat("~(", 20) + "a" + Repeat(")", 20) + "}}",
    };
    for (const std::string& value : tooLarge) {
        ExpectRejected(ParseItems("assign y = " + value + ";"), {value, "2628 a.v 1: Replication expands to too many"});
    }
}

}  // namespace
}  // namespace yelt::test
