// The root of every node in its four layers, the handle that owns a node, and the checked downcast.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "classes/emit_mode.h"
#include "classes/node_kind.h"
#include "support/function_ref.h"
#include "support/name_list.h"
#include "support/output.h"
#include "support/source_location.h"

namespace yelt {

class FileBuffer;
class VIRCodeGen_Block;

enum class ElaborationState : std::uint8_t { NotElaborated, InProgress, Done };

class VIRBase {
public:
    VIRBase(const VIRBase&) = delete;
    VIRBase& operator=(const VIRBase&) = delete;
    virtual ~VIRBase() = default;

    static void* operator new(std::size_t size) { return New(size, NodeFamily::Other); }
    static void operator delete(void* memory, std::size_t size) { Delete(memory, size, NodeFamily::Other); }
    // Memory among the other nodes of the family, and back to it.
    static void* New(std::size_t size, NodeFamily family);
    static void Delete(void* memory, std::size_t size, NodeFamily family);

    // Nodes that are made while one of these lives are let go before long, as the own name of a reference is once the
    // reference is bound. They lie apart from the others, so that their memory goes back when they are all gone.
    class ShortLived {
    public:
        ShortLived() : outer(std::exchange(isActive, true)) {}
        ShortLived(const ShortLived&) = delete;
        ShortLived& operator=(const ShortLived&) = delete;
        ~ShortLived() { isActive = outer; }

        static inline bool isActive = false;

    private:
        bool outer;
    };

    NodeKind GetKind() const { return kind; }
    static std::string_view KindName(NodeKind kind) { return kindNames[static_cast<std::size_t>(kind)]; }
    int GetId() const { return id; }
    int GetRefCount() const { return refCount; }
    bool IsWritten() const { return written; }
    void MarkWritten() { written = true; }

    SourceLocation GetLocation() const { return {GetFileName(), line}; }
    int GetLine() const { return line; }
    const std::string* GetFileName() const { return SharedFileName(fileNumber); }
    void SetSourceLocation(SourceLocation location) {
        fileNumber = FileNameNumber(location.fileName);
        line = location.line;
    }
    // Takes the id and the place of the node that this one, the last made, stands in for, and gives back its own id.
    void TakeIdentity(const VIRBase& original) {
        assert(id == nextId - 1);
        nextId = id;
        id = original.id;
        line = original.line;
        fileNumber = original.fileNumber;
    }

    // The name of the node itself, which only the design root has. Verilog's names are identifier nodes.
    virtual const std::string* GetName() const { return nullptr; }
    virtual void SetName(const std::string&) {}

    virtual bool CompareFields(const VIR&) const { return true; }
    virtual void WriteFields(FileBuffer& buffer) const;
    virtual void ReadFields(FileBuffer&) {}

    // Writes the node in full the first time, and a reference to it ever after.
    void WriteObject(FileBuffer& buffer);
    void ReadObject(FileBuffer& buffer) { ReadFields(buffer); }

    // Visits the node in each field, and each element of a list. A shared node is visited once for each holder.
    virtual void ForEachChild(FunctionRef<void(VIR&)>) const {}

    static void Release(VIRBase* node) {
        if (--node->refCount == 0) delete node;
    }

    static inline int nextId = 0;

protected:
    VIRBase() : written(false), comparing(false), elaborationState(ElaborationState::NotElaborated), checked(false) {}

    int line = 0;
    int id = nextId++;
    int refCount = 1;
    std::uint16_t fileNumber = 0;  // of SharedFileName
    NodeKind kind = NodeKind::VIR;
    bool written : 1;
    mutable bool comparing : 1;

public:
    // The marks of elaboration, which share a byte with the flags above: a large design has millions of nodes.
    ElaborationState elaborationState : 2;
    bool checked : 1;
};

// A kind that overrides neither operation passes it on to its children, in the order of its fields.
class VIRCodeGen : public VIRBase {
public:
    virtual void Elaborate();
    virtual void Check();

    // None inside a primitive or a generate construct.
    VIR_ModuleDeclaration* GetEnclosingModule() const;

    VIRCodeGen_Block* scope = nullptr;  // where the lookup of this node's names begins
};

// A kind that overrides neither operation has no translation, and says so in the generated text.
class VIR2SystemC : public VIRCodeGen {
public:
    virtual void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names);
    virtual void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names);
};

template <class Node>
class Ref;

class VIR : public VIR2SystemC {
public:
    VIR* AddRef() {
        ++refCount;
        return this;
    }

    // A deep copy with fresh ids. It holds what the parser built and nothing that a later stage worked out.
    Ref<VIR> Clone() const;

    // Structural equality. A child that is absent on either side counts as equal.
    bool Equals(const VIR& other) const;

protected:
    virtual Ref<VIR> CreateBlank() const = 0;
    virtual void CopyFields(VIR& copy) const;
};

// One share in a node of any kind, or none.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const NodeRef& other) : node(other.node ? other.node->AddRef() : nullptr) {}
    NodeRef(NodeRef&& other) noexcept : node(std::exchange(other.node, nullptr)) {}
    NodeRef& operator=(NodeRef other) noexcept {
        std::swap(node, other.node);
        return *this;
    }
    ~NodeRef() {
        if (node) VIRBase::Release(node);
    }

    VIR* get() const { return node; }
    explicit operator bool() const { return node != nullptr; }

protected:
    VIR* node = nullptr;
};

// One share in a node of a known class, or none. Made from a raw pointer, it takes a share of its own.
template <class Node>
class Ref : public NodeRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(Node* shared) { node = shared ? static_cast<VIR*>(shared)->AddRef() : nullptr; }
    template <class Derived, class = std::enable_if_t<!std::is_same_v<Derived, Node>>,
              class = std::enable_if_t<std::is_convertible_v<Derived*, Node*>>>
    Ref(Ref<Derived> other) : NodeRef(std::move(other)) {}

    // Takes over the share that a new node is born with.
    static Ref Adopt(Node* created) {
        Ref ref;
        ref.node = created;
        return ref;
    }

    Node* get() const { return static_cast<Node*>(node); }
    Node* operator->() const { return get(); }
    Node& operator*() const { return *get(); }
};

// Whether the node is present and of this kind or one of its sub-kinds. All lists are of one kind.
template <class Node>
bool Is(const VIRBase* node) {
    static_assert(kindOf<Node> != NodeKind::NO_KIND, "not a concrete class");
    return node && IsKindOf(node->GetKind(), kindOf<Node>);
}

// Whether the node is present and of this very kind, not of a sub-kind.
template <class Node>
bool IsExactly(const VIRBase* node) {
    return node && node->GetKind() == kindOf<Node>;
}

// The node as an object of that class, or none.
template <class Node>
Node* As(VIRBase* node) {
    return Is<Node>(node) ? static_cast<Node*>(node) : nullptr;
}

template <class Node>
const Node* As(const VIRBase* node) {
    return Is<Node>(node) ? static_cast<const Node*>(node) : nullptr;
}

// The node as an object of the class that it is known to have.
template <class Node>
Node& Cast(VIRBase& node) {
    assert(Is<Node>(&node));
    return static_cast<Node&>(node);
}

template <class Node>
const Node& Cast(const VIRBase& node) {
    assert(Is<Node>(&node));
    return static_cast<const Node&>(node);
}

// A new node of that kind, or none for a kind that has no objects.
Ref<VIR> CreateNode(NodeKind kind);

}  // namespace yelt
