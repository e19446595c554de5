// Widths, the types that Verilog's rules make of them, and their SystemC spelling.
#pragma once

#include <string>
#include <string_view>

#include "classes/value.h"

namespace yelt {

// Vectors beyond this are refused, so that no literal or width can exhaust the translator.
inline constexpr int widestVector = 1 << 20;

// A line that stops the C++ compiler at a construct without a translation. It may stand inside an expression.
std::string ErrorLine(std::string_view reason);

// A count of bits or words, at most Width::unbounded.
int Bounded(Integer count);

// The greater of two widths in every instance.
Width Widest(const Width& one, const Width& other);
// The width, or `count` in an instance where the width's bounds cross. Such an instance never uses it, but C++
// compiles it all the same.
Width Greatest(const Width& width, int count);
Width Sum(const Width& one, const Width& other);
Width Product(const Width& count, const Width& width);
bool AreEqual(const Width& one, const Width& other);

DataType Unsigned(Width width);
DataType Unsigned(int width);
DataType Signed(int width);
DataType RealType();

// The type in which an operator computes on operands of these two.
DataType Merge(const DataType& one, const DataType& other);

// `name<argument>`, with the parentheses that a ">" in the argument needs.
std::string Specialized(std::string_view name, const std::string& argument);

Storage StorageFor(const DataType& type, bool isFourState = false);
// As StorageFor, but one bit is a vector too.
Storage VectorStorageFor(const DataType& type, bool isFourState = false);

// The SystemC integers end in a blank, so that they can close another template's argument list.
std::string TypeText(const Storage& storage);
// The type and the blank before a name.
std::string DeclaratorText(const Storage& storage);
std::string SignalTypeText(const Storage& storage, bool hasManyWriters = false);
std::string PortTypeText(const Storage& storage, PortType direction);
// Whether C++ leaves a variable of this type undefined until it is written.
bool StartsUndefined(const Storage& storage);

std::string_view TimeUnitText(TimeBase unit);
// The power of ten of a time in seconds.
int TimeExponent(int count, TimeBase unit);

}  // namespace yelt
