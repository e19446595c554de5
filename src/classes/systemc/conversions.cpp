/*
 * Converts values between the C++ scalars, SystemC integers and select or concatenation results in
 * which the emitted code may hold them. A Value travels with its code text, form, possible range,
 * known number if there is one, and a flag saying that it already lies within its type. Reading a
 * variable or spelling a literal creates such a value; later conversions compare ranges first and
 * add a cast or cut when the number may not fit. StoredText is the last step and turns the value
 * into the text that a given storage accepts. The known number and the range must be kept in step
 * with the text, since later steps fold and skip cuts on their word.
 */
#include "classes/systemc/conversions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace yelt {
namespace {

// Stands for no limit at all, as with big integers.
constexpr ValueRange anyNumber{Width::unbounded, true};

// The object forms share uint64 with UInt64, so a new Form has to be given a scalar name here as
// well.
std::string_view ScalarName(Form scalar) {
    switch (scalar) {
        case Form::Bool: return "bool";
        case Form::Int: return "int";
        case Form::Unsigned: return "unsigned";
        case Form::Int64: return "int64";
        case Form::Real: return "double";
        case Form::UInt64:
        case Form::ScUint:
        case Form::ScInt:
        case Form::Bit:
        case Form::ScUintRange:
        case Form::ScIntRange:
        case Form::Concatenation:
        case Form::Mixed:
        case Form::ScBig:
        case Form::BigResult: return "uint64";
    }
    return {};
}

// Whether C++ converts it to its scalars without being told how.
bool ConvertsToScalar(Form form) { return form != Form::Mixed && !IsBig(form); }

// Of a function of the runtime.
Value RuntimeCalled(std::string_view function, const Value& argument, Form form, ValueRange range) {
    // `known` is handed on unchanged, so a caller must use this for calls that keep a known
    // number, or have adjusted it before. A result that is not a scalar does not count as a
    // constant expression.
    Value result{Code::RuntimeCall(function, {argument.code}), form, range};
    result.isConstexpr = argument.isConstexpr && IsScalar(form);
    result.known = argument.known;
    return result;
}

// A functional cast to the C++ scalar.
Value CastTo(Form scalar, const Value& argument, ValueRange range) {
    Value result{Code::Cast(ScalarName(scalar), argument.code), scalar, range};
    result.isConstexpr = argument.isConstexpr && IsScalar(scalar);
    result.known = argument.known;
    return result;
}

// These are the two widths at which a plain C++ cast does the cutting. Other widths get no scalar,
// since a cast would keep too many bits.
std::optional<Form> ScalarOfType(const DataType& type) {
    if (type.width.Is(32)) return type.isSigned ? Form::Int : Form::Unsigned;
    if (type.width.Is(64)) return type.isSigned ? Form::Int64 : Form::UInt64;
    return std::nullopt;
}

// Reduces a value to the bits of `type`, trying the cheapest way first: a scalar cast, a literal,
// a constexpr runtime function, and at last a SystemC object. A known number must already be
// wrapped to the type, as Reinterpret does, because it is not wrapped on the first two ways.
Value Cut(const Value& value, const DataType& type) {
    const std::optional<Form> scalar = ScalarOfType(type);
    if (scalar && ConvertsToScalar(value.form)) return CastTo(*scalar, value, RangeOf(type));
    if (value.known && value.isConstexpr) return Literal(*value.known);
    if (value.isConstexpr && type.isSigned && type.width.IsNarrow()) {
        return RuntimeCalled(Specialized(Runtime("cut_signed"), type.width.Text()), value, Form::Int64, RangeOf(type));
    }
    // A wide unsigned type can be cut in 64 bits too, provided that the value is not negative; a
    // negative one would need its sign bits above bit 63.
    if (value.isConstexpr && !type.isSigned && (type.width.IsNarrow() || !value.range.mayBeNegative)) {
        return RuntimeCalled(Specialized(Runtime("cut"), type.width.Text()), value, Form::UInt64,
                             {std::min(type.width.most, 64)});
    }
    return AsObject(value, type);
}

// Tells whether a signal of this storage takes the form without an explicit conversion. SystemC
// integers and their range selects do so only for narrow storage of the same sign.
bool IsAssignable(Form form, const Storage& storage) {
    if (IsScalar(form) || form == Form::Concatenation || !ConvertsToScalar(form)) return true;
    if (storage.holder != Holder::Narrow) return false;
    if (storage.type.isSigned) return form == Form::ScInt || form == Form::ScIntRange;
    return form == Form::ScUint || form == Form::ScUintRange;
}

// Looks for an int that may be an lvalue. The result of an operator is a temporary and harmless,
// but parentheses keep an lvalue what it is, so a parenthesized value counts as one.
bool MayNameIntConstant(const Value& value) {
    if (value.form != Form::Int || value.Outermost() != VR_NONE_UNARY || value.IsPrefixed()) return false;
    return value.GetOpening() == Opening::Parenthesis ||
           (value.isConstexpr && (value.Meaning() == ValueKind::Name || value.Meaning() == ValueKind::Refusal));
}

std::string LowestBitText(const Value& value) {
    // A known number is reduced right here: 6 is stored as 0 and 5 as 1.
    if (value.known && value.range.bits > 1) return DecimalText(*value.known & 1);
    if (!ConvertsToScalar(value.form) || value.form == Form::Concatenation) return AsObject(value, Unsigned(1)).Text();
    // A value of at most one bit needs no mask. Otherwise it is enclosed, because & binds tighter
    // than | and `a | b & 1` would mask b alone.
    return Fits(value.range, ValueRange{1}) ? value.Text() : Enclosed(value) + " & 1";
}

}  // namespace

