// User-defined primitives and their tables.
#pragma once

#include "classes/declarations.h"

namespace yelt {

// Models Verilog user-defined primitives as tree nodes: a declaration holds its ports and one
// body, the body holds a list of table rows, and a row holds the symbols of its inputs. Each kind
// is a chain of classes that starts with the stored fields, goes on to elaboration and checks,
// then to SystemC output, and ends in the VIR_ class by which other nodes refer to it. Rows and
// bodies also carry a plain pointer to a primitive declaration, apart from the stored fields. The
// setters just store what they get, so whoever builds a node must keep related fields consistent.
class VIRBase_Entry : public DataLayer<VIRBase_Entry, VIR> {};

class VIRCodeGen_Entry : public VIRBase_Entry {
public:
    // A raw pointer that no Fields() list mentions, so it is a link and not a child: null until
    // someone sets it, and valid only as long as the declaration lives. VIR_UDPDeclaration is
    // still incomplete here, which a pointer allows.
    VIR_UDPDeclaration* udpDeclaration = nullptr;
};

class VIR2SystemC_Entry : public VIRCodeGen_Entry {};

// The kind table marks this kind ABSTRACT and puts level symbols under it next to the two sorts of
// rows. IsKindOf(kind, NodeKind::Entry) is therefore true for a single symbol too and does not
// prove that a node is a row.
class VIR_Entry : public Abstract<VIR_Entry, VIR2SystemC_Entry> {};

class VIRBase_LevelSymbol : public DataLayer<VIRBase_LevelSymbol, VIR_Entry> {
public:
    LevelType GetLevelSymbol() const { return level_symbol; }
    void SetLevelSymbol(LevelType value) { level_symbol = value; }

    // Pairs a stored member with its name. A member missing from such a list still compiles, so a
    // new field has to be added in both places. A class lists its own members here and leaves
    // inherited ones to the class that declares them.
    static constexpr auto Fields() { return std::tuple{Field{"level_symbol", &Self::level_symbol}}; }

private:
    LevelType level_symbol{};
};

class VIRCodeGen_LevelSymbol : public VIRBase_LevelSymbol {};

class VIR2SystemC_LevelSymbol : public VIRCodeGen_LevelSymbol {};

class VIR_LevelSymbol : public Concrete<VIR_LevelSymbol, VIR2SystemC_LevelSymbol> {};

// Verilog writes an edge either as two levels, as in `(01)`, or as one symbol, as in `r`; there is
// room here for both forms. The order of the members matters, since GetEdgeIndicator fills them by
// position.
struct EdgeIndicator {
    LevelType level1{};
    LevelType level2{};
    EdgeSymbol edge{};
};

// The inputs of a table row that has an edge: the levels `left` of it, the edge, the levels `right` of it.
class VIRBase_EdgeInput : public DataLayer<VIRBase_EdgeInput, VIR_Tuple> {
public:
    VIR_List<VIR_LevelSymbol>* GetLeft() const { return left.get(); }
    void SetLeft(Ref<VIR_List<VIR_LevelSymbol>> node) { left = std::move(node); }
    VIR_List<VIR_LevelSymbol>* GetRight() const { return right.get(); }
    void SetRight(Ref<VIR_List<VIR_LevelSymbol>> node) { right = std::move(node); }
    EdgeIndicator GetEdgeIndicator() const {
        // Filled by position: level1, level2, edge. Were the two levels swapped here or in the
        // struct, the code would still compile, but `(01)` would read as `(10)`.
        return {edge_indicator_level1, edge_indicator_level2, edge_indicator_edge};
    }
    void SetEdgeIndicator(EdgeIndicator indicator) {
        // The indicator is stored as three separate members because Fields() names each by its own
        // member pointer. The three are replaced together, so no part of an earlier edge survives.
        edge_indicator_level1 = indicator.level1;
        edge_indicator_level2 = indicator.level2;
        edge_indicator_edge = indicator.edge;
    }

