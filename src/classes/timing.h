// Delays, event controls and strengths.
#pragma once

#include <optional>

#include "classes/expressions.h"

namespace yelt {

// `#delayval1`, in the time unit that was in force where it stands.
class VIRBase_DelayControl : public DataLayer<VIRBase_DelayControl, VIR> {
public:
    VIR_Expression* GetDelayval1() const { return delayval1.get(); }
    void SetDelayval1(Ref<VIR_Expression> node) { delayval1 = std::move(node); }
    int GetTimeUnitValue1() const { return timeUnitValue1; }
    void SetTimeUnitValue1(int value) { timeUnitValue1 = value; }
    TimeBase GetTimeUnitCode1() const { return timeUnitCode1; }
    void SetTimeUnitCode1(TimeBase value) { timeUnitCode1 = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"delayval1", &Self::delayval1},
                          Field{"timeUnitValue1", &Self::timeUnitValue1, FieldUse::Unexported},
                          Field{"timeUnitCode1", &Self::timeUnitCode1, FieldUse::Unexported}};
    }

private:
    Ref<VIR_Expression> delayval1;
    int timeUnitValue1 = 0;
    TimeBase timeUnitCode1{};
};

class VIRCodeGen_DelayControl : public VIRBase_DelayControl {
public:
    void Check() override;
};

class VIR2SystemC_DelayControl : public VIRCodeGen_DelayControl {
public:
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // One of the delay's values, counted in its SystemC time unit.
    std::string GetCountText(const VIR_Expression& value) const;
};

class VIR_DelayControl : public Concrete<VIR_DelayControl, VIR2SystemC_DelayControl> {};

// `#(rise, fall)`
class VIRBase_Delay2 : public DataLayer<VIRBase_Delay2, VIR_DelayControl> {
public:
    VIR_Expression* GetDelayval2() const { return delayval2.get(); }
    void SetDelayval2(Ref<VIR_Expression> node) { delayval2 = std::move(node); }
    int GetTimeUnitValue2() const { return timeUnitValue2; }
    void SetTimeUnitValue2(int value) { timeUnitValue2 = value; }
    TimeBase GetTimeUnitCode2() const { return timeUnitCode2; }
    void SetTimeUnitCode2(TimeBase value) { timeUnitCode2 = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"delayval2", &Self::delayval2},
                          Field{"timeUnitValue2", &Self::timeUnitValue2, FieldUse::Unexported},
                          Field{"timeUnitCode2", &Self::timeUnitCode2, FieldUse::Unexported}};
    }

private:
    Ref<VIR_Expression> delayval2;
    int timeUnitValue2 = 0;
    TimeBase timeUnitCode2{};
};

class VIRCodeGen_Delay2 : public VIRBase_Delay2 {
public:
    void Elaborate() override;
};

class VIR2SystemC_Delay2 : public VIRCodeGen_Delay2 {};

class VIR_Delay2 : public Concrete<VIR_Delay2, VIR2SystemC_Delay2> {};

// `#(rise, fall, turn-off)`
class VIRBase_Delay3 : public DataLayer<VIRBase_Delay3, VIR_Delay2> {
public:
    VIR_Expression* GetDelayval3() const { return delayval3.get(); }
    void SetDelayval3(Ref<VIR_Expression> node) { delayval3 = std::move(node); }
    int GetTimeUnitValue3() const { return timeUnitValue3; }
    void SetTimeUnitValue3(int value) { timeUnitValue3 = value; }
    TimeBase GetTimeUnitCode3() const { return timeUnitCode3; }
    void SetTimeUnitCode3(TimeBase value) { timeUnitCode3 = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"delayval3", &Self::delayval3},
                          Field{"timeUnitValue3", &Self::timeUnitValue3, FieldUse::Unexported},
                          Field{"timeUnitCode3", &Self::timeUnitCode3, FieldUse::Unexported}};
    }

private:
    Ref<VIR_Expression> delayval3;
    int timeUnitValue3 = 0;
    TimeBase timeUnitCode3{};
};

class VIRCodeGen_Delay3 : public VIRBase_Delay3 {
public:
    void Elaborate() override;
};

class VIR2SystemC_Delay3 : public VIRCodeGen_Delay3 {};

class VIR_Delay3 : public Concrete<VIR_Delay3, VIR2SystemC_Delay3> {};

// `@(ev_exp)` or `@*`
class VIRBase_EventControl : public DataLayer<VIRBase_EventControl, VIR> {
public:
    VIR_Expression* GetEvExp() const { return ev_exp.get(); }
    void SetEvExp(Ref<VIR_Expression> node) { ev_exp = std::move(node); }
    bool GetIsWildcard() const { return is_wildcard; }
    void SetIsWildcard(bool value) { is_wildcard = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"ev_exp", &Self::ev_exp}, Field{"is_wildcard", &Self::is_wildcard}};
    }

private:
    Ref<VIR_Expression> ev_exp;
    bool is_wildcard = false;
};

class VIRCodeGen_EventControl : public VIRBase_EventControl {};

