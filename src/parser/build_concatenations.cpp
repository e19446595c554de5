// Concatenations, and the expansion of a literal replication count.
#include "parser/build_expressions.h"
#include "parser/number_parts.h"

namespace yelt {
namespace {

// The copies share their nodes, but the later stages visit each copy, down to the bottom of nested replications.
constexpr std::int64_t mostLeaves = 1 << 20;
// Bounded apart from the leaves, since an operator with one operand adds a node but no leaf.
constexpr std::int64_t mostNodes = 8 * mostLeaves;
constexpr std::int64_t mostLeavesInInput = 32 * mostLeaves;

constexpr int widestCount = 56;
constexpr std::int64_t hugeCount = std::int64_t{1} << widestCount;

// Divides rather than multiplies, so that no product can overflow, and lets zero copies through
// before the division. With 3 leaves and 400000 copies, 1048576 / 400000 gives 2, and 3 is too
// many.
bool Fits(const Extent& extent, std::int64_t copies) {
    return copies == 0 || (extent.leaves <= mostLeaves / copies && extent.nodes <= mostNodes / copies);
}

// Nothing for a count that is negative or unknown.
std::optional<std::int64_t> ValueOfCount(const VIR_Number& count) {
    std::optional<std::int64_t> value = ValueOfDigits(count.GetDigits(), count.GetBase(), hugeCount);
    // A count at the bound skips its size and sign, and `Replicate` then refuses it as too large.
    if (!value || *value == hugeCount) return value;
    const std::int64_t size = ValueOfDigits(count.GetSize().value_or(""), VR_DECIMAL_BASE, widestCount).value_or(0);
    // A sized count keeps only its low bits: 2'd5 becomes 5 % 4 = 1. In a signed one the top bit
    // means negative, so 2'sd3 gives 3 >> 1 = 1 and no count.
    if (size != 0) {
        *value %= std::int64_t{1} << size;
        if (count.GetIsSigned() && *value >> (size - 1) != 0) return std::nullopt;
    }
    return count.GetSign() == VR_MINUS_UB && *value != 0 ? std::nullopt : value;
}

ExpressionList* Replicate(verilog_parser& parser, const VIR_Number& count, const ExpressionList& elements) {
    const std::optional<std::int64_t> copies = ValueOfCount(count);
    if (!copies) return parser.Reject(message::badReplicationCount);
    const Extent extent = parser.pool.Measure(elements);
    // The count is also bounded by itself, or elements that measure no leaves would let the loop
    // below run for any count.
    if (*copies > mostLeaves || !Fits(extent, *copies)) return parser.Reject(message::replicationTooLarge);
    // Adds up over the parser's replications, so that many which fit singly still meet a common
    // bound.
    parser.replicatedLeaves += extent.leaves * *copies;
    if (parser.replicatedLeaves > mostLeavesInInput) return parser.Abandon(message::replicationTooLarge);

    auto* expanded = parser.NewList<VIR_Expression>();
    for (std::int64_t copy = 0; copy < *copies; ++copy) expanded->AppendAll(elements);
    return expanded;
}

}  // namespace

VIR_Concatenation* MakeConcatenation(verilog_parser& parser, ExpressionList* elements) {
    auto* concatenation = parser.New<VIR_Concatenation>();
    concatenation->SetExps(elements);
    return parser.Nested(concatenation);
}

VIR_Concatenation* MakeConcatenationPart(verilog_parser& parser, ExpressionList* elements) {
    auto* part = parser.NewUnstamped<VIR_Concatenation>();
    part->SetExps(elements);
    return part;
}

VIR_Concatenation* MakeReplication(verilog_parser& parser, VIR_Expression* count, ExpressionList* elements) {
    if (!count || SizeOf(elements) == 0) return nullptr;
    // Only a literal count can be expanded here. Any other stays on the part as an expression,
    // with its elements written once.
    if (count->GetKind() == NodeKind::Number) {
        return MakeConcatenationPart(parser, Replicate(parser, Cast<VIR_Number>(*count), *elements));
    }
    VIR_Concatenation* part = MakeConcatenationPart(parser, elements);
    part->SetReplication(count);
    return part;
}

VIR_Concatenation* JoinParts(verilog_parser& parser, VIR_Concatenation* first, VIR_Concatenation* second) {
    if (!first || !second) return nullptr;
    // A count kept on a part applies to all of its elements, so joining would replicate the
    // neighbours too. Expanded parts have none: 2{a} and 3{b} join as a, a, b, b, b.
    if (first->GetReplication() || second->GetReplication()) return parser.Reject(message::replicationNeedsBraces);
    Splice(first->GetExps(), second->GetExps());
    return first;
}

VIR_Concatenation* CloseReplication(verilog_parser& parser, VIR_Concatenation* whole) {
    if (!whole) return nullptr;
    // Parts that fit singly may be too large once joined, as two of 600000 leaves are.
    if (parser.pool.Measure(*whole).leaves > mostLeaves) return parser.Reject(message::replicationTooLarge);
    return parser.Nested(whole);
}

}  // namespace yelt
