// How a node of each kind spells itself in VDML. The tags and param names of a kind are the same for all its nodes, so
// each run of them between two values is made once, when the program is compiled, and copied in a few moves.
#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "classes/data/xml_buffer.h"
#include "classes/nodes.h"

namespace yelt {
namespace {

// A text put together at compile time.
struct Piece {
    std::array<char, 96> text{};
    std::size_t size = 0;

    constexpr Piece Then(std::string_view part) const {
        Piece longer = *this;
        for (const char character : part) longer.text[longer.size++] = character;
        return longer;
    }
};

// The fields of each kind, those of its parent first, as the layers of a node write them.
template <NodeKind kind>
struct KindFields {
    static constexpr std::tuple<> fields{};
};

template <class Layer, class Parent>
Parent ParentOfLayer(const DataLayer<Layer, Parent>&);

#define YELT_FIELDS(Kind, Parent)                                                                                      \
    template <>                                                                                                        \
    struct KindFields<NodeKind::Kind> {                                                                                \
        static_assert(kindOf<decltype(ParentOfLayer<VIRBase_##Kind>(std::declval<VIRBase_##Kind&>()))> ==              \
                      NodeKind::Parent);                                                                               \
        static constexpr auto fields = std::tuple_cat(KindFields<NodeKind::Parent>::fields, VIRBase_##Kind::Fields()); \
    };
YELT_NODE_KINDS(YELT_FIELDS, YELT_FIELDS, YELT_IGNORE_KIND)
#undef YELT_FIELDS

// The names of an enumeration's members, each padded to one width, so that any of them is copied in the same moves.
template <class Enumeration>
struct MemberNames {
    static constexpr std::size_t count = [] {
        std::size_t named = 0;
        while (named < 256 && !MemberName(static_cast<Enumeration>(named)).empty()) ++named;
        return named;
    }();
    static constexpr std::size_t width = [] {
        std::size_t longest = 0;
        for (std::size_t member = 0; member < count; ++member) {
            longest = std::max(longest, MemberName(static_cast<Enumeration>(member)).size());
        }
        return (longest + 7) / 8 * 8;
    }();
    struct Name {
        std::array<char, width> text;
        std::size_t size;
    };
    // One more for a value that has no member, whose name is empty.
    static constexpr std::array<Name, count + 1> names = [] {
        std::array<Name, count + 1> made{};
        for (std::size_t member = 0; member < count; ++member) {
            const std::string_view name = MemberName(static_cast<Enumeration>(member));
            for (std::size_t index = 0; index < name.size(); ++index) made[member].text[index] = name[index];
            made[member].size = name.size();
        }
        return made;
    }();
};

template <class Fields>
constexpr std::size_t FirstExported(const Fields& fields) {
    std::size_t first = std::tuple_size_v<Fields>;
    std::apply(
        [&](const auto&... field) {
            std::size_t index = 0;
            ((first = first == std::tuple_size_v<Fields> && field.IsExported() ? index : first, ++index), ...);
        },
        fields);
    return first;
}

}  // namespace

struct XMLBuffer::Kinds {
    using Writer = void (*)(XMLBuffer&, VIR&);

    // The fixed text, and room for `more` bytes after it.
    template <std::size_t size>
    static char* PutFixed(XMLBuffer& out, const char* text, std::size_t more) {
        char* const to = out.Room(size + more);
        std::memcpy(to, text, size);
        return to + size;
    }