class VIR2SystemC_EventControl : public VIRCodeGen_EventControl {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // Gives the event a signal of its own, if it is a change or an edge of less than a whole signal.
    void DeclareEventSignal();
    // Lets a write of the waiting process itself show before the wait begins, which it would otherwise end.
    void EmitOwnWritePause(Output& out, int indent) const;
    // Whether it reads a local of an automatic task, which no signal of the module can follow.
    bool WatchesLocals() const;
    // Whether it waits for a signal that follows another a delta cycle late.
    bool HasEventSignal() const;

    bool isSensitivity = false;        // the control at the head of an always block
    mutable bool mayWakeIdly = false;  // what it guards computes the same when it runs once too often
    bool followsOwnWrite = false;      // the process has just written what it waits for
    bool isListed = false;             // in its module

    // What `@*` waits for.
    struct ImplicitRead {
        VIR_IdExpression* name;
        bool isWrittenHere;
    };
    std::vector<ImplicitRead> implicitReads;

private:
    void CollectEvents(NameList& events) const;
    // The edge's event, or none where SystemC has no event for the edge of what the control names.
    std::optional<std::string> EdgeEvent(bool isStatic) const;
    void EmitWatch(Output& out, int indent) const;

    std::string eventSignal;
    std::string seenName;  // of the value that a watch compares with, when it watches locals
};

class VIR_EventControl : public Concrete<VIR_EventControl, VIR2SystemC_EventControl> {};

// `posedge ev_exp` or `negedge ev_exp`
class VIRBase_EdgeEventControl : public DataLayer<VIRBase_EdgeEventControl, VIR_EventControl> {
public:
    EdgeType GetEdge() const { return edge; }
    void SetEdge(EdgeType value) { edge = value; }

    static constexpr auto Fields() { return std::tuple{Field{"edge", &Self::edge}}; }

private:
    EdgeType edge{};
};

class VIRCodeGen_EdgeEventControl : public VIRBase_EdgeEventControl {};

class VIR2SystemC_EdgeEventControl : public VIRCodeGen_EdgeEventControl {};

class VIR_EdgeEventControl : public Concrete<VIR_EdgeEventControl, VIR2SystemC_EdgeEventControl> {};

// `left or right`
class VIRBase_OREventControl : public DataLayer<VIRBase_OREventControl, VIR_EdgeEventControl> {
public:
    VIR_EventControl* GetLeft() const { return left.get(); }
    void SetLeft(Ref<VIR_EventControl> node) { left = std::move(node); }
    VIR_EventControl* GetRight() const { return right.get(); }
    void SetRight(Ref<VIR_EventControl> node) { right = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"left", &Self::left}, Field{"right", &Self::right}}; }

private:
    Ref<VIR_EventControl> left;
    Ref<VIR_EventControl> right;
};

class VIRCodeGen_OREventControl : public VIRBase_OREventControl {};

class VIR2SystemC_OREventControl : public VIRCodeGen_OREventControl {};

class VIR_OREventControl : public Concrete<VIR_OREventControl, VIR2SystemC_OREventControl> {};

class VIRBase_Strength : public DataLayer<VIRBase_Strength, VIR> {};

class VIRCodeGen_Strength : public VIRBase_Strength {};

class VIR2SystemC_Strength : public VIRCodeGen_Strength {};

class VIR_Strength : public Abstract<VIR_Strength, VIR2SystemC_Strength> {};

class VIRBase_ChargeStrength : public DataLayer<VIRBase_ChargeStrength, VIR_Strength> {
public:
    ChargeType GetValue() const { return value; }
    void SetValue(ChargeType newValue) { value = newValue; }

    static constexpr auto Fields() { return std::tuple{Field{"value", &Self::value}}; }

private:
    ChargeType value{};
};

class VIRCodeGen_ChargeStrength : public VIRBase_ChargeStrength {};

class VIR2SystemC_ChargeStrength : public VIRCodeGen_ChargeStrength {};

class VIR_ChargeStrength : public Concrete<VIR_ChargeStrength, VIR2SystemC_ChargeStrength> {};

class VIRBase_DriveStrength : public DataLayer<VIRBase_DriveStrength, VIR_Strength> {
public:
    StrengthType GetValue1() const { return value1; }
    void SetValue1(StrengthType value) { value1 = value; }
    StrengthType GetValue2() const { return value2; }
    void SetValue2(StrengthType value) { value2 = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"value1", &Self::value1}, Field{"value2", &Self::value2}};
    }

private:
    StrengthType value1{};
    StrengthType value2{};
};

class VIRCodeGen_DriveStrength : public VIRBase_DriveStrength {};

class VIR2SystemC_DriveStrength : public VIRCodeGen_DriveStrength {};

class VIR_DriveStrength : public Concrete<VIR_DriveStrength, VIR2SystemC_DriveStrength> {};

class VIRBase_PullStrength : public DataLayer<VIRBase_PullStrength, VIR_DriveStrength> {
public:
    bool GetIsUp() const { return is_up; }
    void SetIsUp(bool value) { is_up = value; }

    static constexpr auto Fields() { return std::tuple{Field{"is_up", &Self::is_up}}; }

private:
    bool is_up = false;
};

class VIRCodeGen_PullStrength : public VIRBase_PullStrength {};

class VIR2SystemC_PullStrength : public VIRCodeGen_PullStrength {};

class VIR_PullStrength : public Concrete<VIR_PullStrength, VIR2SystemC_PullStrength> {};

}  // namespace yelt
