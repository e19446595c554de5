// What the generator knows of a Verilog value and of the C++ text that computes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classes/enumerations.h"

namespace yelt {

// Holds every 64-bit value, signed or not.
__extension__ using Integer = __int128;

// A number of bits or words. One that depends on template parameters is known only by its bounds.
struct Width {
    static constexpr int unbounded = 1 << 30;
    static Width Of(int count) { return {std::to_string(count), count, count}; }

    bool IsKnown() const { return least == most; }
    bool Is(int count) const { return least == count && most == count; }
    bool IsNarrow() const { return most <= 64; }

    std::string text = "1";  // a C++ constant expression
    int least = 1;
    int most = 1;
    bool isMaximum = false;  // the text is one call of yelt::max
};

struct DataType {
    Width width;
    bool isSigned = false;
    bool isReal = false;
    std::string signedIf{};  // a C++ condition, where the instance of the template decides the sign
};

// The C++ type of a text.
enum class Form : std::uint8_t {
    Bool,
    Int,
    Unsigned,
    Int64,
    UInt64,
    Real,
    ScUint,
    ScInt,
    Bit,  // a bit select of any SystemC integer
    ScUintRange,
    ScIntRange,
    Concatenation,  // of at most 64 bits
    Mixed,          // an operator on a concatenation: SystemC makes it either a 64-bit or a big integer
    ScBig,          // sc_biguint or sc_bigint
    BigResult,      // an operator on a big integer, whose result grows as it needs
};

// The numbers below 2^bits, from 0 or from -2^bits.
struct ValueRange {
    int bits = 0;
    bool mayBeNegative = false;
};

// C++ text for a Verilog value of some type. The text agrees with the value in all the bits of that type and may
// hold anything above them. Most operators need no more, so a conversion is written only where one does.
struct Value {
    std::string text;
    Form form = Form::Int;
    ValueRange range{};        // of the text, not of the Verilog value
    bool isExact = false;      // equal to the Verilog value, even if the range does not show it
    bool mayOverflow = false;  // a signed C++ overflow, which a compiler assumes away when it compares
    bool isConstexpr = false;
    bool isPrefixed = false;                 // begins with a unary operator
    OperatorType outermost = VR_NONE_UNARY;  // the binary operator that binds last
    std::optional<Integer> known{};          // the Verilog value, where it is the same in every instance
    std::string objectWidth{};               // of a SystemC integer
};

// How the generated code holds a value.
enum class Holder : std::uint8_t {
    Bool,
    Int,
    Double,
    Narrow,    // sc_uint or sc_int
    Wide,      // sc_biguint or sc_bigint
    Flexible,  // narrow or wide, as the template parameters have it
    Logic,
    LogicVector,
    String,
    Event,
};

struct Storage {
    bool IsFourState() const { return holder == Holder::Logic || holder == Holder::LogicVector; }

    DataType type;
    Holder holder = Holder::Bool;
};

// A port, as the module that connects it sees it.
struct Formal {
    Storage storage;
    bool isInout = false;
    bool isDriven = true;  // from inside
    bool hasManyWriters = false;
    bool isGateTerminal = false;   // takes a signal of any type
    bool mayDifferInWidth = true;  // from its actual, in some instance of the parent
    // A driver inside is not of strong strength.
    bool hasUnusualStrength = false;
};

// A declared range. The Verilog index `origin` is at position 0, and in a reversed range lower indexes follow it.
struct Axis {
    Width size;
    Value origin;
    bool isReversed = false;
};

struct Shape {
    DataType type;
    Axis bits;
    std::vector<Axis> dimensions;
};

// What a reference to a parameter stands for.
struct TypedValue {
    DataType type;
    Value value;
};

struct TemplateParameter {
    std::string type;
    std::string name;
    std::string argument;
    std::size_t position = 0;  // of the Verilog parameter
};

// The least and the greatest of what a constant is in the design's instances of a class template.
struct Extremes {
    void Note(Integer value) {
        least = isNoted && least < value ? least : value;
        greatest = isNoted && greatest > value ? greatest : value;
        isNoted = true;
    }

    Integer least = 0;
    Integer greatest = 0;
    bool isNoted = false;
};

}  // namespace yelt
