/*
 * Tests the trees that Code builds for pieces of C++ text, comparing what they print with the
 * expected text and asking them for facts without printing. A tree is put together from smaller
 * ones by static functions such as Infix, Cast and Call, and parentheses are added by the tree and
 * not by the caller. The last test covers RuntimeUse, which notes whether what was printed during
 * its life named the runtime.
 */
#include "classes/value.h"

#include "support/output.h"

#include <gtest/gtest.h>

namespace yelt {
namespace {

const Code a("a");
const Code b("b");
const Code c("c");
const Code one = Code::Literal("1", 1);

// Takes copies, so the shared constants can be operands again and again.
Code Sum(Code left, Code right) { return Code::Infix(VR_PLUS_UB, std::move(left), std::move(right)); }

// Only the left operand may go without parentheses, and only under the same operator: a + b + c
// groups to the left by itself, while a + (b + c) would lose its grouping without them.
TEST(Code, ThePrinterDecidesTheParentheses) {
    const struct {
        const char* name;
        Code code;
        const char* text;
    } cases[] = {
        {"a chain of one operator", Sum(Sum(a, b), c), "a + b + c"},
        {"another operator on the left is enclosed", Sum(Code::Infix(VR_MUL_BINARY, a, b), c), "(a * b) + c"},
        {"any operator on the right is enclosed", Sum(a, Sum(b, c)), "a + (b + c)"},
        {"a prefix on the right stays bare", Sum(a, Code::Prefix("-", b)), "a + -(b)"},
        {"a prefix encloses what is not a cast", Code::Prefix("~", a), "~(a)"},
        {"a prefix needs no parentheses after a cast",
         Code::Prefix("~", Code::Cast("unsigned", Code::PlainSuffix(a, ".read()"))), "~unsigned(a.read())"},
        {"a cast of an operator is no cast to a prefix", Code::Prefix("!", Code::Cast("int", Code::Prefix("-", a))),
         "!(int(-(a)))"},
        {"a plain name is cast with static_cast", Code::Cast("int", a), "static_cast<int>(a)"},
        {"a subscript keeps the name plain", Code::Cast("int", Code::Index(a, one)), "static_cast<int>(a[1])"},
        {"a member read is cast in the functional way", Code::Cast("int", Code::PlainSuffix(a, ".read()")),
         "int(a.read())"},
        {"a member is named on an operator in parentheses", Code::Suffix(Sum(a, b), ".to_double()"),
         "(a + b).to_double()"},
        {"and on a prefix", Code::Suffix(Code::Prefix("-", a), " != 0", VR_NEQ_BINARY), "(-(a)) != 0"},
        {"a comparison with zero is enclosed as an operand",
         Code::Infix(VR_ANDAND_BINARY, Code::Suffix(a, " != 0", VR_NEQ_BINARY), b), "(a != 0) && b"},
        {"a call lists its arguments", Code::Call("f", {Sum(a, b), c}), "f(a + b, c)"},
        {"a member call", Code::Member(a, ".range", {b, c}, ","), "a.range(b,c)"},
        {"a conditional is in parentheses", Code::Conditional(a, b, Sum(b, c)), "(a ? b : b + c)"},
        {"a list is in parentheses", Code::List({a, b, c}), "(a, b, c)"},
    };
    for (const auto& row : cases) EXPECT_EQ(row.code.Text(), row.text) << row.name;
}

TEST(Code, FactsFollowFromWhatTheTreeIs) {
    EXPECT_EQ(Sum(a, b).Outermost(), VR_PLUS_UB);
    EXPECT_EQ(Code::Group(Sum(a, b)).Outermost(), VR_NONE_UNARY);
    // The minus sign is part of the literal's own text here; no Prefix was applied.
    EXPECT_TRUE(Code::Literal("-1", -1).IsPrefixed());
    EXPECT_EQ(Code::Cast("int", a).Meaning(), ValueKind::Cast);
    EXPECT_EQ(Code::Cast("int", Sum(a, b)).Meaning(), ValueKind::Computed) << "a cast of an operator";

    const Code runtime = Code::RuntimeCall("yelt::f", {a});
    EXPECT_EQ(runtime.GetOpening(), Opening::Runtime);
    EXPECT_EQ(Sum(runtime, b).GetOpening(), Opening::Runtime) << "the sum opens with its left operand";
    // The product encloses the sum, giving (yelt::f(a) + b) * c, so the text no longer begins with
    // the call.
    EXPECT_EQ(Code::Infix(VR_MUL_BINARY, Sum(runtime, b), c).GetOpening(), Opening::Parenthesis);
    EXPECT_EQ(Code::PlainSuffix(runtime, ".read()").GetOpening(), Opening::Runtime);
    EXPECT_EQ(Code::Call("f", {runtime}).GetOpening(), Opening::Other);

    const Width eight = Width::Of(8);
    EXPECT_EQ(Code::Cast("sc_uint<8>", Sum(a, b), eight).CastWidth(), eight);
    EXPECT_EQ(Code::Cast("sc_uint<8>", a, eight).CastWidth(), std::nullopt) << "it opens with static_cast";
    // Prints as sc_uint<8>(a + b) + c.
    const Code sum = Sum(Code::Cast("sc_uint<8>", Sum(a, b), eight), c);
    EXPECT_EQ(sum.CastWidth(), eight) << "the sum opens with the cast";
    EXPECT_EQ(Code::Infix(VR_MUL_BINARY, sum, c).CastWidth(), std::nullopt) << "the sum is enclosed";
}

TEST(Code, ASumWithALiteralKnowsItsLeftOperand) {
    // The last argument is what the literal adds to the left operand: subtracting 1 is noted as
    // -1.
    const Code minusOne = Code::Infix(VR_MINUS_UB, Code::Infix(VR_MUL_BINARY, a, b), one, -1);
    const std::optional<Addend> addend = minusOne.GetAddend();
    // The lines below read through the optional, so the test cannot go on without a value.
    ASSERT_TRUE(addend);
    EXPECT_EQ(addend->left.Text(), "a * b");
    // The left operand's own text is bare, and this says that the sum puts it in parentheses, as
    // (a * b) - 1.
    EXPECT_TRUE(addend->isEnclosed);
    EXPECT_EQ(addend->outermost, VR_NONE_UNARY);
    EXPECT_EQ(addend->amount, -1);
    EXPECT_FALSE(Sum(a, one).GetAddend()) << "only where the literal was noted";
}

// The mark is made by printing and not by building. Each RuntimeUse ends with its block before the
// next begins, so kept is built under one and printed under another.
TEST(Code, AValueMarksTheFileThatItIsWrittenInto) {
    Code kept;
    {
        // Made while another file is written, and kept.
        RuntimeUse other;
        kept = Sum(Code::RuntimeCall("yelt::f", {a}), b);
        other.Forget();
    }
    {
        RuntimeUse looked;
        EXPECT_FALSE(Code::Group(kept) == kept);
        EXPECT_FALSE(looked.IsNamed()) << "a comparison writes nothing";
    }
    RuntimeUse file;
    std::string text;
    // This sum names nothing of the runtime, so the mark below can come only from kept.
    Sum(a, b).Print(text);
    EXPECT_FALSE(file.IsNamed());
    Code::Infix(VR_MUL_BINARY, c, kept).Print(text);
    EXPECT_TRUE(file.IsNamed());
}

}  // namespace
}  // namespace yelt
