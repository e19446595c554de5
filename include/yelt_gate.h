// What the models that yelt generates include: the Verilog operations that C++ and SystemC lack, and the gates.
#ifndef YELT_GATE_H
#define YELT_GATE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "systemc.h"

#include "sysc/kernel/sc_spawn.h"

// Arithmetic. What is constexpr here can stand in a width or a template argument.
namespace yelt {

// For a width that parameters put on either side of 64 bits.
template <int Width>
using unsigned_t = std::conditional_t<(Width <= 64), sc_uint<Width>, sc_biguint<Width>>;
// The signed counterpart, split at the same point: signed_t<64> is an sc_int<64>, which holds at
// most 64 bits, and signed_t<65> is an sc_bigint<65>. Code that uses the alias must stay within
// the operations that both kinds of type offer.
template <int Width>
using signed_t = std::conditional_t<(Width <= 64), sc_int<Width>, sc_bigint<Width>>;

// The largest of several widths, usable where a template argument is needed. At least one argument
// is required, since std::max has no answer for an empty list.
template <class... Widths>
constexpr int max(Widths... widths) {
    // A braced list must have one element type. The casts let an int and a size_t stand in the
    // same call.
    return std::max({static_cast<int>(widths)...});
}

// C++ leaves a shift by 64 or more undefined, where Verilog shifts every bit out. The 0 for such
// amounts also carries the masks below: shl(1, 64) - 1 wraps to 64 ones.
constexpr uint64 shl(uint64 value, uint64 amount) { return amount < 64 ? value << amount : 0; }
// The same guard to the right: shr(0x80, 7) is 1, and shr(0x80, 64) is 0 instead of undefined.
constexpr uint64 shr(uint64 value, uint64 amount) { return amount < 64 ? value >> amount : 0; }
// From 63 on, nothing but copies of the sign is left, so larger amounts are held at 63: sar(-8, 1)
// is -4 and sar(-8, 100) is -1.
constexpr int64 sar(int64 value, uint64 amount) { return value >> (amount < 64 ? amount : 63); }
// The comparison is made in 64 bits before anything is narrowed. An amount of 2**40 with limit 32
// gives 32, where a plain conversion to int would drop the high bits and give 0. The limit must
// not be negative, as it is compared unsigned.
constexpr int at_most(uint64 amount, int limit) { return amount < uint64(limit) ? int(amount) : limit; }

// Keeps the low Width bits and clears the rest, which is how a result in a 64-bit integer wraps
// like a narrower vector: cut<4>(0x1F) is 0xF.
template <int Width>
constexpr uint64 cut(uint64 value) {
    // For a Width of 64 the shift gives 0 and the subtraction wraps to all ones, so the value
    // passes through whole.
    return value & (shl(1, Width) - 1);
}

// Keeps the low Width bits and reads them as two's complement: cut_signed<4>(10) is -6, because
// bit 3 of 1010 is set.
template <int Width>
constexpr int64 cut_signed(uint64 value) {
    // Stops the build for a width above 64, for which the shift counts below would be negative.
    static_assert(Width <= 64, "these parameters need a wider model: translate the design with them");
    // The left shift brings bit Width - 1 to bit 63 while still unsigned, so that nothing
    // overflows. The right shift on int64 then spreads it as the sign. Width must be at least 1,
    // or the count would be 64.
    return int64(value << (64 - Width)) >> (64 - Width);
}

// True for an odd number of ones. `value & (value - 1)` clears the lowest one, so each call
// removes one bit and flips the answer: 0111, 0110, 0100, 0 takes three flips and gives true. The
// depth is at most 64 calls, and 0 gives false.
constexpr bool parity(uint64 value) { return value != 0 && !parity(value & (value - 1)); }

namespace detail {

// An integer of a real's magnitude: `mantissa << exponent`.
struct whole_real {
    // Below 2**53, so it is an exact copy of what a double can hold.
    uint64 mantissa;
    // How far the mantissa must still be shifted left. It is 0 for each magnitude below 2**53 and
    // never negative.
    int exponent;
};

// The magnitude without its fraction, or rounded to the nearest integer with halves away from zero. Halving a real
// is exact.
constexpr whole_real whole_magnitude(double magnitude, bool rounds) {
    constexpr double exact_integers = 4503599627370496.0;  // 2**52: from here on every real is an integer
    // Only below this bound can a fraction exist. Above it the cast and the comparison with one
    // half have nothing to do.
    if (magnitude < exact_integers) {
        const uint64 whole = uint64(magnitude);
        // The fraction is compared after the whole part is taken off, instead of adding 0.5 first.
        // The largest double below 0.5 gives 0 this way, while the sum would itself round up to 1.
        // With `rounds`, 2.5 gives 3; without it, 2.
        return {whole + (rounds && magnitude - double(whole) >= 0.5), 0};
    }
    int exponent = 0;
    // Strides of 32 shorten the way down from the largest doubles, near 2**1024, which would
    // otherwise take close to a thousand halvings. The bound is 2**85 because a stride from there
    // ends at 2**53 or more, where the value is still an integer.
    for (; magnitude >= 0x1p85; exponent += 32) magnitude /= 0x1p32;
    // Single steps bring the value into the range from 2**52 to below 2**53. 2**60 takes 8 of them
    // and ends as 2**52 with exponent 8. Stopping here matters: one halving more could push a one
    // into the fraction.
    for (; magnitude >= 2 * exact_integers; ++exponent) magnitude /= 2;
    return {uint64(magnitude), exponent};
}

// The low 64 bits of that integer, with the sign of the real. Not a number gives 0.
constexpr int64 whole_bits(double value, bool rounds) {
    // The difference is not a number for an infinity as well as for a NaN, so both give 0.
    // Converting either to an integer further on would be undefined.
    if (!(value - value == 0)) return 0;
    // The sign is set aside so that rounding works on the magnitude, which makes halves move away
    // from zero on both sides: -2.5 gives -3.
    const whole_real whole = whole_magnitude(value < 0 ? -value : value, rounds);
    // Once the exponent reaches 64 all low bits are zero, and shl gives just that. 2**120 has
    // exponent 68 and ends as 0.
    const uint64 bits = shl(whole.mantissa, uint64(whole.exponent));
    // The negation is unsigned and wraps modulo 2**64. For -2**63, whose magnitude does not fit
    // int64, it still gives the right bits.
    return int64(value < 0 ? 0 - bits : bits);
}

}  // namespace detail

// A real as an integer: rounded to the nearest, halves away from zero, and cut to 64 bits.
constexpr int64 round(double value) { return detail::whole_bits(value, true); }

// The same, cut to the width of a vector.
template <class Vector>
Vector round(double value) {
    Vector result = 0;
    // Infinities and NaN leave the zero vector, as in the 64-bit version.
    if (!(value - value == 0)) return result;
    const detail::whole_real whole = detail::whole_magnitude(value < 0 ? -value : value, true);
    // With its lowest bit moved past the top of the vector nothing of the mantissa is left.
    // Leaving here also avoids a shift by a count far above the length.
    if (whole.exponent >= result.length()) return result;
    // A vector narrower than the mantissa drops high bits here already. They would have landed
    // above the vector after the shift as well, so the order does no harm.
    result = whole.mantissa;
    result <<= whole.exponent;
    // Subtracting from 0 gives the two's complement within the vector's own width, so -1.0 in 70
    // unsigned bits becomes 70 ones.
    if (value < 0) result = 0 - result;
    return result;
}

// `$rtoi`: without its fraction.
constexpr int64 truncate(double value) { return detail::whole_bits(value, false); }

// An index or a shift amount of more than 64 bits.
template <class Big>
int64 saturate(const Big& value) {
    // Far beyond the length of a vector or a memory, so a saturated index still counts as out of
    // range, and far enough from the ends of int64 that a modest offset can be added to it.
    constexpr int64 limit = int64(1) << 62;
    // The comparisons come before to_int64, which keeps low bits only: 2**64 would turn into index
    // 0 and hit a real element. Here it becomes 2**62.
    return value > limit ? limit : value < -limit ? -limit : value.to_int64();
}

// Dividing by zero gives x, which reads as 0. Dividing the lowest number by -1 would trap.
template <class Number>
constexpr Number div(Number dividend, Number divisor) {
    // std::is_signed_v is false for class types such as sc_bigint, so this branch is compiled for
    // built-in signed numbers, the ones that a division can trap.
    if constexpr (std::is_signed_v<Number>) {
        // Dividing by -1 is a negation, done in uint64 so that it wraps: the lowest int64 gives
        // itself again.
        if (divisor == -1) return Number(0 - uint64(dividend));
    }
    // The quotient is cut toward zero in C++ as in Verilog: -7 by 2 gives -3.
    return divisor == 0 ? Number(0) : Number(dividend / divisor);
}

// The remainder that belongs to div, with the sign of the dividend: -7 by 2 leaves -1.
template <class Number>
constexpr Number mod(Number dividend, Number divisor) {
    if constexpr (std::is_signed_v<Number>) {
        // Dividing by -1 leaves no remainder, and the machine instruction for it can trap on the
        // lowest number just as the division can.
        if (divisor == -1) return 0;
    }
    // A remainder by zero is x in Verilog and reads as 0 here.
    return divisor == 0 ? Number(0) : Number(dividend % divisor);
}

// Raises to an integer power by repeated squaring, so the work grows with the number of bits of
// the exponent and not with its value. Number may be a built-in integer, a real or a wide SystemC
// integer.
template <class Number, class Exponent>
constexpr Number power(Number base, Exponent exponent) {
    // True for negative exponents only, and for an unsigned Exponent never. Such a power is a
    // fraction, which as an integer is 0 unless the base is 1 or -1.
    if (exponent < Exponent(1) && exponent != 0) {
        // `base + 1 == 0` also holds for the largest unsigned value, which is not -1. The
        // comparison with 1 rules it out.
        const bool is_unit = base == 1 || (base < Number(1) && base + 1 == 0);
        // So 2 to the -1 gives 0, -1 to the -3 gives -1, and -1 to the -2 gives 1. A base of 0,
        // for which Verilog has x, gives 0.
        return !is_unit ? Number(0) : exponent % 2 != 0 ? base : Number(1);
    }
    // Built-in integers are multiplied as uint64, where overflow wraps. In a signed type it would
    // be undefined, and the low bits of the product are the same.
    std::conditional_t<std::is_integral_v<Number>, uint64, Number> result = 1, square = base;
    // For 3 to the 5: the exponent 5 is odd, so the result is 3 and the square becomes 9; at 2 the
    // square becomes 81; at 1 the result is 3 * 81 = 243. An exponent of 0 skips the loop and
    // gives 1, for a base of 0 too.
    for (; exponent != 0; exponent /= 2, square = square * square) {
        if (exponent % 2 != 0) result = result * square;
    }
    // The conversion cuts the wrapped 64 bits to the type of the base.
    return Number(result);
}

// `{Count{value}}` for a value of `Width` bits.
template <int Count, int Width>
constexpr uint64 repeat(uint64 value) {
    // All copies must fit one uint64. Wider repetitions go through fill, which builds a vector.
    static_assert(Count * Width <= 64, "these parameters need a wider model: translate the design with them");
    uint64 result = 0;
    // Each turn moves the copies made so far up by one width: repeat<3, 2>(2) goes 10, 1010,
    // 101010. The value must have no bits above Width, since they would be OR-ed into the copy
    // before it.
    for (int copy = 0; copy < Count; ++copy) result = shl(result, Width) | value;
    return result;
}

}  // namespace yelt

// The bits of a value of any type.
namespace yelt {
namespace detail {

// Whether a type can hold x and z. It steers the functions below: results taken from such a type
// stay four-state, others become plain integers or sc_biguint.
template <class Value>
constexpr bool has_four_states = std::is_same_v<Value, sc_logic> || std::is_base_of_v<sc_lv_base, Value>;

// One way to ask for the number of bits, whether the value is a built-in integer or a SystemC type
// that has length().
template <class Value>
constexpr int length(const Value& value) {
    // bool has to be caught here. It is an integral type too and would otherwise count as 8 bits.
    if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, sc_logic>)
        return 1;
    else if constexpr (std::is_integral_v<Value>)
        return 8 * sizeof value;
    else
        return value.length();
}

// Reads one bit of any supported type as sc_logic, the common form in which copy_bits passes bits
// between types.
template <class Value>
sc_logic get_bit(const Value& value, int64 position) {
    // Outside the value, on either side, there are zeros. The test is made on the 64-bit position,
    // before the casts to int below could bring a huge one back into range.
    if (position < 0 || position >= length(value)) return SC_LOGIC_0;
    if constexpr (std::is_same_v<Value, sc_logic>)
        return value;
    else if constexpr (std::is_integral_v<Value>)
        return sc_logic(bool(uint64(value) >> position & 1));
    else if constexpr (has_four_states<Value>)
        return sc_logic(value.get_bit(int(position)));
    else
        return sc_logic(value.test(int(position)));
}

// The writing counterpart of get_bit. Together they let copy_bits convert between any two of the
// supported types.
template <class Value>
void set_bit(Value& value, int64 position, sc_logic bit) {
    // A bit outside the target is dropped, so callers may pass ranges that overlap the target only
    // partly.
    if (position < 0 || position >= length(value)) return;
    // For targets without x and z: both become 0, and only a true 1 sets the bit. Four-state
    // targets take `bit` itself.
    const bool is_one = bit == SC_LOGIC_1;
    if constexpr (std::is_same_v<Value, sc_logic>)
        value = bit;
    else if constexpr (std::is_integral_v<Value>)
        value = Value((uint64(value) & ~shl(1, position)) | shl(is_one, position));
    else if constexpr (has_four_states<Value>)
        value.set_bit(int(position), bit.value());
    else
        value[int(position)] = is_one;
}

// The workhorse of this header: moves `count` bits between values of any two types. Source and
// target are checked bit by bit, so a bit missing in the source writes a 0 and a bit missing in
// the target is skipped. It returns the target so that a call can stand in a return or an
// initializer.
template <class To, class From>
To& copy_bits(To& to, int64 to_position, const From& from, int64 from_position, int count) {
    // The positions are added in uint64, where a sum past the end of int64 wraps instead of being
    // undefined. A count of 0 or less copies nothing.
    for (int i = 0; i < count; ++i)
        set_bit(to, int64(uint64(to_position) + i), get_bit(from, int64(uint64(from_position) + i)));
    // A reference to the caller's own object, not to a copy. Callers that build a local vector
    // return it by value.
    return to;
}

}  // namespace detail