std::string CastText(std::string_view type, std::string text) { return Code::Cast(type, std::move(text)).Text(); }

// Relies on the order of the Form enum, where the C++ scalars come first and end with Real.
bool IsScalar(Form form) { return form <= Form::Real; }

bool IsBig(Form form) { return form == Form::ScBig || form == Form::BigResult; }

// The form that a value takes on once C++ computes with it. A bool is promoted to int, and a range
// select gives an unsigned number even if it is taken from a signed integer.
Form Carrier(Form form) {
    switch (form) {
        case Form::Bool: return Form::Int;
        case Form::ScInt: return Form::Int64;
        case Form::ScUint:
        case Form::Bit:
        case Form::ScUintRange:
        case Form::ScIntRange: return Form::UInt64;
        case Form::Concatenation: return Form::Mixed;
        case Form::ScBig: return Form::BigResult;
        case Form::Int:
        case Form::Unsigned:
        case Form::Int64:
        case Form::UInt64:
        case Form::Real:
        case Form::Mixed:
        case Form::BigResult: return form;
    }
    return form;
}

// Takes the later of the two carriers in the order of the Form enum, so moving an enumerator
// changes what mixed operands become.
Form CommonCarrier(Form one, Form other) { return std::max(Carrier(one), Carrier(other)); }

int CapacityOf(Form carrier) {
    if (carrier == Form::BigResult) return Width::unbounded;
    return carrier == Form::Int || carrier == Form::Unsigned ? 32 : 64;
}

// Counts the bits without the sign. For a negative number the complement is measured: -8 gives 7
// and so 3 bits plus sign, while 8 needs 4 bits.
ValueRange RangeOf(Integer value) {
    const Integer rest = value < 0 ? ~value : value;
    const auto high = static_cast<std::uint64_t>(rest >> 64);
    const auto low = static_cast<std::uint64_t>(rest);
    // The built-in is undefined for 0, so both halves are tested first, and the number 0 has 0
    // bits.
    const int bits = high != 0 ? 128 - __builtin_clzll(high) : low != 0 ? 64 - __builtin_clzll(low) : 0;
    return {bits, value < 0};
}

// Uses the greatest width the type may have, because the range must cover what the value can be. A
// signed type of 8 bits gives 7 bits plus sign.
ValueRange RangeOf(const DataType& type) { return {type.width.most - (type.isSigned ? 1 : 0), type.isSigned}; }

ValueRange RangeOf(Form carrier) {
    if (carrier == Form::BigResult) return anyNumber;
    const bool isSigned = carrier == Form::Int || carrier == Form::Int64;
    return {CapacityOf(carrier) - (isSigned ? 1 : 0), isSigned};
}

