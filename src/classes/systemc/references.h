// A reference resolved to its declaration: the C++ name, the word of an array, and the selected bits.
#pragma once

#include <memory>
#include <optional>

#include "classes/nodes.h"
#include "classes/systemc/conversions.h"

namespace yelt {

const VIR_IdExpression& LastComponent(const VIR_IdExpression& name);
// The variable, net, port, parameter or function result that the expression names, or none.
VIR_Declaration* DeclarationOf(const VIR_Expression& expression);
// Whether it selects bits, and not only a word.
bool SelectsBits(const VIR_IdExpression& name);
void MarkSignal(VIR_Declaration* declaration);
// Whether a write through the name leaves other bits of its cell as they are.
bool WritesPart(const VIR_IdExpression& name);

// Some bits of a vector, by their SystemC positions.
struct BitRange {
    Value low;
    Value high;
    Width width;
    bool isSingleBit = false;
    bool isInside = false;  // certainly within the vector
    bool isReversed = false;
};

// A variable or a word of an array.
struct Cell {
    std::string text;
    bool isDirect = true;  // otherwise a yelt::word, whose index may be out of range
    bool isFixed = true;   // the same cell all through the simulation
};

class Reference {
public:
    explicit Reference(const VIR_IdExpression& name);
    explicit Reference(VIR_Declaration& variable);

    // Why the reference has no translation, or nothing.
    std::string_view GetProblem() const;
    bool IsWholeArray() const { return declaration && !shape->dimensions.empty() && wordCount == 0 && !part; }
    bool SelectsBits() const { return bit || part; }
    bool IsSignal() const { return declaration && declaration->IsSignal(); }

    DataType GetType() const;
    Cell GetCell() const;
    // As GetCell, but it may leave out the indexes of a cell that is not fixed.
    Cell GetWatchedCell() const;
    // The selected bits, unless they are all of the vector in its own order.
    std::optional<BitRange> GetProperPart() const;
    BitRange GetBits() const;
    // Whether GetProperPart has a value, found with less work.
    bool HasProperPart() const;
    bool WritesPart() const { return GetProblem().empty() && HasProperPart(); }
    bool HasConstantIndexOutside() const;

    // The text that reads the whole cell, in the C++ type of its storage.
    std::string ReadText() const;
    std::string ReadText(Cell cell) const;
    Code ReadCode(Cell cell) const;
    Value Read() const;

    VIR_Declaration* declaration = nullptr;
    std::string name;  // with the instances on its path
    std::shared_ptr<const Shape> shape;
    Storage storage;
    bool isDotted = false;

private:
    void Resolve();
    void FindSelects();
    Width PartWidth() const;
    Width MeasurePart() const;
    bool IsInside(const Value& index, const Value& position, const Axis& axis) const;
    // Through yelt::now, which sees what a process of the same delta cycle has just written.
    bool ReadsNow() const;

    const VIR_IdExpression* last = nullptr;
    const VIR_List<VIR_Expression>* indexes = nullptr;
    std::size_t wordCount = 0;
    const VIR_Expression* bit = nullptr;
    const VIR_IdVectored* part = nullptr;
    std::optional<Value> parameterValue;
    bool seesBlockingWrites = true;
    bool hasIndexedPath = false;
};

// The bits of an exact value of that type.
Value SelectBits(Value whole, const DataType& type, const BitRange& bits);
// `width` bits from position `low` upwards, which the vector is known to have.
BitRange BitsAt(const Width& low, const Width& width);

// " << signal", unless it is in the list.
void CollectSensitivity(Output& out, const Reference& reference, NameList& seen);
void CollectSensitivity(Output& out, const VIR_IdExpression& name, NameList& seen);
// The event of any change in the signal or memory, or nothing for a constant.
std::string ChangeEventText(const Reference& reference);

// The width of `[upper:lower]`, at most `most` where it is not known.
Width SpanWidth(const VIR_Expression& upper, const VIR_Expression& lower, int most);

}  // namespace yelt
