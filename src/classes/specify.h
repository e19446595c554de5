// Specify blocks: module paths, specify parameters and timing checks.
#pragma once

#include "classes/statements.h"

namespace yelt {

// The parts of a timing check's arguments.
class VIRBase_TimingCheck : public DataLayer<VIRBase_TimingCheck, VIR> {};

class VIRCodeGen_TimingCheck : public VIRBase_TimingCheck {};

class VIR2SystemC_TimingCheck : public VIRCodeGen_TimingCheck {};

// Not a VIR_SpecifyItem: conditions, events and event controls hang below a system timing check
// and cannot stand in the item list of a specify block themselves.
class VIR_TimingCheck : public Abstract<VIR_TimingCheck, VIR2SystemC_TimingCheck> {};

// What follows `&&&`.
class VIRBase_TimingCheckCondition : public DataLayer<VIRBase_TimingCheckCondition, VIR_TimingCheck> {
public:
    // Tells how to read the other two members. In `&&& (en == 1'b1)` the left side is `en` and the
    // right side the constant 1; in `&&& en` there is nothing to compare with, and `right` keeps
    // its initial value, which must not be taken for a constant from the source.
    TimingOperator GetOp() const { return op; }
    void SetOp(TimingOperator value) { op = value; }
    VIR_Expression* GetLeft() const { return left.get(); }
    void SetLeft(Ref<VIR_Expression> node) { left = std::move(node); }
    // A plain value and not an expression node, as Verilog allows just a scalar constant on this
    // side of the comparison.
    ScalarConstant GetRight() const { return right; }
    void SetRight(ScalarConstant value) { right = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"op", &Self::op}, Field{"left", &Self::left}, Field{"right", &Self::right}};
    }

private:
    TimingOperator op{};
    Ref<VIR_Expression> left;
    ScalarConstant right{};
};

class VIRCodeGen_TimingCheckCondition : public VIRBase_TimingCheckCondition {};

class VIR2SystemC_TimingCheckCondition : public VIRCodeGen_TimingCheckCondition {};

class VIR_TimingCheckCondition : public Concrete<VIR_TimingCheckCondition, VIR2SystemC_TimingCheckCondition> {};

class VIRBase_TimingCheckEventControl : public DataLayer<VIRBase_TimingCheckEventControl, VIR_TimingCheck> {
public:
    // The edge of a simple control such as `posedge`. The derived edge control inherits this
    // member and adds two of its own, so reading this one alone does not give the list in
    // brackets.
    EdgeType GetEdge() const { return edge; }
    void SetEdge(EdgeType value) { edge = value; }

    static constexpr auto Fields() { return std::tuple{Field{"edge", &Self::edge}}; }

private:
    EdgeType edge{};
};

class VIRCodeGen_TimingCheckEventControl : public VIRBase_TimingCheckEventControl {};

class VIR2SystemC_TimingCheckEventControl : public VIRCodeGen_TimingCheckEventControl {};

class VIR_TimingCheckEventControl : public Concrete<VIR_TimingCheckEventControl, VIR2SystemC_TimingCheckEventControl> {
};

// `edge [edge1, edge2]`
class VIRBase_TimingCheckEdgeControl : public DataLayer<VIRBase_TimingCheckEdgeControl, VIR_TimingCheckEventControl> {
public:
    // For `edge [01, 10]` the first descriptor is 01 and the second 10. They are two plain members
    // and not a list, so there is no count to ask for.
    EdgeType GetEdge1() const { return edge1; }
    void SetEdge1(EdgeType value) { edge1 = value; }
    EdgeType GetEdge2() const { return edge2; }
    void SetEdge2(EdgeType value) { edge2 = value; }

    static constexpr auto Fields() { return std::tuple{Field{"edge1", &Self::edge1}, Field{"edge2", &Self::edge2}}; }

private:
    EdgeType edge1{};
    EdgeType edge2{};
};

class VIRCodeGen_TimingCheckEdgeControl : public VIRBase_TimingCheckEdgeControl {};

class VIR2SystemC_TimingCheckEdgeControl : public VIRCodeGen_TimingCheckEdgeControl {};

