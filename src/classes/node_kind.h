// The table of node kinds, and what follows from it: the enumeration, the names and the family tree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Every kind with its parent, in the order of their codes. An ABSTRACT kind has no objects of its own, and a
// BUILT_IN one is no Verilog construct.
// clang-format off
#define YELT_NODE_KINDS(KIND, ABSTRACT, BUILT_IN) \
    BUILT_IN(VIR, VIR) \
    ABSTRACT(Declaration, VIR) \
    KIND(ModuleDeclaration, Declaration) \
    KIND(NetDeclaration, Declaration) \
    KIND(DrivingNetDeclaration, NetDeclaration) \
    KIND(StorageNetDeclaration, NetDeclaration) \
    KIND(ParameterDeclaration, Declaration) \
    KIND(GenvarDeclaration, Declaration) \
    KIND(PortDeclaration, Declaration) \
    KIND(TaskDeclaration, Declaration) \
    KIND(FunctionDeclaration, TaskDeclaration) \
    ABSTRACT(UDPBodyDeclaration, Declaration) \
    KIND(UDPCombinationalBody, UDPBodyDeclaration) \
    KIND(UDPSequentialBody, UDPBodyDeclaration) \
    KIND(UDPDeclaration, Declaration) \
    KIND(VariableDeclaration, Declaration) \
    KIND(RegisterDeclaration, VariableDeclaration) \
    KIND(SignalDeclaration, Declaration) \
    KIND(MemVarDeclaration, VariableDeclaration) \
    ABSTRACT(Entry, VIR) \
    KIND(CombinationalEntry, Entry) \
    KIND(SequentialEntry, Entry) \
    KIND(LevelSymbol, Entry) \
    ABSTRACT(Expression, VIR) \
    KIND(BinaryExpression, Expression) \
    ABSTRACT(PrimaryExpression, Expression) \
    KIND(FunctionCall, PrimaryExpression) \
    ABSTRACT(LValue, PrimaryExpression) \
    KIND(Concatenation, LValue) \
    KIND(IdExpression, LValue) \
    KIND(IdIndexed, IdExpression) \
    KIND(IdVectored, IdExpression) \
    KIND(MinTypMax, PrimaryExpression) \
    KIND(Number, PrimaryExpression) \
    KIND(RealNumber, Number) \
    KIND(StringExpression, Expression) \
    KIND(TrinaryExpression, Expression) \
    KIND(UnaryExpression, Expression) \
    ABSTRACT(Instantiation, VIR) \
    ABSTRACT(GateInstantiation, Instantiation) \
    KIND(CMOSSwitchInstantiation, GateInstantiation) \
    KIND(EnableGateInstantiation, GateInstantiation) \
    KIND(MOSSwitchInstantiation, GateInstantiation) \
    KIND(NInputGateInstantiation, GateInstantiation) \
    KIND(NOutputGateInstantiation, GateInstantiation) \
    KIND(PassSwitchInstantiation, GateInstantiation) \
    KIND(PassEnSwitchInstantiation, PassSwitchInstantiation) \
    KIND(PullGateInstantiation, GateInstantiation) \
    KIND(ModuleInstantiation, Instantiation) \
    KIND(UDPInstantiation, Instantiation) \
    KIND(SourceText, VIR) \
    ABSTRACT(SpecifyItem, VIR) \
    KIND(PathDeclaration, SpecifyItem) \
    KIND(ESPDeclaration, PathDeclaration) \
    KIND(SDPDeclaration, ESPDeclaration) \
    KIND(SpecParamDeclaration, SpecifyItem) \
    KIND(SystemTimingCheck, SpecifyItem) \
    KIND(PulseDeclaration, SpecifyItem) \
    ABSTRACT(Statement, VIR) \
    KIND(Always, Statement) \
    KIND(Initial, Statement) \
    KIND(Assignment, Statement) \
    KIND(BlockingAssignment, Assignment) \
    KIND(ContinuousAssignment, Assignment) \
    KIND(PulseControlSpecParam, Assignment) \
    KIND(ProceduralContinuousAssignment, Assignment) \
    KIND(DefParam, Assignment) \
    KIND(BlockOfStatement, Statement) \
    KIND(ConditionalStatement, Statement) \
    KIND(DisableStatement, Statement) \
    KIND(EventStatement, Statement) \
    KIND(LoopStatement, Statement) \
    KIND(ForLoopStatement, LoopStatement) \
    KIND(ProceduralTimingControl, Statement) \
    KIND(TaskEnable, Statement) \
    KIND(WaitStatement, Statement) \
    KIND(CaseStatement, Statement) \
    ABSTRACT(Strength, VIR) \
    KIND(ChargeStrength, Strength) \
    KIND(DriveStrength, Strength) \
    KIND(PullStrength, DriveStrength) \
    ABSTRACT(TimingCheck, VIR) \
    KIND(TimingCheckCondition, TimingCheck) \
    KIND(TimingCheckEvent, TimingCheck) \
    KIND(TimingCheckEventControl, TimingCheck) \
    KIND(TimingCheckEdgeControl, TimingCheckEventControl) \
    BUILT_IN(List, VIR) \
    KIND(DelayControl, VIR) \
    KIND(Delay2, DelayControl) \
    KIND(Delay3, Delay2) \
    KIND(EventControl, VIR) \
    KIND(EdgeEventControl, EventControl) \
    KIND(OREventControl, EdgeEventControl) \
    ABSTRACT(Tuple, VIR) \
    KIND(Comment, Tuple) \
    KIND(Identifier, Tuple) \
    KIND(RegisterIdentifier, Identifier) \
    KIND(CaseItem, Tuple) \
    KIND(EdgeInput, Tuple) \
    KIND(SpecifyBlock, Tuple) \
    KIND(Range, Tuple) \
    KIND(GenerateCaseItem, Tuple) \
    ABSTRACT(Generate, VIR) \
    KIND(GenerateInstantiation, Generate) \
    KIND(GenerateConditional, Generate) \
    KIND(GenerateLoop, Generate) \
    KIND(GenerateBlock, Generate) \
    KIND(GenerateCase, Generate) \
    BUILT_IN(NO_KIND, VIR)
