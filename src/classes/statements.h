// Processes, assignments and procedural statements.
#pragma once

#include "classes/declarations.h"

namespace yelt {

// Models the procedural half of a Verilog design as tree nodes and turns them into SystemC text.
// Each node kind is a chain of classes: a data layer with the parsed children, a layer for
// elaboration and checks, a layer that emits, and a final class that closes the chain. The data
// layer of a derived kind starts from the closed class of its parent, so a blocking assignment
// inherits the target, the value and the emitters of a plain assignment. Children are held through
// Ref, while links to other nodes found later are plain pointers that start null and own nothing.
class VIRBase_Statement : public DataLayer<VIRBase_Statement, VIR> {};

class VIRCodeGen_Statement : public VIRBase_Statement {
public:
    // Virtual, so an override further down replaces it. CheckFunctionRules is protected so that
    // such an override can still apply the function rules itself. Verilog bars time controls, `<=`
    // and task calls from functions.
    void Check() override;

protected:
    // Reports this statement if it stands in a function that may not hold it.
    void CheckFunctionRules();
};

class VIR2SystemC_Statement : public VIRCodeGen_Statement {
public:
    // Stands at the root of the statements, so a kind with nothing of its own to define outside a
    // process inherits it. Processes, blocking and continuous assignments and task calls replace
    // it.
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // Introduced here rather than in the VIR layers above, so it can be called only through a
    // statement type. Kinds that are not part of a process body, such as `always`, do not override
    // it.
    virtual void EmitStatement(Output& out, int indent, NameList& names);
    // Declares the copies that the assignments in the statement go through.
    virtual void DeclareTemporaries(Output& out, int indent, NameList& names);
};

// The parent of the processes, assignments and procedural statements below. A new kind has to
// derive its data layer from this class, not from VIR2SystemC_Statement, to fit the same chain.
class VIR_Statement : public Abstract<VIR_Statement, VIR2SystemC_Statement> {};

class VIRBase_Always : public DataLayer<VIRBase_Always, VIR_Statement> {
public:
    // The result is borrowed: the Ref in the node keeps the child, and SetSt drops that hold when
    // it puts another statement in its place.
    VIR_Statement* GetSt() const { return st.get(); }
    void SetSt(Ref<VIR_Statement> node) { st = std::move(node); }

    // Lists only what this layer adds. A member left out here, such as the plain pointers and
    // flags of the later layers, is not part of what a walk over the fields can see.
    static constexpr auto Fields() { return std::tuple{Field{"st", &Self::st}}; }

private:
    Ref<VIR_Statement> st;
};

// An `always` starts its statement again whenever it ends, while an `initial` runs its statement
// once. The two kinds have the same shape but no common base below VIR_Statement, so code that
// needs the enclosing process keeps one pointer for each.
class VIRCodeGen_Always : public VIRBase_Always {
public:
    void Elaborate() override;
};

class VIR2SystemC_Always : public VIRCodeGen_Always {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // Held by value, so each `always` has its own and it lives as long as the node.
    Process process;
};

class VIR_Always : public Concrete<VIR_Always, VIR2SystemC_Always> {};

class VIRBase_Initial : public DataLayer<VIRBase_Initial, VIR_Statement> {
public:
    VIR_Statement* GetSt() const { return st.get(); }
    void SetSt(Ref<VIR_Statement> node) { st = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"st", &Self::st}}; }

private:
    Ref<VIR_Statement> st;
};

class VIRCodeGen_Initial : public VIRBase_Initial {
public:
    void Elaborate() override;
};

class VIR2SystemC_Initial : public VIRCodeGen_Initial {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    Process process;
};

class VIR_Initial : public Concrete<VIR_Initial, VIR2SystemC_Initial> {};

// By itself, the first or the last part of a `for` header, or a specify parameter.
class VIRBase_Assignment : public DataLayer<VIRBase_Assignment, VIR_Statement> {
public:
    VIR_LValue* GetLval() const { return lval.get(); }
    void SetLval(Ref<VIR_LValue> node) { lval = std::move(node); }
    VIR_Expression* GetExp() const { return exp.get(); }
    void SetExp(Ref<VIR_Expression> node) { exp = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"lval", &Self::lval}, Field{"exp", &Self::exp}}; }

private:
    Ref<VIR_LValue> lval;
    Ref<VIR_Expression> exp;
};

