// Creating, copying and comparing nodes and lists.
#include "classes/nodes.h"

namespace yelt {

// The labels of the kinds that have no objects: the abstract and built-in ones.
#define YELT_NO_OBJECT(Kind, Parent) case NodeKind::Kind:

Ref<VIR> CreateNode(NodeKind kind) {
    switch (kind) {
#define YELT_CREATE(Kind, Parent) \
    case NodeKind::Kind: return Ref<VIR>::Adopt(new VIR_##Kind);
        // The list of kinds is expanded twice: first the kinds with objects each return a new one,
        // then the labels of the others lead to nullptr.
        YELT_NODE_KINDS(YELT_CREATE, YELT_IGNORE_KIND, YELT_IGNORE_KIND)
#undef YELT_CREATE
        YELT_NODE_KINDS(YELT_IGNORE_KIND, YELT_NO_OBJECT, YELT_NO_OBJECT)
        return nullptr;
    }
    return nullptr;
}

#undef YELT_NO_OBJECT

Ref<VIR> VIR::Clone() const {
    Ref<VIR> copy = CreateBlank();
    CopyFields(*copy);
    return copy;
}

// An override has to call its parent's version, or the copy lacks what that layer holds, down to
// the location.
void VIR::CopyFields(VIR& copy) const { copy.SetSourceLocation(GetLocation()); }

bool VIR::Equals(const VIR& other) const {
    // Two identifiers may differ in kind and still be equal. Other nodes need the same kind, which
    // the cast in ListNode::CompareFields relies on.
    if (kind != other.kind && !(Is<VIR_Identifier>(this) && Is<VIR_Identifier>(&other))) return false;
    // Coming back to a node whose comparison is still running counts as equal, which ends a cycle
    // and leaves the verdict to the outer call.
    if (comparing) return true;
    comparing = true;
    const bool same = CompareFields(other);
    comparing = false;
    return same;
}

void ListNode::SetName(const std::string& text) {
    ForEachChild([&](VIR& element) {
        if (!element.IsWritten()) element.SetName(text);
    });
}

bool ListNode::CompareFields(const VIR& other) const {
    const std::vector<NodeRef>& others = Cast<ListNode>(other).elements;
    const auto hasEqual = [&](const NodeRef& element) {
        return std::any_of(others.begin(), others.end(),
                           [&](const NodeRef& candidate) { return element.get()->Equals(*candidate.get()); });
    };
    // Order does not count: {a, b} equals {b, a}. Lists of different sizes are told apart without
    // the pairwise search.
    return elements.size() == others.size() && std::all_of(elements.begin(), elements.end(), hasEqual);
}

void ListNode::ForEachChild(FunctionRef<void(VIR&)> visit) const {
    for (const NodeRef& element : elements) visit(*element.get());
}

void ListNode::CopyFields(VIR& copy) const {
    VIR::CopyFields(copy);
    // The copy is deep: it gets clones, not shares of the same elements. They are appended, so
    // `copy` must start empty.
    for (const NodeRef& element : elements) Cast<ListNode>(copy).elements.push_back(element.get()->Clone());
}

void VIRBase_SourceText::CopyFields(VIR& copy) const {
    DataLayer::CopyFields(copy);
    if (name) copy.SetName(*name);
}

void VIRCodeGen_ModuleDeclaration::CopyFields(VIR& copy) const {
    VIRBase_ModuleDeclaration::CopyFields(copy);
    // ExportXML builds the file's path from this prefix, so a clone needs it to be written to the
    // same place.
    Cast<VIR_ModuleDeclaration>(copy).SetOutputPrefix(outputPrefix);
}

void VIRCodeGen_UDPDeclaration::CopyFields(VIR& copy) const {
    VIRBase_UDPDeclaration::CopyFields(copy);
    Cast<VIR_UDPDeclaration>(copy).SetOutputPrefix(outputPrefix);
}

}  // namespace yelt
