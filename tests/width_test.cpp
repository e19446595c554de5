/*
 * Checks the arithmetic on vector widths that may depend on template parameters, and the merging
 * of operand types. A width is a text to print together with the least and the greatest value it
 * can have. The tests combine three shared widths and compare both the text and the bounds, since
 * the bounds decide when a text can be simplified. The DataType tests then merge widths, signs and
 * conditions on signs.
 */
#include "classes/systemc/types.h"

#include <gtest/gtest.h>

namespace yelt {
namespace {

// The ranges matter to the tests below: those of W and V overlap, so neither is known to be the
// wider, while U never exceeds 8.
const Width w = Width::Expression("W", 1, 64);
const Width v = Width::Expression("V", 2, 32);
const Width u = Width::Expression("U", 1, 8);

void ExpectWidth(const Width& width, const std::string& text, int least, int most) {
    EXPECT_EQ(width.Text(), text);
    EXPECT_EQ(width.least, least) << text;
    EXPECT_EQ(width.most, most) << text;
}

TEST(Width, SumsAndProductsPrintWithTheirBounds) {
    // The bounds follow the operation: W + 2 + V runs from 1 + 2 + 2 = 5 to 64 + 2 + 32 = 98, and
    // (W + 1)*(3) from 2 * 3 = 6 to 65 * 3 = 195. A product prints its second operand first. N,
    // whose bounds are both 8, turns into the number 8 in a sum.
    const struct {
        const char* name;
        Width width;
        const char* text;
        int least;
        int most;
    } cases[] = {
        {"numbers add up", Sum(Width::Of(3), Width::Of(5)), "8", 8, 8},
        {"a zero leaves the other as it is", Sum(Width::Of(0), w), "W", 1, 64},
        {"a sum of terms", Sum(Sum(w, Width::Of(2)), v), "W + 2 + V", 5, 98},
        {"an expression that is known everywhere is a number in a sum", Sum(Width::Expression("N", 8, 8), w), "8 + W",
         9, 72},
        {"a sum is enclosed as a factor", Product(Width::Of(3), Sum(w, Width::Of(1))), "(W + 1)*(3)", 6, 195},
        {"a count of single bits is the count", Product(v, Width::Of(1)), "V", 2, 32},
        {"a product of numbers", Product(Width::Of(4), Width::Of(6)), "24", 24, 24},
        {"an operator that binds more loosely than + is enclosed",
         Sum(Width::Expression("A & B", 1, 8, VR_AND_UB), Width::Of(1)), "(A & B) + 1", 2, 9},
        {"a difference needs no parentheses in a sum, but does as a factor",
         Product(u, Width::Expression("W - L", 1, 8, VR_MINUS_UB)), "(W - L)*(U)", 1, 64},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ExpectWidth(row.width, row.text, row.least, row.most);
        EXPECT_FALSE(row.width.IsRefused());
    }
}

TEST(Width, TheWidestTakesOneOperandWhereItIncludesTheOther) {
    // Each bound is the greater of the two: 2 from V and 64 from W.
    const Width both = Widest(w, v);
    ExpectWidth(both, "yelt::max(W, V)", 2, 64);
    EXPECT_EQ(Widest(w, Width::Of(1)), w) << "W is at least 1 in every instance";
    EXPECT_EQ(Widest(Width::Of(8), u), Width::Of(8)) << "U is at most 8";
    // An operand that is already among the arguments is not added again, on either side.
    EXPECT_EQ(Widest(both, v), both);
    EXPECT_EQ(Widest(v, both), both);
    // A nested maximum is flattened into one list. T raises the lower bound to 3.
    ExpectWidth(Widest(both, Widest(u, Width::Expression("T", 3, 12))), "yelt::max(W, V, U, T)", 3, 64);
    EXPECT_EQ(Widest(Widest(both, u), both).Text(), "yelt::max(W, V, U)") << "the arguments in a row";
    EXPECT_EQ(Widest(Widest(w, u), v).Text(), "yelt::max(W, U, V)");
    EXPECT_EQ(Widest(Widest(Widest(w, u), v), both).Text(), "yelt::max(W, U, V, W, V)")
        << "the arguments apart: the order of W and V tells nothing";
    // Greatest keeps the 1 although W is never less, where Widest above drops it. Two known
    // numbers still fold into one.
    ExpectWidth(Greatest(w, 1), "yelt::max(W, 1)", 1, 64);
    EXPECT_EQ(Greatest(Width::Of(4), 1), Width::Of(4));
}

TEST(Width, TheSameTermIsTheSameType) {
    // Equality compares what is printed, so the order of a sum matters to it. AreEqual asks
    // whether the values must agree, which the overlapping ranges of W and V do not tell.
    const Width known = Width::Expression("N", 8, 8);
    EXPECT_NE(known, Width::Of(8)) << "sc_uint<N> and sc_uint<8> are different texts";
    EXPECT_TRUE(AreEqual(known, Width::Of(8))) << "but the same width";
    EXPECT_EQ(Sum(w, v), Sum(w, v));
    EXPECT_NE(Sum(w, v), Sum(v, w));
    EXPECT_FALSE(AreEqual(w, v));
}

TEST(Width, ARefusalShowsWhereItIsPrinted) {
    // The product is 2,097,152. Its text starts with a newline because #error has to begin a line,
    // and ends in 1 so that an expression still stands there.
    const Width tooWide = Product(Width::Of(1 << 20), Width::Of(2));
    EXPECT_TRUE(tooWide.IsRefused());
    ExpectWidth(tooWide, "\n#error Vector is too wide!\n1", 1, Width::unbounded);
    // The bounds of this refusal are open, so it is no known count and the sum stays refused,
    // unlike the sum further down.
    EXPECT_TRUE(Sum(w, tooWide).IsRefused());
    EXPECT_TRUE(Product(Width::Refused("Count!"), w).IsRefused()) << "a count is printed whole";
    // A refusal of a known count is a number in a sum, and the rest of the design goes on.
    const Width sum = Sum(Width::Refused("Range!"), w);
    EXPECT_EQ(sum.Text(), "1 + W");
    EXPECT_FALSE(sum.IsRefused());
    EXPECT_TRUE(Widest(Width::Refused("Range!"), Width::Of(1)).IsRefused());
}

TEST(DataType, OperandsMergeToTheWiderAndSignedOnlyIfBothAre) {
    const struct {
        const char* name;
        DataType one;
        DataType other;
        int width;
        bool isSigned;
        bool isReal;
    } cases[] = {
        {"signed and unsigned are unsigned", Signed(8), Unsigned(4), 8, false, false},
        {"two signed are signed", Signed(3), Signed(16), 16, true, false},
        {"a real makes real", Unsigned(70), RealType(), 64, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Both orders are tried, as the result must not depend on which operand comes first.
        for (const DataType& type : {Merge(row.one, row.other), Merge(row.other, row.one)}) {
            EXPECT_TRUE(type.width.Is(row.width));
            EXPECT_EQ(type.isSigned, row.isSigned);
            EXPECT_EQ(type.isReal, row.isReal);
        }
    }
}

TEST(DataType, ASignThatTheInstanceDecidesJoinsEachCondition) {
    DataType a = Signed(8);
    a.signedIf = Condition("A_signed");
    DataType b = Signed(8);
    b.signedIf = Condition("B_signed");
    // The result is signed only where both conditions hold. The same condition is not repeated, an
    // operand that is signed anyway adds none, and an unsigned one removes the condition
    // altogether.
    EXPECT_EQ(Merge(a, b).signedIf.Text(), "A_signed && B_signed");
    EXPECT_EQ(Merge(a, a).signedIf.Text(), "A_signed");
    EXPECT_EQ(Merge(Signed(4), b).signedIf.Text(), "B_signed");
    EXPECT_TRUE(Merge(a, Unsigned(4)).signedIf.IsEmpty()) << "unsigned in every instance";
}

}  // namespace
}  // namespace yelt