// `Width` bits from `position` upwards. Those outside the value read as 0.
template <int Width, class Value, std::enable_if_t<std::is_integral_v<Value>, int> = 0>
constexpr auto select(Value value, int64 position) {
    // Cuts away the sign extension of a narrow signed type. An 8-bit -1 counts as 0xFF, so
    // select<4> at position 6 gives 0011 and not 1111.
    const uint64 bits = cut<8 * sizeof value>(value);
    if constexpr (Width <= 64) {
        // A negative position starts below bit 0, so the value moves up and zeros enter beneath:
        // select<4>(3, -1) is 0110. Negating as unsigned gives the distance even for the lowest
        // int64.
        return cut<Width>(position < 0 ? shl(bits, 0 - uint64(position)) : shr(bits, position));
    } else {
        // More bits than a uint64 holds. The source has at most 64, and the rest are the zeros
        // that get_bit gives outside it.
        sc_biguint<Width> wide = 0;
        return detail::copy_bits(wide, 0, bits, position, Width);
    }
}

// The version for SystemC vectors and numbers. What it returns depends on the source: four-state
// stays four-state, up to 64 two-state bits come as an integer, more as an sc_biguint.
template <int Width, class Value, std::enable_if_t<!std::is_integral_v<Value>, int> = 0>
auto select(const Value& value, int64 position) {
    // Types that convert to uint64, such as sc_uint, take the quick way through shifts and masks
    // instead of a loop over bits.
    if constexpr (Width <= 64 && std::is_convertible_v<Value, uint64>) {
        // The mask removes the sign extension that a signed source gains in the conversion: -1 in
        // an sc_int<4> becomes 0xF. For a length of 64 the shift gives 0 and the mask is all ones.
        return select<Width>(uint64(value) & (shl(1, detail::length(value)) - 1), position);
    } else {
        // An sc_lv keeps x and z in the result. The two-state types are chosen by Width alone.
        std::conditional_t<detail::has_four_states<Value>, sc_lv<Width>,
                           std::conditional_t<(Width <= 64), uint64, sc_biguint<Width>>>
            bits{};
        // Every one of the Width bits is written, with 0 for those outside the value, so what the
        // default constructor left in `bits` does not show.
        return detail::copy_bits(bits, 0, value, position, Width);
    }
}

// The bits in opposite order: 0011 becomes 1100. The type and the length stay the same.
template <class Vector>
Vector reversed(const Vector& value) {
    // The copy supplies the type and length of the result. Reading from `value` while writing to
    // `result` matters too, since in one vector the second half would read bits that are already
    // swapped.
    Vector result = value;
    for (int i = 0; i < value.length(); ++i) detail::set_bit(result, value.length() - 1 - i, detail::get_bit(value, i));
    return result;
}

// `{Count{value}}` as a vector of that type.
template <class Vector, class Value>
Vector fill(const Value& value) {
    // The length of the target type decides how many copies are made.
    Vector result{};
    // Copies are laid from bit 0 upwards. A last one that does not fit is cut at the top: a 3-bit
    // value in 8 bits is written at 0, 3 and 6, and the third loses its top bit. The value must
    // have a length above 0, or the loop would not advance.
    for (int i = 0; i < result.length(); i += value.length()) detail::copy_bits(result, i, value, 0, value.length());
    return result;
}

// `{count{value}}` in a vector that may be wider. No copies give 0.
template <class Vector, class Value>
Vector fill(const Value& value, int count) {
    Vector result{};
    // The count comes at run time, so the product is taken in int64 to keep a large count from
    // overflowing int. Copies beyond the vector are dropped, and bits above the last copy keep
    // what the default constructor gave them.
    for (int i = 0; i < count; ++i) detail::copy_bits(result, int64(i) * value.length(), value, 0, value.length());
    return result;
}

// `{Count{part}}` as a part of a four-state concatenation, where a count of 0 leaves nothing.
template <int Count, int Width>
struct copies_of {
    // At least one bit, because an sc_lv can not be empty. With a Count of 0 that bit is a mere
    // filler: width_of still reports 0, so join copies nothing of it.
    sc_lv<std::max(Count* Width, 1)> bits;
};

// Wraps the repeated bits so that join can tell an empty repetition from a one-bit vector. Only
// Count has to be written; Width follows from the argument.
template <int Count, int Width>
copies_of<Count, Width> copies(const sc_lv<Width>& part) {
    return {fill<sc_lv<std::max(Count * Width, 1)>>(part, Count)};
}

// A four-state value with its x and z read as 0.
inline bool known(sc_logic value) { return value == SC_LOGIC_1; }

// The vector version: the result is two-state, so set_bit stores a 1 only for a 1. The digits 10xz
// give 1000.
template <int Width>
unsigned_t<Width> known(const sc_lv<Width>& value) {
    unsigned_t<Width> result{};
    return detail::copy_bits(result, 0, value, 0, Width);
}

// A value as a four-state vector, cut or extended to `Width`.
template <int Width, bool Signed = false, class Value>
sc_lv<Width> logic(const Value& value) {
    // First fills the whole result with the extension: the top bit of the value if Signed, else 0.
    // An x or z at the top of a signed value is extended as such.
    sc_lv<Width> result(Signed ? detail::get_bit(value, detail::length(value) - 1) : SC_LOGIC_0);
    // Then lays the low bits over it. logic<8, true> of the four bits 1010 gives 11111010, and
    // logic<2> of them gives 10.
    return detail::copy_bits(result, 0, value, 0, std::min(Width, detail::length(value)));
}

// The lowest bit of a value. It is what a scalar terminal, such as a gate's, sees of a vector.
template <class Value>
sc_logic logic_bit(const Value& value) {
    return detail::get_bit(value, 0);
}

namespace detail {

// The part_width overloads work out the width of a part from its type alone. The pointer only
// serves to deduce the template arguments and is never followed, so a null one will do.
template <int Width>
constexpr int part_width(const sc_lv<Width>*) {
    return Width;
}

// May be 0, unlike the width of the vector that the struct holds.
template <int Count, int Width>
constexpr int part_width(const copies_of<Count, Width>*) {
    return Count * Width;
}

// The width of a join part as a constant, so that join can add the widths up in its return type.
template <class Part>
constexpr int width_of = part_width(static_cast<const Part*>(nullptr));

// The part_bits overloads give join the same view of a plain vector and of a repetition. They
// return references into the argument, which must live as long as the result is used.
template <int Width>
const sc_lv<Width>& part_bits(const sc_lv<Width>& part) {
    return part;
}

// For a Count of 0 this returns the one-bit filler; the caller has to go by width_of for the
// number of bits.
template <int Count, int Width>
const auto& part_bits(const copies_of<Count, Width>& part) {
    return part.bits;
}

}  // namespace detail

// Verilog's `{a, b, c}` for four-state parts, each an sc_lv or the result of copies. The width of
// the result is the sum of the widths, and it must be at least 1.
template <class... Parts>
sc_lv<(detail::width_of<Parts> + ...)> join(const Parts&... parts) {
    sc_lv<(detail::width_of<Parts> + ...)> result;
    // Starts above the top bit and moves down by the width of each part before copying it, so the
    // first part lands in the highest bits. With parts of 2 and 3 bits the position goes 5, 3, 0.
    // The fold over the comma runs from left to right, which this relies on.
    int position = result.length();
    (detail::copy_bits(result, position -= detail::width_of<Parts>, detail::part_bits(parts), 0,
                       detail::width_of<Parts>),
     ...);
    return result;
}

// Whether a case label matches. `wildcards` holds the digits that match any other: "Z" for casez, "XZ" for casex.
template <int Width>
bool matches(const sc_lv<Width>& value, const sc_lv<Width>& label, const char* wildcards) {
    // Compares digit by digit and stops at the first mismatch.
    for (int i = 0; i < Width; ++i) {
        // to_char gives 0, 1, Z or X in upper case, which is why the wildcards must be in upper
        // case too.
        const char left = value[i].to_char(), right = label[i].to_char();
        // Equal digits match, also x with x. Otherwise a wildcard on either side is enough: with
        // "Z", the label 1Z0 accepts 100 and 110 but not 111. With an empty string the comparison
        // is exact, as in a plain case.
        if (left != right && !std::strchr(wildcards, left) && !std::strchr(wildcards, right)) return false;
    }
    return true;
}

}  // namespace yelt

// The parts of Verilog's scheduling that SystemC lacks.
namespace yelt {
namespace detail {

// Starts a method process whose body is any callable. The caller sets sensitivity and
// initialization in `options` beforehand.
inline void spawn_method(const char* name, std::function<void()> body, sc_core::sc_spawn_options& options) {
    // Without this sc_spawn would create a thread, for which next_trigger in a body would not be
    // allowed.
    options.spawn_method();
    // Several processes may ask for the same name; sc_gen_unique_name appends a number to keep
    // them apart in the hierarchy.
    sc_core::sc_spawn(std::move(body), sc_gen_unique_name(name), &options);
}

// One shared object that does two jobs. It tells waiting processes when the current time step has
// gone quiet, one phase after the other, and it keeps the agenda of writes that are due later. Its
// own processes are driven by two events: `poll` checks for quiet once per delta cycle while
// somebody waits, and `due` runs the agenda.
class scheduler {
public:
    // What runs once a time step has settled, in this order.
    enum phase { first_run, monitoring, finishing, phase_count };

    static scheduler& get() {
        // Made on first use and never deleted, so its events and processes are not torn down among
        // the other statics at exit. The constructor spawns processes, so the first call must come
        // when SystemC can accept them.
        static scheduler* const instance = new scheduler;
        return *instance;
    }

    // Registers interest in the end of the time step and returns the event that will mark it. The
    // request is good for one release; whoever wants another has to call again.
    const sc_event& when_settled(phase waiter) {
        is_awaited[waiter] = true;
        // Starts polling in the next delta cycle. Further requests in this cycle share the one
        // notification.
        poll.notify(SC_ZERO_TIME);
        return released[waiter];
    }

    // For a method: true if the time step has just settled. Otherwise the method runs again when it has.
    bool is_settled(phase waiter) {
        // `triggered` holds only during the delta cycle in which the event fired, so this is true
        // just in the run that the release caused.
        if (released[waiter].triggered()) return true;
        // Replaces the method's usual sensitivity for its next run. The caller must return after a
        // false result and do its work in that later run.
        next_trigger(when_settled(waiter));
        return false;
    }

    // Puts an action on the agenda. The action runs inside the scheduler's process, or in
    // whichever process calls run_due first.
    void run_after(const sc_time& delay, std::function<void()> action) {
        // The key is the absolute time. A multimap keeps entries with equal keys in the order of
        // insertion, so two writes due at the same instant take effect in the order in which they
        // were issued.
        agenda.emplace(sc_time_stamp() + delay, std::move(action));
        // An event keeps the earliest of its pending notifications, so a longer delay does not
        // push back a shorter one. run_due arms the event again for the rest.
        due.notify(delay);
    }

    // Runs all that is due by now. The entry is taken out of the map before its action runs, so an
    // action may add new entries; one that is due at once is picked up by the same loop.
    void run_due() {
        while (!agenda.empty() && agenda.begin()->first <= sc_time_stamp()) agenda.extract(agenda.begin()).mapped()();
        // What is left lies in the future, so the difference is above zero. Without this the later
        // entries would never run, since only one notification was kept.
        if (!agenda.empty()) due.notify(agenda.begin()->first - sc_time_stamp());
    }

    // Runs `body` each time `event` fires, in a method process of its own. The event is kept by
    // address and must outlive the simulation.
    static void serve(const sc_event& event, std::function<void()> body) {
        sc_core::sc_spawn_options options;
        options.set_sensitivity(&event);
        // A spawned method would otherwise run once as the simulation starts. For the one that
        // calls sc_stop, that would end it at time 0.
        options.dont_initialize();
        spawn_method("yelt_scheduler", std::move(body), options);
    }

private:
    scheduler() {
        // The last phase has a single purpose: when it is released, the simulation stops.
        serve(released[finishing], sc_stop);
        serve(poll, [this] { release_if_settled(); });
        serve(due, [this] { run_due(); });
    }