// A range that may be negative does not fit an unsigned one, however few bits it has. Unsigned 8
// bits don't fit signed 8 bits either, as those hold just 7 besides the sign.
bool Fits(ValueRange range, ValueRange within) {
    return range.bits <= within.bits && (within.mayBeNegative || !range.mayBeNegative);
}

// Uses the least width, in contrast to RangeOf: a value fits a symbolic type only if it does so at
// its smallest.
bool Fits(ValueRange range, const DataType& type) {
    return Fits(range, ValueRange{type.width.least - (type.isSigned ? 1 : 0), type.isSigned});
}

// Gives the number that `type` holds after cutting, or nothing if that can't be told. For a
// symbolic or wide type the number is kept only if it fits as it is and in 64 bits.
std::optional<Integer> Wrap(Integer value, const DataType& type) {
    if (!type.width.IsKnown() || !type.width.IsNarrow()) {
        const ValueRange range = RangeOf(value);
        if (Fits(range, type) && range.bits + range.mayBeNegative <= 64) return value;
        return std::nullopt;
    }
    // Integer is wider than 64 bits, so the shift works for a width of 64 as well. For 13 as
    // signed 4 bits the modulus is 16, and as 13 is not below 8 the result is 13 - 16 = -3.
    const Integer modulus = Integer{1} << type.width.most;
    value &= modulus - 1;
    return type.isSigned && value >= modulus / 2 ? value - modulus : value;
}

// The magnitude must fit in 64 bits. That is at most 20 digits, which together with the sign fit
// in the array.
std::string DecimalText(Integer value) {
    std::array<char, 24> digits;
    char* first = digits.data();
    if (value < 0) *first++ = '-';
    // The negation is done in the wider Integer, so even the smallest 64-bit number has a
    // magnitude.
    const auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    return {digits.data(), std::to_chars(first, digits.data() + digits.size(), magnitude).ptr};
}

namespace {

// Chooses a spelling whose C++ type agrees with the form that is recorded. 2147483647 is an Int,
// 2147483648 an Int64, and from 2 to the 63rd on the number needs ULL and is a UInt64.
Value SpelledLiteral(Integer value) {
    std::string spelling = DecimalText(value);
    Value literal{{}, Form::Int64, RangeOf(value)};
    // C++ has no negative literals: it would read the digits on their own first, and they are too
    // large for a signed type.
    if (value == std::numeric_limits<std::int64_t>::min()) {
        spelling = "int64(0x8000000000000000)";
    } else if (literal.range.bits == 64) {
        spelling += "ULL";
        literal.form = Form::UInt64;
    } else if (literal.range.bits <= 31 && value != std::numeric_limits<std::int32_t>::min()) {
        literal.form = Form::Int;
    }
    literal.code = Code::Literal(std::move(spelling), value);
    literal.isExact = literal.isConstexpr = true;
    literal.known = value;
    return literal;
}

}  // namespace

Value Literal(Integer value) {
    // Bounds, positions and counts are mostly small numbers, and a copy costs less than spelling one.
    constexpr int smallest = -1;
    // Together with `smallest` this covers -1 to 128.
    constexpr int count = 130;
    static const std::vector<Value> small = [] {
        std::vector<Value> literals;
        for (int number = smallest; number < smallest + count; ++number) literals.push_back(SpelledLiteral(number));
        return literals;
    }();
    // The index is the distance from `smallest`, so -1 is found at 0 and 128 at 129.
    if (value >= smallest && value < smallest + count) return small[static_cast<std::size_t>(value - smallest)];
    return SpelledLiteral(value);
}

Value Refusal(std::string_view reason) { return Refusal(Width::Refused(reason)); }

// Passes for an exact constant of one bit. Exact thus returns it unchanged, and the message moves
// on through the conversions as if it were a value.
Value Refusal(const Width& width) {
    Value refusal{Code::Refusal(width.Text()), Form::Int, {1}};
    refusal.isExact = refusal.isConstexpr = true;
    return refusal;
}

