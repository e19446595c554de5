// What the generator knows of a Verilog value and of the C++ text that computes it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classes/enumerations.h"

namespace yelt {

// Holds every 64-bit value, signed or not.
__extension__ using Integer = __int128;

// A number of bits or words: a number, or a term over C++ constant expressions that the instance of a class
// template decides. Such a width is known only by its bounds. A term simplifies as it is built and is printed once.
class Width {
public:
    static constexpr int unbounded = 1 << 30;

    Width() = default;
    static Width Of(int count);
    // A C++ constant expression of template parameters, whose operator that binds last is `outermost`.
    static Width Expression(std::string text, int least, int most, OperatorType outermost = VR_NONE_UNARY);
    // A stand-in that stops the C++ compiler. It counts as `least` to `most` bits, so that the rest goes on.
    static Width Refused(std::string_view reason, int least = 1, int most = 1);

    bool IsKnown() const { return least == most; }
    bool Is(int count) const { return least == count && most == count; }
    bool IsNarrow() const { return most <= 64; }
    // Written as a number, rather than as an expression that is the same in every instance.
    bool IsNumber() const { return term == nullptr; }
    bool IsRefused() const;
    // The C++ constant expression.
    std::string Text() const;
    // The same term, so that C++ sees the same type in it.
    bool operator==(const Width& other) const;
    bool operator!=(const Width& other) const { return !(*this == other); }

    int least = 1;
    int most = 1;

private:
    struct Term;
    friend Width Widest(const Width& one, const Width& other);
    friend Width Sum(const Width& one, const Width& other);
    friend Width Product(const Width& count, const Width& width);
    friend Width Greatest(const Width& width, int count);

    Width(std::shared_ptr<const Term> term, int least, int most);
    static Width Computed(Term term, std::int64_t least, std::int64_t most);
    const std::vector<Width>& Arguments() const;
    bool Includes(const Width& other) const;
    std::string OperandText(OperatorType op) const;

    std::shared_ptr<const Term> term;  // none for a number, which is `least`
};

// A C++ condition that the instance of a class template decides. Types are copied all the time and nearly none has
// one, so the copies share its text.
class Condition {
public:
    Condition() = default;
    explicit Condition(std::string text)
        : text(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}

    bool IsEmpty() const { return text == nullptr; }
    const std::string& Text() const {
        static const std::string none;
        return text ? *text : none;
    }
    bool operator==(const Condition& other) const { return Text() == other.Text(); }
    bool operator!=(const Condition& other) const { return !(*this == other); }

private:
    std::shared_ptr<const std::string> text;
};

struct DataType {
    Width width;
    bool isSigned = false;
    bool isReal = false;
    Condition signedIf{};  // where the instance of the template decides the sign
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

// What a text is, where its printing depends on it.
enum class ValueKind : std::uint8_t {
    Computed,
    Literal,  // a number
    Cast,     // `type(operand)` of an operand without operators
    Refusal,  // a stand-in that stops the C++ compiler
    Name,     // of a constant or a template parameter
};

// How a text opens, where what is written around it depends on it.
enum class Opening : std::uint8_t {
    Other,
    Parenthesis,  // as a conditional does
    Runtime,      // with a name of the runtime
};

class Code;

// Of a sum or a difference whose right operand is a literal.
struct Addend {
    const Code& left;
    bool isEnclosed = false;                 // in parentheses in the sum
    OperatorType outermost = VR_NONE_UNARY;  // of the left operand, as the sum encloses it
    Integer amount = 0;                      // the literal, negated after a minus
};

// The C++ expression that computes a value, as a tree of what it is made of. One printer spells it, and it alone
// decides the parentheses and the casts; what the generator asks of a text, it asks of the tree. A leaf is a name,
// a number, a member read, or the call of a task or function, whose arguments are written as the routine takes
// them. Pieces are shared between values, and never change once made.
class Code {
public:
    enum class Kind : std::uint8_t {
        Text,         // spelled as it stands: a name, a member read, a call made elsewhere
        Literal,      // a number
        Refusal,      // a stand-in that stops the C++ compiler
        Name,         // of a constant or a template parameter
        Call,         // `function(arguments)`
        Cast,         // `type(operand)`, or `static_cast<type>(operand)` of a plain name
        Infix,        // `left op right`
        Prefix,       // `op(operand)`, or `op operand` after a cast
        Suffix,       // the operand, in parentheses unless a member can be named on it, and then a text
        Index,        // `operand[index]`
        Member,       // `object.function(arguments)`
        Conditional,  // `(condition ? one : other)`
        Group,        // `(operand)`
        List,         // `(one, other)`, as the operands of a concatenation
    };

