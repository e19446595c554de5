// How nodes and lists pass their fields to a FileBuffer and take them back.
#include "classes/data/file_buffer.h"

#include "classes/nodes.h"

namespace yelt {
namespace {

std::string ElementName(std::size_t index) { return Join("element_", index); }

}  // namespace

void BeginLayer(FileBuffer& buffer, NodeKind kind) { buffer.BeginClass(Join("VIRBase_", VIRBase::KindName(kind))); }

void EndLayer(FileBuffer& buffer) { buffer.EndClass(); }

void WriteField(FileBuffer& buffer, const VIRBase& owner, std::string_view name, ValueType type,
                const ParamValue& value) {
    buffer.WriteParam(name, value, owner.GetId(), type);
    if (const auto* child = std::get_if<Ref<VIR>>(&value)) {
        (*child)->WriteObject(buffer);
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