// Marks the value as exact without checking, so a caller has to be sure that the code gives a
// number of `type`. Only real objects get an `objectWidth`; selects and concatenations go without
// one.
Value Atom(Code code, Form form, const DataType& type) {
    Value value{std::move(code), form, RangeOf(type), true};
    if (form == Form::ScUint || form == Form::ScInt || form == Form::ScBig) value.objectWidth = type.width;
    return value;
}

// Chooses the form by how the variable is held. Four-state holders are first turned into two-state
// values by the runtime and then read as the matching two-state storage, which is why the function
// calls itself.
Value ReadStored(Code text, const Storage& storage) {
    const DataType& type = storage.type;
    Form form = Form::Int;
    switch (storage.holder) {
        case Holder::Bool:
            // A signed bit is 0 or -1: `(-int(b))`.
            if (type.isSigned) return Atom(Code::Group(Code::Prefix("-int", std::move(text))), Form::Int, type);
            form = Form::Bool;
            break;
        case Holder::Int: break;
        case Holder::Double: form = Form::Real; break;
        case Holder::Narrow: form = type.isSigned ? Form::ScInt : Form::ScUint; break;
        case Holder::Wide: form = Form::ScBig; break;
        case Holder::Flexible: return AsObject(Value{std::move(text)}, type);
        case Holder::Logic:
            return ReadStored(Code::RuntimeCall(Runtime("known"), {std::move(text)}), {type, Holder::Bool});
        case Holder::LogicVector: {
            // Read as unsigned first, since that is how the bits arrive. For a signed type the
            // object made from them brings back the sign.
            Value bits = ReadStored(Code::RuntimeCall(Runtime("known"), {std::move(text)}),
                                    VectorStorageFor(Unsigned(type.width)));
            return type.isSigned ? AsObject(bits, type) : bits;
        }
        case Holder::String:
        case Holder::Event: return Refusal("An event has no value!");
    }
    return Atom(std::move(text), form, type);
}

std::string Enclosed(const Value& value) {
    std::string text;
    value.code.PrintEnclosed(text);
    return text;
}

Value AsScalar(Value value, Form scalar) {
    if (value.form == scalar) return value;
    // If the number may not fit the scalar, the result gets the scalar's full range and is no
    // longer exact, so that a later Exact cuts it.
    const bool keepsValue = Fits(value.range, RangeOf(scalar));
    // Big integers and mixed results don't convert by themselves, so they pass through an unsigned
    // object of 64 bits, which keeps the low 64.
    const Value source = ConvertsToScalar(value.form) ? value : AsObject(value, Unsigned(64));
    Value result = CastTo(scalar, source, keepsValue ? value.range : RangeOf(scalar));
    result.isExact = value.isExact && keepsValue;
    result.known = value.known;
    return result;
}

// The constructor does the cutting, so the result is exact for `type`. A known number has to
// follow suit: 20 in an unsigned type of 4 bits becomes 4.
Value AsObject(const Value& value, const DataType& type) {
    const bool isNarrow = type.width.IsNarrow();
    std::string name = TypeText({type, isNarrow ? Holder::Narrow : Holder::Wide});
    // The last character of TypeText does not belong before the parenthesis of a cast. StoredText
    // removes it as well, so a change to that ending concerns both.
    name.pop_back();
    Value object = Atom(Code::Cast(name, value.code, type.isSigned ? std::nullopt : std::optional(type.width)),
                        !isNarrow       ? Form::ScBig
                        : type.isSigned ? Form::ScInt
                                        : Form::ScUint,
                        type);
    if (value.known) object.known = Wrap(*value.known, type);
    return object;
}

// Makes sure that the value lies within `type`, and cuts only if its range says that it might not.
// A second call costs nothing because the flag is set.
Value Exact(Value value, const DataType& type) {
    if (type.isReal || value.isExact) return value;
    if (!Fits(value.range, type)) value = Cut(value, type);
    value.isExact = true;
    if (value.known) value.range = RangeOf(*value.known);
    return value;
}

// Takes the same bits as a number of another type. The flag is cleared so that Exact compares the
// range with the new type: -1 of signed 4 bits does not fit unsigned 4 bits, is cut, and is known
// as 15.
Value Reinterpret(Value value, const DataType& type) {
    value.isExact = false;
    if (value.known) value.known = Wrap(*value.known, type);
    return Exact(std::move(value), type);
}