class VIRCodeGen_Assignment : public VIRBase_Assignment {};

// These two emitters are also what continuous assignments inherit, since that kind overrides only
// the declaration and definition steps. A change here therefore reaches beyond the plain form.
class VIR2SystemC_Assignment : public VIRCodeGen_Assignment {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;
    // C++ needs a name declared before its use, so the copies have to be written out ahead of the
    // statement text that refers to them.
    void DeclareTemporaries(Output& out, int indent, NameList& names) override;
};

// Can be created by itself and is also a parent, so a dynamic_cast to it succeeds for blocking,
// continuous, procedural continuous and defparam nodes too. Test for those kinds first where the
// difference matters.
class VIR_Assignment : public Concrete<VIR_Assignment, VIR2SystemC_Assignment> {};

// Both `lval = exp` and `lval <= exp`.
class VIRBase_BlockingAssignment : public DataLayer<VIRBase_BlockingAssignment, VIR_Assignment> {
public:
    // True for `a = b`, false for `a <= b`. A node on which it was never set counts as
    // nonblocking.
    bool GetIsBlocking() const { return is_blocking; }
    void SetIsBlocking(bool value) { is_blocking = value; }
    // The delay inside the assignment, as in `a = #5 b`: b is read at once and a is written 5
    // units later. In `#5 a = b` the delay belongs to a VIR_ProceduralTimingControl around the
    // assignment, and b is read after the wait.
    VIR_DelayControl* GetDcontrol() const { return dcontrol.get(); }
    void SetDcontrol(Ref<VIR_DelayControl> node) { dcontrol = std::move(node); }
    VIR_EventControl* GetEcontrol() const { return econtrol.get(); }
    void SetEcontrol(Ref<VIR_EventControl> node) { econtrol = std::move(node); }

    static constexpr auto Fields() {
        // The target and the value are missing here because VIRBase_Assignment lists them. The key
        // is spelled "IsBlocking", unlike the member, and a lookup by text has to use that
        // spelling.
        return std::tuple{Field{"IsBlocking", &Self::is_blocking}, Field{"dcontrol", &Self::dcontrol},
                          Field{"econtrol", &Self::econtrol}};
    }

private:
    bool is_blocking = false;
    Ref<VIR_DelayControl> dcontrol;
    Ref<VIR_EventControl> econtrol;
};

class VIRCodeGen_BlockingAssignment : public VIRBase_BlockingAssignment {
public:
    void Elaborate() override;
    // Replaces the general statement check for both operators. In a Verilog function `a = b` may
    // stand, but `a <= b` and `a = #1 b` may not.
    void Check() override;

    // A statement stands in at most one process, so at most one of these two can apply. In the
    // body of a task neither does, so code that follows them must allow for both being null.
    VIR_Always* alwaysProcess = nullptr;
    VIR_Initial* initialProcess = nullptr;
};

class VIR2SystemC_BlockingAssignment : public VIRCodeGen_BlockingAssignment {
public:
    // Most procedural statements live wholly inside the body of their process. This one also takes
    // part in the declaration and definition steps, since a split assignment has a process of its
    // own that needs both.
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitStatement(Output& out, int indent, NameList& names) override;
    void DeclareTemporaries(Output& out, int indent, NameList& names) override;

    // Under -n: the process that the assignment has to itself, and the delay or event that comes first in it.
    bool IsSplit() const { return !splitName.empty(); }
    // Doubles as the flag behind IsSplit(): giving it a name turns the split on and clearing it
    // turns the split off. There is no separate bool to keep in step.
    std::string splitName;
    // Borrowed from the tree. Its EmitWait is public, so the wait can be written from here without
    // the statement that the control holds.
    VIR_ProceduralTimingControl* leadingControl = nullptr;
    // Under -n: has the gate header carry out the write after the delay, so that no process sleeps through it.
    void ScheduleAhead();

private:
    // A SystemC method process may not call wait(), so a split process that has to wait partway
    // through its body can only be a thread.
    bool SplitNeedsThread() const;
    void EmitTemporaries(Output& out, int indent, NameList& names);
    void EmitAssignment(Output& out, int indent, NameList& names);

    // Private, so other classes can bring it about only through ScheduleAhead().
    bool isScheduledAhead = false;
};

class VIR_BlockingAssignment : public Concrete<VIR_BlockingAssignment, VIR2SystemC_BlockingAssignment> {};

