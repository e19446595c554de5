// What is mechanical in a kind's classes, written once and driven by the kind's list of fields.
#pragma once

#include <optional>
#include <tuple>

#include "classes/field.h"
#include "classes/list.h"

namespace yelt {

// The base of `Layer`, a VIRBase_ class. Each operation handles the parent kind's fields and then Layer::Fields().
template <class Layer, class Parent>
class DataLayer : public Parent {
public:
    static constexpr std::tuple<> Fields() { return {}; }

    bool CompareFields(const VIR& other) const override {
        // An identifier can equal a register identifier, which has more fields.
        const auto* peer = dynamic_cast<const Layer*>(&other);
        bool same = true;
        if (peer) ForEachField([&](auto field) { same = same && field.Compare(self(), *peer); });
        return same && Parent::CompareFields(other);
    }

    void WriteFields(FileBuffer& buffer) const override {
        Parent::WriteFields(buffer);
        ForEachField([&](auto field) { field.Write(self(), buffer); });
    }

    void ReadFields(FileBuffer& buffer) override {
        Parent::ReadFields(buffer);
        ForEachField([&](auto field) { field.Read(static_cast<Layer&>(*this), buffer); });
    }

    void ForEachChild(FunctionRef<void(VIR&)> visit) const override {
        Parent::ForEachChild(visit);
        ForEachField([&](auto field) { field.Visit(self(), visit); });
    }

protected:
    using Self = Layer;

    void CopyFields(VIR& copy) const override {
        Parent::CopyFields(copy);
        ForEachField([&](auto field) { field.Copy(self(), static_cast<Layer&>(copy)); });
    }

private:
    const Layer& self() const { return static_cast<const Layer&>(*this); }

    template <class Action>
    static void ForEachField(Action action) {
        std::apply([&](auto... field) { (action(field), ...); }, Layer::Fields());
    }
};

// The top of a kind that exists only as a part of its sub-kinds.
template <class Node, class Layer>
class Abstract : public Layer {
public:
    Node* AddRef() { return static_cast<Node*>(VIR::AddRef()); }
};

// The top of a kind that has objects.
template <class Node, class Layer>
class Concrete : public Abstract<Node, Layer> {
public:
    static Ref<Node> Create() { return Ref<Node>::Adopt(new Node); }

    static void* operator new(std::size_t size) { return VIRBase::New(size, FamilyOf(kindOf<Node>)); }
    static void operator delete(void* memory, std::size_t size) {
        VIRBase::Delete(memory, size, FamilyOf(kindOf<Node>));
    }

    // A node of this kind or of a sub-kind, else none. A node always has the class of its kind: downcasts rely on it.
    static Ref<Node> CreateWithKind(NodeKind kind) {
        return IsKindOf(kind, kindOf<Node>) ? As<Node>(CreateNode(kind).get()) : Ref<Node>();
    }

protected:
    Concrete() { this->kind = kindOf<Node>; }
    Ref<VIR> CreateBlank() const override { return CreateNode(kindOf<Node>); }
};

}  // namespace yelt