// Brings an operand into the type of the expression around it. In a signed context, or without a
// negative range, the number is right as it stands.
Value Extend(Value value, const DataType& own, const DataType& context) {
    if (context.isReal) return AsReal(std::move(value));
    if (context.isSigned || !value.range.mayBeNegative) return value;
    // A signed operand in an unsigned context of another width is filled up with zeros, so it is
    // first taken as unsigned at its own width: 4 bits of -1 in a context of 8 bits count as 15,
    // not 255.
    if (!AreEqual(own.width, context.width)) return Reinterpret(std::move(value), Unsigned(own.width));
    // With equal widths the bits are already right and just the number may differ, so the cut is
    // left to whoever needs an exact value.
    value.isExact = false;
    if (value.known) value.known = Wrap(*value.known, context);
    return value;
}

// Makes something that can stand as a condition. C++ tests a scalar by itself, while the other
// forms need a comparison. A known number becomes 0 or 1 either way.
Value Truth(Value value) {
    if (value.known) value.known = *value.known != 0;
    if (ConvertsToScalar(value.form)) return value;
    return Atom(Code::Suffix(std::move(value.code), " != 0", VR_NEQ_BINARY), Form::Bool, Unsigned(1));
}

// The result need not have the form Real: a scalar is left as it is for C++ to convert, and
// whoever needs a true double must add the cast, as Choose does.
Value AsReal(Value value) {
    if (value.form == Form::Real) return value;
    // `known` holds integers, so it can't describe the number once it is used as a real.
    value.known.reset();
    if (IsBig(value.form)) return Value{Code::Suffix(std::move(value.code), ".to_double()"), Form::Real};
    return Carrier(value.form) == Form::Mixed ? AsScalar(std::move(value), Form::UInt64) : value;
}

Value Rounded(const Value& real) { return RuntimeCalled(Runtime("round"), real, Form::Int64, RangeOf(Form::Int64)); }

// For a narrow type the result is an int64 with the full range of one, which is still to be cut to
// the width.
Value Rounded(const Value& real, const DataType& type) {
    if (type.width.IsNarrow()) return Rounded(real);
    const Storage storage{type, Holder::Wide};
    return RuntimeCalled(Join(Runtime("round"), '<', TypeText(storage), '>'), real, Form::ScBig, RangeOf(type));
}

// Gives a scalar for use as a count or as an operand. Big integers are brought down to 63 bits by
// the runtime. ShiftedForm uses it to turn a concatenation into a uint64 that can be shifted.
Value AsCount(Value value) {
    if (value.form == Form::Real) return Rounded(value);
    if (IsBig(value.form))
        return RuntimeCalled(Runtime("saturate"), value, Form::Int64, {63, value.range.mayBeNegative});
    return Carrier(value.form) == Form::Mixed ? AsScalar(std::move(value), Form::UInt64) : value;
}

