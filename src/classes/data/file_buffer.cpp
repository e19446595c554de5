// How nodes and lists pass their fields to a FileBuffer and take them back.
#include "classes/data/file_buffer.h"

#include "classes/nodes.h"

namespace yelt {
namespace {

std::string ElementName(std::size_t index) { return Join("element_", index); }

std::string_view TextOf(std::monostate) { return "0"; }
std::string_view TextOf(bool value) { return value ? "True" : "False"; }
std::string_view TextOf(const std::string& text) { return text; }
std::string_view TextOf(NodeKind kind) { return VIRBase::KindName(kind); }
std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(std::int64_t value) { return std::to_string(value); }
std::string TextOf(double value) { return std::to_string(value); }
// The id and the kind share one number: id 12 with kind number 7 gives "1207", and the two can be
// told apart as long as kind numbers stay below 100. The id is widened first, so that the product
// cannot overflow an int. The node must not be null.
std::string TextOf(const Ref<VIR>& node) {
    return std::to_string(std::int64_t{node->GetId()} * 100 + static_cast<int>(node->GetKind()));
}

std::string_view TextOf(Enumerator member) { return member.name; }

// Turns a view into a value that holds its own share: text is copied, and a child gets a counted
// Ref.
ParamValue Owned(const FieldView& value) {
    return std::visit(
        [](const auto& viewed) -> ParamValue {
            using Viewed = std::decay_t<decltype(viewed)>;
            if constexpr (std::is_same_v<Viewed, std::string_view>) {
                return std::string(viewed);
            } else if constexpr (std::is_same_v<Viewed, VIR*>) {
                return Ref<VIR>(viewed);
            } else {
                return viewed;
            }
        },
        value);
}

template <class Element>
Ref<VIR> MakeListOf() {
    return MakeList<Element>();
}

// A list of these elements is a class of its own; a list of any other kind holds plain nodes.
constexpr std::pair<NodeKind, Ref<VIR> (*)()> typedLists[] = {
    {NodeKind::Declaration, MakeListOf<VIR_Declaration>},
    {NodeKind::PortDeclaration, MakeListOf<VIR_PortDeclaration>},
    {NodeKind::CombinationalEntry, MakeListOf<VIR_CombinationalEntry>},
    {NodeKind::SequentialEntry, MakeListOf<VIR_SequentialEntry>},
    {NodeKind::LevelSymbol, MakeListOf<VIR_LevelSymbol>},
    {NodeKind::Expression, MakeListOf<VIR_Expression>},
    {NodeKind::LValue, MakeListOf<VIR_LValue>},
    {NodeKind::SpecifyItem, MakeListOf<VIR_SpecifyItem>},
    {NodeKind::Statement, MakeListOf<VIR_Statement>},
    {NodeKind::Assignment, MakeListOf<VIR_Assignment>},
    {NodeKind::CaseItem, MakeListOf<VIR_CaseItem>},
};

Ref<VIR> CreateListOf(NodeKind elementKind) {
    for (const auto& [kind, make] : typedLists) {
        if (kind == elementKind) return make();
    }
    return MakeList<VIR>();
}

// This leans on the order of NodeKind: a kind declared after SpecifyBlock is refused, so moving or
// adding enumerators can change what is readable.
bool IsReadable(NodeKind kind) {
    return kind <= NodeKind::SpecifyBlock && kind != NodeKind::GenvarDeclaration && kind != NodeKind::PulseDeclaration;
}

}  // namespace

void FileBuffer::FormatValue(const ParamValue& value, ValueType type, std::string& text) {
    std::string scratch;
    text += ValueText(value, type, scratch);
}

// The view may point into `value` or `scratch`, so both must outlive its use.
std::string_view FileBuffer::ValueText(const ParamValue& value, ValueType type, std::string& scratch) {
    // This leans on the order of ValueType: None and the types after Node yield an empty view,
    // except that an absent value still reads "0" under them.
    const bool hasText = type != ValueType::None && type <= ValueType::Node;
    if (!hasText && !std::holds_alternative<std::monostate>(value)) return {};
    return std::visit(
        [&scratch](const auto& stored) -> std::string_view {
            // A TextOf that returns a string makes a temporary, and a view of it would dangle, so
            // it is kept in `scratch`: the int 5 leaves "5" there, while true yields "True" and
            // leaves `scratch` alone.
            if constexpr (std::is_same_v<decltype(TextOf(stored)), std::string>) {
                scratch = TextOf(stored);
                return scratch;
            } else {
                return TextOf(stored);
            }
        },
        value);
}

Ref<VIR> FileBuffer::CreateObjectOfKind(NodeKind kind, int id) {
    // The class of a list depends on its elements, so element_kind is read before the object
    // exists. If that param holds no kind, the list gets plain nodes.
    if (kind != NodeKind::List) return IsReadable(kind) ? CreateNode(kind) : nullptr;
    const ParamValue value = ReadParam("element_kind", id, ValueType::Kind);
    const auto* elementKind = std::get_if<NodeKind>(&value);
    return CreateListOf(elementKind ? *elementKind : NodeKind::VIR);
}

void FileBuffer::WriteValue(std::string_view name, const FieldView& value, int ownerId, ValueType type) {
    // The param's share of a child goes before the child is written, or the child would count it among its owners.
    WriteParam(name, Owned(value), ownerId, type);
    // An absent child has to come as another alternative, since a pointer here is followed without
    // a check.
    if (VIR* const* child = std::get_if<VIR*>(&value)) {
        (*child)->WriteObject(*this);
        EndParam();
    }
}

void FileBuffer::WriteElement(std::size_t index, VIR& element, int ownerId) {
    WriteValue(ElementName(index), FieldView(&element), ownerId, ValueType::Node);
}

void WriteField(FileBuffer& buffer, const VIRBase& owner, std::string_view name, ValueType type, FieldView value) {
    buffer.WriteValue(name, value, owner.GetId(), type);
}

ParamValue ReadField(FileBuffer& buffer, const VIRBase& owner, std::string_view name, ValueType type) {
    return buffer.ReadParam(name, owner.GetId(), type);
}

void VIRBase::WriteObject(FileBuffer& buffer) {
    if (written) return buffer.WriteObjectRef(id);
    // Set before the fields are written, so that a path leading back to this node ends in a
    // reference instead of endless recursion.
    written = true;
    // The owner through which the node is reached is left out: a refCount of 3 is passed as 2.
    buffer.BeginObject(kind, id, refCount - 1);
    WriteFields(buffer);
    buffer.EndObject(kind);
}

void VIRBase::WriteFields(FileBuffer&) const {}

void ListNode::WriteFields(FileBuffer& buffer) const {
    // The first element speaks for the whole list; an empty one has none to ask and gives VIR.
    WriteField(buffer, *this, "element_kind", ValueType::Kind,
               IsEmpty() ? NodeKind::VIR : elements.front().get()->GetKind());
    WriteField(buffer, *this, "no_of_items", ValueType::Int, static_cast<int>(GetSize()));
    for (std::size_t index = 0; index < GetSize(); ++index) buffer.WriteElement(index, *elements[index].get(), GetId());
}

void ListNode::ReadFields(FileBuffer& buffer) {
    const ParamValue size = ReadField(buffer, *this, "no_of_items", ValueType::Int);
    const int* count = std::get_if<int>(&size);
    // Without a count nothing is read. An element that yields no node is skipped and later ones
    // move up: with a count of 3 and no element_1, two are added.
    for (int index = 0; count && index < *count; ++index) {
        ParamValue element = ReadField(buffer, *this, ElementName(index), ValueType::Node);
        if (auto* node = std::get_if<Ref<VIR>>(&element)) elements.push_back(std::move(*node));
    }
}

}  // namespace yelt
