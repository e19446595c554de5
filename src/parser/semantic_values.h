// What grammar symbols carry besides nodes. The parser's stack is a union, so all of it is plain data.
#pragma once

#include <string_view>

#include "classes/nodes.h"

namespace yelt {

using AssignmentList = VIR_List<VIR_Assignment>;
using ConnectionList = VIR_List<VIR_PortDeclaration>;
using ContinuousAssignmentList = VIR_List<VIR_ContinuousAssignment>;
using DeclarationList = VIR_List<VIR_Declaration>;
using DeclaredNameList = VIR_List<VIR_RegisterIdentifier>;
using ExpressionList = VIR_List<VIR_Expression>;
using IdentifierList = VIR_List<VIR_Identifier>;
using InstanceList = VIR_List<VIR_Instantiation>;
using ItemList = VIR_List<VIR>;
using LevelList = VIR_List<VIR_LevelSymbol>;
using StatementList = VIR_List<VIR_Statement>;
using TerminalList = VIR_List<VIR_LValue>;

// A record larger than two words, which the parser keeps aside while its construct is read. Bison copies a value at
// every shift and every reduction, and all values take the room of the largest, so the stack holds no more than a
// pointer to it. The record of an error rule is absent, and reads as an empty one.
template <class Record>
class Held {
public:
    Held() = default;
    explicit Held(const Record* record) : record(record) {}

    const Record& operator*() const { return record ? *record : empty; }
    const Record* operator->() const { return &**this; }
    operator const Record&() const { return **this; }

private:
    static constexpr Record empty{};
    const Record* record;
};

// The value of an error rule: no node, or zero.
struct Absent {
    template <class Value>
    operator Value() const {
        return Value{};
    }
};

// A piece of the text that is being parsed.
struct TokenText {
    const char* start;
    std::size_t length;

    operator std::string_view() const { return {start, length}; }
};

struct KeywordLocation {
    const std::string* fileName;
    int line;

    operator SourceLocation() const { return {fileName, line}; }
};

struct Bounds {
    VIR_Expression* msb;
    VIR_Expression* lsb;
};

template <class Node>
void SetBounds(Node& node, Bounds bounds) {
    node.SetMsb(bounds.msb);
    node.SetLsb(bounds.lsb);
}

struct FunctionResult {
    ReturnType type;
    Bounds bounds;
};

struct TimingControl {
    VIR_DelayControl* delay;
    VIR_EventControl* event;
    VIR_Expression* repeatCount;
};

// `label [msb:lsb]`, either of which may be absent.
struct InstanceName {
    VIR_Identifier* label;
    Bounds bounds;
};

// Port connections or parameter values. At most one of the lists is present.
struct Connections {
    ExpressionList* ordered;
    ConnectionList* named;
};

struct Transition {
    LevelType from;
    LevelType to;
    EdgeSymbol edge;
};

struct PathDescription {
    TerminalList* inputs;
    TerminalList* outputs;
    VIR_Expression* dataSource;
    OperatorType polarity;
    EdgeType edge;
    bool isParallel;
};

struct ScalarCondition {
    VIR_Expression* left;
    TimingOperator op;
    ScalarConstant right;
};

}  // namespace yelt
