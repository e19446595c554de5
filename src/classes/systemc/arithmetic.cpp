/*
 * Turns Verilog operators into C++ text over SystemC and built-in types, and records with a text
 * what is known of its value. An integer operator first makes its operands exact or widens them
 * where C++ would lose bits, then picks a carrier form, joins the texts, and hands the result to
 * Finish, which settles range, exactness and known value. Constants are folded alongside in 128
 * bits, and the folded number is recorded in the result while its text stays an expression. The
 * choice of casts rests on the ranges of the operands, so a range that is too small yields wrong
 * code without an error.
 */
#include "classes/systemc/arithmetic.h"

#include <algorithm>

namespace yelt {
namespace {

// Signed overflow is undefined in C++, so folding multiplies and shifts left in this unsigned
// type, where high bits just drop out.
__extension__ using Bits = unsigned __int128;

// The one-bit range suits the truth values of Compare and Connect, which keep it. Integer
// arithmetic has it replaced by Finish.
Value Infix(OperatorType op, Value left, const Value& right, Form form) {
    std::optional<Integer> addend;
    // A known literal on the right of + or - goes along as a signed addend, so x - 3 passes -3 and
    // x + 3 passes 3. A known operand that is not a literal passes none.
    if ((op == VR_PLUS_UB || op == VR_MINUS_UB) && right.Meaning() == ValueKind::Literal && right.known)
        addend = op == VR_MINUS_UB ? -*right.known : *right.known;
    Value result{Code::Infix(op, std::move(left.code), right.code, addend), form, {1}};
    result.isConstexpr = left.isConstexpr && right.isConstexpr;
    return result;
}

Value Call(std::string_view function, const Value& left, const Value& right, Form form, std::string_view comma = ", ") {
    // Nothing is known here of what the function returns, so the range is all that the carrier of
    // the form can hold.
    Value result{Code::Call(function, {left.code, right.code}, comma), form, RangeOf(Carrier(form))};
    result.isConstexpr = left.isConstexpr && right.isConstexpr;
    return result;
}

Value RuntimeCall(std::string_view function, const Value& left, const Value& right, Form form) {
    Value result{Code::RuntimeCall(function, {left.code, right.code}), form, RangeOf(Carrier(form))};
    result.isConstexpr = left.isConstexpr && right.isConstexpr;
    return result;
}

Value Prefixed(std::string_view prefix, const Value& operand, Form form) {
    Value result{Code::Prefix(prefix, operand.code), form, {1}};
    result.isConstexpr = operand.isConstexpr;
    return result;
}

// These are the carriers whose overflow C++ leaves undefined. Mixed and big forms do not count as
// signed here, even where their range may be negative.
bool IsSignedCarrier(Form carrier) { return carrier == Form::Int || carrier == Form::Int64; }

// Whether C++ gets all the bits of the context right when it computes a result of that range there.
bool Suffices(Form carrier, ValueRange range, const DataType& context) {
    // Either test is enough. A carrier at least as wide as the context gets the low bits right
    // even if it wraps, as 32 bits do for an 8-bit context. A smaller carrier will do if the
    // result fits it, as the 9-bit sum of two bytes does in a 40-bit context.
    return CapacityOf(carrier) >= context.width.most || Fits(range, RangeOf(carrier));
}

// Casting one operand with this is enough to have the whole operation computed in the wider type,
// since C++ converts the other operand to match.
Value Widened(Value operand, const DataType& context) {
    if (!context.width.IsNarrow()) return operand.form == Form::ScBig ? operand : AsObject(operand, context);
    return AsScalar(std::move(operand), context.isSigned ? Form::Int64 : Form::UInt64);
}

// Records what is known of a result whose mathematical value lies in `range`.
Value Finish(Value result, ValueRange range, std::optional<Integer> known, const DataType& context) {
    // Expects the form to be final, as the checks below depend on its carrier. While the range
    // fits, the exactness that the caller set is kept.
    const Form carrier = Carrier(result.form);
    if (Fits(range, RangeOf(carrier))) {
        result.range = range;
    } else {
        // The C++ result may have wrapped, so it can be whatever the carrier holds and need not
        // equal the mathematical value. Mixed takes the range of a big result.
        result.range = RangeOf(carrier == Form::Mixed ? Form::BigResult : carrier);
        result.isExact = false;
    }
    // The known value is the one Verilog sees. In an unsigned 8-bit context 200 + 100 is 300 and
    // becomes 44.
    if (known) result.known = Wrap(*known, context);
    // The known value may narrow the range only where the C++ text yields that same value. That
    // holds if the range fits the context, or if the carrier is just as wide as the context and so
    // wraps at the same place. In the 8-bit sum above the text yields 300 in an int, not 44, so
    // its range stays at 9 bits.
    const bool wrapsAsVerilog = IsScalar(carrier) && context.width.Is(CapacityOf(carrier));
    if (result.known &&
        (Fits(result.range, context) || (wrapsAsVerilog && Fits(RangeOf(*result.known), RangeOf(carrier))))) {
        result.range = RangeOf(*result.known);
        result.isExact = true;
    }
    return result;
}

// Folding computes in 128 bits. That is enough for a narrow context, and for a wider one as long as nothing wraps.
bool CanFold(ValueRange range, const DataType& context) {
    // In a narrow context the bits that 128-bit arithmetic loses lie above those that Wrap keeps.
    // A width that is not known has to pass by the range alone.
    return (context.width.IsKnown() && context.width.IsNarrow()) || range.bits < 127;
}

// Bits are counted without the sign, so 8 bits that may be negative reach from -256 to 255. The
// result must cover each value the operator can give, since casts are left out on its word.
ValueRange CombinedRange(OperatorType op, ValueRange left, ValueRange right) {
    const bool eitherNegative = left.mayBeNegative || right.mayBeNegative;
    const int widest = std::max(left.bits, right.bits);
    switch (op) {
        // 255 + 255 is 510 and takes 9 bits.
        case VR_PLUS_UB: return {Bounded(widest + 1), eitherNegative};
        // Two unsigned bytes differ by -255 to 255, which is still 8 bits. With a signed operand
        // 127 - -128 is 255, one bit more than the 7 of its operands.
        case VR_MINUS_UB: return {Bounded(widest + eitherNegative), true};
        // -8 * -8 is 64, which takes 7 bits where 3 + 3 gives 6, hence the extra one for signs.
        // The sum is done in Integer so that huge widths do not overflow an int before Bounded
        // limits them.
        case VR_MUL_BINARY: return {Bounded(Integer{left.bits} + right.bits + eitherNegative), eitherNegative};
        case VR_AND_UB:
            // Of two operands that are not negative the smaller limits the result, so 8 bits & 3
            // bits gives 3. A negative one has endless ones at the top, so two of them may keep
            // the wider range.
            if (left.mayBeNegative == right.mayBeNegative)
                return {eitherNegative ? widest : std::min(left.bits, right.bits), eitherNegative};
            // A negative mask such as -1 can let the other operand through whole, but cannot add
            // bits or a sign to it.
            return left.mayBeNegative ? right : left;
        case VR_NONE_UNARY:
        case VR_XOR_UB:
        case VR_XNOR_UB:
        case VR_OR_UB:
        case VR_NOR_UNARY:
        case VR_NAND_UNARY:
        case VR_MOD_BINARY:
        case VR_POWER_BINARY:
        case VR_DIV_BINARY:
        case VR_EQU_BINARY:
        case VR_NEQ_BINARY:
        case VR_EQT_BINARY:
        case VR_NEQT_BINARY:
        case VR_ANDAND_BINARY:
        case VR_OROR_BINARY:
        case VR_LES_BINARY:
        case VR_SCHEDULE_BINARY:
        case VR_LEQ_BINARY:
        case VR_GRE_BINARY:
        case VR_GEQ_BINARY:
        case VR_SHR_BINARY:
        case VR_SHL_BINARY:
        case VR_ARITH_SHR_BINARY:
        case VR_ARITH_SHL_BINARY:
        case VR_NOT_UNARY:
        // | and ^ set no bit above the wider operand, but bring in a sign if either has one.
        case VR_NEG_UNARY: return {widest, eitherNegative};
    }
    return {};
}

Integer Fold(OperatorType op, Integer left, Integer right) {
    switch (op) {
        case VR_PLUS_UB: return left + right;
        case VR_MINUS_UB: return left - right;
        // The low 128 bits of a product are the same for signed and unsigned factors.
        case VR_MUL_BINARY: return static_cast<Integer>(static_cast<Bits>(left) * static_cast<Bits>(right));
        case VR_AND_UB: return left & right;
        case VR_OR_UB: return left | right;
        case VR_XOR_UB: return left ^ right;
        // A zero divisor folds to 0 here, as dividing by it would be undefined in this program
        // itself.
        case VR_DIV_BINARY: return right == 0 ? 0 : left / right;
        case VR_MOD_BINARY: return right == 0 ? 0 : left % right;
        case VR_EQU_BINARY:
        case VR_EQT_BINARY: return left == right;
        case VR_NEQ_BINARY:
        case VR_NEQT_BINARY: return left != right;
        case VR_LES_BINARY: return left < right;
        case VR_GRE_BINARY: return left > right;
        case VR_GEQ_BINARY: return left >= right;
        case VR_ANDAND_BINARY: return left && right;
        case VR_OROR_BINARY: return left || right;
        case VR_NONE_UNARY:
        case VR_XNOR_UB:
        case VR_NOR_UNARY:
        case VR_NAND_UNARY:
        case VR_POWER_BINARY:
        case VR_SCHEDULE_BINARY:
        case VR_LEQ_BINARY:
        case VR_SHR_BINARY:
        case VR_SHL_BINARY:
        case VR_ARITH_SHR_BINARY:
        case VR_ARITH_SHL_BINARY:
        case VR_NOT_UNARY:
        // Operators without a case above end up as <=. Power, shifts and ~^ must therefore not
        // come here: FoldPower and the two shift functions fold by themselves, and Combine
        // rewrites ~^ as an inverted ^.
        case VR_NEG_UNARY: return left <= right;
    }
    return {};
}

std::optional<Integer> Fold(OperatorType op, const Value& left, const Value& right) {
    // Both must be known, even where one would decide the result, as in 0 && x.
    if (!left.known || !right.known) return std::nullopt;
    return Fold(op, *left.known, *right.known);
}

std::optional<Integer> FoldPower(const Value& base, const Value& exponent, const DataType& context) {
    if (!base.known || !exponent.known) return std::nullopt;
    // Apart from 1 and -1 a negative power is a fraction and truncates to 0. The remainder of a
    // negative odd number is -1, so the test compares with 0: -1 to the power of -3 gives -1.
    if (*exponent.known < 0)
        return *base.known == 1 || *base.known == -1 ? (*exponent.known % 2 != 0 ? *base.known : 1) : 0;
    // The bound is generous and computed in Integer. For 3 to the power of 4 it is (2 + 1) * 4 =
    // 12 bits, where 81 needs 7.
    if (!CanFold({Bounded((RangeOf(*base.known).bits + Integer{1}) * *exponent.known)}, context)) return std::nullopt;
    Integer result = 1;
    Integer square = *base.known;
    // Squares the base once per binary digit of the exponent. For 3 to the power of 5, rest runs
    // 5, 2, 1 and square 3, 9, 81, so result becomes 3 and then 243. The last squaring is not used
    // and may overflow, which the unsigned multiplication in Fold permits.
    for (Integer rest = *exponent.known; rest != 0; rest /= 2, square = Fold(VR_MUL_BINARY, square, square)) {
        if (rest % 2 != 0) result = Fold(VR_MUL_BINARY, result, square);
    }
    return result;
}

// Makes both exact, and keeps C++ from turning a negative one into an unsigned number.
void MakeComparable(Value& left, Value& right, const DataType& context) {
    left = Exact(std::move(left), context);
    right = Exact(std::move(right), context);
    // If the common type can hold negative numbers, C++ compares and divides them as they are.
    if (RangeOf(CommonCarrier(left.form, right.form)).mayBeNegative) return;
    if (!left.range.mayBeNegative && !right.range.mayBeNegative) return;
    // Here one side is unsigned and a value may be negative. An int of -1 compared with an
    // unsigned 5 would turn into 4294967295, so the unsigned side is moved to a signed type that
    // holds its range.
    for (Value* operand : {&left, &right}) {
        if (IsSignedCarrier(Carrier(operand->form))) continue;
        // An int has 31 bits besides its sign and an int64 has 63, so a full 32-bit unsigned value
        // needs the int64 and a full 64-bit one an object.
        const int bits = operand->range.bits;
        *operand = bits > 63 ? AsObject(*operand, context)
                             : AsScalar(std::move(*operand), bits > 31 ? Form::Int64 : Form::Int);
    }
}

// An exact operand of a function that takes the C++ type of the context.
Value InContextType(Value operand, const DataType& context) {
    if (!context.width.IsNarrow()) return AsObject(operand, context);
    // Plain numbers convert by themselves to the type that ContextFunction spells out. A mixed
    // form is cast first.
    return Carrier(operand.form) == Form::Mixed ? Widened(std::move(operand), context) : operand;
}

// Must split contexts just as ContextFunction does, since Divide and Power pair the two: the form
// describes what the named function returns.
Form ContextForm(const DataType& context) {
    return !context.width.IsNarrow() ? Form::BigResult : context.isSigned ? Form::Int64 : Form::UInt64;
}

std::string ContextFunction(std::string_view name, const DataType& context) {
    if (!context.width.IsNarrow()) return std::string(name);
    return Join(name, context.isSigned ? "<int64>" : "<uint64>");
}

// One real operand makes C++ compute in real numbers. Without the cast 1 / 2 would be the integer
// 0 instead of 0.5.
Value RealInfix(OperatorType op, Value left, const Value& right) {
    // A real context may still have two integers for operands.
    if (left.form != Form::Real && right.form != Form::Real) left = AsScalar(std::move(left), Form::Real);
    return Infix(op, std::move(left), right, Form::Real);
}

// A big integer grows by what it is shifted.
Value BigAmount(Value amount, Integer greatest, const DataType& context) {
    // A shift by the context's width or more leaves the same bits as a shift by that width, so the
    // amount can be capped there. An amount that cannot pass the least width, or that stays under
    // 256, costs little and is left as it is.
    if (greatest <= context.width.least || greatest < 256) return amount;
    Value bounded{Code::RuntimeCall(Runtime("at_most"), {amount.code, context.width.Text()}), Form::Int};
    return bounded;
}

// The low bits of the result depend only on the low bits of the operand, so unlike ShiftRight this
// does not need an exact one.
Value ShiftLeft(OperatorType op, Value left, const Value& amount, Integer greatest, const DataType& context) {
    left = WithBitsOfValue(left, context);
    // The largest amount by its own range, so 3 bits give 7. It sizes the result, while
    // `greatest`, which the caller may have tightened, decides which C++ shift is defined.
    const Integer worst = amount.known             ? *amount.known
                          : amount.range.bits > 30 ? Width::unbounded
                                                   : (Integer{1} << amount.range.bits) - 1;
    // An 8-bit value moved by up to 7 takes 15 bits. Zero stays zero however far it moves.
    const ValueRange range{left.range.bits == 0 && !left.range.mayBeNegative ? 0 : Bounded(left.range.bits + worst),
                           left.range.mayBeNegative};
    // With a known amount `worst` is that amount. Beyond 126 nothing that Finish keeps is left,
    // and a C++ shift by 128 would be undefined, so the result is set to 0.
    std::optional<Integer> known;
    if (left.known && amount.known && CanFold(range, context))
        known = worst > 126 ? 0 : static_cast<Integer>(static_cast<Bits>(*left.known) << worst);

    Form carrier = Carrier(left.form);
    // C++ does not define shifting a negative number, or a bit out of a signed one, and a bit shifted into its sign
    // makes it negative.
    const bool staysDefined =
        !IsSignedCarrier(carrier) || (!range.mayBeNegative && left.range.bits + greatest < CapacityOf(carrier));
    // The operand changes its type if bits would be lost, if the amount may reach the carrier's
    // width, or if a signed shift would be undefined. An 8-bit value in an int shifted by up to 31
    // could need 39 bits, so it moves to 64.
    if (!Suffices(carrier, range, context) || greatest >= CapacityOf(carrier) || !staysDefined) {
        // An unsigned 64-bit shift gets the low bits right for negative values too, which is
        // enough in a narrow context.
        const bool fitsScalar = context.width.IsNarrow() || Fits(range, RangeOf(Form::UInt64));
        left = fitsScalar ? AsScalar(std::move(left), Form::UInt64) : Widened(std::move(left), context);
        carrier = Carrier(left.form);
    }
    if (carrier == Form::BigResult) {
        return Finish(Infix(op, std::move(left), BigAmount(amount, greatest, context), carrier), range, known, context);
    }
    // C++ does not define a shift of a 64-bit number by 64 or more, so such an amount goes to the
    // runtime.
    return Finish(greatest < 64 ? Infix(op, std::move(left), amount, carrier)
                                : RuntimeCall(Runtime("shl"), left, amount, carrier),
                  range, known, context);
}

Value ShiftRight(OperatorType op, Value left, const Value& amount, Integer greatest, const DataType& context) {
    // High bits move down and become visible, so the operand must first be cut to the context. In
    // 8 bits 200 + 100 is 44, and 44 >> 1 is 22, while the uncut 300 would give 150.
    left = Exact(std::move(left), context);
    // >> fills with zeros even for a signed operand, whereas C++ would copy the sign. Read as
    // unsigned first, -2 in 8 bits is 254 and gives 127.
    const bool losesSign = op == VR_SHR_BINARY && left.range.mayBeNegative;
    if (losesSign) left = Reinterpret(std::move(left), Unsigned(context.width));
    ValueRange range = left.range;
    std::optional<Integer> known;
    if (amount.known) range.bits = static_cast<int>(std::max<Integer>(range.bits - *amount.known, 0));
    // A count of 127 already leaves nothing but the sign, and a greater one would be undefined in
    // 128 bits.
    if (left.known && amount.known) known = *left.known >> std::min<Integer>(*amount.known, 127);

    // Moving to 64 bits gives a small carrier room for the amount. Amounts of 64 and more are then
    // left to the runtime's `shr` or `sar`, chosen by whether the value may be negative.
    if (greatest >= CapacityOf(Carrier(left.form)) || left.form == Form::Concatenation) {
        if (!IsBig(left.form)) left = AsScalar(std::move(left), range.mayBeNegative ? Form::Int64 : Form::UInt64);
    }
    const Form carrier = Carrier(left.form);
    Value result = carrier == Form::BigResult
                       ? Infix(op, std::move(left), BigAmount(amount, greatest, context), carrier)
                   : greatest < 64 ? Infix(op, std::move(left), amount, carrier)
                                   : RuntimeCall(Runtime(range.mayBeNegative ? "sar" : "shr"), left, amount, carrier);
    // After the unsigned reading, a shift by 0 leaves 254 where a signed 8-bit context means -2,
    // so the result must still be cut to the context.
    result.isExact = !losesSign;
    return Finish(std::move(result), range, known, context);
}

Value Invert(Value operand, const DataType& context) {
    std::optional<Integer> known;
    if (operand.known) known = ~*operand.known;
    // For one bit ! yields 0 or 1 directly, while ~0 in an int would be -1. The operand must be
    // known to be 0 or 1, since ! maps every other number to 0.
    if (context.width.Is(1) && Fits(operand.range, ValueRange{1}) && Carrier(operand.form) < Form::Mixed) {
        return Finish(Prefixed("!", operand, Form::Bool), {1}, known, context);
    }
    // ~x equals -x - 1, so the sign may change but the bits do not grow: ~5 is -6 and still takes
    // 3.
    ValueRange range{operand.range.bits, true};
    // SystemC inverts a bit, a concatenation or a big integer within its own width.
    const Form carrier = Carrier(operand.form);
    if (IsBig(operand.form)) {
        // An object of another width would invert too few or too many bits for this context.
        if (operand.objectWidth != context.width) operand = AsObject(operand, context);
        range = RangeOf(Form::BigResult);
    } else if (operand.form == Form::Bit || carrier == Form::Mixed || !Suffices(carrier, range, context)) {
        operand = Widened(std::move(operand), context);
        if (IsBig(operand.form)) range = RangeOf(Form::BigResult);
    }
    return Finish(Prefixed("~", operand, Carrier(operand.form)), range, known, context);
}

// C++ leaves signed overflow undefined, and Verilog wraps, as C++ does in unsigned arithmetic.
Value WithoutOverflow(Value operand, Form carrier) {
    // Converting one operand is enough, as C++ then treats the other as unsigned too. A known
    // decimal that is not negative is respelled instead of cast, which keeps the text short.
    if (carrier != Form::Int) return AsScalar(std::move(operand), Form::UInt64);
    if (!operand.known || *operand.known < 0 || !operand.code.IsDecimal())
        return AsScalar(std::move(operand), Form::Unsigned);
    operand.code = operand.code.AsUnsigned();
    operand.form = Form::Unsigned;
    return operand;
}

// Spells reductions with operators instead of member calls, so that the result stays a constant
// expression. The bits must already be read as unsigned in `type`, as Reduce does.
Value ReduceConstant(OperatorType op, Value bits, const DataType& type) {
    switch (op) {
        // All bits are set if the value equals ~0 in that width, which is 255 for 8 bits.
        case VR_AND_UB: return Compare(VR_EQU_BINARY, std::move(bits), Invert(Literal(0), type), type);
        case VR_NAND_UNARY: return Not(ReduceConstant(VR_AND_UB, std::move(bits), type));
        case VR_OR_UB: return Compare(VR_NEQ_BINARY, std::move(bits), Literal(0), type);
        case VR_NOR_UNARY: return Not(Truth(std::move(bits)));
        case VR_XNOR_UB: return Not(ReduceConstant(VR_XOR_UB, std::move(bits), type));
        case VR_NONE_UNARY:
        case VR_PLUS_UB:
        case VR_MINUS_UB:
        case VR_XOR_UB:
        case VR_MOD_BINARY:
        case VR_MUL_BINARY:
        case VR_POWER_BINARY:
        case VR_DIV_BINARY:
        case VR_EQU_BINARY:
        case VR_NEQ_BINARY:
        case VR_EQT_BINARY:
        case VR_NEQT_BINARY:
        case VR_ANDAND_BINARY:
        case VR_OROR_BINARY:
        case VR_LES_BINARY:
        case VR_SCHEDULE_BINARY:
        case VR_LEQ_BINARY:
        case VR_GRE_BINARY:
        case VR_GEQ_BINARY:
        case VR_SHR_BINARY:
        case VR_SHL_BINARY:
        case VR_ARITH_SHR_BINARY:
        case VR_ARITH_SHL_BINARY:
        case VR_NOT_UNARY:
        case VR_NEG_UNARY: {
            // ^ arrives here, and ~^ by way of the case above, which inverts the parity.
            Value parity = Atom(Code::RuntimeCall(Runtime("parity"), {bits.code}), Form::Bool, Unsigned(1));
            parity.isConstexpr = true;
            // 64 bits are enough, because Reduce sends only narrow operands here. For 7, with
            // three ones, the parity is 1.
            if (bits.known) parity.known = __builtin_parityll(static_cast<std::uint64_t>(*bits.known));
            return parity;
        }
    }
    return {};
}

// Operators without a case of their own get the text for ~^, so the caller must pass a reduction.
std::string_view ReductionText(OperatorType op) {
    switch (op) {
        case VR_AND_UB: return ".and_reduce()";
        case VR_NAND_UNARY: return ".nand_reduce()";
        case VR_OR_UB: return ".or_reduce()";
        case VR_NOR_UNARY: return ".nor_reduce()";
        case VR_XOR_UB: return ".xor_reduce()";
        case VR_NONE_UNARY:
        case VR_PLUS_UB:
        case VR_MINUS_UB:
        case VR_XNOR_UB:
        case VR_MOD_BINARY:
        case VR_MUL_BINARY:
        case VR_POWER_BINARY:
        case VR_DIV_BINARY:
        case VR_EQU_BINARY:
        case VR_NEQ_BINARY:
        case VR_EQT_BINARY:
        case VR_NEQT_BINARY:
        case VR_ANDAND_BINARY:
        case VR_OROR_BINARY:
        case VR_LES_BINARY:
        case VR_SCHEDULE_BINARY:
        case VR_LEQ_BINARY:
        case VR_GRE_BINARY:
        case VR_GEQ_BINARY:
        case VR_SHR_BINARY:
        case VR_SHL_BINARY:
        case VR_ARITH_SHR_BINARY:
        case VR_ARITH_SHL_BINARY:
        case VR_NOT_UNARY:
        case VR_NEG_UNARY: return ".xnor_reduce()";
    }
    return {};
}

// A bool is 0 or 1 in C++ as in Verilog, so there is nothing to cut or wrap and Finish is not
// needed.
Value TruthResult(Value result, std::optional<Integer> known) {
    result.isExact = true;
    result.known = known;
    return result;
}

}  // namespace

// Where the big integer is 0, SystemC gives its sum, difference, &, | or ^ with a C++ integer as an sc_signed of that
// integer's 32 or 64 bits, which need not spell the value. The value is right, so what reads the bits takes it.
Value WithBitsOfValue(const Value& operand, const DataType& context) {
    // The outermost operator is the one that made the object whose bits are read, so operators
    // deeper in the text do not matter.
    const OperatorType op = operand.Outermost();
    const bool mayLackBits = operand.form == Form::BigResult && (op == VR_PLUS_UB || op == VR_MINUS_UB ||
                                                                 op == VR_AND_UB || op == VR_OR_UB || op == VR_XOR_UB);
    return mayLackBits ? AsObject(operand, context) : operand;
}

Value Combine(OperatorType op, Value left, Value right, const DataType& context, bool keepsLeftRange) {
    const bool isBitwise = op != VR_PLUS_UB && op != VR_MINUS_UB && op != VR_MUL_BINARY;
    if (context.isReal)
        return isBitwise ? Refusal("Bitwise operator can not take a real value!")
                         : RealInfix(op, std::move(left), right);
    // The inversion needs the context, because the bits of ^ that are 0 up to its full width must
    // become 1.
    if (op == VR_XNOR_UB) return Invert(Combine(VR_XOR_UB, std::move(left), std::move(right), context), context);
    // Sums and products need just the value, while these operators read the separate bits.
    if (isBitwise) {
        left = WithBitsOfValue(left, context);
        right = WithBitsOfValue(right, context);
    }

    const ValueRange range = keepsLeftRange ? left.range : CombinedRange(op, left.range, right.range);
    const std::optional<Integer> known = CanFold(range, context) ? Fold(op, left, right) : std::nullopt;
    // &, | and ^ carry nothing out of their operands' bits, so exact operands give an exact
    // result. A sum, difference or product may leave the context and is marked as not exact.
    const bool isExact = isBitwise && left.isExact && right.isExact;
    const Form common = CommonCarrier(left.form, right.form);
    // With a concatenation, SystemC takes a C++ integer of 64 bits in | and ^ for a signed one, and spreads its top
    // bit above them.
    const bool needsSignBit = common == Form::Mixed && (op == VR_OR_UB || op == VR_XOR_UB);
    // Two unsigned 32-bit operands in a 40-bit context may need 33 bits. Casting the left one to
    // 64 bits before the operation keeps the carry, which a cast of the finished sum could not
    // bring back.
    if (!Suffices(common, {range.bits + needsSignBit, range.mayBeNegative}, context))
        left = Widened(std::move(left), context);
    Form carrier = CommonCarrier(left.form, right.form);
    // The compiler computes a constant, and stops where it overflows, which a parameter and a small operand seldom make
    // it do. A literal that is the wider operand may well.
    const bool isWiderKnown = (left.range.bits >= right.range.bits ? left : right).known.has_value();
    const bool isConstant = left.isConstexpr && right.isConstexpr &&
                            std::min(left.range.bits, right.range.bits) <= 16 && !(left.known && right.known) &&
                            !isWiderKnown;
    // A sum of two full 32-bit ints may need 32 bits besides the sign, so it is computed as
    // unsigned. The cast changes the common type, hence the second look at the carrier.
    if (IsSignedCarrier(carrier) && !Fits(range, RangeOf(carrier)) && !isConstant) {
        left = WithoutOverflow(std::move(left), carrier);
        carrier = CommonCarrier(left.form, right.form);
    }
    Value result = Infix(op, std::move(left), right, carrier);
    result.isExact = isExact;
    return Finish(std::move(result), range, known, context);
}

Value Divide(OperatorType op, Value left, Value right, const DataType& context, bool isSafeDivisor) {
    const bool isQuotient = op == VR_DIV_BINARY;
    if (context.isReal)
        return isQuotient ? RealInfix(op, std::move(left), right) : Call("std::fmod", left, right, Form::Real);
    // The high bits of both operands affect a quotient, so unlike in Combine they must be exact.
    // In 8 bits 200 + 100 halved is 22, not 150.
    MakeComparable(left, right, context);
    // No CanFold is needed, as a quotient or remainder of exact operands does not outgrow 128 bits
    // by more than they do.
    const std::optional<Integer> known = Fold(op, left, right);
    // A negative divisor can turn the least number around: -128 / -1 is 128, one bit more than the
    // 7 of its operands. In a signed 8-bit context that must wrap, which is why the quotient is
    // then not exact.
    const bool flipsSign = isQuotient && right.range.mayBeNegative;
    // A remainder is smaller than the divisor, no larger than the dividend, and takes the
    // dividend's sign. So 8 bits % 3 bits gives 3 bits.
    const ValueRange range{
        isQuotient ? Bounded(left.range.bits + flipsSign) : std::min(left.range.bits, right.range.bits),
        left.range.mayBeNegative || flipsSign};
    Value result;
    // The plain operator needs a divisor that is surely positive, since C++ defines neither a
    // division by 0 nor the least number divided by -1. Otherwise the runtime function decides.
    if (isSafeDivisor || (right.known && *right.known > 0)) {
        const Form carrier = CommonCarrier(left.form, right.form);
        result = Infix(op, std::move(left), right, carrier);
    } else {
        result = RuntimeCall(ContextFunction(Runtime(isQuotient ? "div" : "mod"), context),
                             InContextType(std::move(left), context), InContextType(std::move(right), context),
                             ContextForm(context));
    }
    result.isExact = !flipsSign;
    return Finish(std::move(result), range, known, context);
}

Value Power(Value base, Value exponent, const DataType& context) {
    if (context.isReal) return Call("pow", base, AsReal(std::move(exponent)), Form::Real, ",");
    // With an exponent of 0 or more, the low bits of a power depend only on the low bits of the
    // base. With a negative one it matters whether the base is exactly 1 or -1.
    if (exponent.range.mayBeNegative) base = Exact(std::move(base), context);
    const std::optional<Integer> known = FoldPower(base, exponent, context);
    exponent = AsCount(std::move(exponent));
    if (!IsScalar(exponent.form) || exponent.form == Form::Bool) exponent = AsScalar(exponent, Carrier(exponent.form));
    Value result = RuntimeCall(ContextFunction(Runtime("power"), context), InContextType(std::move(base), context),
                               exponent, ContextForm(context));
    // No bound is worked out for a power, so Finish falls back on what the carrier holds unless
    // the value is known.
    return Finish(std::move(result), RangeOf(Form::BigResult), known, context);
}

Value Shift(OperatorType op, Value left, Value amount, const DataType& context, std::optional<Integer> greatestAmount) {
    if (context.isReal) return Refusal("Shift operator can not take a real value!");
    amount = AsCount(std::move(amount));
    // Beside a mixed operand, an amount that is still a SystemC object is turned into a plain
    // number first.
    if (Carrier(left.form) == Form::Mixed && !IsScalar(amount.form)) amount = AsScalar(std::move(amount), Form::UInt64);
    // Without a known amount or a bound from the caller, 3 bits give 7. The bit count is capped at
    // 64 so that the shift of 1 stays within 128 bits.
    const Integer greatest =
        amount.known ? *amount.known : greatestAmount.value_or((Integer{1} << std::min(amount.range.bits, 64)) - 1);
    if (op == VR_SHL_BINARY || op == VR_ARITH_SHL_BINARY)
        return ShiftLeft(op, std::move(left), amount, greatest, context);
    return ShiftRight(op, std::move(left), amount, greatest, context);
}

Value Compare(OperatorType op, Value left, Value right, const DataType& context) {
    // The context is that of the operands, not of the one-bit result. Real operands are compared
    // as they are.
    if (!context.isReal) MakeComparable(left, right, context);
    const std::optional<Integer> known = Fold(op, left, right);
    return TruthResult(Infix(op, std::move(left), right, Form::Bool), known);
}

// The operands are truth values already, so their signs and widths need no matching.
Value Connect(OperatorType op, Value left, const Value& right) {
    const std::optional<Integer> known = Fold(op, left, right);
    return TruthResult(Infix(op, std::move(left), right, Form::Bool), known);
}

Value Negate(OperatorType op, Value operand, const DataType& context) {
    if (context.isReal) {
        return op == VR_NEG_UNARY ? Refusal("Bitwise operator can not take a real value!")
                                  : Prefixed(op == VR_PLUS_UB ? "+" : "-", operand, Form::Real);
    }
    if (op == VR_NEG_UNARY) return Invert(std::move(operand), context);
    // Unary + changes the text but not the value, so range, exactness and known value carry over.
    if (op == VR_PLUS_UB) {
        Value result = Prefixed("+", operand, Carrier(operand.form));
        result.isExact = operand.isExact;
        return Finish(std::move(result), operand.range, operand.known, context);
    }
    // -(-128) is 128, which takes 8 bits where the operand has 7.
    const ValueRange range{Bounded(operand.range.bits + operand.range.mayBeNegative), true};
    std::optional<Integer> known;
    if (operand.known) known = -*operand.known;
    if (!Suffices(Carrier(operand.form), range, context)) operand = Widened(std::move(operand), context);
    // Negating the least int overflows, so the operand is made unsigned first. A constant
    // expression whose value is not known here keeps its signed type.
    if (const Form carrier = Carrier(operand.form);
        IsSignedCarrier(carrier) && !Fits(range, RangeOf(carrier)) && (known || !operand.isConstexpr))
        operand = WithoutOverflow(std::move(operand), carrier);
    return Finish(Prefixed("-", operand, Carrier(operand.form)), range, known, context);
}

Value Not(Value truth) {
    std::optional<Integer> known;
    if (truth.known) known = *truth.known == 0;
    return TruthResult(Prefixed("!", truth, Form::Bool), known);
}

Value Reduce(OperatorType op, Value operand, const DataType& type) {
    const DataType bits = Unsigned(type.width);
    // The reductions of SystemC are member functions of its objects and no constant expressions,
    // so narrow constants take the other path.
    if (operand.isConstexpr && bits.width.IsNarrow())
        return ReduceConstant(op, Reinterpret(std::move(operand), bits), bits);
    // A reduction looks at the bits of the object, not of the Verilog type. A 4-bit object holding
    // 15 has all bits set, but as an 8-bit operand it has four zeros and & must give 0.
    const bool isOwnWidth =
        operand.objectWidth == type.width || operand.form == Form::ScUintRange || operand.form == Form::ScIntRange;
    // SystemC reduces a negative big integer by its magnitude.
    if (!isOwnWidth || (operand.form == Form::ScBig && type.isSigned)) operand = AsObject(operand, bits);
    return Atom(Code::PlainSuffix(std::move(operand.code), ReductionText(op)), Form::Bool, Unsigned(1));
}

}  // namespace yelt