    // One poll. It releases at most one phase and puts off the others, so that what a released
    // process does is finished before the next phase begins.
    void release_if_settled() {
        // Whether this instant has more delta cycles to come, from a pending update, a runnable
        // process or a notification.
        bool is_busy = sc_core::sc_pending_activity_at_current_time();
        for (const phase waiter : {first_run, monitoring, finishing}) {
            // Phases that nobody waits for cost nothing and hold nobody up.
            if (!is_awaited[waiter]) continue;
            // Not quiet yet, or an earlier phase has just been released: look again in the next
            // delta cycle.
            if (is_busy) return poll.notify(SC_ZERO_TIME);
            // Cleared before the release, so that a process which runs because of it can register
            // again at once.
            is_awaited[waiter] = false;
            released[waiter].notify(SC_ZERO_TIME);
            // Makes a later phase wait for another poll. If monitoring and finishing are both
            // awaited, this one releases monitoring and polls again; finishing comes once the
            // monitors have printed.
            is_busy = true;
        }
    }

    // `poll` drives the search for quiet, `due` the agenda, and released[p] tells the waiters of
    // phase p that their turn has come.
    sc_event poll, due, released[phase_count];
    // Which phases have been asked for since their last release.
    bool is_awaited[phase_count] = {};
    // Actions by the absolute time at which they are due.
    std::multimap<sc_time, std::function<void()>> agenda;
};

}  // namespace detail

// In Verilog a process that waits for a change runs once at time 0, when x gives way to the first values. Here all
// values begin as 0, so a process that prints or counts holds back until the first values have spread.
inline bool started() {
    // For method processes, since is_settled uses next_trigger. After time 0 the first comparison
    // decides and the scheduler is left alone. At time 0 a false result means that the method has
    // been set to run again, so it must return.
    return sc_time_stamp() != SC_ZERO_TIME || detail::scheduler::get().is_settled(detail::scheduler::first_run);
}

// The same for a thread, which can wait in the middle of its body. It does not look at the time,
// so it belongs at the start of the process.
inline void wait_until_started() { sc_core::wait(detail::scheduler::get().when_settled(detail::scheduler::first_run)); }

// A reset that begins low has fallen from x in Verilog, and from nowhere here. This event stands for that edge.
class low_at_start : sc_core::sc_prim_channel {
public:
    // Remembers how to test the signal and returns the event to be sensitive to. Each object
    // serves one signal; a second call would replace the test. The signal is captured by reference
    // and must live as long as this object.
    template <class Signal>
    const sc_event& of(const Signal& signal) {
        // Read later, once the first values have spread, and not here, where the signal may not
        // have its value yet. An x or z is not low.
        is_low = [&signal] { return logic_bit(signal.read()) == SC_LOGIC_0; };
        return fallen;
    }

private:
    // Called by the kernel after elaboration, when `of` must already have supplied the test.
    void start_of_simulation() override {
        // Asks for the first release at time 0 and spawns the process that reacts to it. Others
        // may ask for the same phase again, so the body lets only its first pass at time 0
        // through. The notification is immediate, so those waiting on the edge run in the same
        // delta cycle.
        detail::scheduler::serve(detail::scheduler::get().when_settled(detail::scheduler::first_run), [this] {
            if (sc_time_stamp() == SC_ZERO_TIME && std::exchange(is_first, false) && is_low()) fallen.notify();
        });
    }

    // Empty until `of` is called.
    std::function<bool()> is_low;
    // Turned off by the first release at time 0, so that the edge can not occur twice.
    bool is_first = true;
    sc_event fallen;
};

// A $monitor prints at the end of a time step in which one of its values has changed. Only the one called last
// prints, and it prints once at the end of the time step of its call.
class monitor {
public:
    // A $monitor that is the whole of an initial block is called as the simulation starts.
    enum start { at_start, when_called };

    // With at_start the object becomes the current monitor while the model is built; among several
    // such, the last one built is the one that prints.
    explicit monitor(start from = at_start) {
        if (from == at_start) current() = this;
    }

    // Executes the $monitor statement: makes this the one that prints, and wakes its process even
    // if its values stand still.
    void call() {
        current() = this;
        // is_due never produces an empty text, so clearing this makes the next comparison differ
        // and forces one print.
        printed.clear();
        // In the next delta cycle, after the calling process has finished its turn.
        called.notify(SC_ZERO_TIME);
    }

    // Its process runs at each call, also where no value has changed.
    const sc_event& calls() const { return called; }

    // Called by the monitor's process, which prints when the result is true. In a step with a
    // change it is called twice or more: first it asks to be run again when the step has settled,
    // and in that run it compares the values with those printed last.
    template <class... Values>
    bool is_due(Values... values) {
        // Comes before the scheduler is asked, so a monitor that has been replaced falls back to
        // its usual sensitivity and does not keep the poll going.
        if (current() != this) return false;
        // A false result has already arranged the next run. Values that change back within the
        // step are thus never printed.
        if (!detail::scheduler::get().is_settled(detail::scheduler::monitoring)) return false;
        std::ostringstream text;
        // 17 significant digits tell any two different doubles apart, so the smallest change of a
        // real counts.
        text.precision(17);
        ((text << ' ' << values), ..., (text << '.'));
        // Stores the new text and compares it with the old one. The blank before each value keeps
        // 1 and 23 apart from 12 and 3, and the full stop at the end keeps the text from being
        // empty even without values.
        return std::exchange(printed, text.str()) != text.str();
    }

private:
    // The one monitor that may print, shared by all objects through a reference to a static
    // pointer. It is null until a monitor starts or is called.
    static monitor*& current() {
        static monitor* called_last = nullptr;
        return called_last;
    }

    // The values as last printed; empty if nothing has been printed since the last call.
    std::string printed;
    sc_event called;
};

// $finish in a design with monitors, which still print what this time step has changed.
inline void finish() { detail::scheduler::get().when_settled(detail::scheduler::finishing); }

// After $finish in a task, the process that called it must not go on.
inline void halt() {
    // The event is a temporary that nobody else can notify, so the thread never resumes. A method
    // is not allowed to wait, hence the test of the process kind; there halt does nothing and the
    // caller has to return by itself.
    if (sc_get_current_process_handle().proc_kind() == sc_core::SC_THREAD_PROC_) sc_core::wait(sc_event());
}

}  // namespace yelt

// Reading and writing variables, signals and words of memories.
namespace yelt {
namespace detail {

// Signals and ports are both SystemC objects, while variables and memory words of plain types are
// not. The answer decides whether a cell is accessed through read and write or directly.
template <class Cell>
constexpr bool is_signal = std::is_base_of_v<sc_object, Cell>;

// The value of a variable, signal or port, returned as a copy so that later writes do not change
// it.
template <class Cell>
auto value_of(const Cell& cell) {
    if constexpr (is_signal<Cell>)
        return cell.read();
    else
        return cell;
}

// The type of that value: bool for an sc_signal<bool> and for a port to one. Nothing is evaluated.
template <class Cell>
using value_t = decltype(value_of(std::declval<Cell>()));

// The end of the recursion below: no index is left, so the pointer is the word. A null passes
// through.
template <class Cell>
Cell* find_word(Cell* cell) {
    return cell;
}

// Steps into one dimension of an array per index. For `int m[4][8]` with indexes 1 and 2 it goes
// from the array to row 1 and then to element 2 of that row.
template <class Row, std::size_t Size, class... Indexes>
auto* find_word(Row (*array)[Size], int64 index, Indexes... rest) {
    // As unsigned, a negative index is huge, so one comparison covers both ends. Once an index is
    // out of range the null travels through the remaining steps, and no address outside the array
    // is ever formed.
    return find_word(array && uint64(index) < Size ? *array + index : nullptr, rest...);
}

// Applies the action to each word of an array of any number of dimensions, the last one running
// fastest. A cell that is not an array counts as a single word.
template <class Cell, class Action>
void for_each_word(Cell& cell, Action action) {
    if constexpr (std::is_array_v<Cell>) {
        for (auto& row : cell) for_each_word(row, action);
    } else {
        action(cell);
    }
}

// A write of `count` bits of `value` from `position` upwards, or of all of it.
template <class Value>
struct change {
    // Shaped like the whole target: a part to be written already stands at its own position in
    // here, not at bit 0.
    Value value;
    // Of use only with a count other than 0.
    int64 position = 0;
    // 0 stands for a write of everything, which is what `{value}` alone creates.
    int count = 0;

    // Carries the write out on a copy of the target's value. Since it keeps the rest of the
    // target, several changes can be applied one after the other.
    void apply(Value& target) const {
        // Reals and strings have no bits to address, and copy_bits would not compile for them.
        if constexpr (!std::is_same_v<Value, double> && !std::is_same_v<Value, std::string>) {
            // The same position on both sides, as the part is already in place within `value`.
            if (count != 0) return void(copy_bits(target, position, value, position, count));
        }
        target = value;
    }
};

// A signal shows a write only after the delta cycle. This holds what was written to it during the current one.
template <class Value>
class delta_writes {
public:
    // Finds the record of a signal and brings it up to date. Everything that reads or writes
    // through this class passes here first, so a record left from an earlier delta cycle is never
    // used.
    static delta_writes& of(sc_signal_inout_if<Value>& signal) {
        // Keyed by the address of the interface, so a signal and the ports bound to it share a
        // record. References to elements of an unordered_map stay valid as others are added.
        static std::unordered_map<const void*, delta_writes> all;
        delta_writes& writes = all[&signal];
        // A new record has no signal yet; the count of an old one no longer matches. Both start
        // afresh from what the signal shows.
        if (!writes.signal || writes.delta != sc_delta_count()) {
            writes.signal = &signal;
            writes.delta = sc_delta_count();
            // In a new delta cycle the writes of the last one have been taken over by the signal,
            // so its own value is the right starting point for both.
            writes.now = writes.next = signal.read();
            writes.nonblocking.clear();
        }
        return writes;
    }

    // The value that blocking assignments have produced so far. Nonblocking ones do not appear in
    // it before the next delta cycle.
    const Value& current() const { return now; }

    // Takes effect at once for readers that go through `now`, while the signal itself is given the
    // value it shall show after the delta cycle.
    void write_blocking(const change<Value>& write) {
        write.apply(now);
        next = now;
        // Nonblocking assignments win over blocking ones of the same cycle, whichever came first,
        // so they are laid over the new value again in their order. After `q <= 1; q = 0;` the
        // process reads 0 and the signal ends as 1.
        for (const change<Value>& later : nonblocking) later.apply(next);
        // A signal keeps only the last value written in a delta cycle, so the complete one must be
        // written each time.
        signal->write(next);
    }

    // Leaves `now` untouched, so that the process goes on reading the old value.
    void write_nonblocking(const change<Value>& write) {
        // Kept in full, since a blocking write that follows has to replay it.
        nonblocking.push_back(write);
        // Works on the sum of all writes so far, so two processes can each set some bits of the
        // same signal in one cycle.
        write.apply(next);
        signal->write(next);
    }

private:
    // Null in a record that `of` has not filled yet.
    sc_signal_inout_if<Value>* signal = nullptr;
    // The delta cycle to which the values belong. It means nothing while `signal` is null.
    uint64 delta = 0;
    // `now` is what Verilog code reads in this cycle, and `next` is what the signal will show
    // after it.
    Value now{}, next{};
    // The nonblocking writes of this cycle, in the order of issue.
    std::vector<change<Value>> nonblocking;
};

// Leads to the record of a cell, be it a signal or a port.
template <class Cell>
auto& writes_of(Cell& cell) {
    // For a port, operator-> gives the interface of the channel it is bound to. Going by the
    // port's own address would give each port a record of its own, and writes through one would
    // stay hidden from the others.
    if constexpr (std::is_base_of_v<sc_core::sc_port_base, Cell>)
        return delta_writes<value_t<Cell>>::of(*cell.operator->());
    else
        return delta_writes<value_t<Cell>>::of(cell);
}

}  // namespace detail

// A variable, a signal or a word of a memory. A word out of range reads as 0 and ignores writes.
template <class Cell>
struct place {
    using value_type = detail::value_t<Cell>;

    // Hands out a copy, so the result stays valid when the cell is written.
    value_type read() const { return cell ? detail::value_of(*cell) : zero(); }
    // Writes the whole value. It is const because a place is only a handle: the cell changes and
    // the handle does not.
    void operator=(const value_type& value) const { write({value}); }

    // For a variable the change is applied to the cell itself, so a partial write keeps the other
    // bits. A signal is handed `change.value` as it is.
    void write(const detail::change<value_type>& change) const {
        // A word out of range swallows the write.
        if (!cell) return;
        if constexpr (detail::is_signal<Cell>)
            cell->write(change.value);
        else
            change.apply(*cell);
    }

    // The value read where there is no word, and the starting value wherever a type has to begin
    // at 0.
    static value_type zero() {
        // The default of sc_logic and sc_lv is x, so these need the 0 spelled out. For other types
        // the empty initializer does it, with an empty text for a string.
        if constexpr (detail::has_four_states<value_type>)
            return value_type(SC_LOGIC_0);
        else
            return value_type();
    }