class VIRBase_ContinuousAssignment : public DataLayer<VIRBase_ContinuousAssignment, VIR_Assignment> {
public:
    VIR_DriveStrength* GetDrvst() const { return drvst.get(); }
    void SetDrvst(Ref<VIR_DriveStrength> node) { drvst = std::move(node); }
    // Null when the assignment has no delay. In Verilog this delay is inertial: with `assign #3 y
    // = a`, a pulse of 2 units on a never reaches y. The delay in `y <= #3 a` lets such a pulse
    // through.
    VIR_DelayControl* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_DelayControl> node) { delay = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"drvst", &Self::drvst}, Field{"delay", &Self::delay}}; }

private:
    Ref<VIR_DriveStrength> drvst;
    Ref<VIR_DelayControl> delay;
};

class VIRCodeGen_ContinuousAssignment : public VIRBase_ContinuousAssignment {
public:
    void Elaborate() override;
    void Check() override;
    // Verilog lets the target of an `assign` be an undeclared name, which then becomes a net. It
    // is public and not virtual, so it can be run as a step apart from Elaborate and must be
    // called on this type.
    void DeclareImplicitNets();

    // Must come before DeclareImplicitNets to have a say in it. Without a call, implicit nets are
    // allowed.
    void SetImplicitNets(bool allowed) { implicitNets = allowed; }

private:
    bool implicitNets = true;
};

class VIR2SystemC_ContinuousAssignment : public VIRCodeGen_ContinuousAssignment {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // The later assignments that share this one's process.
    Ref<VIR_List<VIR_ContinuousAssignment>> mergedAssignments = MakeList<VIR_ContinuousAssignment>();
    // The list above leaves out this assignment itself: when three share a process, the first has
    // two entries, and a walk over all the drivers has to add the node that owns the list. By
    // default an sc_signal accepts writes from one process only, which is why drivers of one
    // target need to share.
    bool isMerged = false;
    // For example `assign v[3:0] = a;` beside `assign v[7:4] = b;`. Writing an sc_signal replaces
    // the whole value, so the two halves have to be put together before the write.
    bool isComplex = false;  // they drive parts of one vector
    // The two flags tell how several drivers of one net combine. With drivers 1 and 0, a wired-and
    // net reads 0 and a wired-or net reads 1.
    bool wiredAnd = false;
    bool wiredOr = false;

private:
    void Mark();
    // Const, so it cannot choose or change processName. The name has to be settled before the
    // registration is written.
    void EmitProcessRegistration(Output& out) const;

    std::string processName;
};

class VIR_ContinuousAssignment : public Concrete<VIR_ContinuousAssignment, VIR2SystemC_ContinuousAssignment> {};

// `assign`, `deassign`, `force` or `release` inside a process.
class VIRBase_ProceduralContinuousAssignment
    : public DataLayer<VIRBase_ProceduralContinuousAssignment, VIR_Assignment> {
public:
    // Tells the four forms apart, since they share one node kind. `deassign` and `release` name a
    // target but no value, so the inherited exp has nothing to hold for them.
    ForceType GetFtype() const { return ftype; }
    void SetFtype(ForceType value) { ftype = value; }

    static constexpr auto Fields() { return std::tuple{Field{"ftype", &Self::ftype}}; }

private:
    // The braces give the enumerator with value zero until SetFtype is called, so the parser's
    // choice must be set explicitly.
    ForceType ftype{};
};

class VIRCodeGen_ProceduralContinuousAssignment : public VIRBase_ProceduralContinuousAssignment {
public:
    void Check() override;
};

class VIR2SystemC_ProceduralContinuousAssignment : public VIRCodeGen_ProceduralContinuousAssignment {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;
};

class VIR_ProceduralContinuousAssignment
    : public Concrete<VIR_ProceduralContinuousAssignment, VIR2SystemC_ProceduralContinuousAssignment> {};

class VIRBase_DefParam : public DataLayer<VIRBase_DefParam, VIR_Assignment> {};

// An assignment only in shape: the target is a parameter inside an instance, and nothing is
// written while the simulation runs.
class VIRCodeGen_DefParam : public VIRBase_DefParam {
public:
    // Hands the value to the instance, which must stand among the same items.
    void Apply();
};

