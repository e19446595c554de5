// The entries of a kind's list of fields: how one field is compared, copied, written and read.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "classes/enumerations.h"
#include "classes/node.h"

namespace yelt {

// A member of an enumeration, and its name.
struct Enumerator {
    int value = 0;
    std::string_view name;
};

// The value of a field on its way to or from a file. An absent text or child is the first alternative.
using ParamValue =
    std::variant<std::monostate, bool, int, std::int64_t, double, std::string, NodeKind, Enumerator, Ref<VIR>>;

// The value of a field on its way to a file, read in place. An absent text or child is the first alternative.
using FieldView = std::variant<std::monostate, bool, int, std::string_view, NodeKind, Enumerator, VIR*>;

void WriteField(FileBuffer& buffer, const VIRBase& owner, std::string_view name, ValueType type, FieldView value);
ParamValue ReadField(FileBuffer& buffer, const VIRBase& owner, std::string_view name, ValueType type);

// How each type of field travels. `Stored` is its alternative of ParamValue.
template <class Value, class = void>
struct FieldTraits {
    static constexpr ValueType type = ValueType::None;
    using Stored = std::monostate;
    static FieldView View(const Value&) { return {}; }
    static Value Unpack(Stored) { return {}; }
};

template <class Value, class StoredAs, ValueType code, class ViewedAs = StoredAs>
struct PlainFieldTraits {
    static constexpr ValueType type = code;
    using Stored = StoredAs;
    static FieldView View(const Value& value) { return FieldView(std::in_place_type<ViewedAs>, value); }
    static Value Unpack(const Stored& stored) { return stored; }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool, bool, ValueType::Bool> {};

template <>
struct FieldTraits<int> : PlainFieldTraits<int, int, ValueType::Int> {};

template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string, std::string, ValueType::String, std::string_view> {};

template <>
struct FieldTraits<std::optional<std::string>> : FieldTraits<std::string> {
    static FieldView View(const std::optional<std::string>& text) {
        return text ? FieldView(std::string_view(*text)) : FieldView();
    }
};

template <class Value>
struct FieldTraits<Value, std::enable_if_t<std::is_enum_v<Value>>> {
    static constexpr ValueType type = ValueTypeOf(Value{});
    using Stored = Enumerator;
    static FieldView View(Value value) { return Enumerator{value, MemberName(value)}; }
    static Value Unpack(Stored stored) { return static_cast<Value>(stored.value); }
};

template <class Node>
struct FieldTraits<Ref<Node>> {
    static constexpr ValueType type = ValueType::Node;
    using Stored = Ref<VIR>;
    static FieldView View(const NodeRef& child) { return child ? FieldView(child.get()) : FieldView(); }
    static Ref<Node> Unpack(const Stored& stored) { return As<Node>(stored.get()); }
};

enum class FieldUse { Exported, Unexported, CopiedOnly };

// A field under its name in the XML export.
template <class Owner, class Value>
class Field {
public:
    constexpr Field(const char* name, Value Owner::*member, FieldUse use = FieldUse::Exported)
        : name(name), member(member), use(use) {}

    constexpr std::string_view Name() const { return name; }
    constexpr bool IsExported() const { return use == FieldUse::Exported; }
    const Value& ValueIn(const Owner& owner) const { return owner.*member; }

    bool Compare(const Owner& one, const Owner& other) const {
        const Value& left = one.*member;
        const Value& right = other.*member;
        if (use == FieldUse::CopiedOnly) return true;
        if constexpr (isChild) {
            return !left || !right || left->Equals(*right);
        } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
            return !left || !right || left == right;
        } else {
            return left == right;
        }
    }

    void Copy(const Owner& source, Owner& copy) const {
        if constexpr (isChild) {
            if (source.*member) copy.*member = Traits::Unpack((source.*member)->Clone());
        } else {
            copy.*member = source.*member;
        }
    }

    void Write(const Owner& owner, FileBuffer& buffer) const {
        if (use == FieldUse::Exported) WriteField(buffer, owner, name, Traits::type, Traits::View(owner.*member));
    }

    void Read(Owner& owner, FileBuffer& buffer) const {
        if (use != FieldUse::Exported) return;
        const ParamValue value = ReadField(buffer, owner, name, Traits::type);
        if (const auto* stored = std::get_if<typename Traits::Stored>(&value)) owner.*member = Traits::Unpack(*stored);
    }

    void Visit([[maybe_unused]] const Owner& owner, [[maybe_unused]] FunctionRef<void(VIR&)> visit) const {
        if constexpr (isChild) {
            if (owner.*member) visit(*(owner.*member));
        }
    }

private:
    using Traits = FieldTraits<Value>;
    static constexpr bool isChild = std::is_base_of_v<NodeRef, Value>;

    std::string_view name;  // measured when the list of fields is made, at compile time
    Value Owner::*member;
    FieldUse use;
};

// The length of a text field, which the export writes as a field of its own.
template <class Owner, class Text>
class Length {
public:
    constexpr Length(const char* name, Text Owner::*member) : name(name), member(member) {}

    constexpr std::string_view Name() const { return name; }
    static constexpr bool IsExported() { return true; }
    int ValueIn(const Owner& owner) const { return Of(owner.*member); }

    bool Compare(const Owner& one, const Owner& other) const { return Of(one.*member) == Of(other.*member); }
    void Copy(const Owner&, Owner&) const {}
    void Write(const Owner& owner, FileBuffer& buffer) const {
        WriteField(buffer, owner, name, ValueType::Int, Of(owner.*member));
    }
    void Read(Owner& owner, FileBuffer& buffer) const { ReadField(buffer, owner, name, ValueType::Int); }
    void Visit(const Owner&, FunctionRef<void(VIR&)>) const {}

private:
    static int Of(const std::string& text) { return static_cast<int>(text.size()); }
    static int Of(const std::optional<std::string>& text) { return text ? Of(*text) : 0; }

    std::string_view name;
    Text Owner::*member;
};

}  // namespace yelt