    // Not owned. Null stands for a word out of range.
    Cell* cell;
};

// Turns an array and one index per dimension into a place, so that generated code needs no range
// checks of its own.
template <class Array, class... Indexes>
auto word(Array& array, Indexes... indexes) {
    auto* cell = detail::find_word(&array, indexes...);
    // The type of the word follows from the pointer, so the same call serves memories of signals
    // and of variables.
    return place<std::remove_pointer_t<decltype(cell)>>{cell};
}

namespace detail {

// The fallback for a plain variable or signal: wraps its address. The cell must outlive the place.
template <class Cell>
place<Cell> place_of(Cell& cell, long) {
    return {&cell};
}

// Chosen for anything that has a member `cell`, that is, for what is a place already. Callers pass
// 0, which fits int better than long, so this overload wins whenever its return type is valid.
// That lets the functions below take a signal or the result of `word` alike.
template <class Place>
auto place_of(Place& place, int) -> std::decay_t<decltype(place.cell, place)> {
    return place;
}

// A place whose writes go through delta_writes. Its members hide those of `place` by name and are
// not virtual, so it has to be used under its own type.
template <class Cell>
struct blocking_place : place<Cell> {
    using value_type = value_t<Cell>;

    void operator=(const value_type& value) const { write({value}); }

    void write(const change<value_type>& change) const {
        // The record is looked up at each write, which also refreshes it in a new delta cycle.
        if (this->cell) writes_of(*this->cell).write_blocking(change);
    }
};

// As blocking_place for `<=`, with the choice of making the write now or leaving it to the
// scheduler's agenda.
template <class Cell>
struct nonblocking_place : place<Cell> {
    using value_type = value_t<Cell>;

    void operator=(const value_type& value) const { write({value}); }

    void write(const change<value_type>& change) const {
        // Checked before anything is queued, so that a word out of range leaves no entry on the
        // agenda.
        if (!this->cell) return;
        // Captures the pointer and the change by value, because a deferred write runs long after
        // this place is gone. The value is thus the one computed now, as Verilog asks, while the
        // cell is looked up in the cycle in which the write happens.
        const auto update = [cell = this->cell, change] { writes_of(*cell).write_nonblocking(change); };
        if (is_deferred) return scheduler::get().run_after(delay, update);
        update();
    }

    // Set for an assignment with a delay and by nonblocking_after_clocks.
    bool is_deferred = false;
    // Read only if is_deferred is set. Zero then means the next delta cycle.
    sc_time delay{};
};

// The target for a part of a variable, signal or word. It works on top of any kind of place, and
// the kind decides how the write is carried out.
template <int Width, class Place>
struct bits_place {
    using whole_type = typename Place::value_type;
    using value_type = std::conditional_t<has_four_states<whole_type>, sc_lv<Width>, unsigned_t<Width>>;

    void operator=(const value_type& bits) const {
        // The part is moved to its final position in a value as wide as the whole, which is the
        // form that `change` expects.
        whole_type shifted{};
        // For 4 bits at position 8, bits 8 to 11 of `shifted` are filled and the change names just
        // these. Bits that would fall outside the whole are lost in copy_bits.
        whole.write({copy_bits(shifted, position, bits, 0, Width), position, Width});
    }

    // A copy of the handle, not of the value.
    Place whole;
    // The lowest bit of the part in the whole. It may be negative or too large; then only the
    // overlap is written.
    int64 position;
};

// The address behind a signal, a variable or a place; null if it is a word out of range.
template <class Cell>
auto cell_of(Cell&& cell) {
    return place_of(cell, 0).cell;
}

// The type of the cell behind either form, from which the targets below are instantiated.
template <class Cell>
using cell_t = std::remove_pointer_t<decltype(cell_of(std::declval<Cell&>()))>;

// SystemC takes time by the square of a sensitivity list, so a large memory gathers its events in groups.
class word_relay : sc_core::sc_prim_channel {
public:
    // The square is now taken per group: 10,000 events make 40 groups of at most 256, about 2.6
    // million steps in place of 100 million.
    static constexpr std::size_t group_size = 256;

    // Keeps pointers only; the signals that own the events must live as long as the simulation.
    explicit word_relay(std::vector<const sc_event*> events) : events(std::move(events)) {}

    // What the reader of the whole memory is sensitive to, in place of the events of all words.
    sc_event changed;

private:
    // Runs after elaboration and gives each group a process of its own.
    void start_of_simulation() override {
        for (std::size_t first = 0; first < events.size(); first += group_size) {
            // New for each group, since the sensitivity collects in it.
            sc_core::sc_spawn_options options;
            // The last group may be smaller than the rest.
            for (std::size_t i = first; i < std::min(first + group_size, events.size()); ++i)
                options.set_sensitivity(events[i]);
            // Without this `changed` would fire as the simulation starts, though no word has
            // changed.
            options.dont_initialize();
            // An immediate notification lets the waiting processes run in the same delta cycle, as
            // if they were sensitive to the words themselves.
            spawn_method(
                "yelt_words", [this] { changed.notify(); }, options);
        }
    }

    // In the order of the words. Read once, as the simulation starts.
    std::vector<const sc_event*> events;
};

// Stands for a whole memory in a sensitivity list. It refers to the array and is meant to be used
// up within the statement that creates it.
template <class Array>
struct all_words {
    Array& array;

    // Found through its argument, so `sensitive << yelt::words(memory)` needs nothing else.
    friend sc_core::sc_sensitive& operator<<(sc_core::sc_sensitive& sensitive, all_words words) {
        // Collected first, because their number decides how they are attached: up to 16 * 256 =
        // 4096 events go in one by one, and from 4097 on a relay takes them.
        std::vector<const sc_event*> events;
        for_each_word(words.array, [&](auto& word) { events.push_back(&word.default_event()); });
        // The relay serves until the program ends.
        if (events.size() > 16 * word_relay::group_size)
            return sensitive << (new word_relay(std::move(events)))->changed;
        // Small memories are attached directly, which saves the extra process.
        for (const sc_event* event : events) sensitive << *event;
        return sensitive;
    }
};

}  // namespace detail

// A signal as Verilog reads it: with the blocking assignments of this delta cycle.
template <class Signal>
auto now(Signal&& signal) {
    // Accepts a signal, a port or a word of a memory of signals.
    const auto place = detail::place_of(signal, 0);
    // A word out of range has no record and reads as zero. The result is a copy, so a later
    // assignment does not alter a value already read.
    return place.cell ? detail::writes_of(*place.cell).current() : place.zero();
}

// The target of `signal = value`.
template <class Signal>
auto blocking(Signal&& signal) {
    // The inner braces initialize the base class `place`, which holds the pointer.
    return detail::blocking_place<detail::cell_t<Signal>>{{detail::cell_of(signal)}};
}

// The target of `signal <= value`.
template <class Signal>
auto nonblocking(Signal&& signal) {
    // is_deferred keeps its default of false, so the write goes to the signal in this delta cycle
    // and shows in the next.
    return detail::nonblocking_place<detail::cell_t<Signal>>{{detail::cell_of(signal)}};
}

// The target of `signal <= #delay value`.
template <class Signal>
auto nonblocking(Signal&& signal, double delay, sc_time_unit unit) {
    // The write is queued under the current time plus the delay, and its value is fixed when the
    // assignment runs.
    return detail::nonblocking_place<detail::cell_t<Signal>>{{detail::cell_of(signal)}, true, sc_time(delay, unit)};
}

// The target of `signal <= value` after a delay. A clock that a blocking assignment moves at the same instant shows
// its edge in the next delta cycle, and must still sample the old value.
template <class Signal>
auto nonblocking_after_clocks(Signal&& signal) {
    // Begins as a plain nonblocking target; the steps below decide whether its write is put off by
    // a delta cycle.
    auto place = nonblocking(signal);
    // True in the first delta cycle of an instant, the one in which a delay ends and clocks are
    // moved. The write then waits on the agenda with a delay of zero, so processes that the clock
    // edge wakes still read the old value.
    place.is_deferred = sc_core::sc_delta_count_at_current_time() == 0;
    // In a later delta cycle the write is not put off. Writes still queued from the first one must
    // be made before it, or an older value would overwrite this one.
    if (!place.is_deferred) detail::scheduler::get().run_due();
    return place;
}

// `Width` bits of a target, from `position` upwards. Those outside it are not written.
template <int Width, class Target>
auto bits(Target&& target, int64 position) {
    // Either wraps the variable or copies the place, so parts can be taken of `blocking(x)`,
    // `nonblocking(x)` and `word(...)` too.
    const auto whole = detail::place_of(target, 0);
    // The const of the local handle is stripped, so that the type is the same for every way of
    // calling.
    return detail::bits_place<Width, std::decay_t<decltype(whole)>>{whole, position};
}

// Every word of a memory, for `sensitive <<` and for `wait`.
template <class Array>
detail::all_words<Array> words(Array& array) {
    // Holds a reference to the array; nothing is collected until the result meets `sensitive`.
    return {array};
}

// For a thread that waits for any change in a memory. The list is built anew at each call, with
// one event per word.
template <class Array>
sc_core::sc_event_or_list any_word_changed(Array& array) {
    sc_core::sc_event_or_list events;
    // value_changed_event exists on signals, so the words must be signals and not plain variables.
    detail::for_each_word(array, [&](auto& word) { events |= word.value_changed_event(); });
    return events;
}

// What an inout port is bound to when it connects to a part of a net. The port's writes go to `driven` and from
// there to the net; `show` gives the port what all drivers make of it. Were these one signal, it would hold its own
// value.
template <class Resolved>
class tap : public Resolved {
public:
    // Overrides the virtual write, so what the port sends through its interface ends up in
    // `driven` and does not change what the port reads.
    void write(const typename Resolved::value_type& value) override { driven.write(value); }
    // The qualified name calls the base version and so gets past the override. It is the one way
    // to change what the port reads.
    void show(const typename Resolved::value_type& value) { Resolved::write(value); }

    // What the port itself contributes, kept apart for the net to resolve with its other drivers.
    Resolved driven;
};

}  // namespace yelt