Value Choose(const Value& condition, Value one, Value other, const DataType& context) {
    // The result may come from either branch, so its range spans both.
    ValueRange range{std::max(one.range.bits, other.range.bits), one.range.mayBeNegative || other.range.mayBeNegative};
    bool isExact = one.isExact && other.isExact;
    // The branches of ?: must have one type, or both be scalars.
    const bool areAlike =
        one.form == other.form && (IsScalar(one.form) || (one.objectWidth && one.objectWidth == other.objectWidth &&
                                                          one.range.mayBeNegative == other.range.mayBeNegative));
    Form form = one.form;
    if (context.isReal) {
        for (Value* branch : {&one, &other}) {
            if (branch->form != Form::Real) *branch = CastTo(Form::Real, *branch, {});
        }
        form = Form::Real;
    } else if (!areAlike && !context.width.IsNarrow() &&
               (IsBig(one.form) || IsBig(other.form) || range.bits + range.mayBeNegative > 64)) {
        // More than 64 bits may be needed here, so both branches become objects of the type around
        // them, which also makes them exact.
        one = AsObject(one, context);
        other = AsObject(other, context);
        form = Form::ScBig;
        range = RangeOf(context);
        isExact = true;
    } else if (!areAlike) {
        form = CommonCarrier(one.form, other.form);
        // C++ may pick the common type itself only if that type holds both ranges. An Int that may
        // be negative and an Unsigned together need 32 bits and a sign, which neither holds, so
        // both are cast to Int64.
        const bool convertsItself = IsScalar(one.form) && IsScalar(other.form) && Fits(range, RangeOf(form));
        if (!convertsItself) {
            form = range.mayBeNegative ? Form::Int64 : Form::UInt64;
            one = AsScalar(std::move(one), form);
            other = AsScalar(std::move(other), form);
        }
        // Values with a sign and 64 bits still don't fit an Int64. The result then claims no more
        // than that form's range and is not exact.
        if (!Fits(range, RangeOf(form))) {
            range = RangeOf(form);
            isExact = false;
        }
    }
    Value result{Code::Conditional(condition.code, one.code, other.code), form, range, isExact};
    result.isConstexpr = condition.isConstexpr && one.isConstexpr && other.isConstexpr;
    result.objectWidth = one.objectWidth;
    // With a known condition the branch taken decides, even if the number of the other one is not
    // known.
    if (condition.known) result.known = *condition.known != 0 ? one.known : other.known;
    return result;
}

// For a type whose sign hangs on a condition, computes the value once for each sign and lets the
// emitted code choose. If both give the same code, no choice is written.
Value ForEitherSign(const DataType& type, FunctionRef<Value(const DataType&)> compute) {
    if (type.signedIf.IsEmpty()) return compute(type);
    Value ifSigned = compute({type.width, true});
    Value ifUnsigned = compute({type.width, false});
    if (ifSigned.code == ifUnsigned.code) return ifSigned;
    Value condition = Atom(Code(type.signedIf.Text()), Form::Bool, Unsigned(1));
    condition.isConstexpr = true;
    // One more bit holds the values of both signs.
    const DataType either{Sum(type.width, Width::Of(type.width.most == 64 ? 0 : 1)), true};
    return Choose(condition, std::move(ifSigned), std::move(ifUnsigned), either);
}

// Prepares a value for a part of a big integer. One that may be negative is made an object of the
// part's own type, unless it is a scalar going into a narrow part.
Value PartValue(Value value, const Storage& storage) {
    if (value.form == Form::Real) value = Rounded(value, storage.type);
    if (value.range.mayBeNegative && !(storage.type.width.IsNarrow() && IsScalar(value.form)))
        return AsObject(value, storage.type);
    return value;
}

// Gives the text to store in `storage`. A double is handled first, so that a real value going into
// it is not rounded; for the other holders it is rounded before the switch.
std::string StoredText(Value value, const Storage& storage, Receiver receiver) {
    if (storage.holder == Holder::Double) return AsReal(std::move(value)).Text();
    if (value.form == Form::Real) value = Rounded(value, storage.type);
    switch (storage.holder) {
        case Holder::Bool: return LowestBitText(value);
        case Holder::Int:
            // A big or mixed value does not turn into an int by itself, so it goes through an
            // object of the declared type.
            if (!ConvertsToScalar(value.form)) return AsObject(value, storage.type).Text();
            // A signal takes an int by reference, and a `static const int` member has no address.
            if (receiver == Receiver::Signal && MayNameIntConstant(value)) return Code::Cast("int", value.code).Text();
            return value.Text();
        case Holder::Double:
        case Holder::Narrow:
        case Holder::Wide:
        case Holder::Flexible:
        case Holder::Logic:
        case Holder::LogicVector:
        case Holder::String:
        case Holder::Event:
            if (receiver == Receiver::PartOfBig) return PartValue(std::move(value), storage).Text();
            // Elsewhere the assignment converts the value itself. For a signal the forms that
            // IsAssignable turns down are wrapped in the signal's own type.
            if (receiver != Receiver::Signal || IsAssignable(value.form, storage)) return value.Text();
            std::string name = TypeText(storage);
            name.pop_back();
            return Code::Call(name, {value.code}).Text();
    }
    return {};
}

}  // namespace yelt