class VIR_TimingCheckEdgeControl : public Concrete<VIR_TimingCheckEdgeControl, VIR2SystemC_TimingCheckEdgeControl> {};

class VIRBase_TimingCheckEvent : public DataLayer<VIRBase_TimingCheckEvent, VIR_TimingCheck> {
public:
    bool GetIsControlled() const { return is_controlled; }
    // Independent of the control node: SetEvControl does not set this flag, and setting the flag
    // creates no control. Code that builds an event has to supply both.
    void SetIsControlled(bool value) { is_controlled = value; }
    // May point to a plain control or to a VIR_TimingCheckEdgeControl. IsKindOf with
    // NodeKind::TimingCheckEventControl is true for both, so code that tells them apart must test
    // for the derived kind first.
    VIR_TimingCheckEventControl* GetEvControl() const { return ev_control.get(); }
    void SetEvControl(Ref<VIR_TimingCheckEventControl> node) { ev_control = std::move(node); }
    // The signal that is watched. In `posedge clk &&& en` the control is `posedge`, the terminal
    // `clk` and the condition `en`; in a bare `data` only the terminal is written.
    VIR_LValue* GetTerminal() const { return terminal.get(); }
    void SetTerminal(Ref<VIR_LValue> node) { terminal = std::move(node); }
    VIR_TimingCheckCondition* GetCondition() const { return condition.get(); }
    void SetCondition(Ref<VIR_TimingCheckCondition> node) { condition = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"is_controlled", &Self::is_controlled}, Field{"ev_control", &Self::ev_control},
                          Field{"terminal", &Self::terminal}, Field{"condition", &Self::condition}};
    }

private:
    bool is_controlled = false;
    Ref<VIR_TimingCheckEventControl> ev_control;
    Ref<VIR_LValue> terminal;
    Ref<VIR_TimingCheckCondition> condition;
};

class VIRCodeGen_TimingCheckEvent : public VIRBase_TimingCheckEvent {};

class VIR2SystemC_TimingCheckEvent : public VIRCodeGen_TimingCheckEvent {};

class VIR_TimingCheckEvent : public Concrete<VIR_TimingCheckEvent, VIR2SystemC_TimingCheckEvent> {};

class VIRBase_SpecifyItem : public DataLayer<VIRBase_SpecifyItem, VIR> {};

class VIRCodeGen_SpecifyItem : public VIRBase_SpecifyItem {};

class VIR2SystemC_SpecifyItem : public VIRCodeGen_SpecifyItem {};

// The common type of what a specify block lists: paths, specify parameters, pulse declarations and
// system timing checks. It is ABSTRACT in the kind table, so a listed node has one of the derived
// kinds.
class VIR_SpecifyItem : public Abstract<VIR_SpecifyItem, VIR2SystemC_SpecifyItem> {};

// `(inputs => outputs) = delays` or `(inputs *> outputs) = delays`
class VIRBase_PathDeclaration : public DataLayer<VIRBase_PathDeclaration, VIR_SpecifyItem> {
public:
    // True for `=>`, which joins an input to an output bit by bit, and false for `*>`, which joins
    // every input bit to every output bit. `(a, b *> q)` thus describes paths from both a and b to
    // q. A new node counts as a full connection until this is set.
    bool GetIsParallel() const { return is_parallel; }
    void SetIsParallel(bool value) { is_parallel = value; }
    VIR_List<VIR_LValue>* GetInputTerminals() const { return input_terminals.get(); }
    void SetInputTerminals(Ref<VIR_List<VIR_LValue>> node) { input_terminals = std::move(node); }
    VIR_List<VIR_LValue>* GetOutputTerminals() const { return output_terminals.get(); }
    void SetOutputTerminals(Ref<VIR_List<VIR_LValue>> node) { output_terminals = std::move(node); }
    // The optional sign before the arrow, as in `(a +=> q)`. It says whether the output moves with
    // the input or against it, and has no part in the delays.
    OperatorType GetPolarity() const { return polarity; }
    void SetPolarity(OperatorType value) { polarity = value; }
    // Position gives a delay its meaning, so the order must be kept: in `(a => q) = (2, 3)` the
    // rise takes 2 and the fall 3. Verilog allows 1, 2, 3, 6 or 12 delays, and the setter does not
    // check the number.
    VIR_List<VIR_Expression>* GetPathDelays() const { return path_delays.get(); }
    void SetPathDelays(Ref<VIR_List<VIR_Expression>> node) { path_delays = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"is_parallel", &Self::is_parallel}, Field{"input_terminals", &Self::input_terminals},
                          Field{"output_terminals", &Self::output_terminals}, Field{"polarity", &Self::polarity},
                          Field{"path_delays", &Self::path_delays}};
    }

