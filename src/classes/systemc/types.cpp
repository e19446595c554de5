#include "classes/systemc/types.h"

#include <algorithm>
#include <array>

#include "support/output.h"

namespace yelt {
namespace {

constexpr std::string_view maximumHead = "yelt::max(";

std::string MaximumArguments(const Width& width) {
    if (!width.isMaximum) return width.text;
    return width.text.substr(maximumHead.size(), width.text.size() - maximumHead.size() - 1);
}

bool Includes(const Width& width, const Width& other) {
    if (width.least >= other.most || width.text == other.text) return true;
    return width.isMaximum &&
           Join(", ", MaximumArguments(width), ", ").find(Join(", ", MaximumArguments(other), ", ")) !=
               std::string::npos;
}

// The text as an operand of "+" or "*".
std::string Term(const Width& width, std::string_view looserOperators) {
    if (width.IsKnown()) return std::to_string(width.least);
    return width.text.find_first_of(looserOperators) == std::string::npos ? width.text : Join('(', width.text, ')');
}

Width Computed(std::string text, std::int64_t least, std::int64_t most) {
    if (least == most && most <= widestVector) return Width::Of(static_cast<int>(most));
    if (least > widestVector) return {ErrorLine("Vector is too wide!") + "1", 1, Width::unbounded};
    return {std::move(text), Bounded(least), Bounded(most)};
}

std::string_view IntegerClass(const Storage& storage) {
    const bool isSigned = storage.type.isSigned;
    if (storage.holder == Holder::Narrow) return isSigned ? "sc_int" : "sc_uint";
    if (storage.holder == Holder::Wide) return isSigned ? "sc_bigint" : "sc_biguint";
    return isSigned ? "yelt::signed_t" : "yelt::unsigned_t";
}

}  // namespace

std::string ErrorLine(std::string_view reason) { return Join("\n#error ", reason, '\n'); }

int Bounded(Integer count) { return static_cast<int>(std::min<Integer>(count, Width::unbounded)); }

Width Widest(const Width& one, const Width& other) {
    if (Includes(one, other)) return one;
    if (Includes(other, one)) return other;
    return {Join(maximumHead, MaximumArguments(one), ", ", MaximumArguments(other), ')'),
            std::max(one.least, other.least), std::max(one.most, other.most), true};
}

Width Sum(const Width& one, const Width& other) {
    if (one.Is(0)) return other;
    if (other.Is(0)) return one;
    constexpr std::string_view looser = "<>=&|^";
    return Computed(Join(Term(one, looser), " + ", Term(other, looser)), std::int64_t{one.least} + other.least,
                    std::int64_t{one.most} + other.most);
}

Width Product(const Width& count, const Width& width) {
    constexpr std::string_view looser = "<>=&|^+-/%";
    return Computed(width.Is(1) ? count.text : Join(Term(width, looser), "*(", count.text, ')'),
                    std::int64_t{count.least} * width.least, std::int64_t{count.most} * width.most);
}

bool AreEqual(const Width& one, const Width& other) {
    return one.IsKnown() ? other.Is(one.least) : one.text == other.text;
}

DataType Unsigned(Width width) { return {std::move(width)}; }

DataType Unsigned(int width) { return {Width::Of(width)}; }

DataType Signed(int width) { return {Width::Of(width), true}; }

DataType RealType() { return {Width::Of(64), true, true}; }

DataType Merge(const DataType& one, const DataType& other) {
    if (one.isReal || other.isReal) return RealType();
    DataType type{Widest(one.width, other.width), one.isSigned && other.isSigned};
    if (type.isSigned) {
        type.signedIf = one.signedIf;
        if (!other.signedIf.empty() && other.signedIf != one.signedIf)
            Append(type.signedIf, one.signedIf.empty() ? "" : " && ", other.signedIf);
    }
    return type;
}

std::string Specialized(std::string_view name, const std::string& argument) {
    if (argument.find('>') == std::string::npos) return Join(name, '<', argument, '>');
    return Join(name, "<(", argument, ")>");
}

Storage StorageFor(const DataType& type, bool isFourState) {
    if (type.width.text == "1") return {type, isFourState ? Holder::Logic : Holder::Bool};
    return VectorStorageFor(type, isFourState);
}

Storage VectorStorageFor(const DataType& type, bool isFourState) {
    if (type.isReal) return {type, Holder::Double};
    if (isFourState) return {type, Holder::LogicVector};
    if (type.width.IsNarrow()) return {type, Holder::Narrow};
    return {type, type.width.least > 64 ? Holder::Wide : Holder::Flexible};
}

std::string TypeText(const Storage& storage) {
    switch (storage.holder) {
        case Holder::Bool: return "bool";
        case Holder::Int: return "int";
        case Holder::Double: return "double";
        case Holder::Logic: return "sc_logic";
        case Holder::LogicVector: return Specialized("sc_lv", storage.type.width.text);
        case Holder::String: return "std::string";
        case Holder::Event: return "sc_event";
        default: return Specialized(IntegerClass(storage), storage.type.width.text) + ' ';
    }
}

std::string DeclaratorText(const Storage& storage) {
    std::string text = TypeText(storage);
    if (text.back() != ' ') text += ' ';
    return text;
}

std::string SignalTypeText(const Storage& storage, bool hasManyWriters) {
    // SC_MANY_WRITERS would still abort when two processes write in one delta cycle.
    if (hasManyWriters) return Join("sc_signal<", TypeText(storage), ", SC_UNCHECKED_WRITERS>");
    if (storage.holder == Holder::Logic) return "sc_signal_resolved";
    if (storage.holder == Holder::LogicVector) return Specialized("sc_signal_rv", storage.type.width.text);
    return Join("sc_signal<", TypeText(storage), '>');
}

std::string PortTypeText(const Storage& storage, PortType direction) {
    const std::string port = direction == VR_INPUT_PORT ? "sc_in" : direction == VR_OUTPUT_PORT ? "sc_out" : "sc_inout";
    if (storage.holder == Holder::Logic) return port + "_resolved";
    if (storage.holder == Holder::LogicVector) return Specialized(port + "_rv", storage.type.width.text);
    return Join(port, '<', TypeText(storage), '>');
}

bool StartsUndefined(const Storage& storage) {
    return storage.holder == Holder::Bool || storage.holder == Holder::Int || storage.holder == Holder::Double;
}

std::string_view TimeUnitText(TimeBase unit) {
    constexpr std::array units{"SC_SEC", "SC_MS", "SC_US", "SC_NS", "SC_PS", "SC_FS"};
    return units[unit];
}

int TimeExponent(int count, TimeBase unit) {
    int exponent = -3 * unit;
    for (; count >= 10; count /= 10) ++exponent;
    return exponent;
}

}  // namespace yelt
