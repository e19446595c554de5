// Writing a value to a target: a name, a select or a concatenation of those.
#pragma once

#include "classes/nodes.h"
#include "classes/systemc/conversions.h"
#include "classes/systemc/references.h"

namespace yelt {

// What is assigned: an expression, or a value that the generated code already holds.
class Source {
public:
    explicit Source(const VIR_Expression& expression) : expression(&expression), type(expression.GetType()) {}
    explicit Source(TypedValue held) : type(std::move(held.type)), value(std::move(held.value)) {}
    Source(const std::string& text, const Storage& storage);

    std::string TextFor(const Storage& target, Receiver receiver) const;
    // What TextFor writes for a part of a big integer.
    Value PartFor(const Storage& target) const;
    // Whether computing it reads the variable or net.
    bool Reads(const VIR_Declaration& declaration) const;

    // The conditional operator that the source is, or none; and one of its branches, in the type of the whole.
    const VIR_TrinaryExpression* GetChoice() const { return As<VIR_TrinaryExpression>(expression); }
    Source Branch(const VIR_Expression& branch) const;

private:
    const VIR_Expression* expression = nullptr;
    DataType type;
    Value value;
    std::string logicText;
    Holder logicHolder = Holder::Logic;
};

// Calls `visit` for each name or select in a target. Whether there is nothing else in it.
bool ForEachTarget(VIR_Expression& target, FunctionRef<void(VIR_IdExpression&)> visit);

class AssignmentWriter {
public:
    // `copies` holds the names that have a local copy in the process or routine.
    AssignmentWriter(Output& out, int indent, NameList& copies, VIR_ModuleDeclaration& module)
        : out(out), indent(indent), copies(copies), module(module) {}

    // A signal can only be written as a whole, so its parts are written to a copy at the top of the process.
    void DeclareTemporaries(VIR_Expression& target);
    void DeclareCopies(VIR_Expression& target);
    // The copy that holds the value during an intra-assignment delay.
    void DeclareTemporaryCopy(VIR_Expression& target);

    void Write(VIR_Expression& target, const Source& source);
    void Write(const Reference& target, const Source& source);
    // Writes each part of the target its bits of `text`, which holds a vector of the target's width.
    void Distribute(VIR_Concatenation& target, const std::string& text, const Storage& storage);

    bool isBlocking = true;
    bool expandsChoices = true;  // writes ?: as if and else
    std::string pause;           // the wait between taking the value and writing it
    std::string scheduledAhead;  // or the arguments "count, unit" of a delay that holds nothing up

private:
    struct Place {
        std::string text;
        Storage storage;
        Receiver receiver = Receiver::Variable;
        bool isCopy = false;
        bool isReversed = false;
        bool hasVariableIndex = false;
        // SystemC copies a big integer into a part of itself bit by bit, reading what it has written.
        const VIR_Declaration* overwritten = nullptr;
    };

    void DeclareCopy(const Reference& target);
    const std::string& CopyName(const Reference& target) const;
    Place PlaceOf(const Reference& target) const;
    std::string TrackedText(const Reference& target, const std::string& cell) const;
    void WriteValue(const Place& place, const Source& source, int depth);
    void WriteHeld(Place place, const Source& source);
    Place ConcatenationTemporary(VIR_Concatenation& target) const;
    void WriteParts(VIR_Concatenation& target, const Source& source);

    Output& out;
    int indent;
    NameList& copies;
    VIR_ModuleDeclaration& module;
    mutable std::string lastCopied;
    mutable const std::string* lastCopyName = nullptr;
};

// The name of the signal or variable that stands for a concatenation.
std::string ConcatenationName(const VIR_Concatenation& concatenation);

}  // namespace yelt