    template <class Node, NodeKind kind, template <NodeKind> class Table, std::size_t index>
    static void WriteField(XMLBuffer& out, const Node& node) {
        constexpr auto& fields = Table<kind>::fields;
        constexpr auto& field = std::get<index>(fields);
        if constexpr (field.IsExported()) {
            // The param before closes as this one opens, or the object's tag does.
            static constexpr Piece prefix = Piece{}
                                                .Then(index == FirstExported(fields) ? "\">\n" : "</param>\n")
                                                .Then("<param name=\"")
                                                .Then(field.Name())
                                                .Then("\">");
            const auto& value = field.ValueIn(node);
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) {
                static constexpr char spelled[2][8] = {"False", "True"};
                char* const to = PutFixed<prefix.size>(out, prefix.text.data(), 8);
                std::memcpy(to, spelled[value], 8);
                out.MoveTo(to + (value ? 4 : 5));
            } else if constexpr (std::is_same_v<Value, int>) {
                out.MoveTo(NumberAt(PutFixed<prefix.size>(out, prefix.text.data(), numberRoom), value));
            } else if constexpr (std::is_same_v<Value, std::string>) {
                WriteText<prefix.size>(out, prefix.text.data(), value);
            } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
                // An absent text reads as a zero.
                WriteText<prefix.size>(out, prefix.text.data(), value ? std::string_view(*value) : "0");
            } else if constexpr (std::is_enum_v<Value>) {
                using Names = MemberNames<Value>;
                const auto& name = Names::names[std::min<std::size_t>(value, Names::count)];
                char* const to = PutFixed<prefix.size>(out, prefix.text.data(), Names::width);
                std::memcpy(to, name.text.data(), Names::width);
                out.MoveTo(to + name.size);
            } else if constexpr (std::is_base_of_v<NodeRef, Value>) {
                char* const to = PutFixed<prefix.size>(out, prefix.text.data(), 1);
                if (!value) return out.MoveTo(to);
                *to = '\n';
                out.MoveTo(to + 1);
                out.WriteNode(*value.get());
            } else {
                // A value that has no text of its own reads as a zero.
                char* const to = PutFixed<prefix.size>(out, prefix.text.data(), 1);
                *to = '0';
                out.MoveTo(to + 1);
            }
        }
    }

    template <std::size_t size>
    static void WriteText(XMLBuffer& out, const char* prefix, std::string_view text) {
        constexpr std::size_t shortText = 16;
        char* const to = PutFixed<size>(out, prefix, shortText);
        if (text.size() > shortText || !IsAllPlain(text)) {
            out.MoveTo(to);
            return out.PutText(text);
        }
        out.MoveTo(CopyShortAt(to, text));
    }

    template <class Node, NodeKind kind, template <NodeKind> class Table, std::size_t... index>
    static void WriteFields(XMLBuffer& out, const Node& node, std::index_sequence<index...>) {
        (WriteField<Node, kind, Table, index>(out, node), ...);
    }

    // The table gives the fields of the kind.
    template <class Node, NodeKind kind, template <NodeKind> class Table = KindFields>
    static void Write(XMLBuffer& out, VIR& node) {
        constexpr auto& fields = Table<kind>::fields;
        constexpr std::size_t count = std::tuple_size_v<std::decay_t<decltype(fields)>>;
        static constexpr Piece begin =
            Piece{}.Then("<obj:").Then(kindNames[static_cast<std::size_t>(kind)]).Then(" id=\"");
        static constexpr Piece close = Piece{}
                                           .Then(FirstExported(fields) == count ? "\">\n" : "</param>\n")
                                           .Then("</obj:")
                                           .Then(kindNames[static_cast<std::size_t>(kind)])
                                           .Then(">\n");
        out.MoveTo(NumberAt(PutFixed<begin.size>(out, begin.text.data(), numberRoom), node.GetId()));
        WriteFields<Node, kind, Table>(out, static_cast<const Node&>(node), std::make_index_sequence<count>());
        out.MoveTo(PutFixed<close.size>(out, close.text.data(), 0));
    }

    static void WriteList(XMLBuffer& out, VIR& node) { out.WriteList(static_cast<ListNode&>(node)); }
};

namespace {

// A kind without objects has no fields to write either.
template <NodeKind>
struct NoFields {
    static constexpr std::tuple<> fields{};
};

constexpr std::array<XMLBuffer::Kinds::Writer, kindNames.size()> writers = [] {
    using Kinds = XMLBuffer::Kinds;
    std::array<Kinds::Writer, kindNames.size()> made{};
#define YELT_WRITER(Kind, Parent) \
    made[static_cast<std::size_t>(NodeKind::Kind)] = &Kinds::Write<VIR_##Kind, NodeKind::Kind>;
#define YELT_BARE_WRITER(Kind, Parent) \
    made[static_cast<std::size_t>(NodeKind::Kind)] = &Kinds::Write<VIR, NodeKind::Kind, NoFields>;
    YELT_NODE_KINDS(YELT_WRITER, YELT_BARE_WRITER, YELT_BARE_WRITER)
#undef YELT_WRITER
#undef YELT_BARE_WRITER
    made[static_cast<std::size_t>(NodeKind::List)] = &Kinds::WriteList;
    return made;
}();

}  // namespace

void XMLBuffer::WriteNode(VIR& node) {
    if (node.IsWritten()) return WriteReference(node.GetId());
    node.MarkWritten();
    writers[static_cast<std::size_t>(node.GetKind())](*this, node);
}

}  // namespace yelt
