// Creating, sharing, comparing, copying and reading nodes and lists.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <vector>

#include "classes/data/file_buffer.h"
#include "classes/nodes.h"

namespace yelt {
namespace {

template <class Node = VIR_Identifier>
Ref<Node> Named(const std::string& name) {
    Ref<Node> node = Node::Create();
    node->SetNameText(name);
    return node;
}

// One identifier for each letter.
Ref<VIR_List<VIR_Identifier>> ListOf(std::string_view letters) {
    auto list = MakeList<VIR_Identifier>();
    // A repeated letter gets a node of its own, so "aba" holds two separate nodes named a.
    for (const char letter : letters) list->Add(Named({letter}));
    return list;
}

// Joins the names in list order, which Equals ignores, so a test of order has to compare this
// string.
std::string Letters(const VIR_List<VIR_Identifier>& list) {
    std::string letters;
    for (const VIR_Identifier* element : list) letters += element->GetNameText();
    return letters;
}

// Makes two nodes, the expression and the identifier inside it, which matters where ids are
// counted.
Ref<VIR_Expression> Reference(const std::string& name) {
    auto reference = VIR_IdExpression::Create();
    reference->SetIdNode(Named(name));
    return reference;
}

Ref<VIR_BinaryExpression> Binary(OperatorType operation, Ref<VIR_Expression> left, Ref<VIR_Expression> right) {
    auto node = VIR_BinaryExpression::Create();
    node->SetBinaryOperator(operation);
    node->SetLeft(std::move(left));
    node->SetRight(std::move(right));
    return node;
}

// Gives back the params that were written to it, in their order. It keeps children whole.
class ReplayBuffer : public FileBuffer {
public:
    void WriteParam(std::string_view name, const ParamValue& value, int, ValueType) override {
        // Depth is 1 while only the outermost node is open. What a nested child writes at depth 2
        // or more is dropped, as the parent's param already holds that child.
        if (depth == 1) params.emplace_back(name, value);
    }
    // Hands out the oldest param, so a reader must ask in the order of writing. Another name fails
    // the test, and reading past the last param makes at() throw.
    ParamValue ReadParam(std::string_view name, int, ValueType) override {
        auto [writtenName, value] = params.at(0);
        params.pop_front();
        EXPECT_EQ(name, writtenName);
        return value;
    }
    void BeginObject(NodeKind, int, int) override { ++depth; }
    void EndObject(NodeKind) override { --depth; }
    void WriteObjectRef(int) override {}
    void EndParam() override {}

private:
    std::deque<std::pair<std::string, ParamValue>> params;
    int depth = 0;
};

TEST(Nodes, EveryKindWithAFactoryIsCreatedCopiedAndReadBack) {
    int created = 0;
    for (int code = 0; code <= static_cast<int>(NodeKind::NO_KIND); ++code) {
        const auto kind = static_cast<NodeKind>(code);
        SCOPED_TRACE(VIRBase::KindName(kind));
        // Read just before the creation, since the new node must take exactly this id.
        const int id = VIRBase::nextId;
        const Ref<VIR> node = CreateNode(kind);
        if (!node) continue;
        ++created;
        EXPECT_EQ(node->GetKind(), kind);
        EXPECT_EQ(node->GetId(), id);
        EXPECT_EQ(node->Clone()->GetKind(), kind);
        ReplayBuffer buffer;
        node->WriteObject(buffer);
        CreateNode(kind)->ReadObject(buffer);
    }
    // Kinds without a factory are skipped above, so it is this count that notices one that lost
    // its factory. It changes whenever a kind gains or loses one.
    EXPECT_EQ(created, 92);
}

TEST(Nodes, ANodeCreatedWithAKindHasTheClassOfThatKind) {
    const Ref<VIR_Number> real = VIR_Number::CreateWithKind(NodeKind::RealNumber);
    EXPECT_NE(dynamic_cast<VIR_RealNumber*>(real.get()), nullptr);
    EXPECT_FALSE(VIR_Number::CreateWithKind(NodeKind::Identifier));
}

TEST(Nodes, EveryHolderOwnsAShare) {
    const Ref<VIR_Expression> shared = Reference("a");
    auto list = MakeList<VIR_Expression>();
    list->Add(shared);
    list->Add(Binary(VR_PLUS_UB, shared, shared));
    // The four shares are the variable, the list element and both operands of the binary node.
    // Dropping the list also frees that node, which leaves 1.
    EXPECT_EQ(shared->GetRefCount(), 4);
    list = nullptr;
    EXPECT_EQ(shared->GetRefCount(), 1);
}

TEST(Nodes, CompareByStructure) {
    const Ref<VIR_Expression> a = Reference("a");
    const Ref<VIR_Expression> b = Reference("b");
    const auto memory = Named<VIR_RegisterIdentifier>("a");
    memory->SetRanges(MakeList<VIR_Range>());
    // An absent operand counts as a match, so a binary node of a and b equals one of a and null,
    // yet differs from one of a and a. Lists may differ in order but not in length.
    const struct {
        const char* name;
        Ref<VIR> one, other;
        bool equal;
    } cases[] = {
        {"another operator", Binary(VR_PLUS_UB, a, b), Binary(VR_MINUS_UB, a, b), false},
        {"another operand", Binary(VR_PLUS_UB, a, b), Binary(VR_PLUS_UB, a, a), false},
        {"an absent operand", Binary(VR_PLUS_UB, a, b), Binary(VR_PLUS_UB, a, nullptr), true},
        {"a sub-kind", VIR_Number::Create(), VIR_RealNumber::Create(), false},
        {"a register identifier", Named("a"), memory, true},
        {"a register identifier of another name", Named("b"), memory, false},
        {"a list in another order", ListOf("ab"), ListOf("ba"), true},
        {"a list with another element", ListOf("ab"), ListOf("ac"), false},
        {"a longer list", ListOf("a"), ListOf("aa"), false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.one->Equals(*row.other), row.equal) << row.name;
        EXPECT_EQ(row.other->Equals(*row.one), row.equal) << row.name;
    }
}

TEST(Nodes, ComparingACycleEnds) {
    const auto cycle = Binary(VR_PLUS_UB, nullptr, nullptr);
    cycle->SetLeft(cycle);
    EXPECT_TRUE(cycle->Equals(*cycle));
    // The node holds a share in itself, so without this its count would never reach 0 and it would
    // leak.
    cycle->SetLeft(nullptr);
}

TEST(Nodes, ACopySharesNothingAndKeepsUnexportedFields) {
    const Ref<VIR_Expression> shared = Reference("a");
    const auto source = VIR_Concatenation::Create();
    source->SetReplication(Binary(VR_MUL_BINARY, shared, shared));
    source->SetSourceLocation({ShareFileName("a.v"), 7});
    source->elaborationState = ElaborationState::Done;

    const Ref<VIR> copy = source->Clone();
    const auto& count = Cast<VIR_BinaryExpression>(*Cast<VIR_Concatenation>(*copy).GetReplication());
    EXPECT_EQ(count.GetBinaryOperator(), VR_MUL_BINARY);
    EXPECT_TRUE(count.GetLeft()->Equals(*shared));
    // Ids show that the shared operand was copied twice. If the copy has id n, its binary node has
    // n + 1, the left reference n + 2, the identifier in it n + 3 and the right reference n + 4.
    EXPECT_EQ(count.GetLeft()->GetId(), copy->GetId() + 2);
    EXPECT_EQ(count.GetRight()->GetId(), copy->GetId() + 4);
    EXPECT_EQ(copy->GetLine(), 7);
    // Unlike the location, the elaboration state is not carried over: the source is Done, the copy
    // starts afresh.
    EXPECT_EQ(copy->elaborationState, ElaborationState::NotElaborated);
}

TEST(Nodes, AReaderRebuildsAListAndItsElements) {
    ReplayBuffer buffer;
    ListOf("ab")->WriteObject(buffer);
    const Ref<VIR> list = buffer.CreateObjectOfKind(NodeKind::List, 0);
    list->ReadObject(buffer);
    EXPECT_TRUE(list->Equals(*ListOf("ab")));

    // The buffer can serve again because the list has read back every param it wrote. A leftover
    // would be handed to the identifier first.
    Named("name")->WriteObject(buffer);
    const Ref<VIR> identifier = buffer.CreateObjectOfKind(NodeKind::Identifier, 0);
    identifier->ReadObject(buffer);
    EXPECT_EQ(Cast<VIR_Identifier>(*identifier).GetNameText(), "name");
    EXPECT_FALSE(buffer.CreateObjectOfKind(NodeKind::Expression, 0));
}

// The memory of a large design's nodes is readied on a thread of its own, which a forked process lacks. Each child
// here is forked at another point of that work and makes its nodes itself, ordinary and short-lived ones. One that
// waited for the thread would wait until its alarm.
TEST(Nodes, AForkedProcessMakesItsOwnMemoryForNodes) {
    constexpr std::size_t perMegabyte = (std::size_t{1} << 20) / sizeof(VIR_Identifier);
    // Holds on to every node, so that no freed memory can be reused and each round needs more.
    std::vector<Ref<VIR_Identifier>> kept;
    const auto make = [&kept](std::size_t count) {
        for (std::size_t made = 0; made < count; ++made) kept.push_back(VIR_Identifier::Create());
    };
    for (int round = 0; round < 4; ++round) {
        make(3 * perMegabyte);
        const pid_t child = fork();
        if (child == 0) {
            // If the child hangs, SIGALRM kills it after 10 seconds, and WIFEXITED is then false
            // in the parent.
            alarm(10);
            make(12 * perMegabyte);
            const VIRBase::ShortLived apart;
            make(12 * perMegabyte);
            // Leaves at once, without running destructors or going on with the remaining tests in
            // the child.
            _exit(0);
        }
        // A failed fork gives -1, which waitpid would take to mean any child.
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << round << ": " << status;
    }
}

// The stranger equals the a nodes but is not in the list, so the first two calls change nothing.
// Then "aba" becomes "abca", "abc", "dabc" and "dabcef".
TEST(Lists, EditByIdentityNotByEquality) {
    const auto list = ListOf("aba");
    const auto stranger = Named("a");
    list->Remove(stranger.get());
    EXPECT_FALSE(list->InsertBefore(stranger.get(), Named("x")));
    EXPECT_TRUE(list->InsertBefore(list->GetBack(), Named("c")));
    list->Remove(list->GetBack());
    list->AddFront(Named("d"));
    list->AppendAll(*ListOf("ef"));
    EXPECT_EQ(Letters(*list), "dabcef");
}

}  // namespace
}  // namespace yelt
