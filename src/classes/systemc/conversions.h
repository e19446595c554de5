// Conversions between the C++ texts of values. Each leaves a text alone that is right as it stands.
#pragma once

#include <string>
#include <string_view>

#include "classes/systemc/types.h"
#include "support/function_ref.h"
#include "support/output.h"

namespace yelt {

// The type in which C++ computes on a text: Int, Unsigned, Int64, UInt64, Mixed, BigResult or Real.
Form Carrier(Form form);
// The one in which it computes on two.
Form CommonCarrier(Form one, Form other);
int CapacityOf(Form carrier);
bool IsScalar(Form form);
bool IsBig(Form form);

ValueRange RangeOf(Integer value);
ValueRange RangeOf(const DataType& type);
ValueRange RangeOf(Form carrier);
bool Fits(ValueRange range, ValueRange within);
// Whether the range lies within the type at every width that it may have.
bool Fits(ValueRange range, const DataType& type);

// What Verilog makes of a number in that type, where that can be told here.
std::optional<Integer> Wrap(Integer value, const DataType& type);

std::string DecimalText(Integer value);
Value Literal(Integer value);
// A stand-in that stops the C++ compiler.
Value Refusal(std::string_view reason);
// The stand-in that a refused width is.
Value Refusal(const Width& width);
// The exact value of a call or a name, of that C++ form and Verilog type.
Value Atom(Code code, Form form, const DataType& type);
// The value of a text whose C++ type is that of the storage. An x or z reads as 0.
Value ReadStored(Code text, const Storage& storage);

// `T(v)`, or `static_cast<T>(v)` where v is a plain name: in a list in parentheses, `T(v)` can be read as the
// declaration of a parameter v, and C++ reads it so wherever it can, as in a condition or a cast.
std::string CastText(std::string_view type, std::string text);

// The text, in parentheses unless a member function can be called on it.
std::string Enclosed(const Value& value);

// The same number as a C++ scalar of that form, as far as it fits.
Value AsScalar(Value value, Form scalar);
// The value as a SystemC integer of exactly that type.
Value AsObject(const Value& value, const DataType& type);
// A text that equals the value of that type, with nothing above its bits.
Value Exact(Value value, const DataType& type);
// The exact value that the same bits have in another type.
Value Reinterpret(Value value, const DataType& type);
// The exact value of type `own` as an operand in a context that is at least as wide.
Value Extend(Value value, const DataType& own, const DataType& context);

// These take exact values.
Value Truth(Value value);
Value AsReal(Value value);
Value Rounded(const Value& real);
// The real as an integer of that type.
Value Rounded(const Value& real, const DataType& type);
// A scalar for an index, an amount or a count. Anything huge stays huge.
Value AsCount(Value value);

// `condition ? one : other`
Value Choose(const Value& condition, Value one, Value other, const DataType& context);

// Computes once for each sign that the type may have.
Value ForEitherSign(const DataType& type, FunctionRef<Value(const DataType&)> compute);

// A variable takes more types than a signal or an argument, which must convert in one step. A part of a big
// integer takes as many, but extends no sign beyond 64 bits, nor that of another big integer.
enum class Receiver { Variable, Signal, PartOfBig };

// The text to assign to a two-state storage, of a value that is at least as wide or exact.
std::string StoredText(Value value, const Storage& storage, Receiver receiver);
// What StoredText writes for a part of a big integer, which is always a value.
Value PartValue(Value value, const Storage& storage);

}  // namespace yelt