    Code() = default;
    // A text that needs nothing around it.
    Code(std::string text, Opening opening = Opening::Other);  // NOLINT(google-explicit-constructor)
    Code(const char* text) : Code(std::string(text)) {}        // NOLINT(google-explicit-constructor)
    Code(const Code& other) noexcept : node(other.node) { Hold(); }
    Code(Code&& other) noexcept : node(std::exchange(other.node, nullptr)) {}
    Code& operator=(Code other) noexcept {
        std::swap(node, other.node);
        return *this;
    }
    ~Code() { Drop(); }

    static Code Literal(std::string spelling, Integer number);
    static Code Refusal(std::string text);
    static Code Name(std::string name);
    static Code Call(std::string_view function, std::initializer_list<Code> arguments, std::string_view comma = ", ");
    // A call that opens with a name of the runtime.
    static Code RuntimeCall(std::string_view function, std::initializer_list<Code> arguments);
    // Of any number of arguments.
    static Code CallOfList(std::string_view function, const std::vector<Code>& arguments);
    static Code RuntimeCallOfList(std::string_view function, const std::vector<Code>& arguments);
    // `castWidth`: of the unsigned SystemC integer that it casts to.
    static Code Cast(std::string_view type, Code operand, std::optional<Width> castWidth = std::nullopt);
    static Code Infix(OperatorType op, Code left, Code right, std::optional<Integer> addend = std::nullopt);
    static Code Prefix(std::string_view prefix, Code operand);
    // Of an operand that needs no parentheses after the prefix, as `(int)b`.
    static Code PlainPrefix(std::string_view prefix, Code operand);
    // With `outermost`, the operator that binds last in the text. A plain suffix follows the operand without
    // parentheses.
    static Code Suffix(Code operand, std::string_view text, OperatorType outermost = VR_NONE_UNARY);
    static Code PlainSuffix(Code operand, std::string_view text);
    static Code Index(Code operand, Code index);
    // `function` begins with the dot.
    static Code Member(Code object, std::string_view function, std::initializer_list<Code> arguments,
                       std::string_view comma = ", ");
    static Code Conditional(Code condition, Code one, Code other);
    static Code Group(Code operand);
    static Code List(const std::vector<Code>& operands);

    bool IsEmpty() const { return node == nullptr; }
    Kind GetKind() const;
    // The binary operator that binds last.
    OperatorType Outermost() const;
    // Begins with a unary operator.
    bool IsPrefixed() const;
    ValueKind Meaning() const;
    Opening GetOpening() const;
    // Where the text opens with a cast to the unsigned SystemC integer of that width.
    std::optional<Width> CastWidth() const;
    std::optional<Addend> GetAddend() const;
    // A plain name, or one with subscripts, as `q` or `q[16]`.
    bool IsDeclarator() const;
    // A number in decimal digits alone, as `12`.
    bool IsDecimal() const;
    // The decimal number as an unsigned int, as `12u`.
    Code AsUnsigned() const;

    // Whether it holds a call or a name of the runtime, which the file that it is written into includes.
    bool NamesRuntime() const;

    // Spells it, and marks the file that it is written into if it names the runtime.
    void Print(std::string& text) const;
    // In parentheses unless a member function can be called on it.
    void PrintEnclosed(std::string& text) const;
    std::string Text() const;

    bool operator==(const Code& other) const;
    bool operator!=(const Code& other) const { return !(*this == other); }

private:
    struct Node;

    explicit Code(Node* node) : node(node) {}
    static Node* Allocate(Kind kind, std::string&& text, std::size_t count);
    static Code Make(Kind kind, std::string&& text, const Code* operands, std::size_t count);
    static Code Take(Kind kind, std::string&& text, Code* operands, std::size_t count);
    void Hold() const;
    void Drop() noexcept;
    const Code& Operand(std::size_t index) const;
    bool EnclosesLeft() const;
    bool EnclosesOperand() const;
    const Code* Head() const;
    void Spell(std::string& text) const;
    // In parentheses where asked.
    void SpellIn(std::string& text, bool isEnclosed) const;
    void SpellEnclosed(std::string& text) const;
    void SpellArguments(std::string& text, std::size_t first) const;

    Node* node = nullptr;
};

// The C++ for a Verilog value of some type. It agrees with the value in all the bits of that type and may hold
// anything above them. Most operators need no more, so a conversion is written only where one does.
struct Value {
    std::string Text() const { return code.Text(); }
    OperatorType Outermost() const { return code.Outermost(); }
    bool IsPrefixed() const { return code.IsPrefixed(); }
    ValueKind Meaning() const { return code.Meaning(); }
    Opening GetOpening() const { return code.GetOpening(); }

    Code code;
    Form form = Form::Int;
    ValueRange range{};    // of the text, not of the Verilog value
    bool isExact = false;  // equal to the Verilog value, even if the range does not show it
    bool isConstexpr = false;
    std::optional<Integer> known{};      // the Verilog value, where it is the same in every instance
    std::optional<Width> objectWidth{};  // of a SystemC integer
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
    bool isDrivenInput = false;  // an input that its module drives too, so that it is an inout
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