    static constexpr auto Fields() {
        return std::tuple{Field{"left", &Self::left}, Field{"right", &Self::right},
                          Field{"edge_indicator_edge", &Self::edge_indicator_edge},
                          Field{"edge_indicator_level1", &Self::edge_indicator_level1},
                          Field{"edge_indicator_level2", &Self::edge_indicator_level2}};
    }

private:
    Ref<VIR_List<VIR_LevelSymbol>> left;
    Ref<VIR_List<VIR_LevelSymbol>> right;
    EdgeSymbol edge_indicator_edge{};
    LevelType edge_indicator_level1{};
    LevelType edge_indicator_level2{};
};

class VIRCodeGen_EdgeInput : public VIRBase_EdgeInput {};

class VIR2SystemC_EdgeInput : public VIRCodeGen_EdgeInput {};

class VIR_EdgeInput : public Concrete<VIR_EdgeInput, VIR2SystemC_EdgeInput> {};

class VIRBase_CombinationalEntry : public DataLayer<VIRBase_CombinationalEntry, VIR_Entry> {
public:
    // One symbol for each input, in the order of the columns. The row `0 1 : x;` has the symbols 0
    // and 1 here and x as its output; there is no current state, unlike in a sequential row.
    VIR_List<VIR_LevelSymbol>* GetLevelSymbolList() const { return level_symbol_list.get(); }
    void SetLevelSymbolList(Ref<VIR_List<VIR_LevelSymbol>> node) { level_symbol_list = std::move(node); }
    OutputSymbol GetOutput() const { return output; }
    void SetOutput(OutputSymbol value) { output = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"level_symbol_list", &Self::level_symbol_list}, Field{"output", &Self::output}};
    }

private:
    Ref<VIR_List<VIR_LevelSymbol>> level_symbol_list;
    OutputSymbol output{};
};

class VIRCodeGen_CombinationalEntry : public VIRBase_CombinationalEntry {};

class VIR2SystemC_CombinationalEntry : public VIRCodeGen_CombinationalEntry {};

class VIR_CombinationalEntry : public Concrete<VIR_CombinationalEntry, VIR2SystemC_CombinationalEntry> {};

// Its inputs are `level_symbol_list` when `is_level`, else `edge_input`.
class VIRBase_SequentialEntry : public DataLayer<VIRBase_SequentialEntry, VIR_Entry> {
public:
    VIR_EdgeInput* GetEdgeInput() const { return edge_input.get(); }
    void SetEdgeInput(Ref<VIR_EdgeInput> node) { edge_input = std::move(node); }
    // The state that the row asks for before it applies, between the two colons: in `(01) 0 : ? :
    // 1;` it is `?`, and the next state is 1.
    LevelType GetCurrent() const { return current; }
    void SetCurrent(LevelType value) { current = value; }
    OutputSymbol GetNext() const { return next; }
    void SetNext(OutputSymbol value) { next = value; }
    bool GetIsLevel() const { return is_level; }
    // Neither SetLevelSymbolList nor SetEdgeInput touches this flag. It starts as false, so a new
    // row that is given just a level list still counts as an edge row until this is called with
    // true.
    void SetIsLevel(bool value) { is_level = value; }
    VIR_List<VIR_LevelSymbol>* GetLevelSymbolList() const { return level_symbol_list.get(); }
    void SetLevelSymbolList(Ref<VIR_List<VIR_LevelSymbol>> node) { level_symbol_list = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"edge_input", &Self::edge_input}, Field{"current", &Self::current},
                          Field{"next", &Self::next}, Field{"is_level", &Self::is_level},
                          Field{"level_symbol_list", &Self::level_symbol_list}};
    }

private:
    Ref<VIR_EdgeInput> edge_input;
    LevelType current{};
    OutputSymbol next{};
    bool is_level = false;
    Ref<VIR_List<VIR_LevelSymbol>> level_symbol_list;
};

class VIRCodeGen_SequentialEntry : public VIRBase_SequentialEntry {};

class VIR2SystemC_SequentialEntry : public VIRCodeGen_SequentialEntry {};

class VIR_SequentialEntry : public Concrete<VIR_SequentialEntry, VIR2SystemC_SequentialEntry> {};

class VIRBase_UDPBodyDeclaration : public DataLayer<VIRBase_UDPBodyDeclaration, VIR_Declaration> {};

class VIRCodeGen_UDPBodyDeclaration : public VIRBase_UDPBodyDeclaration {
public:
    // The same kind of link as in the rows, but declared anew, because bodies descend from
    // VIR_Declaration and not from VIR_Entry.
    VIR_UDPDeclaration* udpDeclaration = nullptr;
};

class VIR2SystemC_UDPBodyDeclaration : public VIRCodeGen_UDPBodyDeclaration {};

class VIR_UDPBodyDeclaration : public Abstract<VIR_UDPBodyDeclaration, VIR2SystemC_UDPBodyDeclaration> {};

class VIRBase_UDPCombinationalBody : public DataLayer<VIRBase_UDPCombinationalBody, VIR_UDPBodyDeclaration> {
public:
    VIR_List<VIR_CombinationalEntry>* GetEntries() const { return entries.get(); }
    void SetEntries(Ref<VIR_List<VIR_CombinationalEntry>> node) { entries = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"entries", &Self::entries}}; }

private:
    Ref<VIR_List<VIR_CombinationalEntry>> entries;
};