private:
    bool is_parallel = false;
    Ref<VIR_List<VIR_LValue>> input_terminals;
    Ref<VIR_List<VIR_LValue>> output_terminals;
    OperatorType polarity{};
    Ref<VIR_List<VIR_Expression>> path_delays;
};

class VIRCodeGen_PathDeclaration : public VIRBase_PathDeclaration {
public:
    // The edge-sensitive and state-dependent paths below override Elaborate but not Check, so this
    // one serves them as well and has to cope with their kinds.
    void Check() override;
};

class VIR2SystemC_PathDeclaration : public VIRCodeGen_PathDeclaration {};

class VIR_PathDeclaration : public Concrete<VIR_PathDeclaration, VIR2SystemC_PathDeclaration> {};

// An edge-sensitive path.
class VIRBase_ESPDeclaration : public DataLayer<VIRBase_ESPDeclaration, VIR_PathDeclaration> {
public:
    EdgeType GetEdgeId() const { return edge_id; }
    void SetEdgeId(EdgeType value) { edge_id = value; }
    // What the output takes its value from when the edge comes. In `(posedge clk => (q : d)) = 3`
    // the input terminal is `clk`, the output terminal `q` and the data source `d`.
    VIR_Expression* GetDataSource() const { return data_source.get(); }
    void SetDataSource(Ref<VIR_Expression> node) { data_source = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"edge_id", &Self::edge_id}, Field{"data_source", &Self::data_source}};
    }

private:
    EdgeType edge_id{};
    Ref<VIR_Expression> data_source;
};

class VIRCodeGen_ESPDeclaration : public VIRBase_ESPDeclaration {
public:
    // State-dependent paths have an override of their own, so a step added here reaches them only
    // if that override calls this one.
    void Elaborate() override;
};

class VIR2SystemC_ESPDeclaration : public VIRCodeGen_ESPDeclaration {};

class VIR_ESPDeclaration : public Concrete<VIR_ESPDeclaration, VIR2SystemC_ESPDeclaration> {};

// A state-dependent path.
class VIRBase_SDPDeclaration : public DataLayer<VIRBase_SDPDeclaration, VIR_ESPDeclaration> {
public:
    // The expression in `if (en) (a => q) = 2`. An `ifnone` path has none to put here, so look at
    // the type of the `if` before using it.
    VIR_Expression* GetCondition() const { return condition.get(); }
    void SetCondition(Ref<VIR_Expression> node) { condition = std::move(node); }
    SDPDIfType GetIfType() const { return if_type; }
    void SetIfType(SDPDIfType value) { if_type = value; }

    // The edge and the data source are inherited, because a state-dependent path may be
    // edge-sensitive too. It need not be: `if (en) (a => q) = 2` has neither, so a node of this
    // kind passes as an ESPDeclaration in IsKindOf without having an edge.
    static constexpr auto Fields() {
        return std::tuple{Field{"condition", &Self::condition}, Field{"if_type", &Self::if_type}};
    }

private:
    Ref<VIR_Expression> condition;
    SDPDIfType if_type{};
};

class VIRCodeGen_SDPDeclaration : public VIRBase_SDPDeclaration {
public:
    void Elaborate() override;
};

class VIR2SystemC_SDPDeclaration : public VIRCodeGen_SDPDeclaration {};

class VIR_SDPDeclaration : public Concrete<VIR_SDPDeclaration, VIR2SystemC_SDPDeclaration> {};