// System tasks and functions.
namespace yelt {

// The quotient of two times is a double, so fractions survive: at 25 ns with a unit of 10 ns it is
// 2.5.
inline double realtime(int count, sc_time_unit unit) { return sc_time_stamp() / sc_time(count, unit); }

// The time as a whole number of units, rounded to the nearest with halves upwards: at 25 ns and 10
// ns units it is 3.
inline uint64 time(int count, sc_time_unit unit) {
    // In ticks of SystemC's time resolution. The unit must come to at least one tick, since it is
    // the divisor below.
    const uint64 step = sc_time(count, unit).value();
    // Integer arithmetic throughout, so long simulation times lose no digits as they would in a
    // double.
    return (sc_time_stamp().value() + step / 2) / step;
}

// The bit pattern of a real, as $realtobits gives it: 1.0 becomes 0x3FF0000000000000.
inline uint64 real_to_bits(double value) {
    uint64 bits = 0;
    // memcpy is the permitted way to look at the bytes of another type; a pointer cast would break
    // the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The reverse of real_to_bits; the two undo each other bit for bit.
inline double bits_to_real(uint64 bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The generator that IEEE 1364 prescribes, so that a model draws the numbers that a simulator draws.
inline int random(int& seed) {
    // Unsigned arithmetic wraps modulo 2**32, which the generator counts on; in int the product
    // would be undefined. A seed of 0 is replaced by a fixed start.
    const unsigned state = 69069u * (seed == 0 ? 259341593u : unsigned(seed)) + 1;
    // The state goes back to the caller, so the next call continues the sequence and the same seed
    // repeats it.
    seed = int(state);
    const double step = std::ldexp(1.0, -23);
    // The upper 23 bits of the state become a fraction from 2**-23 up to slightly above 1. The
    // order of the floating-point operations is part of the result and must stay.
    const double fraction = (1 + (state >> 9) * step) * (1 + step) - 1;
    // Stretches the fraction over 2**32 values and moves it down to begin near -2**31.
    const double drawn = fraction * 4294967296.0 - 2147483648.0;
    // Conversion cuts toward zero, so 1 is taken off a negative number first: -3.5 gives -4. The
    // step through int64 is needed because the largest draws lie just above the range of int.
    return int(int64(drawn < 0 ? drawn - 1 : drawn));
}

// For a seed that is a signal, a word or a vector of another width. It copies the seed to an int,
// draws, and writes the new state back in the way that fits its kind.
template <class Seed>
int random(Seed&& seed) {
    const auto cell = detail::place_of(seed, 0);
    // A signal must be read with the blocking writes of this delta cycle. Otherwise two draws in a
    // row from the same process would start from the same seed and give the same number.
    constexpr bool is_signal = detail::is_signal<detail::cell_t<Seed>>;
    int next = 0;
    if constexpr (is_signal)
        next = int(select<32>(now(cell), 0));
    else
        next = int(select<32>(cell.read(), 0));
    // Calls the version above, which updates `next` to the new state.
    const int drawn = random(next);
    if constexpr (is_signal)
        blocking(cell) = next;
    else
        cell = next;
    // Returned only after the state has been stored, so a second draw in the same expression goes
    // on from there.
    return drawn;
}

// $random without a seed.
inline int random() {
    // One sequence for all such calls in the model, starting from 0, so each run of a model draws
    // the same numbers.
    static int seed = 0;
    return random(seed);
}

// The digits of a number that is too wide for printf.
template <class Big>
std::string digits(const Big& value, sc_dt::sc_numrep base) {
    // The `false` leaves out the prefix that names the base.
    const std::string text = value.to_string(base, false);
    // Drops leading zeros but keeps the last digit: "0042" gives "42". For "000" nothing else is
    // found, and the minimum picks the final 0.
    return text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
}

// The characters that a vector holds, without the zeros that pad them.
template <class Vector>
std::string text(const Vector& value) {
    std::string characters;
    // From the top byte down, the first character of a Verilog string being the highest. The count
    // is rounded up, so 12 bits make two bytes and the missing bits of the upper one read as 0.
    for (int byte = (value.length() + 7) / 8; byte-- > 0;) {
        const char character = char(select<8>(value, 8 * byte));
        // Zeros before the first character are padding and vanish, while later ones become blanks:
        // the bytes 0, 65, 0, 66 give "A B".
        if (character != 0 || !characters.empty()) characters += character != 0 ? character : ' ';
    }
    return characters;
}

namespace detail {

// The next number or address in a memory file, or an empty text at its end.
inline std::string next_memory_token(std::istream& file) {
    // Grows by one character per turn and stays empty while blanks and comments before the token
    // are skipped.
    std::string token;
    for (int next = file.get(); next != EOF; next = file.get()) {
        // Only looks at the following character, so a lone slash stays an ordinary one and becomes
        // part of a token, to be rejected by the reader.
        const bool is_comment = next == '/' && (file.peek() == '/' || file.peek() == '*');
        // Consumes the second character of the opening in either case; the branch below relies on
        // that.
        if (is_comment && file.get() == '/') {
            while (next != EOF && next != '\n') next = file.get();
        } else if (is_comment) {
            for (int last = 0; next = file.get(), next != EOF && !(last == '*' && next == '/');) last = next;
        } else if (!std::isspace(next)) {
            // Underscores only group digits: "12_AB" becomes "12ab". Lower case spares the code
            // below a second set of digits.
            if (next != '_') token += char(std::tolower(next));
            // Goes on to the next character. Blanks and comments fall through to the test below,
            // as both end a token.
            continue;
        }
        if (!token.empty()) break;
    }
    return token;
}

// Turns a token of hexadecimal digits, x and z into a word. It expects the lower case and the
// checked characters that the reader provides.
template <class Value>
Value parse_memory_word(const std::string& token) {
    // Digits that the file leaves out at the top are 0 and not x.
    Value word = place<Value>::zero();
    // Four bits to a digit, from the lowest up. Digits beyond the width of the word are dropped by
    // set_bit.
    for (int64 position = 0; position < 4 * int64(token.size()); ++position) {
        // The last digit holds the lowest four bits. For "a5", positions 0 to 3 read the 5 and
        // positions 4 to 7 the a.
        const char digit = token[token.size() - 1 - position / 4];
        // Has no meaning for x and z, and the next line does not use it for them.
        const int number = std::isdigit(digit) ? digit - '0' : digit - 'a' + 10;
        // An x or z digit fills all its four bits. In a word without four states set_bit turns
        // them into 0.
        set_bit(word, position, std::isxdigit(digit) ? sc_logic(bool(number >> position % 4 & 1)) : sc_logic(digit));
    }
    return word;
}

}  // namespace detail

// `lowest` is the address of memory[0].
template <class Cell, std::size_t Size>
void readmemh(const std::string& name, Cell (&memory)[Size], int64 lowest, int64 start, int64 end) {
    std::ifstream file(name);
    // The read then ends by itself: a file that did not open yields an empty token at once, and
    // the memory stays as it is.
    if (!file) printf("Can not open %s file\n", name.c_str());
    int64 address = start;
    // Words are stored as they are read, so the file is never held in memory as a whole.
    for (std::string token; !(token = detail::next_memory_token(file)).empty();) {
        const bool is_address = token[0] == '@';
        // The start position is 1 for an address, which steps over the @ sign. A bad token ends
        // the read, and the words stored before it remain.
        if (token.find_first_not_of("0123456789abcdefxz", is_address) != std::string::npos) {
            return void(printf("Invalid word %s in %s file\n", token.c_str(), name.c_str()));
        }
        // Addresses are hexadecimal whatever the contents: "@10" continues at 16.
        if (is_address) address = int64(std::strtoull(token.c_str() + 1, nullptr, 16));
        // The address moves only when a word is stored. Once it has left the range, the remaining
        // words are skipped until an @ brings it back. The bounds may come in either order.
        if (is_address || address < std::min(start, end) || address > std::max(start, end)) continue;
        // Parsed for the type of the value, which for a memory of signals is what the signals
        // carry.
        const auto value = detail::parse_memory_word<detail::value_t<Cell>>(token);
        // Signals are written with blocking, so that code in the same process can read the loaded
        // words through `now` at once.
        if constexpr (detail::is_signal<Cell>)
            blocking(word(memory, address - lowest)) = value;
        else
            word(memory, address - lowest) = value;
        // A start above the end fills the memory downwards, as in $readmemh.
        address += start <= end ? 1 : -1;
    }
}

// $readmemh without an end address runs to the last word.
template <class Cell, std::size_t Size>
void readmemh(const std::string& name, Cell (&memory)[Size], int64 lowest, int64 start) {
    // For a memory declared [8:15], lowest is 8 and Size is 8, so the end is 15.
    readmemh(name, memory, lowest, start, lowest + int64(Size) - 1);
}

// Without a range at all the whole memory is filled, from its lowest address upwards.
template <class Cell, std::size_t Size>
void readmemh(const std::string& name, Cell (&memory)[Size], int64 lowest) {
    readmemh(name, memory, lowest, lowest);
}

}  // namespace yelt

// Gates.
namespace yelt {

// One Verilog gate primitive with any number of terminals. connect stores how to read the inputs
// and drive the outputs and spawns a method process that runs react at each change. Without delays
// react drives the new value at once. With delays it keeps the value in `coming` until
// delay_passed fires. The process holds a pointer to the object, so a gate must not move once it
// is connected.
class gate {
public:
    // The order matters: evaluate tells groups of gates apart by comparing positions. The and and
    // or pairs stand first, each before its inverted form, and the three-state gates stand last,
    // with the inverting ones at the very end.
    enum kind {
        and_gate,
        nand_gate,
        or_gate,
        nor_gate,
        xor_gate,
        xnor_gate,
        buf_gate,
        not_gate,
        bufif0_gate,
        bufif1_gate,
        notif0_gate,
        notif1_gate
    };

    // Must come before connect, which looks at has_delays to decide whether the channels have to
    // be found.
    void set_delays(double rising, double falling, double turning_off, sc_time_unit unit) {
        rise = sc_time(rising, unit);
        fall = sc_time(falling, unit);
        turn_off = sc_time(turning_off, unit);
        has_delays = true;
    }

    // The same four numbers as one argument, for `gates::add`.
    struct delays {
        // Counted in `unit`: to 1, to 0 and to z.
        double rise, fall, turn_off;
        sc_time_unit unit;
    };

    // The terminals are signals or ports of any type, the outputs first.
    template <class... Terminals>
    void connect(const char* name, kind gate_kind, Terminals&... terminals) {
        function = gate_kind;
        // buf and not have one input, the last terminal, and all before it are outputs. The other
        // gates have one output. So buf(a, b, c) drives a and b from c, while and(a, b, c) drives
        // a alone.
        const std::size_t output_count = function == buf_gate || function == not_gate ? sizeof...(terminals) - 1 : 1;
        sc_core::sc_spawn_options options;
        ((outputs.size() < output_count ? add_output(terminals) : add_input(terminals, options)), ...);
        // Wakes react when a delay is over. As nothing suppresses the first run, each gate also
        // evaluates once when the simulation starts.
        options.set_sensitivity(&delay_passed);
        // Ports are not bound yet while the model is being built, so the lookup is stored and made
        // in the first run of react. It holds references to the terminals, which must outlive the
        // gate.
        if (has_delays) find_channels = [this, &terminals...] { channels = {channel_of(terminals)...}; };
        detail::spawn_method(
            name, [this] { react(); }, options);
    }

private:
    template <class Terminal>
    void add_input(Terminal& terminal, sc_core::sc_spawn_options& options) {
        // Reads through the terminal each time, so the current value is used. Of a vector only bit
        // 0 counts.
        inputs.push_back([&terminal] { return logic_bit(terminal.read()); });
        options.set_sensitivity(&terminal);
    }

    // The first terminals go here, until the number that connect worked out is reached.
    template <class Terminal>
    void add_output(Terminal& terminal) {
        // The int 0 prefers the first overload of drive. The one with long is left for terminals
        // that can not be written.
        outputs.push_back([&terminal](sc_logic bit) { drive(terminal, bit, 0); });
    }

    // Takes part only if the terminal has a write that accepts what read returns, which is not so
    // for an input port.
    template <class Terminal>
    static auto drive(Terminal& terminal, sc_logic bit, int) -> decltype(terminal.write(terminal.read())) {
        // A wider terminal gets the gate's value in bit 0 and zeros above it.
        auto value = place<Terminal>::zero();
        detail::set_bit(value, 0, bit);
        terminal.write(value);
    }

    // Lets a model with such a connection compile; the error is reported when the gate first
    // drives.
    template <class InputPort>
    static void drive(InputPort&, sc_logic, long) {
        SC_REPORT_ERROR("yelt", "a gate drives an input port");
    }

    // The identity of the net behind a terminal. A port and the signal it is bound to give the
    // same pointer, so gates in different modules can be matched.
    template <class Terminal>
    static const sc_core::sc_interface* channel_of(Terminal& terminal) {
        if constexpr (std::is_base_of_v<sc_core::sc_port_base, Terminal>)
            return terminal.get_interface();
        else
            return &terminal;
    }

    // Which gate with delays drives a channel.
    static std::unordered_map<const sc_core::sc_interface*, const gate*>& drivers() {
        // Filled by react as each gate runs for the first time. If two gates with delays drive one
        // channel, the later entry replaces the earlier.
        static std::unordered_map<const sc_core::sc_interface*, const gate*> gates;
        return gates;
    }

    // Whether an output of the other gate is an input of this one. Both must have found their
    // channels.
    bool reads(const gate& other) const {
        // `channels` lists the outputs before the inputs, so the number of outputs marks the
        // border.
        const auto first_input = channels.begin() + std::ptrdiff_t(outputs.size());
        const auto other_outputs = other.channels.begin() + std::ptrdiff_t(other.outputs.size());
        // Compares channels by address. The search returns the end of its first range if nothing
        // is common to both.
        return std::find_first_of(first_input, channels.end(), other.channels.begin(), other_outputs) != channels.end();
    }

    // Two cross-coupled gates with delays, such as those of a latch that its inputs hold, begin at 0 where Verilog has
    // x, and would then switch at the same instants for ever. One that has just switched at the same instant as the
    // other, which is already on its way back, lets it go back alone, and looks again when it is due.
    const gate* partner_on_its_way_back() {
        // The search is made once, and not before a gate has switched. By then the gates have had
        // their first run and stand in drivers().
        if (!has_looked_for_partners) {
            has_looked_for_partners = true;
            for (std::size_t input = outputs.size(); input < channels.size(); ++input) {
                const auto found = drivers().find(channels[input]);
                // A gate that feeds back into itself is no partner, and a partner must be coupled
                // in both directions.
                if (found != drivers().end() && found->second != this && found->second->reads(*this))
                    partners.push_back(found->second);
            }
        }
        for (const gate* other : partners) {
            // The same delta cycle for both switches means that they moved in step. A difference
            // between `coming` and `shown` means that the other has already decided to turn round.
            if (other->switch_seen_in == switch_seen_in && other->coming != other->shown) return other;
        }
        return nullptr;
    }

    // Works out the gate's value from its inputs alone, without changing any state. The delays are
    // dealt with in react.
    sc_logic evaluate() const {
        // Any operator turns z into x.
        sc_logic value = inputs[0]() & SC_LOGIC_1;
        // Three-state gates: the first input is the data and the second the control.
        if (function >= bufif0_gate) {
            // Inverts the control of the gates that conduct at 0, so that from here on 1 means
            // conducting for all four.
            const sc_logic enable = function == bufif1_gate || function == notif1_gate ? inputs[1]() : ~inputs[1]();
            // Switched off gives z, and an unknown control gives x.
            if (enable != SC_LOGIC_1) return enable == SC_LOGIC_0 ? SC_LOGIC_Z : SC_LOGIC_X;
            return function >= notif0_gate ? ~value : value;
        }
        // Begins with the second input, since the first is already in `value`. For buf and not
        // there is no second, and the loop does nothing.
        for (std::size_t i = 1; i < inputs.size(); ++i) {
            // The comparisons stand for and with nand, then or with nor; only xor and xnor are
            // left for the last case.
            value = function <= nand_gate  ? value & inputs[i]()
                    : function <= nor_gate ? value | inputs[i]()
                                           : value ^ inputs[i]();
        }
        // The inversion comes once, after all inputs: nand of 1, 1, 1 is 0. Inverting at each step
        // would give 1.
        return function == nand_gate || function == nor_gate || function == xnor_gate || function == not_gate ? ~value
                                                                                                              : value;
    }

    // Picks the delay by the value the gate is going to. With 3, 5 and 7 for rise, fall and
    // turn-off, a change to 1 takes 3, to 0 takes 5, to z takes 7 and to x takes 3.
    sc_time delay_to(sc_logic value) const {
        // A change to x counts from the earliest moment at which the output might change.
        if (value == SC_LOGIC_X) return std::min({rise, fall, turn_off});
        return value == SC_LOGIC_1 ? rise : value == SC_LOGIC_0 ? fall : turn_off;
    }

    // The two gates of a latch both begin at 0, where Verilog has x, and would flip in step for ever.
    // One that keeps running at one instant sits out delta cycles at random.
    bool is_racing() {
        // Stores the current time and starts the count afresh if the last run was at another
        // instant.
        if (std::exchange(last_run, sc_time_stamp()) != sc_time_stamp()) runs = 0;
        // Up to 64 runs at one instant count as normal settling; from the 65th on the gate is
        // taken to be racing.
        return ++runs > 64;
    }

    // A sequence of its own, so that the draws neither disturb $random nor change from one run of
    // the model to the next.
    static unsigned dice() {
        static int seed = 1;
        // Keeps the upper 16 bits of the draw; react tests one of them.
        return unsigned(random(seed)) >> 16;
    }

    // A new value cancels the one that is on its way, which swallows a pulse shorter than the delay.
    void react() {
        // Skips this turn for about half of the draws and tries again a delta cycle later. Once
        // one of two racing gates sits out while the other moves, the pair settles. Gates with
        // delays have their own remedy below.
        if (!has_delays && is_racing() && (dice() & 0x100) != 0) return next_trigger(SC_ZERO_TIME);
        // True in the first run of a gate with delays only.
        if (find_channels) {
            // Emptied before the call, so that it happens once. The ports are bound by now.
            std::exchange(find_channels, nullptr)();
            // Lets other gates find this one by the nets it drives.
            for (std::size_t output = 0; output < outputs.size(); ++output) drivers()[channels[output]] = this;
        }
        // A delay is over: what was on its way now shows.
        if (delay_passed.triggered()) {
            // Recorded only for a real change. The outputs written below can be read one delta
            // cycle later, hence the 1.
            if (coming != shown) switch_seen_in = sc_delta_count() + 1;
            shown = coming;
        } else if (switch_seen_in == sc_delta_count()) {
            // This run is the cycle in which the gate's own switch became visible, so it was
            // probably woken by a partner that switched together with it. If so, nothing is
            // evaluated now. When the partner's delay is over this gate runs again with `coming`
            // equal to `shown`, does not switch, and looks at the inputs afresh.
            if (const gate* other = partner_on_its_way_back())
                return delay_passed.notify(other->delay_to(other->coming));
        }
        // Also evaluated right after a delay has passed, because the inputs may have moved in the
        // meantime.
        const sc_logic value = evaluate();
        if (!has_delays) {
            shown = value;
        } else if (value != coming) {
            // Set before the delay is worked out, as the lines below use it.
            coming = value;
            // An event keeps its earliest notification, so without this a later target would still
            // be reached at the time of the old one.
            delay_passed.cancel();
            // Back at the value already shown there is nothing to wait for. With a delay of 5, an
            // input that rises at 0 and falls at 2 plans a change for 5, cancels it at 2, and the
            // output never moves.
            if (coming != shown) delay_passed.notify(delay_to(coming));
        }
        // Written in every run that gets here, with the old value while a delay is running.
        for (const auto& output : outputs) output(shown);
    }

    // Set by connect; what stands here is only a starting value.
    kind function = and_gate;
    // One reader per input, in the order of the terminals: for the three-state gates the data,
    // then the control.
    std::vector<std::function<sc_logic()>> inputs;
    // One writer per output. Their number also marks where the inputs begin in `channels`.
    std::vector<std::function<void(sc_logic)>> outputs;
    // Chooses between the two halves of react and is set by set_delays alone.
    bool has_delays = false;
    sc_time rise, fall, turn_off;
    // Notified when the output shall take the value in `coming`. At most one notification is
    // pending.
    sc_event delay_passed;
    // With `runs`, the state of is_racing: when the gate last ran and how often at that instant.
    sc_time last_run;
    int runs = 0;
    // `shown` is what the outputs are given and `coming` what they are heading for; they differ
    // just while a delay is running. Both begin at x, so the first known value of a gate with
    // delays takes its delay as well.
    sc_logic shown = SC_LOGIC_X, coming = SC_LOGIC_X;
    std::function<void()> find_channels;                 // once the ports are bound
    std::vector<const sc_core::sc_interface*> channels;  // of the outputs, then the inputs
    uint64 switch_seen_in = ~uint64(0);  // the delta cycle in which the last change of the outputs shows
    std::vector<const gate*> partners;   // the gates with delays that drive an input and read an output
    // Kept apart from `partners`, because an empty list is a valid outcome and must not start the
    // search again.
    bool has_looked_for_partners = false;
};

// The gates of a module, in one member. A class of many members takes the C++ compiler a long time to read.
class gates {
public:
    // The outputs come first. The gate is built out of line, which keeps a constructor of many gates quick to compile.
    template <class... Terminals>
    [[gnu::noinline]] void add(const char* name, gate::kind kind, Terminals&... terminals) {
        // The gate is connected where it will stay, as connect hands its address to a process.
        all.emplace_back().connect(name, kind, terminals...);
    }

    // A gate with delays knows them before it connects.
    template <class... Terminals>
    [[gnu::noinline]] void add(const char* name, gate::kind kind, const gate::delays& delays, Terminals&... terminals) {
        gate& added = all.emplace_back();
        // The delays must be set first, since connect looks for them.
        added.set_delays(delays.rise, delays.fall, delays.turn_off, delays.unit);
        added.connect(name, kind, terminals...);
    }

private:
    // A deque does not move its elements when it grows at the end. A vector would, and the
    // processes that hold the gates' addresses would be left with dangling pointers.
    std::deque<gate> all;
};

// As sc_trace, but a call makes no temporary text, so that a main file that traces many objects compiles quickly.
template <class Object>
[[gnu::noinline]] void trace(sc_trace_file* file, const Object& object, const char* name) {
    sc_trace(file, object, name);
}

}  // namespace yelt

// In a class written by hand, a gate is a pair of macro calls with the same arguments: _IMP in the class body, _DEC in
// the constructor.
#define YELT_GATE_MEMBER(name, ...) ::yelt::gate name
// The name serves twice, as the member to connect and, in quotes, as the name of its process. The
// kind is given without its scope, which is added here.
#define YELT_GATE(kind, name, ...) name.connect(#name, ::yelt::gate::kind, __VA_ARGS__)
// The comma joins both calls into one expression, so the macro can be used as a single statement,
// and it fixes the order: the delays come before connect.
#define YELT_GATE3(kind, name, rise, fall, turn_off, unit, ...) \
    name.set_delays(rise, fall, turn_off, unit), name.connect(#name, ::yelt::gate::kind, __VA_ARGS__)
// Takes two delays and uses the first for turning off as well. These gates have no z to turn to,
// and the least delay, used for x, is still the smaller of the two.
#define YELT_GATE2(kind, name, rise, fall, unit, ...) \
    name.set_delays(rise, fall, rise, unit), name.connect(#name, ::yelt::gate::kind, __VA_ARGS__)

// The name of a macro holds the number of inputs, or of outputs for buf and not, and a macro can not define others.
// The macros without a number take any count.
#define SC_AND_IMP YELT_GATE_MEMBER
// SC_AND_DEC(g, y, a, b) becomes g.connect("g", ::yelt::gate::and_gate, y, a, b), with the output
// first.
#define SC_AND_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
// A gate with delays is the same class as one without, so the member is declared alike.
#define SC_AND_DELAY_IMP YELT_GATE_MEMBER
// The delays and their unit stand between the name and the terminals: SC_AND_DELAY_DEC(g, 2, 3,
// SC_NS, y, a, b) sets 2 for rising, 3 for falling and 2 again for turning off, then connects.
#define SC_AND_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
// With a single input the gate passes it on, and a z arrives as x.
#define SC_AND1_IMP YELT_GATE_MEMBER
#define SC_AND1_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND1_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND1_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
// The number in a name is not checked. connect counts the terminals it is given, so the
// definitions of a family differ in their names alone.
#define SC_AND2_IMP YELT_GATE_MEMBER
#define SC_AND2_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND2_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND2_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND3_IMP YELT_GATE_MEMBER
#define SC_AND3_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND3_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND3_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND4_IMP YELT_GATE_MEMBER
#define SC_AND4_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND4_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND4_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND5_IMP YELT_GATE_MEMBER
#define SC_AND5_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND5_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND5_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND6_IMP YELT_GATE_MEMBER
#define SC_AND6_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND6_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND6_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND7_IMP YELT_GATE_MEMBER
#define SC_AND7_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND7_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND7_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND8_IMP YELT_GATE_MEMBER
#define SC_AND8_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND8_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND8_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND9_IMP YELT_GATE_MEMBER
#define SC_AND9_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND9_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND9_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND10_IMP YELT_GATE_MEMBER
#define SC_AND10_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND10_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND10_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND11_IMP YELT_GATE_MEMBER
#define SC_AND11_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND11_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND11_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND12_IMP YELT_GATE_MEMBER
#define SC_AND12_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND12_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND12_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND13_IMP YELT_GATE_MEMBER
#define SC_AND13_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND13_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND13_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND14_IMP YELT_GATE_MEMBER
#define SC_AND14_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND14_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND14_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND15_IMP YELT_GATE_MEMBER
#define SC_AND15_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND15_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND15_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND16_IMP YELT_GATE_MEMBER
#define SC_AND16_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND16_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND16_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
// As with the smaller sizes, the gate folds its inputs one by one, so a single 0 among them makes
// the output 0, whatever the others are.
#define SC_AND17_IMP YELT_GATE_MEMBER
#define SC_AND17_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND17_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND17_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND18_IMP YELT_GATE_MEMBER
#define SC_AND18_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND18_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND18_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND19_IMP YELT_GATE_MEMBER
#define SC_AND19_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND19_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND19_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND20_IMP YELT_GATE_MEMBER
#define SC_AND20_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND20_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND20_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND21_IMP YELT_GATE_MEMBER
#define SC_AND21_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND21_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND21_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND22_IMP YELT_GATE_MEMBER
#define SC_AND22_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND22_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND22_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND23_IMP YELT_GATE_MEMBER
#define SC_AND23_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND23_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND23_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND24_IMP YELT_GATE_MEMBER
#define SC_AND24_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND24_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND24_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND25_IMP YELT_GATE_MEMBER
#define SC_AND25_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND25_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND25_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND26_IMP YELT_GATE_MEMBER
#define SC_AND26_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND26_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND26_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND27_IMP YELT_GATE_MEMBER
#define SC_AND27_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND27_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND27_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND28_IMP YELT_GATE_MEMBER
#define SC_AND28_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND28_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND28_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND29_IMP YELT_GATE_MEMBER
#define SC_AND29_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND29_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND29_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND30_IMP YELT_GATE_MEMBER
#define SC_AND30_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND30_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND30_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
#define SC_AND31_IMP YELT_GATE_MEMBER
#define SC_AND31_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND31_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND31_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)
// The widest name of this family; a gate with more inputs uses the form without a number.
#define SC_AND32_IMP YELT_GATE_MEMBER
#define SC_AND32_DEC(...) YELT_GATE(and_gate, __VA_ARGS__)
#define SC_AND32_DELAY_IMP YELT_GATE_MEMBER
#define SC_AND32_DELAY_DEC(...) YELT_GATE2(and_gate, __VA_ARGS__)

// nand folds its inputs like and and inverts the outcome once at the end, so it is 0 only if all
// inputs are 1.
#define SC_NAND_IMP YELT_GATE_MEMBER
#define SC_NAND_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
// With one input a nand acts as an inverter.
#define SC_NAND1_IMP YELT_GATE_MEMBER
#define SC_NAND1_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND1_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND1_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND2_IMP YELT_GATE_MEMBER
#define SC_NAND2_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND2_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND2_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND3_IMP YELT_GATE_MEMBER
#define SC_NAND3_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND3_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND3_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND4_IMP YELT_GATE_MEMBER
#define SC_NAND4_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND4_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND4_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND5_IMP YELT_GATE_MEMBER
#define SC_NAND5_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND5_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND5_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND6_IMP YELT_GATE_MEMBER
#define SC_NAND6_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND6_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND6_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND7_IMP YELT_GATE_MEMBER
#define SC_NAND7_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND7_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND7_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND8_IMP YELT_GATE_MEMBER
#define SC_NAND8_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND8_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND8_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND9_IMP YELT_GATE_MEMBER
#define SC_NAND9_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND9_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND9_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND10_IMP YELT_GATE_MEMBER
#define SC_NAND10_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND10_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND10_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND11_IMP YELT_GATE_MEMBER
#define SC_NAND11_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND11_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND11_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND12_IMP YELT_GATE_MEMBER
#define SC_NAND12_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND12_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND12_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND13_IMP YELT_GATE_MEMBER
#define SC_NAND13_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND13_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND13_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND14_IMP YELT_GATE_MEMBER
#define SC_NAND14_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND14_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND14_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND15_IMP YELT_GATE_MEMBER
#define SC_NAND15_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND15_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND15_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND16_IMP YELT_GATE_MEMBER
#define SC_NAND16_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND16_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND16_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND17_IMP YELT_GATE_MEMBER
// A change of any one input runs the whole fold again, so the cost of a change grows with the
// number of inputs.
#define SC_NAND17_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND17_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND17_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND18_IMP YELT_GATE_MEMBER
#define SC_NAND18_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND18_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND18_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND19_IMP YELT_GATE_MEMBER
#define SC_NAND19_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND19_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND19_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND20_IMP YELT_GATE_MEMBER
#define SC_NAND20_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND20_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND20_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND21_IMP YELT_GATE_MEMBER
#define SC_NAND21_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND21_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND21_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND22_IMP YELT_GATE_MEMBER
#define SC_NAND22_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND22_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND22_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND23_IMP YELT_GATE_MEMBER
#define SC_NAND23_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND23_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND23_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND24_IMP YELT_GATE_MEMBER
#define SC_NAND24_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND24_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND24_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND25_IMP YELT_GATE_MEMBER
#define SC_NAND25_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND25_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND25_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND26_IMP YELT_GATE_MEMBER
#define SC_NAND26_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND26_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND26_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND27_IMP YELT_GATE_MEMBER
#define SC_NAND27_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND27_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND27_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND28_IMP YELT_GATE_MEMBER
#define SC_NAND28_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND28_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND28_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND29_IMP YELT_GATE_MEMBER
#define SC_NAND29_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND29_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND29_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND30_IMP YELT_GATE_MEMBER
#define SC_NAND30_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND30_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND30_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND31_IMP YELT_GATE_MEMBER
#define SC_NAND31_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND31_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND31_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)
#define SC_NAND32_IMP YELT_GATE_MEMBER
#define SC_NAND32_DEC(...) YELT_GATE(nand_gate, __VA_ARGS__)
#define SC_NAND32_DELAY_IMP YELT_GATE_MEMBER
#define SC_NAND32_DELAY_DEC(...) YELT_GATE2(nand_gate, __VA_ARGS__)

// or gives 1 as soon as one input is 1, even if others are x.
#define SC_OR_IMP YELT_GATE_MEMBER
#define SC_OR_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR_DELAY_IMP YELT_GATE_MEMBER
// The arguments are the name, rising delay, falling delay, unit, output and inputs, as in the
// other two-delay families.
#define SC_OR_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR1_IMP YELT_GATE_MEMBER
#define SC_OR1_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR1_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR1_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR2_IMP YELT_GATE_MEMBER
#define SC_OR2_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR2_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR2_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR3_IMP YELT_GATE_MEMBER
#define SC_OR3_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR3_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR3_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR4_IMP YELT_GATE_MEMBER
#define SC_OR4_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR4_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR4_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR5_IMP YELT_GATE_MEMBER
#define SC_OR5_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR5_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR5_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR6_IMP YELT_GATE_MEMBER
#define SC_OR6_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR6_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR6_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR7_IMP YELT_GATE_MEMBER
#define SC_OR7_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR7_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR7_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR8_IMP YELT_GATE_MEMBER
#define SC_OR8_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR8_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR8_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR9_IMP YELT_GATE_MEMBER
#define SC_OR9_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR9_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR9_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR10_IMP YELT_GATE_MEMBER
#define SC_OR10_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR10_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR10_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR11_IMP YELT_GATE_MEMBER
#define SC_OR11_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR11_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR11_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR12_IMP YELT_GATE_MEMBER
#define SC_OR12_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR12_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR12_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR13_IMP YELT_GATE_MEMBER
#define SC_OR13_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR13_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR13_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR14_IMP YELT_GATE_MEMBER
#define SC_OR14_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR14_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR14_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR15_IMP YELT_GATE_MEMBER
#define SC_OR15_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR15_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR15_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR16_IMP YELT_GATE_MEMBER
#define SC_OR16_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR16_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR16_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR17_IMP YELT_GATE_MEMBER
// Every terminal may be a signal or a port of its own type, since connect takes each by its own
// template parameter.
#define SC_OR17_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR17_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR17_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR18_IMP YELT_GATE_MEMBER
#define SC_OR18_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR18_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR18_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR19_IMP YELT_GATE_MEMBER
#define SC_OR19_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR19_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR19_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR20_IMP YELT_GATE_MEMBER
#define SC_OR20_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR20_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR20_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR21_IMP YELT_GATE_MEMBER
#define SC_OR21_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR21_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR21_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR22_IMP YELT_GATE_MEMBER
#define SC_OR22_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR22_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR22_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR23_IMP YELT_GATE_MEMBER
#define SC_OR23_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR23_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR23_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR24_IMP YELT_GATE_MEMBER
#define SC_OR24_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR24_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR24_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR25_IMP YELT_GATE_MEMBER
#define SC_OR25_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR25_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR25_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR26_IMP YELT_GATE_MEMBER
#define SC_OR26_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR26_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR26_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR27_IMP YELT_GATE_MEMBER
#define SC_OR27_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR27_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR27_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR28_IMP YELT_GATE_MEMBER
#define SC_OR28_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR28_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR28_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR29_IMP YELT_GATE_MEMBER
#define SC_OR29_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR29_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR29_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR30_IMP YELT_GATE_MEMBER
#define SC_OR30_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR30_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR30_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR31_IMP YELT_GATE_MEMBER
#define SC_OR31_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR31_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR31_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)
#define SC_OR32_IMP YELT_GATE_MEMBER
#define SC_OR32_DEC(...) YELT_GATE(or_gate, __VA_ARGS__)
#define SC_OR32_DELAY_IMP YELT_GATE_MEMBER
#define SC_OR32_DELAY_DEC(...) YELT_GATE2(or_gate, __VA_ARGS__)

// nor is the or of all inputs, inverted once: 1 only if all are 0.
#define SC_NOR_IMP YELT_GATE_MEMBER
#define SC_NOR_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR1_IMP YELT_GATE_MEMBER
#define SC_NOR1_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR1_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR1_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
// Two of these, cross-coupled, make a latch. That is the case for which react has its guards
// against gates that switch in step for ever.
#define SC_NOR2_IMP YELT_GATE_MEMBER
#define SC_NOR2_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR2_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR2_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
// With delays, such a pair is matched through the channels of its terminals and not by random
// waiting.
#define SC_NOR3_IMP YELT_GATE_MEMBER
#define SC_NOR3_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR3_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR3_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR4_IMP YELT_GATE_MEMBER
#define SC_NOR4_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR4_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR4_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR5_IMP YELT_GATE_MEMBER
#define SC_NOR5_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR5_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR5_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR6_IMP YELT_GATE_MEMBER
#define SC_NOR6_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR6_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR6_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR7_IMP YELT_GATE_MEMBER
#define SC_NOR7_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR7_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR7_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR8_IMP YELT_GATE_MEMBER
#define SC_NOR8_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR8_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR8_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR9_IMP YELT_GATE_MEMBER
#define SC_NOR9_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR9_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR9_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR10_IMP YELT_GATE_MEMBER
#define SC_NOR10_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR10_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR10_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR11_IMP YELT_GATE_MEMBER
#define SC_NOR11_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR11_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR11_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR12_IMP YELT_GATE_MEMBER
#define SC_NOR12_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR12_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR12_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR13_IMP YELT_GATE_MEMBER
#define SC_NOR13_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR13_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR13_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR14_IMP YELT_GATE_MEMBER
#define SC_NOR14_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR14_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR14_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR15_IMP YELT_GATE_MEMBER
#define SC_NOR15_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR15_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR15_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR16_IMP YELT_GATE_MEMBER
#define SC_NOR16_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR16_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR16_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR17_IMP YELT_GATE_MEMBER
#define SC_NOR17_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR17_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR17_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR18_IMP YELT_GATE_MEMBER
#define SC_NOR18_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR18_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR18_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR19_IMP YELT_GATE_MEMBER
#define SC_NOR19_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR19_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR19_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR20_IMP YELT_GATE_MEMBER
#define SC_NOR20_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR20_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR20_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR21_IMP YELT_GATE_MEMBER
#define SC_NOR21_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR21_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR21_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR22_IMP YELT_GATE_MEMBER
#define SC_NOR22_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR22_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR22_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR23_IMP YELT_GATE_MEMBER
#define SC_NOR23_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR23_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR23_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR24_IMP YELT_GATE_MEMBER
#define SC_NOR24_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR24_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR24_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR25_IMP YELT_GATE_MEMBER
#define SC_NOR25_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR25_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR25_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR26_IMP YELT_GATE_MEMBER
#define SC_NOR26_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR26_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR26_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR27_IMP YELT_GATE_MEMBER
#define SC_NOR27_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR27_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR27_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR28_IMP YELT_GATE_MEMBER
#define SC_NOR28_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR28_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR28_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR29_IMP YELT_GATE_MEMBER
#define SC_NOR29_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR29_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR29_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR30_IMP YELT_GATE_MEMBER
#define SC_NOR30_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR30_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR30_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR31_IMP YELT_GATE_MEMBER
#define SC_NOR31_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR31_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR31_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)
#define SC_NOR32_IMP YELT_GATE_MEMBER
#define SC_NOR32_DEC(...) YELT_GATE(nor_gate, __VA_ARGS__)
#define SC_NOR32_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOR32_DELAY_DEC(...) YELT_GATE2(nor_gate, __VA_ARGS__)

// xor of several inputs is their parity: 1 for an odd number of ones. An x or z at any input makes
// it x.
#define SC_XOR_IMP YELT_GATE_MEMBER
#define SC_XOR_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR1_IMP YELT_GATE_MEMBER
#define SC_XOR1_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR1_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR1_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR2_IMP YELT_GATE_MEMBER
#define SC_XOR2_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR2_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR2_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
// For three ones the fold goes 1, 0, 1, so the output is 1.
#define SC_XOR3_IMP YELT_GATE_MEMBER
#define SC_XOR3_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR3_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR3_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR4_IMP YELT_GATE_MEMBER
#define SC_XOR4_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR4_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR4_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR5_IMP YELT_GATE_MEMBER
#define SC_XOR5_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR5_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR5_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR6_IMP YELT_GATE_MEMBER
#define SC_XOR6_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR6_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR6_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR7_IMP YELT_GATE_MEMBER
#define SC_XOR7_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR7_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR7_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR8_IMP YELT_GATE_MEMBER
#define SC_XOR8_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR8_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR8_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR9_IMP YELT_GATE_MEMBER
#define SC_XOR9_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR9_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR9_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR10_IMP YELT_GATE_MEMBER
#define SC_XOR10_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR10_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR10_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR11_IMP YELT_GATE_MEMBER
#define SC_XOR11_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR11_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR11_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR12_IMP YELT_GATE_MEMBER
#define SC_XOR12_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR12_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR12_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR13_IMP YELT_GATE_MEMBER
#define SC_XOR13_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR13_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR13_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR14_IMP YELT_GATE_MEMBER
#define SC_XOR14_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR14_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR14_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR15_IMP YELT_GATE_MEMBER
#define SC_XOR15_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR15_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR15_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR16_IMP YELT_GATE_MEMBER
#define SC_XOR16_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR16_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR16_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR17_IMP YELT_GATE_MEMBER
#define SC_XOR17_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR17_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR17_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR18_IMP YELT_GATE_MEMBER
#define SC_XOR18_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR18_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR18_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR19_IMP YELT_GATE_MEMBER
#define SC_XOR19_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR19_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR19_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR20_IMP YELT_GATE_MEMBER
#define SC_XOR20_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR20_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR20_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR21_IMP YELT_GATE_MEMBER
#define SC_XOR21_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR21_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR21_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR22_IMP YELT_GATE_MEMBER
#define SC_XOR22_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR22_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR22_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR23_IMP YELT_GATE_MEMBER
#define SC_XOR23_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR23_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR23_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR24_IMP YELT_GATE_MEMBER
#define SC_XOR24_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR24_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR24_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR25_IMP YELT_GATE_MEMBER
#define SC_XOR25_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR25_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR25_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR26_IMP YELT_GATE_MEMBER
#define SC_XOR26_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR26_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR26_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR27_IMP YELT_GATE_MEMBER
#define SC_XOR27_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR27_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR27_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR28_IMP YELT_GATE_MEMBER
#define SC_XOR28_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR28_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR28_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR29_IMP YELT_GATE_MEMBER
#define SC_XOR29_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR29_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR29_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR30_IMP YELT_GATE_MEMBER
#define SC_XOR30_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR30_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR30_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR31_IMP YELT_GATE_MEMBER
#define SC_XOR31_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR31_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR31_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)
#define SC_XOR32_IMP YELT_GATE_MEMBER
#define SC_XOR32_DEC(...) YELT_GATE(xor_gate, __VA_ARGS__)
#define SC_XOR32_DELAY_IMP YELT_GATE_MEMBER
#define SC_XOR32_DELAY_DEC(...) YELT_GATE2(xor_gate, __VA_ARGS__)

// xnor inverts the parity of all inputs, so it is 1 for an even number of ones. With three ones it
// is 0.
#define SC_XNOR_IMP YELT_GATE_MEMBER
#define SC_XNOR_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR1_IMP YELT_GATE_MEMBER
#define SC_XNOR1_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR1_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR1_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR2_IMP YELT_GATE_MEMBER
#define SC_XNOR2_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
// With two delays, an x on its way to the output takes the shorter of them.
#define SC_XNOR2_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR2_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR3_IMP YELT_GATE_MEMBER
#define SC_XNOR3_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR3_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR3_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR4_IMP YELT_GATE_MEMBER
#define SC_XNOR4_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR4_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR4_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR5_IMP YELT_GATE_MEMBER
#define SC_XNOR5_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR5_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR5_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR6_IMP YELT_GATE_MEMBER
#define SC_XNOR6_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR6_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR6_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR7_IMP YELT_GATE_MEMBER
#define SC_XNOR7_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR7_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR7_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR8_IMP YELT_GATE_MEMBER
#define SC_XNOR8_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR8_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR8_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR9_IMP YELT_GATE_MEMBER
#define SC_XNOR9_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR9_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR9_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR10_IMP YELT_GATE_MEMBER
#define SC_XNOR10_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR10_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR10_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR11_IMP YELT_GATE_MEMBER
#define SC_XNOR11_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR11_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR11_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR12_IMP YELT_GATE_MEMBER
#define SC_XNOR12_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR12_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR12_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR13_IMP YELT_GATE_MEMBER
#define SC_XNOR13_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR13_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR13_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR14_IMP YELT_GATE_MEMBER
#define SC_XNOR14_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR14_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR14_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR15_IMP YELT_GATE_MEMBER
#define SC_XNOR15_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR15_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR15_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR16_IMP YELT_GATE_MEMBER
#define SC_XNOR16_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR16_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR16_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR17_IMP YELT_GATE_MEMBER
#define SC_XNOR17_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR17_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR17_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR18_IMP YELT_GATE_MEMBER
#define SC_XNOR18_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR18_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR18_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR19_IMP YELT_GATE_MEMBER
#define SC_XNOR19_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR19_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR19_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR20_IMP YELT_GATE_MEMBER
#define SC_XNOR20_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR20_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR20_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR21_IMP YELT_GATE_MEMBER
#define SC_XNOR21_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR21_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR21_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR22_IMP YELT_GATE_MEMBER
#define SC_XNOR22_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR22_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR22_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR23_IMP YELT_GATE_MEMBER
#define SC_XNOR23_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR23_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR23_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR24_IMP YELT_GATE_MEMBER
#define SC_XNOR24_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR24_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR24_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR25_IMP YELT_GATE_MEMBER
#define SC_XNOR25_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR25_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR25_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR26_IMP YELT_GATE_MEMBER
#define SC_XNOR26_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR26_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR26_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR27_IMP YELT_GATE_MEMBER
#define SC_XNOR27_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR27_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR27_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR28_IMP YELT_GATE_MEMBER
#define SC_XNOR28_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR28_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR28_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR29_IMP YELT_GATE_MEMBER
#define SC_XNOR29_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR29_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR29_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR30_IMP YELT_GATE_MEMBER
#define SC_XNOR30_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR30_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR30_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR31_IMP YELT_GATE_MEMBER
#define SC_XNOR31_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR31_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR31_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)
#define SC_XNOR32_IMP YELT_GATE_MEMBER
#define SC_XNOR32_DEC(...) YELT_GATE(xnor_gate, __VA_ARGS__)
#define SC_XNOR32_DELAY_IMP YELT_GATE_MEMBER
#define SC_XNOR32_DELAY_DEC(...) YELT_GATE2(xnor_gate, __VA_ARGS__)

// For buf the terminals are read the other way round: the last is the input and all before it are
// outputs.
#define SC_BUF_IMP YELT_GATE_MEMBER
#define SC_BUF_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF1_IMP YELT_GATE_MEMBER
#define SC_BUF1_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF1_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF1_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
// Here the number counts outputs: SC_BUF2_DEC(g, y1, y2, a) drives y1 and y2 from a.
#define SC_BUF2_IMP YELT_GATE_MEMBER
#define SC_BUF2_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF2_DELAY_IMP YELT_GATE_MEMBER
// The outputs of one gate share a single delay and change together.
#define SC_BUF2_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF3_IMP YELT_GATE_MEMBER
#define SC_BUF3_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF3_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF3_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF4_IMP YELT_GATE_MEMBER
#define SC_BUF4_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF4_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF4_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF5_IMP YELT_GATE_MEMBER
#define SC_BUF5_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF5_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF5_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF6_IMP YELT_GATE_MEMBER
#define SC_BUF6_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF6_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF6_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF7_IMP YELT_GATE_MEMBER
#define SC_BUF7_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF7_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF7_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF8_IMP YELT_GATE_MEMBER
#define SC_BUF8_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF8_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF8_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF9_IMP YELT_GATE_MEMBER
#define SC_BUF9_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF9_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF9_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF10_IMP YELT_GATE_MEMBER
#define SC_BUF10_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF10_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF10_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF11_IMP YELT_GATE_MEMBER
#define SC_BUF11_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF11_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF11_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF12_IMP YELT_GATE_MEMBER
#define SC_BUF12_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF12_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF12_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF13_IMP YELT_GATE_MEMBER
#define SC_BUF13_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF13_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF13_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF14_IMP YELT_GATE_MEMBER
#define SC_BUF14_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF14_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF14_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF15_IMP YELT_GATE_MEMBER
#define SC_BUF15_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF15_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF15_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF16_IMP YELT_GATE_MEMBER
#define SC_BUF16_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF16_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF16_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF17_IMP YELT_GATE_MEMBER
#define SC_BUF17_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF17_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF17_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF18_IMP YELT_GATE_MEMBER
#define SC_BUF18_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF18_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF18_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF19_IMP YELT_GATE_MEMBER
#define SC_BUF19_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF19_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF19_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF20_IMP YELT_GATE_MEMBER
#define SC_BUF20_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF20_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF20_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF21_IMP YELT_GATE_MEMBER
#define SC_BUF21_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF21_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF21_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF22_IMP YELT_GATE_MEMBER
#define SC_BUF22_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF22_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF22_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF23_IMP YELT_GATE_MEMBER
#define SC_BUF23_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF23_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF23_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF24_IMP YELT_GATE_MEMBER
#define SC_BUF24_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF24_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF24_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF25_IMP YELT_GATE_MEMBER
#define SC_BUF25_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF25_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF25_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF26_IMP YELT_GATE_MEMBER
#define SC_BUF26_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF26_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF26_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF27_IMP YELT_GATE_MEMBER
#define SC_BUF27_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF27_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF27_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF28_IMP YELT_GATE_MEMBER
#define SC_BUF28_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF28_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF28_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF29_IMP YELT_GATE_MEMBER
#define SC_BUF29_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF29_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF29_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF30_IMP YELT_GATE_MEMBER
#define SC_BUF30_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF30_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF30_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF31_IMP YELT_GATE_MEMBER
#define SC_BUF31_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF31_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF31_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)
#define SC_BUF32_IMP YELT_GATE_MEMBER
#define SC_BUF32_DEC(...) YELT_GATE(buf_gate, __VA_ARGS__)
#define SC_BUF32_DELAY_IMP YELT_GATE_MEMBER
#define SC_BUF32_DELAY_DEC(...) YELT_GATE2(buf_gate, __VA_ARGS__)

// not drives every output with the inverse of its last terminal. A z at the input gives x, as does
// an x.
#define SC_NOT_IMP YELT_GATE_MEMBER
#define SC_NOT_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT1_IMP YELT_GATE_MEMBER
#define SC_NOT1_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT1_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT1_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
// Two outputs and one input, hence three terminals after the name.
#define SC_NOT2_IMP YELT_GATE_MEMBER
#define SC_NOT2_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT2_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT2_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT3_IMP YELT_GATE_MEMBER
#define SC_NOT3_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT3_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT3_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT4_IMP YELT_GATE_MEMBER
#define SC_NOT4_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT4_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT4_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT5_IMP YELT_GATE_MEMBER
#define SC_NOT5_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT5_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT5_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT6_IMP YELT_GATE_MEMBER
#define SC_NOT6_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT6_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT6_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT7_IMP YELT_GATE_MEMBER
#define SC_NOT7_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT7_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT7_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT8_IMP YELT_GATE_MEMBER
#define SC_NOT8_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT8_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT8_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT9_IMP YELT_GATE_MEMBER
#define SC_NOT9_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT9_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT9_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT10_IMP YELT_GATE_MEMBER
#define SC_NOT10_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT10_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT10_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT11_IMP YELT_GATE_MEMBER
#define SC_NOT11_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT11_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT11_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT12_IMP YELT_GATE_MEMBER
#define SC_NOT12_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT12_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT12_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT13_IMP YELT_GATE_MEMBER
#define SC_NOT13_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT13_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT13_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT14_IMP YELT_GATE_MEMBER
#define SC_NOT14_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT14_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT14_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT15_IMP YELT_GATE_MEMBER
#define SC_NOT15_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT15_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT15_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT16_IMP YELT_GATE_MEMBER
#define SC_NOT16_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT16_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT16_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT17_IMP YELT_GATE_MEMBER
#define SC_NOT17_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT17_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT17_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT18_IMP YELT_GATE_MEMBER
#define SC_NOT18_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT18_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT18_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT19_IMP YELT_GATE_MEMBER
#define SC_NOT19_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT19_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT19_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT20_IMP YELT_GATE_MEMBER
#define SC_NOT20_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT20_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT20_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT21_IMP YELT_GATE_MEMBER
#define SC_NOT21_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT21_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT21_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT22_IMP YELT_GATE_MEMBER
#define SC_NOT22_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT22_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT22_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT23_IMP YELT_GATE_MEMBER
#define SC_NOT23_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT23_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT23_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT24_IMP YELT_GATE_MEMBER
#define SC_NOT24_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT24_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT24_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT25_IMP YELT_GATE_MEMBER
#define SC_NOT25_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT25_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT25_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT26_IMP YELT_GATE_MEMBER
#define SC_NOT26_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT26_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT26_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT27_IMP YELT_GATE_MEMBER
#define SC_NOT27_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT27_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT27_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT28_IMP YELT_GATE_MEMBER
#define SC_NOT28_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT28_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT28_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT29_IMP YELT_GATE_MEMBER
#define SC_NOT29_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT29_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT29_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT30_IMP YELT_GATE_MEMBER
#define SC_NOT30_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT30_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT30_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
#define SC_NOT31_IMP YELT_GATE_MEMBER
#define SC_NOT31_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT31_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT31_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)
// Thirty-two outputs, written one after the other within one run of the gate.
#define SC_NOT32_IMP YELT_GATE_MEMBER
#define SC_NOT32_DEC(...) YELT_GATE(not_gate, __VA_ARGS__)
#define SC_NOT32_DELAY_IMP YELT_GATE_MEMBER
#define SC_NOT32_DELAY_DEC(...) YELT_GATE2(not_gate, __VA_ARGS__)

// The three-state gates have a fixed shape of output, data and control, so there are no numbered
// forms.
#define SC_BUFIF0_IMP YELT_GATE_MEMBER
// Passes the data on while the control is 0 and gives z while it is 1.
#define SC_BUFIF0_DEC(...) YELT_GATE(bufif0_gate, __VA_ARGS__)
#define SC_BUFIF0_DELAY_IMP YELT_GATE_MEMBER
// Three delays, as these gates can turn off: SC_BUFIF0_DELAY_DEC(g, 2, 3, 4, SC_NS, y, a, c) needs
// 4 ns to reach z.
#define SC_BUFIF0_DELAY_DEC(...) YELT_GATE3(bufif0_gate, __VA_ARGS__)

#define SC_BUFIF1_IMP YELT_GATE_MEMBER
// The same with the control reversed: it conducts while the control is 1.
#define SC_BUFIF1_DEC(...) YELT_GATE(bufif1_gate, __VA_ARGS__)
#define SC_BUFIF1_DELAY_IMP YELT_GATE_MEMBER
// An unknown control gives x, which is reached after the least of the three delays.
#define SC_BUFIF1_DELAY_DEC(...) YELT_GATE3(bufif1_gate, __VA_ARGS__)

#define SC_NOTIF0_IMP YELT_GATE_MEMBER
// Conducts at 0 like bufif0, but drives the inverse of the data.
#define SC_NOTIF0_DEC(...) YELT_GATE(notif0_gate, __VA_ARGS__)
#define SC_NOTIF0_DELAY_IMP YELT_GATE_MEMBER
// The rising delay belongs to the output, so it applies when the data falls.
#define SC_NOTIF0_DELAY_DEC(...) YELT_GATE3(notif0_gate, __VA_ARGS__)

#define SC_NOTIF1_IMP YELT_GATE_MEMBER
// Conducts at 1 and inverts the data; switched off it gives z and not the inverse of anything.
#define SC_NOTIF1_DEC(...) YELT_GATE(notif1_gate, __VA_ARGS__)
#define SC_NOTIF1_DELAY_IMP YELT_GATE_MEMBER
// The order of the delays is rising, falling, turning off, as for the other three-state gates.
#define SC_NOTIF1_DELAY_DEC(...) YELT_GATE3(notif1_gate, __VA_ARGS__)

#endif