class VIR2SystemC_DefParam : public VIRCodeGen_DefParam {
public:
    // It takes effect as a template argument of its instance.
    void EmitDeclarations(Output&, EmitMode, int, NameList&) override {}
};

class VIR_DefParam : public Concrete<VIR_DefParam, VIR2SystemC_DefParam> {};

// `begin ... end` or `fork ... join`
class VIRBase_BlockOfStatement : public DataLayer<VIRBase_BlockOfStatement, VIR_Statement> {
public:
    // Statements of a `begin` block run one after another. Those of a `fork` start together, and
    // the block ends when the last of them has ended.
    BlockType GetBtype() const { return btype; }
    void SetBtype(BlockType value) { btype = value; }
    // Null for a block without a name. Only a named block can be the target of a `disable` or a
    // step in a dotted name.
    VIR_Identifier* GetBlockid() const { return blockid.get(); }
    void SetBlockid(Ref<VIR_Identifier> node) { blockid = std::move(node); }
    VIR_List<VIR_Declaration>* GetDecls() const { return decls.get(); }
    void SetDecls(Ref<VIR_List<VIR_Declaration>> node) { decls = std::move(node); }
    VIR_List<VIR_Statement>* GetSts() const { return sts.get(); }
    void SetSts(Ref<VIR_List<VIR_Statement>> node) { sts = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"btype", &Self::btype}, Field{"blockid", &Self::blockid}, Field{"decls", &Self::decls},
                          Field{"sts", &Self::sts}};
    }

private:
    BlockType btype{};
    Ref<VIR_Identifier> blockid;
    Ref<VIR_List<VIR_Declaration>> decls;
    Ref<VIR_List<VIR_Statement>> sts;
};

class VIRCodeGen_BlockOfStatement : public VIRBase_BlockOfStatement {
public:
    void Elaborate() override;
    void Check() override;

    // The scope in which the rest of a dotted name is looked up.
    VIRCodeGen_Block& Enter();

private:
    void OpenScope();

    // Held by value, so a reference to this scope is good only as long as the block node lives.
    VIRCodeGen_Block innerScope;
};

class VIR2SystemC_BlockOfStatement : public VIRCodeGen_BlockOfStatement {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;

    // Public, as is the flag below, so that a `disable` statement can reach both through its
    // disabledBlock pointer.
    std::string label;
    bool isDisabled = false;
};

class VIR_BlockOfStatement : public Concrete<VIR_BlockOfStatement, VIR2SystemC_BlockOfStatement> {};

class VIRBase_ConditionalStatement : public DataLayer<VIRBase_ConditionalStatement, VIR_Statement> {
public:
    VIR_Expression* GetCondition() const { return condition.get(); }
    void SetCondition(Ref<VIR_Expression> node) { condition = std::move(node); }
    VIR_Statement* GetThenSt() const { return then_st.get(); }
    void SetThenSt(Ref<VIR_Statement> node) { then_st = std::move(node); }
    // Stays null for an `if` without an `else`, so test it before use.
    VIR_Statement* GetElseSt() const { return else_st.get(); }
    void SetElseSt(Ref<VIR_Statement> node) { else_st = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"condition", &Self::condition}, Field{"then_st", &Self::then_st},
                          Field{"else_st", &Self::else_st}};
    }

private:
    Ref<VIR_Expression> condition;
    Ref<VIR_Statement> then_st;
    Ref<VIR_Statement> else_st;
};

class VIRCodeGen_ConditionalStatement : public VIRBase_ConditionalStatement {};

class VIR2SystemC_ConditionalStatement : public VIRCodeGen_ConditionalStatement {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;
};

class VIR_ConditionalStatement : public Concrete<VIR_ConditionalStatement, VIR2SystemC_ConditionalStatement> {};

// Derives from VIR_Tuple and not from VIR_Statement, so an item has no EmitStatement. The case
// statement has to write the labels and the branch for it.
class VIRBase_CaseItem : public DataLayer<VIRBase_CaseItem, VIR_Tuple> {
public:
    // One item can carry several labels: `2'b00, 2'b01: x = 1;` is a single item with two
    // expressions. The default item has no labels and is known by its flag.
    VIR_List<VIR_Expression>* GetExps() const { return exps.get(); }
    void SetExps(Ref<VIR_List<VIR_Expression>> node) { exps = std::move(node); }
    bool GetIsDefault() const { return is_default; }
    void SetIsDefault(bool value) { is_default = value; }
    VIR_Statement* GetSt() const { return st.get(); }
    void SetSt(Ref<VIR_Statement> node) { st = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"exps", &Self::exps}, Field{"is_default", &Self::is_default}, Field{"st", &Self::st}};
    }