class VIRBase_SpecParamDeclaration : public DataLayer<VIRBase_SpecParamDeclaration, VIR_SpecifyItem> {
public:
    // The elements are typed as VIR_Assignment, so that pulse controls, which descend from it, can
    // stand beside ordinary parameters in one declaration.
    VIR_List<VIR_Assignment>* GetListOfAssign() const { return list_of_assign.get(); }
    void SetListOfAssign(Ref<VIR_List<VIR_Assignment>> node) { list_of_assign = std::move(node); }
    // One range for the whole declaration: in `specparam [7:0] r = 3, f = 4;` the bounds 7 and 0
    // hold for both r and f.
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"list_of_assign", &Self::list_of_assign}, Field{"msb", &Self::msb},
                          Field{"lsb", &Self::lsb}};
    }

private:
    Ref<VIR_List<VIR_Assignment>> list_of_assign;
    Ref<VIR_Expression> msb;
    Ref<VIR_Expression> lsb;
};

class VIRCodeGen_SpecParamDeclaration : public VIRBase_SpecParamDeclaration {};

class VIR2SystemC_SpecParamDeclaration : public VIRCodeGen_SpecParamDeclaration {};

class VIR_SpecParamDeclaration : public Concrete<VIR_SpecParamDeclaration, VIR2SystemC_SpecParamDeclaration> {};

// `PATHPULSE$input$output = (reject, error)`
class VIRBase_PulseControlSpecParam : public DataLayer<VIRBase_PulseControlSpecParam, VIR_Assignment> {
public:
    // With `PATHPULSE$a$q = (2, 9)` a pulse shorter than 2 is dropped, one from 2 up to 9 shows as
    // x, and a longer one passes. Where the source gives a single value, Verilog uses it for both
    // limits.
    VIR_MinTypMax* GetReject() const { return reject.get(); }
    void SetReject(Ref<VIR_MinTypMax> node) { reject = std::move(node); }
    VIR_MinTypMax* GetError() const { return error.get(); }
    void SetError(Ref<VIR_MinTypMax> node) { error = std::move(node); }
    // The terminals come out of the parameter's name and not from its value. A bare `PATHPULSE$`
    // names neither and applies to the module's paths in general, so code that reads them has to
    // allow for their absence.
    VIR_LValue* GetInputTerminal() const { return input_terminal.get(); }
    void SetInputTerminal(Ref<VIR_LValue> node) { input_terminal = std::move(node); }
    VIR_LValue* GetOutputTerminal() const { return output_terminal.get(); }
    void SetOutputTerminal(Ref<VIR_LValue> node) { output_terminal = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"reject", &Self::reject}, Field{"error", &Self::error},
                          Field{"input_terminal", &Self::input_terminal},
                          Field{"output_terminal", &Self::output_terminal}};
    }

private:
    Ref<VIR_MinTypMax> reject;
    Ref<VIR_MinTypMax> error;
    Ref<VIR_LValue> input_terminal;
    Ref<VIR_LValue> output_terminal;
};

class VIRCodeGen_PulseControlSpecParam : public VIRBase_PulseControlSpecParam {};

class VIR2SystemC_PulseControlSpecParam : public VIRCodeGen_PulseControlSpecParam {};

class VIR_PulseControlSpecParam : public Concrete<VIR_PulseControlSpecParam, VIR2SystemC_PulseControlSpecParam> {};

class VIRBase_PulseDeclaration : public DataLayer<VIRBase_PulseDeclaration, VIR_SpecifyItem> {
public:
    // Says which pulse keyword was written, such as `pulsestyle_onevent` or `showcancelled`. The
    // outputs listed with it are terminals of paths, not paths themselves.
    PulseType GetPulse() const { return pulse; }
    void SetPulse(PulseType value) { pulse = value; }
    VIR_List<VIR_LValue>* GetOutputTerminals() const { return output_terminals.get(); }
    void SetOutputTerminals(Ref<VIR_List<VIR_LValue>> node) { output_terminals = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"pulse", &Self::pulse}, Field{"output_terminals", &Self::output_terminals}};
    }

private:
    PulseType pulse{};
    Ref<VIR_List<VIR_LValue>> output_terminals;
};

class VIRCodeGen_PulseDeclaration : public VIRBase_PulseDeclaration {};

class VIR2SystemC_PulseDeclaration : public VIRCodeGen_PulseDeclaration {};