// clang-format on

namespace yelt {

#define YELT_IGNORE_KIND(Kind, Parent)

#define YELT_ENUMERATOR(Kind, Parent) Kind,
enum class NodeKind : std::uint8_t { YELT_NODE_KINDS(YELT_ENUMERATOR, YELT_ENUMERATOR, YELT_ENUMERATOR) };
#undef YELT_ENUMERATOR

#define YELT_NAME(Kind, Parent) std::string_view(#Kind),
inline constexpr std::array kindNames{YELT_NODE_KINDS(YELT_NAME, YELT_NAME, YELT_NAME)};
#undef YELT_NAME

#define YELT_PARENT(Kind, Parent) NodeKind::Parent,
inline constexpr std::array parentKinds{YELT_NODE_KINDS(YELT_PARENT, YELT_PARENT, YELT_PARENT)};
#undef YELT_PARENT

constexpr NodeKind ParentKind(NodeKind kind) { return parentKinds[static_cast<std::size_t>(kind)]; }

// A set of kinds, one bit each.
struct KindSet {
    constexpr void Add(NodeKind kind) { words[Index(kind) / 64] |= std::uint64_t{1} << Index(kind) % 64; }
    constexpr bool Contains(NodeKind kind) const { return (words[Index(kind) / 64] >> Index(kind) % 64 & 1) != 0; }

    static constexpr std::size_t Index(NodeKind kind) { return static_cast<std::size_t>(kind); }

    std::array<std::uint64_t, 2> words{};
};

static_assert(parentKinds.size() <= 128, "a KindSet holds 128 kinds");

// For each kind, the kinds that are it or descend from it. Downcasts ask for them all the time.
constexpr std::array<KindSet, parentKinds.size()> DescendantsOfEachKind() {
    std::array<KindSet, parentKinds.size()> descendants{};
    for (std::size_t index = 0; index < parentKinds.size(); ++index) {
        const auto kind = static_cast<NodeKind>(index);
        NodeKind ancestor = kind;
        descendants[KindSet::Index(ancestor)].Add(kind);
        while (ancestor != NodeKind::VIR) {
            ancestor = ParentKind(ancestor);
            descendants[KindSet::Index(ancestor)].Add(kind);
        }
    }
    return descendants;
}

inline constexpr std::array<KindSet, parentKinds.size()> descendantKinds = DescendantsOfEachKind();

// Whether `kind` is `ancestor` or descends from it.
constexpr bool IsKindOf(NodeKind kind, NodeKind ancestor) {
    return descendantKinds[KindSet::Index(ancestor)].Contains(kind);
}

// Where the memory of a node comes from. The nodes of a family lie together, in the order in which they were made, so
// that a pass over the items of a large module, which follows a field or two of each, reads a few regions in order
// rather than all of the nodes at random. A port declaration is mostly a named connection, inside an instance.
enum class NodeFamily : std::uint8_t { Item, Connection, Name, Expression, Other };

constexpr NodeFamily FamilyOf(NodeKind kind) {
    if ((IsKindOf(kind, NodeKind::Declaration) && kind != NodeKind::PortDeclaration) ||
        IsKindOf(kind, NodeKind::Instantiation) || kind == NodeKind::ContinuousAssignment || kind == NodeKind::Always ||
        kind == NodeKind::Initial)
        return NodeFamily::Item;
    if (kind == NodeKind::PortDeclaration) return NodeFamily::Connection;
    if (IsKindOf(kind, NodeKind::Identifier)) return NodeFamily::Name;
    if (IsKindOf(kind, NodeKind::Expression)) return NodeFamily::Expression;
    return NodeFamily::Other;
}

// The kind of a concrete class.
template <class Node>
inline constexpr NodeKind kindOf = NodeKind::NO_KIND;

#define YELT_CLASS(Kind, Parent) \
    class VIR_##Kind;            \
    template <>                  \
    inline constexpr NodeKind kindOf<VIR_##Kind> = NodeKind::Kind;
YELT_NODE_KINDS(YELT_CLASS, YELT_CLASS, YELT_IGNORE_KIND)
#undef YELT_CLASS

class VIR;
template <>
inline constexpr NodeKind kindOf<VIR> = NodeKind::VIR;

template <class Element>
class VIR_List;
template <class Element>
inline constexpr NodeKind kindOf<VIR_List<Element>> = NodeKind::List;

}  // namespace yelt
