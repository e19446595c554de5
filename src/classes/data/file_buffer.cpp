// How nodes and lists pass their fields to a FileBuffer and take them back.
#include "classes/data/file_buffer.h"

#include "classes/nodes.h"

namespace yelt {
namespace {

std::string ElementName(std::size_t index) { return Join("element_", index); }

#define YELT_LAYER_NAME(Kind, Parent) std::string_view("VIRBase_" #Kind),
constexpr std::array layerNames{YELT_NODE_KINDS(YELT_LAYER_NAME, YELT_LAYER_NAME, YELT_LAYER_NAME)};
#undef YELT_LAYER_NAME

std::string_view TextOf(std::monostate) { return "0"; }
std::string_view TextOf(bool value) { return value ? "True" : "False"; }
std::string_view TextOf(const std::string& text) { return text; }
std::string_view TextOf(NodeKind kind) { return VIRBase::KindName(kind); }
std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(std::int64_t value) { return std::to_string(value); }
std::string TextOf(double value) { return std::to_string(value); }
std::string TextOf(const Ref<VIR>& node) {
    return std::to_string(std::int64_t{node->GetId()} * 100 + static_cast<int>(node->GetKind()));
}

std::string_view TextOf(Enumerator member) {
    constexpr std::string_view separator = ", ";
    std::string_view rest = member.memberList;
    for (int skipped = 0; skipped < member.value; ++skipped) {
        const std::size_t end = rest.find(separator);
        if (end == std::string_view::npos) return {};
        rest.remove_prefix(end + separator.size());
    }
    return rest.substr(0, rest.find(separator));
}

Ref<VIR> CreateListOf(NodeKind elementKind) {
    switch (elementKind) {
        case NodeKind::Declaration: return MakeList<VIR_Declaration>();
        case NodeKind::PortDeclaration: return MakeList<VIR_PortDeclaration>();
        case NodeKind::CombinationalEntry: return MakeList<VIR_CombinationalEntry>();
        case NodeKind::SequentialEntry: return MakeList<VIR_SequentialEntry>();
        case NodeKind::LevelSymbol: return MakeList<VIR_LevelSymbol>();
        case NodeKind::Expression: return MakeList<VIR_Expression>();
        case NodeKind::LValue: return MakeList<VIR_LValue>();
        case NodeKind::SpecifyItem: return MakeList<VIR_SpecifyItem>();
        case NodeKind::Statement: return MakeList<VIR_Statement>();
        case NodeKind::Assignment: return MakeList<VIR_Assignment>();
        case NodeKind::CaseItem: return MakeList<VIR_CaseItem>();
        default: return MakeList<VIR>();
    }
}

bool IsReadable(NodeKind kind) {
    return kind <= NodeKind::SpecifyBlock && kind != NodeKind::GenvarDeclaration && kind != NodeKind::PulseDeclaration;
}

}  // namespace

void FileBuffer::FormatValue(const ParamValue& value, ValueType type, std::string& text) {
    std::string scratch;
    text += ValueText(value, type, scratch);
}

std::string_view FileBuffer::ValueText(const ParamValue& value, ValueType type, std::string& scratch) {
    const bool hasText = type != ValueType::None && type <= ValueType::Node;
    if (!hasText && !std::holds_alternative<std::monostate>(value)) return {};
    return std::visit(
        [&scratch](const auto& stored) -> std::string_view {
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
    if (kind != NodeKind::List) return IsReadable(kind) ? CreateNode(kind) : nullptr;
    const ParamValue value = ReadParam("element_kind", id, ValueType::Kind);
    const auto* elementKind = std::get_if<NodeKind>(&value);
    return CreateListOf(elementKind ? *elementKind : NodeKind::VIR);
}

void BeginLayer(FileBuffer& buffer, NodeKind kind) { buffer.BeginClass(layerNames[static_cast<std::size_t>(kind)]); }

void EndLayer(FileBuffer& buffer) { buffer.EndClass(); }

void WriteField(FileBuffer& buffer, const VIRBase& owner, std::string_view name, ValueType type, ParamValue value) {
    buffer.WriteParam(name, value, owner.GetId(), type);
    if (auto* share = std::get_if<Ref<VIR>>(&value)) {
        // The value's share goes first, or the child would count it among its owners.
        VIR* child = std::exchange(*share, nullptr).get();
        child->WriteObject(buffer);
        buffer.EndParam();
    }
}

ParamValue ReadField(FileBuffer& buffer, const VIRBase& owner, std::string_view name, ValueType type) {
    return buffer.ReadParam(name, owner.GetId(), type);
}

void VIRBase::WriteObject(FileBuffer& buffer) {
    if (written) return buffer.WriteObjectRef(id);
    written = true;
    buffer.BeginObject(kind, id, refCount - 1);
    WriteFields(buffer);
    buffer.EndObject(kind);
}

void VIRBase::WriteFields(FileBuffer& buffer) const {
    buffer.BeginClass("VIRBase");
    buffer.EndClass();
}

void ListNode::WriteFields(FileBuffer& buffer) const {
    VIR::WriteFields(buffer);
    BeginLayer(buffer, NodeKind::List);
    WriteField(buffer, *this, "element_kind", ValueType::Kind,
               IsEmpty() ? NodeKind::VIR : elements.front().get()->GetKind());
    WriteField(buffer, *this, "no_of_items", ValueType::Int, static_cast<int>(GetSize()));
    for (std::size_t index = 0; index < GetSize(); ++index) {
        WriteField(buffer, *this, ElementName(index), ValueType::Node, Ref<VIR>(elements[index].get()));
    }
    EndLayer(buffer);
}

void ListNode::ReadFields(FileBuffer& buffer) {
    const ParamValue size = ReadField(buffer, *this, "no_of_items", ValueType::Int);
    const int* count = std::get_if<int>(&size);
    for (int index = 0; count && index < *count; ++index) {
        ParamValue element = ReadField(buffer, *this, ElementName(index), ValueType::Node);
        if (auto* node = std::get_if<Ref<VIR>>(&element)) elements.push_back(std::move(*node));
    }
}

}  // namespace yelt