private:
    Ref<VIR_List<VIR_Expression>> exps;
    bool is_default = false;
    Ref<VIR_Statement> st;
};

class VIRCodeGen_CaseItem : public VIRBase_CaseItem {
public:
    // Points back up to the owner. Ownership runs the other way, from the case statement through
    // its list to the item.
    VIR_CaseStatement* caseStatement = nullptr;
};

class VIR2SystemC_CaseItem : public VIRCodeGen_CaseItem {};

class VIR_CaseItem : public Concrete<VIR_CaseItem, VIR2SystemC_CaseItem> {};

class VIRBase_CaseStatement : public DataLayer<VIRBase_CaseStatement, VIR_Statement> {
public:
    CaseType GetCtype() const { return ctype; }
    void SetCtype(CaseType value) { ctype = value; }
    VIR_Expression* GetSelector() const { return selector.get(); }
    void SetSelector(Ref<VIR_Expression> node) { selector = std::move(node); }
    VIR_List<VIR_CaseItem>* GetItems() const { return items.get(); }
    void SetItems(Ref<VIR_List<VIR_CaseItem>> node) { items = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"ctype", &Self::ctype}, Field{"selector", &Self::selector},
                          Field{"items", &Self::items}};
    }

private:
    CaseType ctype{};
    Ref<VIR_Expression> selector;
    Ref<VIR_List<VIR_CaseItem>> items;
};

class VIRCodeGen_CaseStatement : public VIRBase_CaseStatement {
public:
    void Elaborate() override;
};

class VIR2SystemC_CaseStatement : public VIRCodeGen_CaseStatement {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;

    // Notes whether two labels are equal under the parameter values of one instance.
    void NoteLabels();

private:
    // Labels can be parameters, so the answer depends on the instance: `P` and `2` differ when P
    // is 1 and are equal when P is 2. Verilog takes the first match, but a C++ switch does not
    // compile with two equal labels. Until NoteLabels has run, the labels count as distinct.
    bool hasEqualLabels = false;
};

class VIR_CaseStatement : public Concrete<VIR_CaseStatement, VIR2SystemC_CaseStatement> {};

// `forever`, `repeat` or `while`
class VIRBase_LoopStatement : public DataLayer<VIRBase_LoopStatement, VIR_Statement> {
public:
    // Its meaning depends on the loop type: for `while` a test made before each pass, for `repeat`
    // a count evaluated once on entry. A `forever` loop has none.
    VIR_Expression* GetCondition() const { return condition.get(); }
    void SetCondition(Ref<VIR_Expression> node) { condition = std::move(node); }
    VIR_Statement* GetSt() const { return st.get(); }
    void SetSt(Ref<VIR_Statement> node) { st = std::move(node); }
    LoopType GetLtype() const { return ltype; }
    void SetLtype(LoopType value) { ltype = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"condition", &Self::condition}, Field{"st", &Self::st}, Field{"ltype", &Self::ltype}};
    }

private:
    Ref<VIR_Expression> condition;
    Ref<VIR_Statement> st;
    LoopType ltype{};
};

class VIRCodeGen_LoopStatement : public VIRBase_LoopStatement {};

class VIR2SystemC_LoopStatement : public VIRCodeGen_LoopStatement {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;

    bool isEndless = false;  // a forever loop that neither waits nor can be left
};

class VIR_LoopStatement : public Concrete<VIR_LoopStatement, VIR2SystemC_LoopStatement> {};

// Adds only the two assignments of the header. For `for (i = 0; i < 4; i = i + 1) s`, the test `i
// < 4` and the body s sit in the loop fields of the parent. A dynamic_cast to VIR_LoopStatement
// succeeds for this kind too, so ltype alone should not be used to recognise a `for`.
class VIRBase_ForLoopStatement : public DataLayer<VIRBase_ForLoopStatement, VIR_LoopStatement> {
public:
    VIR_Assignment* GetInit() const { return init.get(); }
    void SetInit(Ref<VIR_Assignment> node) { init = std::move(node); }
    VIR_Assignment* GetIter() const { return iter.get(); }
    void SetIter(Ref<VIR_Assignment> node) { iter = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"init", &Self::init}, Field{"iter", &Self::iter}}; }