class VIR_PulseDeclaration : public Concrete<VIR_PulseDeclaration, VIR2SystemC_PulseDeclaration> {};

class VIRBase_SystemTimingCheck : public DataLayer<VIRBase_SystemTimingCheck, VIR_SpecifyItem> {
public:
    // Decides how the other members are to be read, since one class serves checks with different
    // arguments. `$width(posedge clk, 6, 1, flag)` has one event, while `$setuphold` has two
    // events and two limits; members that a check does not use stay unset.
    SystemTimingCheckType GetStType() const { return st_type; }
    void SetStType(SystemTimingCheckType value) { st_type = value; }
    // Verilog writes the data event first in `$setup` but the reference event first in `$hold`, so
    // the type of the check is needed to tell the two roles apart.
    VIR_TimingCheckEvent* GetEvent1() const { return event1.get(); }
    void SetEvent1(Ref<VIR_TimingCheckEvent> node) { event1 = std::move(node); }
    VIR_TimingCheckEvent* GetEvent2() const { return event2.get(); }
    void SetEvent2(Ref<VIR_TimingCheckEvent> node) { event2 = std::move(node); }
    VIR_Expression* GetLimit1() const { return limit1.get(); }
    void SetLimit1(Ref<VIR_Expression> node) { limit1 = std::move(node); }
    VIR_Expression* GetLimit2() const { return limit2.get(); }
    void SetLimit2(Ref<VIR_Expression> node) { limit2 = std::move(node); }
    VIR_Expression* GetConstant() const { return constant.get(); }
    void SetConstant(Ref<VIR_Expression> node) { constant = std::move(node); }
    // Just the name of the register that is to change on a violation, not a link to its
    // declaration. It is optional in Verilog.
    VIR_Identifier* GetNotifyReg() const { return notify_reg.get(); }
    void SetNotifyReg(Ref<VIR_Identifier> node) { notify_reg = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"st_type", &Self::st_type},      Field{"event1", &Self::event1},
                          Field{"event2", &Self::event2},        Field{"limit1", &Self::limit1},
                          Field{"limit2", &Self::limit2},        Field{"constant", &Self::constant},
                          Field{"notify_reg", &Self::notify_reg}};
    }

private:
    SystemTimingCheckType st_type{};
    Ref<VIR_TimingCheckEvent> event1;
    Ref<VIR_TimingCheckEvent> event2;
    Ref<VIR_Expression> limit1;
    Ref<VIR_Expression> limit2;
    Ref<VIR_Expression> constant;
    Ref<VIR_Identifier> notify_reg;
};

class VIRCodeGen_SystemTimingCheck : public VIRBase_SystemTimingCheck {
public:
    // Overridden here and not in the event, condition and control classes, which add no steps of
    // their own to elaboration.
    void Elaborate() override;
};

class VIR2SystemC_SystemTimingCheck : public VIRCodeGen_SystemTimingCheck {};

class VIR_SystemTimingCheck : public Concrete<VIR_SystemTimingCheck, VIR2SystemC_SystemTimingCheck> {};

class VIRBase_SpecifyBlock : public DataLayer<VIRBase_SpecifyBlock, VIR_Tuple> {
public:
    // The items in source order. A specify block is itself a VIR_Tuple and not a VIR_SpecifyItem,
    // so blocks cannot be nested through this list.
    VIR_List<VIR_SpecifyItem>* GetItemsList() const { return items_list.get(); }
    void SetItemsList(Ref<VIR_List<VIR_SpecifyItem>> node) { items_list = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"items_list", &Self::items_list}}; }

private:
    Ref<VIR_List<VIR_SpecifyItem>> items_list;
};

class VIRCodeGen_SpecifyBlock : public VIRBase_SpecifyBlock {};

class VIR2SystemC_SpecifyBlock : public VIRCodeGen_SpecifyBlock {
public:
    // The one Emit override among the specify classes: paths, timing checks and pulse declarations
    // add none, so output for a new sort of item has to start from here or bring its own override.
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;
};

class VIR_SpecifyBlock : public Concrete<VIR_SpecifyBlock, VIR2SystemC_SpecifyBlock> {};

}  // namespace yelt