class VIRCodeGen_UDPCombinationalBody : public VIRBase_UDPCombinationalBody {
public:
    // Overridden separately in each sort of body, as their rows are of unrelated types: a change
    // made here does not reach sequential bodies.
    void Elaborate() override;
};

class VIR2SystemC_UDPCombinationalBody : public VIRCodeGen_UDPCombinationalBody {};

class VIR_UDPCombinationalBody : public Concrete<VIR_UDPCombinationalBody, VIR2SystemC_UDPCombinationalBody> {};

class VIRBase_UDPSequentialBody : public DataLayer<VIRBase_UDPSequentialBody, VIR_UDPBodyDeclaration> {
public:
    VIR_List<VIR_SequentialEntry>* GetEntries() const { return entries.get(); }
    void SetEntries(Ref<VIR_List<VIR_SequentialEntry>> node) { entries = std::move(node); }
    // Belongs to the body and not to a row: Verilog gives the starting state in an `initial`
    // statement ahead of the table.
    InitValue GetInitVal() const { return init_val; }
    void SetInitVal(InitValue value) { init_val = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"entries", &Self::entries}, Field{"init_val", &Self::init_val}};
    }

private:
    Ref<VIR_List<VIR_SequentialEntry>> entries;
    InitValue init_val{};
};

class VIRCodeGen_UDPSequentialBody : public VIRBase_UDPSequentialBody {
public:
    void Elaborate() override;
};

class VIR2SystemC_UDPSequentialBody : public VIRCodeGen_UDPSequentialBody {};

class VIR_UDPSequentialBody : public Concrete<VIR_UDPSequentialBody, VIR2SystemC_UDPSequentialBody> {};

class VIRBase_UDPDeclaration : public DataLayer<VIRBase_UDPDeclaration, VIR_Declaration> {
public:
    VIR_Declaration* GetOutputPort() const { return output_port.get(); }
    void SetOutputPort(Ref<VIR_Declaration> node) { output_port = std::move(node); }
    // Order matters: Verilog matches the input columns of a table row to the inputs in the order
    // of the port list, not in the order of their declarations.
    VIR_List<VIR_Declaration>* GetInputPorts() const { return input_ports.get(); }
    void SetInputPorts(Ref<VIR_List<VIR_Declaration>> node) { input_ports = std::move(node); }
    VIR_List<VIR_Declaration>* GetPortDeclarations() const { return port_declarations.get(); }
    void SetPortDeclarations(Ref<VIR_List<VIR_Declaration>> node) { port_declarations = std::move(node); }
    // Typed as the abstract body, so a caller has to look at the node's kind before it can reach
    // the rows, whose type differs between combinational and sequential bodies.
    VIR_UDPBodyDeclaration* GetBody() const { return body.get(); }
    void SetBody(Ref<VIR_UDPBodyDeclaration> node) { body = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"output_port", &Self::output_port}, Field{"input_ports", &Self::input_ports},
                          Field{"port_declarations", &Self::port_declarations}, Field{"body", &Self::body}};
    }

private:
    Ref<VIR_Declaration> output_port;
    Ref<VIR_List<VIR_Declaration>> input_ports;
    Ref<VIR_List<VIR_Declaration>> port_declarations;
    Ref<VIR_UDPBodyDeclaration> body;
};

class VIRCodeGen_UDPDeclaration : public VIRBase_UDPDeclaration {
public:
    void Elaborate() override;
    void Check() override;

    // The scope in which the rest of a dotted name is looked up.
    VIRCodeGen_Block& Enter();

    const std::string& GetOutputPrefix() const { return outputPrefix; }
    // Stored as given: no separator is added, whatever the parameter's name suggests.
    void SetOutputPrefix(std::string directory) { outputPrefix = std::move(directory); }

protected:
    // The scope and the prefix are not in Fields(), and the scope owns its names through a
    // unique_ptr, which rules out an implicit copy of the whole object. State added to this layer
    // needs a decision here on whether a copy takes it over.
    void CopyFields(VIR& copy) const override;

private:
    void OpenScope();
    void MergePorts();

    // Closed at first: IsOpen() is false until Open has linked the scope to its owner node.
    VIRCodeGen_Block innerScope;
    std::string outputPrefix;
};

class VIR2SystemC_UDPDeclaration : public VIRCodeGen_UDPDeclaration {
public:
    // Declarations and definitions are written by separate calls, and `names` is passed by
    // non-const reference, so names added in one call can be seen by a later one.
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    std::string stateName;
    std::string entryName;
};

class VIR_UDPDeclaration : public Concrete<VIR_UDPDeclaration, VIR2SystemC_UDPDeclaration> {};

}  // namespace yelt