private:
    Ref<VIR_Assignment> init;
    Ref<VIR_Assignment> iter;
};

class VIRCodeGen_ForLoopStatement : public VIRBase_ForLoopStatement {
public:
    void Elaborate() override;
};

class VIR2SystemC_ForLoopStatement : public VIRCodeGen_ForLoopStatement {
public:
    // Replaces the loop emitter of the parent, which knows nothing of init and iter.
    void EmitStatement(Output& out, int indent, NameList& names) override;

    bool waits = false;
};

class VIR_ForLoopStatement : public Concrete<VIR_ForLoopStatement, VIR2SystemC_ForLoopStatement> {};

// A statement after a delay or an event control. `r_exp` is the count of `repeat (n) @(...)`.
class VIRBase_ProceduralTimingControl : public DataLayer<VIRBase_ProceduralTimingControl, VIR_Statement> {
public:
    VIR_DelayControl* GetDcontrol() const { return dcontrol.get(); }
    void SetDcontrol(Ref<VIR_DelayControl> node) { dcontrol = std::move(node); }
    VIR_EventControl* GetEcontrol() const { return econtrol.get(); }
    void SetEcontrol(Ref<VIR_EventControl> node) { econtrol = std::move(node); }
    // The statement that runs after the wait. A control may stand alone, as in `#5;`, with nothing
    // to run.
    VIR_Statement* GetSt() const { return st.get(); }
    void SetSt(Ref<VIR_Statement> node) { st = std::move(node); }
    VIR_Expression* GetRExp() const { return r_exp.get(); }
    void SetRExp(Ref<VIR_Expression> node) { r_exp = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"dcontrol", &Self::dcontrol}, Field{"econtrol", &Self::econtrol},
                          Field{"st", &Self::st}, Field{"r_exp", &Self::r_exp}};
    }

private:
    Ref<VIR_DelayControl> dcontrol;
    Ref<VIR_EventControl> econtrol;
    Ref<VIR_Statement> st;
    Ref<VIR_Expression> r_exp;
};

class VIRCodeGen_ProceduralTimingControl : public VIRBase_ProceduralTimingControl {
public:
    // Filled in from outside, as this class has no method that sets them. Both stay null for a
    // control in a task body.
    VIR_Always* alwaysProcess = nullptr;
    VIR_Initial* initialProcess = nullptr;
};

class VIR2SystemC_ProceduralTimingControl : public VIRCodeGen_ProceduralTimingControl {
public:
    // Separate from EmitStatement so that the wait can be written alone. It takes no name list and
    // is const, so it cannot reserve a name or alter the node.
    void EmitWait(Output& out, int indent) const;
    void EmitStatement(Output& out, int indent, NameList& names) override;
};

class VIR_ProceduralTimingControl : public Concrete<VIR_ProceduralTimingControl, VIR2SystemC_ProceduralTimingControl> {
};

class VIRBase_WaitStatement : public DataLayer<VIRBase_WaitStatement, VIR_Statement> {
public:
    // `wait (c) s` tests a level: if c is already true, s runs at once. An event control such as
    // `@(c)` would still hold until the next change of c.
    VIR_Expression* GetCondition() const { return condition.get(); }
    void SetCondition(Ref<VIR_Expression> node) { condition = std::move(node); }
    VIR_Statement* GetSt() const { return st.get(); }
    void SetSt(Ref<VIR_Statement> node) { st = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"condition", &Self::condition}, Field{"st", &Self::st}}; }

private:
    Ref<VIR_Expression> condition;
    Ref<VIR_Statement> st;
};

class VIRCodeGen_WaitStatement : public VIRBase_WaitStatement {};

class VIR2SystemC_WaitStatement : public VIRCodeGen_WaitStatement {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;
};

class VIR_WaitStatement : public Concrete<VIR_WaitStatement, VIR2SystemC_WaitStatement> {};

// `-> event;`
class VIRBase_EventStatement : public DataLayer<VIRBase_EventStatement, VIR_Statement> {
public:
    // An lvalue only because it names something; triggering an event stores no value.
    VIR_LValue* GetEvent() const { return event.get(); }
    void SetEvent(Ref<VIR_LValue> node) { event = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"event", &Self::event}}; }

private:
    Ref<VIR_LValue> event;
};

class VIRCodeGen_EventStatement : public VIRBase_EventStatement {};

class VIR2SystemC_EventStatement : public VIRCodeGen_EventStatement {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;
};

class VIR_EventStatement : public Concrete<VIR_EventStatement, VIR2SystemC_EventStatement> {};

class VIRBase_DisableStatement : public DataLayer<VIRBase_DisableStatement, VIR_Statement> {
public:
    VIR_LValue* GetTaskOrBlock() const { return task_or_block.get(); }
    void SetTaskOrBlock(Ref<VIR_LValue> node) { task_or_block = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"task_or_block", &Self::task_or_block}}; }

private:
    Ref<VIR_LValue> task_or_block;
};

class VIRCodeGen_DisableStatement : public VIRBase_DisableStatement {
public:
    void Elaborate() override;
    void Check() override;

    // The name in a `disable` denotes either a task or a block, so at most one of the pair can
    // apply. Code that follows them has to test both.
    VIR_TaskDeclaration* disabledTask = nullptr;
    VIR_BlockOfStatement* disabledBlock = nullptr;
};

class VIR2SystemC_DisableStatement : public VIRCodeGen_DisableStatement {
public:
    void EmitStatement(Output& out, int indent, NameList& names) override;

    // Starts false, so the emitter must not count on it before the enclosing blocks have been
    // looked at.
    bool leavesEnclosingBlock = false;
};

class VIR_DisableStatement : public Concrete<VIR_DisableStatement, VIR2SystemC_DisableStatement> {};

class VIRBase_TaskEnable : public DataLayer<VIRBase_TaskEnable, VIR_Statement> {
public:
    VIR_LValue* GetNameNode() const { return name.get(); }
    void SetNameNode(Ref<VIR_LValue> node) { name = std::move(node); }
    VIR_List<VIR_Expression>* GetParams() const { return params.get(); }
    void SetParams(Ref<VIR_List<VIR_Expression>> node) { params = std::move(node); }
    // Separates `$display(x)` from a call of a task `t(x)` declared in the design. Only the second
    // can lead to a VIR_TaskDeclaration.
    bool GetIsSystem() const { return is_system; }
    void SetIsSystem(bool value) { is_system = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"name", &Self::name}, Field{"params", &Self::params},
                          Field{"is_system", &Self::is_system}};
    }

private:
    Ref<VIR_LValue> name;
    Ref<VIR_List<VIR_Expression>> params;
    bool is_system = false;
};

class VIRCodeGen_TaskEnable : public VIRBase_TaskEnable {
public:
    void Elaborate() override;
    void Check() override;
};

class VIR2SystemC_TaskEnable : public VIRCodeGen_TaskEnable {
public:
    // A call takes part in the declaration and definition steps because a $monitor needs more than
    // a line in a process body: it goes on printing after the statement itself has finished.
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitStatement(Output& out, int indent, NameList& names) override;
    // Verilog copies output arguments back to the caller when a task returns, so a call also acts
    // as an assignment to those arguments and may need copies just as one does.
    void DeclareTemporaries(Output& out, int indent, NameList& names) override;

    VIR_TaskDeclaration* GetCalledTask() const;
    // The name after the "$".
    const std::string& GetSystemName() const;
    bool IsMonitor() const;

    VIR_TaskDeclaration* enclosingRoutine = nullptr;
    bool isLastStatement = false;
    bool isListed = false;         // among the monitors of its module
    bool isCalledAtStart = false;  // a $monitor that is the whole of an initial block, which then has no process
    bool followsOwnWrite = false;  // the caller has just written what the task waits for first

private:
    void EmitTaskCall(Output& out, int indent, NameList& names);
    // A write to an sc_signal takes effect in the next delta cycle, whereas a Verilog blocking
    // write takes effect at once. After `req = 1;`, a task that begins with `@(req)` would wake on
    // its caller's own write in SystemC, though in Verilog that change is already past. The pause
    // lets the write land before the task starts to wait.
    void EmitOwnWritePause(Output& out, int indent, const VIR_TaskDeclaration& task) const;
    void EmitSystemTask(Output& out, int indent);

    std::string monitorProcess;
    std::string monitorState;
};

class VIR_TaskEnable : public Concrete<VIR_TaskEnable, VIR2SystemC_TaskEnable> {};

}  // namespace yelt
