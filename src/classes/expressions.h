// Names and expressions.
#pragma once

#include "classes/layers.h"
#include "classes/value.h"

namespace yelt {

// The name that stands for an empty connection or argument.
inline constexpr std::string_view notConnected = "YELT_NOT_CONNECTED";

// The parts that larger constructs are made of.
class VIRBase_Tuple : public DataLayer<VIRBase_Tuple, VIR> {};

// Each kind of node is built in layers: a VIRBase_ class with the fields, a VIRCodeGen_ class for
// elaboration and checks, a VIR2SystemC_ class for what the generated text needs, and a VIR_ class
// that closes the chain. The next kind starts from a closed class, so VIRBase_Range sits on
// VIR_Tuple and has all the layers beneath it. A layer with nothing to add stays empty, which
// keeps the chain regular.
class VIRCodeGen_Tuple : public VIRBase_Tuple {};

class VIR2SystemC_Tuple : public VIRCodeGen_Tuple {};

class VIR_Tuple : public Abstract<VIR_Tuple, VIR2SystemC_Tuple> {};

class VIRBase_Expression : public DataLayer<VIRBase_Expression, VIR> {
public:
    // False until something sets it, so a new expression counts as not constant. CheckConstant
    // reads it to decide whether to report a value, which is why elaboration has to come before
    // the checks.
    bool GetIsConst() const { return is_const; }
    void SetIsConst(bool value) { is_const = value; }

    // Pairs a field's name with the member behind it. A layer lists what it adds itself, and a
    // member that is left out stays unknown to whatever goes through the fields. The quoted name
    // need not match the member: in VIRBase_FunctionCall `is_system` goes by IsSystem.
    static constexpr auto Fields() { return std::tuple{Field{"is_const", &Self::is_const}}; }

private:
    bool is_const = false;
};

class VIRCodeGen_Expression : public VIRBase_Expression {
public:
    // An expression is constant when all its operands are.
    void Elaborate() override;
};

class VIR2SystemC_Expression : public VIRCodeGen_Expression {
public:
    // No kind of expression below overrides this or EmitDefinitions. They differ in GetType and
    // GetValue instead.
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // The width and sign that Verilog gives the expression where nothing around it widens it.
    virtual DataType GetType() const = 0;
    // The value in a context that is at least as wide.
    virtual Value GetValue(const DataType& context) const = 0;
};

// GetType and GetValue are still pure here, so a kind of expression has to define or inherit both
// before a node of it can be created.
class VIR_Expression : public Abstract<VIR_Expression, VIR2SystemC_Expression> {};

// `[msb:lsb]`, one dimension of an array.
class VIRBase_Range : public DataLayer<VIRBase_Range, VIR_Tuple> {
public:
    // The getters of nodes hand out a bare pointer and the share stays with the Ref, so a caller
    // that wants to keep the node beyond its holder needs a Ref of its own. The setters take a
    // share and move it in, which gives up the share in the node held before.
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"msb", &Self::msb}, Field{"lsb", &Self::lsb}}; }

private:
    // The names follow the position in the source, not the size: in `[0:7]` msb is 0 and lsb is 7.
    // Code that needs the width or the lower bound has to allow for both orders.
    Ref<VIR_Expression> msb;
    Ref<VIR_Expression> lsb;
};

class VIRCodeGen_Range : public VIRBase_Range {};

class VIR2SystemC_Range : public VIRCodeGen_Range {};

class VIR_Range : public Concrete<VIR_Range, VIR2SystemC_Range> {};

class VIRBase_Identifier : public DataLayer<VIRBase_Identifier, VIR_Tuple> {
public:
    const std::string& GetNameText() const { return name; }
    // Copies the characters, so the view has to stay valid only during the call.
    void SetNameText(std::string_view value) { name.assign(value); }
    // To a node that stands in for this one, which keeps no name.
    void GiveNameTo(VIRBase_Identifier& other) { other.name = std::move(name); }

    // The length is an entry without a member of its own. It refers to the string itself, so it
    // cannot fall out of step with the name: for `clk` it is 3.
    static constexpr auto Fields() {
        return std::tuple{Field{"name", &Self::name}, Length{"name_length", &Self::name}};
    }

private:
    std::string name;
};

class VIRCodeGen_Identifier : public VIRBase_Identifier {};

class VIR2SystemC_Identifier : public VIRCodeGen_Identifier {};

class VIR_Identifier : public Concrete<VIR_Identifier, VIR2SystemC_Identifier> {};

// A declared name with its dimensions or its initial value: `m [0:7]`, `r = 1`.
class VIRBase_RegisterIdentifier : public DataLayer<VIRBase_RegisterIdentifier, VIR_Identifier> {
public:
    VIR_Expression* GetExp() const { return exp.get(); }
    void SetExp(Ref<VIR_Expression> node) { exp = std::move(node); }
    // Holds one range for each dimension, so `m [0:7][0:3]` has two.
    VIR_List<VIR_Range>* GetRanges() const { return ranges.get(); }
    void SetRanges(Ref<VIR_List<VIR_Range>> node) { ranges = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"exp", &Self::exp}, Field{"ranges", &Self::ranges}}; }

private:
    Ref<VIR_Expression> exp;
    Ref<VIR_List<VIR_Range>> ranges;
};

class VIRCodeGen_RegisterIdentifier : public VIRBase_RegisterIdentifier {
public:
    void Elaborate() override;
    // The empty body ends the walk of the checks here, so the initial value and the ranges are not
    // checked through this node. What needs checking in them has to be reached from elsewhere.
    void Check() override {}
};

class VIR2SystemC_RegisterIdentifier : public VIRCodeGen_RegisterIdentifier {};

class VIR_RegisterIdentifier : public Concrete<VIR_RegisterIdentifier, VIR2SystemC_RegisterIdentifier> {};

class VIRBase_Comment : public DataLayer<VIRBase_Comment, VIR_Tuple> {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    static constexpr auto Fields() {
        return std::tuple{Field{"text", &Self::text}, Length{"text_length", &Self::text}};
    }

private:
    std::string text;
};

class VIRCodeGen_Comment : public VIRBase_Comment {};

class VIR2SystemC_Comment : public VIRCodeGen_Comment {};

class VIR_Comment : public Concrete<VIR_Comment, VIR2SystemC_Comment> {};

class VIRBase_BinaryExpression : public DataLayer<VIRBase_BinaryExpression, VIR_Expression> {
public:
    OperatorType GetBinaryOperator() const { return binary_operator; }
    void SetBinaryOperator(OperatorType value) { binary_operator = value; }
    VIR_Expression* GetLeft() const { return left.get(); }
    void SetLeft(Ref<VIR_Expression> node) { left = std::move(node); }
    VIR_Expression* GetRight() const { return right.get(); }
    void SetRight(Ref<VIR_Expression> node) { right = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"binary_operator", &Self::binary_operator}, Field{"left", &Self::left},
                          Field{"right", &Self::right}};
    }

private:
    // Starts as VR_NONE_UNARY, the first member, which is no binary operator. OperatorType serves
    // binary operators, unary operators and signs alike, so the type alone does not keep a unary
    // one out of this field.
    OperatorType binary_operator{};
    Ref<VIR_Expression> left;
    Ref<VIR_Expression> right;
};

// Without an Elaborate of its own it follows the rule of VIRCodeGen_Expression: `2 * n` is
// constant just when `n` is.
class VIRCodeGen_BinaryExpression : public VIRBase_BinaryExpression {};

class VIR2SystemC_BinaryExpression : public VIRCodeGen_BinaryExpression {
public:
    DataType GetType() const override;
    // The context matters because Verilog widens operands before it computes. With 8-bit `a` and
    // `b`, `a + b` alone has 8 bits, but assigned to a 9-bit target it is computed in 9 bits and
    // keeps the carry: 200 + 100 gives 300, not 44.
    Value GetValue(const DataType& context) const override;

    // GetType and GetValue are const and this member is not mutable, so neither can fill it or
    // `differences`. Another step has to do that before they are of use.
    Extremes rightValues;  // of a constant shift amount or divisor
    Extremes differences;  // of a subtraction of two constants
};

class VIR_BinaryExpression : public Concrete<VIR_BinaryExpression, VIR2SystemC_BinaryExpression> {};

class VIRBase_UnaryExpression : public DataLayer<VIRBase_UnaryExpression, VIR_Expression> {
public:
    // A sign directly before a literal does not show up here but in the literal's own `sign`, so
    // code that looks for negative constants has to consider both.
    OperatorType GetUnaryOperator() const { return unary_operator; }
    void SetUnaryOperator(OperatorType value) { unary_operator = value; }
    VIR_Expression* GetOperand() const { return operand.get(); }
    void SetOperand(Ref<VIR_Expression> node) { operand = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"unary_operator", &Self::unary_operator}, Field{"operand", &Self::operand}};
    }

private:
    OperatorType unary_operator{};
    Ref<VIR_Expression> operand;
};

class VIRCodeGen_UnaryExpression : public VIRBase_UnaryExpression {};

class VIR2SystemC_UnaryExpression : public VIRCodeGen_UnaryExpression {
public:
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;
};

class VIR_UnaryExpression : public Concrete<VIR_UnaryExpression, VIR2SystemC_UnaryExpression> {};

// `if_exp ? then_exp : else_exp`
class VIRBase_TrinaryExpression : public DataLayer<VIRBase_TrinaryExpression, VIR_Expression> {
public:
    VIR_Expression* GetIfExp() const { return if_exp.get(); }
    void SetIfExp(Ref<VIR_Expression> node) { if_exp = std::move(node); }
    VIR_Expression* GetThenExp() const { return then_exp.get(); }
    void SetThenExp(Ref<VIR_Expression> node) { then_exp = std::move(node); }
    VIR_Expression* GetElseExp() const { return else_exp.get(); }
    void SetElseExp(Ref<VIR_Expression> node) { else_exp = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"if_exp", &Self::if_exp}, Field{"then_exp", &Self::then_exp},
                          Field{"else_exp", &Self::else_exp}};
    }

private:
    Ref<VIR_Expression> if_exp;
    Ref<VIR_Expression> then_exp;
    Ref<VIR_Expression> else_exp;
};

// By the inherited rule all three operands count. `1 ? 2 : n` with a variable `n` is not constant,
// although `n` is not the branch that is taken.
class VIRCodeGen_TrinaryExpression : public VIRBase_TrinaryExpression {};

class VIR2SystemC_TrinaryExpression : public VIRCodeGen_TrinaryExpression {
public:
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;
};

class VIR_TrinaryExpression : public Concrete<VIR_TrinaryExpression, VIR2SystemC_TrinaryExpression> {};

// `str` is the text between the quotes, with its escapes as written.
class VIRBase_StringExpression : public DataLayer<VIRBase_StringExpression, VIR_Expression> {
public:
    const std::string& GetStr() const { return str; }
    void SetStr(std::string value) { str = std::move(value); }

    // Both entries describe the raw text. For a string written as `a\n` the length is 3, while
    // GetCharacters resolves the escape and leaves two characters.
    static constexpr auto Fields() { return std::tuple{Field{"str", &Self::str}, Length{"str_length", &Self::str}}; }

private:
    std::string str;
};

class VIRCodeGen_StringExpression : public VIRBase_StringExpression {};

class VIR2SystemC_StringExpression : public VIRCodeGen_StringExpression {
public:
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;

    // The characters, with the escapes resolved.
    std::string GetCharacters() const;
};

class VIR_StringExpression : public Concrete<VIR_StringExpression, VIR2SystemC_StringExpression> {};

class VIRBase_PrimaryExpression : public DataLayer<VIRBase_PrimaryExpression, VIR_Expression> {};

class VIRCodeGen_PrimaryExpression : public VIRBase_PrimaryExpression {};

class VIR2SystemC_PrimaryExpression : public VIRCodeGen_PrimaryExpression {};

class VIR_PrimaryExpression : public Abstract<VIR_PrimaryExpression, VIR2SystemC_PrimaryExpression> {};

// An integer literal. A sign written directly before it is folded into it.
class VIRBase_Number : public DataLayer<VIRBase_Number, VIR_PrimaryExpression> {
public:
    OperatorType GetSign() const { return sign; }
    void SetSign(OperatorType value) { sign = value; }
    NumberBase GetBase() const { return base; }
    void SetBase(NumberBase value) { base = value; }
    // Kept as text, because a literal can be wider than any built-in integer and can contain x and
    // z digits.
    const std::string& GetDigits() const { return digits; }
    void SetDigits(std::string value) { digits = std::move(value); }
    // Unset when the literal states no size, as in `5`. For `8'd5` it is the text 8, not a number,
    // so it has to be converted before any arithmetic.
    const std::optional<std::string>& GetSize() const { return size; }
    void SetSize(std::optional<std::string> value) { size = std::move(value); }
    bool GetIsSigned() const { return is_signed; }
    void SetIsSigned(bool value) { is_signed = value; }
    // `'d5` is unsigned, and `5` is signed.
    bool GetIsBased() const { return is_based; }
    void SetIsBased(bool value) { is_based = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"sign", &Self::sign},
                          Field{"base", &Self::base},
                          Field{"digits", &Self::digits},
                          Field{"size", &Self::size},
                          Length{"digits_length", &Self::digits},
                          Length{"size_length", &Self::size},
                          Field{"is_signed", &Self::is_signed},
                          Field{"is_based", &Self::is_based, FieldUse::CopiedOnly}};
    }

private:
    OperatorType sign{};
    NumberBase base{};
    std::string digits;
    std::optional<std::string> size;
    bool is_signed = false;
    bool is_based = false;
};

class VIRCodeGen_Number : public VIRBase_Number {
public:
    void Elaborate() override;
};

class VIR2SystemC_Number : public VIRCodeGen_Number {
public:
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;

    // The value of a small decimal number that fits its size with a bit to spare, which most literals are.
    std::optional<std::uint32_t> GetPlainValue() const {
        // The flag is separate from the value because an empty optional is a valid answer. Without
        // it, a literal that has no plain value would be searched again on every call.
        if (!isPlainValueFound) {
            plainValue = FindPlainValue();
            isPlainValueFound = true;
        }
        return plainValue;
    }
    // One of 0, 1, x and z for each bit, the highest first.
    std::string GetBits() const;
    // For `4'b1x0z` both this and HasZ are true, and GetBits gives the four characters 1x0z.
    bool HasX() const;
    bool HasZ() const;

private:
    // `8'd100` needs 7 of its 8 bits and leaves one to spare, while `8'd200` needs all 8 and so
    // has no plain value.
    std::optional<std::uint32_t> FindPlainValue() const;

    // Every index, bound and count asks, and the digits stay as they are once the generator reads them.
    mutable std::optional<std::uint32_t> plainValue;
    // None of the setters clears it. A literal has to be complete before the first call of
    // GetPlainValue, or later changes to its digits or size go unnoticed.
    mutable bool isPlainValueFound = false;
};

class VIR_Number : public Concrete<VIR_Number, VIR2SystemC_Number> {};

// `digits.decision e expsign exps`
class VIRBase_RealNumber : public DataLayer<VIRBase_RealNumber, VIR_Number> {
public:
    // The part before the point is in the inherited `digits`. For `1.5e-3` that is 1, `decision`
    // is 5, `exps` is 3, and the minus is in `expsign`.
    const std::optional<std::string>& GetDecision() const { return decision; }
    void SetDecision(std::optional<std::string> value) { decision = std::move(value); }
    const std::optional<std::string>& GetExps() const { return exps; }
    void SetExps(std::optional<std::string> value) { exps = std::move(value); }
    OperatorType GetExpsign() const { return expsign; }
    void SetExpsign(OperatorType value) { expsign = value; }
    const std::string& GetLiteralText() const { return literalText; }
    void SetLiteralText(std::string value) { literalText = std::move(value); }

    static constexpr auto Fields() {
        return std::tuple{
            Field{"decision", &Self::decision}, Field{"exps", &Self::exps},
            Field{"expsign", &Self::expsign},   Length{"decision_length", &Self::decision},
            Length{"exps_length", &Self::exps}, Field{"literalText", &Self::literalText, FieldUse::CopiedOnly}};
    }

private:
    std::optional<std::string> decision;
    std::optional<std::string> exps;
    // VR_NONE_UNARY until it is set, so it does not tell whether there is an exponent. That takes
    // a look at `exps`.
    OperatorType expsign{};
    std::string literalText;
};

class VIRCodeGen_RealNumber : public VIRBase_RealNumber {
public:
    void Elaborate() override;
};

class VIR2SystemC_RealNumber : public VIRCodeGen_RealNumber {
public:
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;
};

// A real literal is a VIR_Number too, so As<VIR_Number> accepts it. Code that means integer
// literals alone has to ask with IsExactly or rule this kind out first.
class VIR_RealNumber : public Concrete<VIR_RealNumber, VIR2SystemC_RealNumber> {};

// `exp0:exp1:exp2`, or `exp0` alone when `count` is 1.
class VIRBase_MinTypMax : public DataLayer<VIRBase_MinTypMax, VIR_PrimaryExpression> {
public:
    int GetCount() const { return count; }
    // Independent of the SetExp methods, so whoever builds the node keeps the count in step with
    // the expressions. A new node has a count of 0, which fits neither form.
    void SetCount(int value) { count = value; }
    VIR_Expression* GetExp0() const { return exp0.get(); }
    void SetExp0(Ref<VIR_Expression> node) { exp0 = std::move(node); }
    VIR_Expression* GetExp1() const { return exp1.get(); }
    void SetExp1(Ref<VIR_Expression> node) { exp1 = std::move(node); }
    VIR_Expression* GetExp2() const { return exp2.get(); }
    void SetExp2(Ref<VIR_Expression> node) { exp2 = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"count", &Self::count}, Field{"exp0", &Self::exp0}, Field{"exp1", &Self::exp1},
                          Field{"exp2", &Self::exp2}};
    }

private:
    int count = 0;
    Ref<VIR_Expression> exp0;
    Ref<VIR_Expression> exp1;
    Ref<VIR_Expression> exp2;
};

class VIRCodeGen_MinTypMax : public VIRBase_MinTypMax {};

class VIR2SystemC_MinTypMax : public VIRCodeGen_MinTypMax {
public:
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;

    // Goes by the pointers and not by `count`: `1:2:3` gives 2, and a lone `5` gives 5, because
    // exp1 is null then.
    VIR_Expression* GetTypical() const { return GetExp1() ? GetExp1() : GetExp0(); }

private:
    // Mutable, so that a const method can leave this mark on the node for later calls.
    mutable bool isReported = false;
};

class VIR_MinTypMax : public Concrete<VIR_MinTypMax, VIR2SystemC_MinTypMax> {};

// What can be assigned. `next` is the rest of a dotted name.
class VIRBase_LValue : public DataLayer<VIRBase_LValue, VIR_PrimaryExpression> {
public:
    VIR_LValue* GetNext() const { return next.get(); }
    void SetNext(Ref<VIR_LValue> node) { next = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"next", &Self::next}}; }

private:
    Ref<VIR_LValue> next;
};

class VIRCodeGen_LValue : public VIRBase_LValue {
public:
    std::string HierarchicalNameText() const;

    // Null until the name is resolved, and CheckTerminal reports a name whose target is still
    // null. It is a bare pointer that holds no share, so the declaration has to outlive its
    // references.
    VIR* target = nullptr;  // what the whole dotted name denotes
};

class VIR2SystemC_LValue : public VIRCodeGen_LValue {};

// A concatenation is of this kind wherever it stands, also on the right side of an assignment.
// Being a VIR_LValue therefore does not mean that the node is written to.
class VIR_LValue : public Abstract<VIR_LValue, VIR2SystemC_LValue> {};

// `{exps}` or `{replication{exps}}`. A literal count is expanded into `exps`.
class VIRBase_Concatenation : public DataLayer<VIRBase_Concatenation, VIR_LValue> {
public:
    // One element can be in the list several times: `{3{a}}` with its literal count becomes a list
    // that holds the same node three times. A walk that must handle a node once needs a guard, as
    // ForEachElement has, while a sum of widths has to count each occurrence.
    VIR_List<VIR_Expression>* GetExps() const { return exps.get(); }
    void SetExps(Ref<VIR_List<VIR_Expression>> node) { exps = std::move(node); }
    VIR_Expression* GetReplication() const { return replication.get(); }
    void SetReplication(Ref<VIR_Expression> node) { replication = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"exps", &Self::exps}, Field{"replication", &Self::replication, FieldUse::Unexported}};
    }

private:
    Ref<VIR_List<VIR_Expression>> exps;
    Ref<VIR_Expression> replication;
};

class VIRCodeGen_Concatenation : public VIRBase_Concatenation {
public:
    void Elaborate() override;
    void Check() override;
};

class VIR2SystemC_Concatenation : public VIRCodeGen_Concatenation {
public:
    // In Verilog the width is the count times the sum of the element widths. With a parameter N of
    // 2, a 4-bit `a` and an 8-bit `b`, `{N{a, b}}` has 2 * 12 = 24 bits.
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;
    // A value that is only stored needs no type of its own.
    Value GetBits(bool isOnlyStored) const;
    // A replication inside a concatenation, where a count of 0 leaves no bits.
    bool MayBeEmpty() const;
    Value GetPart() const;
    Width GetCount() const;
    Width GetElementsWidth() const;

    Extremes widths;

private:
    Value Bits(bool isOnlyStored, bool mayBeEmpty) const;
};

class VIR_Concatenation : public Concrete<VIR_Concatenation, VIR2SystemC_Concatenation> {};

// A reference to a name.
class VIRBase_IdExpression : public DataLayer<VIRBase_IdExpression, VIR_LValue> {
public:
    VIR_Identifier* GetIdNode() const { return identifier.get(); }
    void SetIdNode(Ref<VIR_Identifier> node) { identifier = std::move(node); }
    // Goes through the identifier without a test, so SetIdNode must have been called with a node
    // before anyone asks for the text.
    const std::string& GetNameText() const { return identifier->GetNameText(); }

    static constexpr auto Fields() { return std::tuple{Field{"id", &Self::identifier}}; }

private:
    Ref<VIR_Identifier> identifier;
};

class VIRCodeGen_IdExpression : public VIRBase_IdExpression {
public:
    void Elaborate() override;
    // A plain name has nothing to check below it. The two kinds with selects override this again,
    // because otherwise the empty body would also hide their indexes and bounds from the checks.
    void Check() override {}

    // Belongs to this one part of a dotted name, unlike `target`. In `u.x` the first part binds to
    // the instance `u`, while the whole name denotes `x`.
    VIR* binding = nullptr;  // a declaration, an instance, a named block or the assignment of a specify parameter

protected:
    // Empty for a plain name. VIR_IdIndexed and VIR_IdVectored override it for the expressions in
    // their brackets.
    virtual void ElaborateSelects() {}
    // VIR_IdIndexed overrides this step. VIR_IdVectored keeps it and overrides NoteDeclaredRange
    // instead.
    virtual void Bind(VIRCodeGen_Block& names);
    // What a select makes of the range that its name is declared with.
    virtual void NoteDeclaredRange(const VIR_Expression*, const VIR_Expression*) {}

private:
    void BindTail();
};

class VIR2SystemC_IdExpression : public VIRCodeGen_IdExpression {
public:
    // The kinds with selects override neither this nor GetValue, so the two have to answer for
    // `a`, `a[i]` and `a[7:4]` alike.
    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;

    // The loop whose counter it reads, if the body never writes that. Few references have one, so it is kept aside.
    const VIR_ForLoopStatement* GetCountedBy() const;
    void SetCountedBy(const VIR_ForLoopStatement* loop);

    bool seesBlockingWrites = false;  // at once, as a statement does
    bool isPrintedAsText = false;
    bool leavesRange = false;  // a constant select that some instance puts outside the declared range

private:
    // The node has room for this flag but not for the loop, so a reference without one costs no
    // more than a bool.
    bool isCounted = false;
};

class VIR_IdExpression : public Concrete<VIR_IdExpression, VIR2SystemC_IdExpression> {};

// `a[i]` or `m[i][j]`. `indx` is the last of `indexes`.
class VIRBase_IdIndexed : public DataLayer<VIRBase_IdIndexed, VIR_IdExpression> {
public:
    VIR_Expression* GetIndx() const { return indx.get(); }
    void SetIndx(Ref<VIR_Expression> node) { indx = std::move(node); }
    VIR_List<VIR_Expression>* GetIndexes() const { return indexes.get(); }
    void SetIndexes(Ref<VIR_List<VIR_Expression>> node) { indexes = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"indx", &Self::indx}, Field{"indexes", &Self::indexes}}; }

private:
    // The last index is held twice, here and in `indexes`: for `m[i][j]` both lead to `j`. The
    // marks for elaborated and checked nodes keep a walk over both from doing the work twice. Code
    // that replaces the last index has to set both.
    Ref<VIR_Expression> indx;
    Ref<VIR_List<VIR_Expression>> indexes;
};

class VIRCodeGen_IdIndexed : public VIRBase_IdIndexed {
public:
    void Check() override;

    // The syntax does not settle this: `a[i]` is a bit of a vector or a word of an array,
    // depending on how `a` is declared. It therefore has to wait until the name is bound.
    bool isMemoryAccess = false;

protected:
    void ElaborateSelects() override;
    void Bind(VIRCodeGen_Block& names) override;
};

class VIR2SystemC_IdIndexed : public VIRCodeGen_IdIndexed {};

class VIR_IdIndexed : public Concrete<VIR_IdIndexed, VIR2SystemC_IdIndexed> {};

// `a[msb:lsb]`, `a[msb+:lsb]` or `a[msb-:lsb]`, after the word `indexes` of an array.
class VIRBase_IdVectored : public DataLayer<VIRBase_IdVectored, VIR_IdExpression> {
public:
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    // After `+:` and `-:` this is a width and not a bound. With `reg [15:0] a`, `a[8+:4]` has msb
    // 8 and lsb 4 and selects bits 11 to 8, as `a[11-:4]` does. The select operator has to be read
    // before either value is used.
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }
    VIR_List<VIR_Expression>* GetIndexes() const { return indexes.get(); }
    void SetIndexes(Ref<VIR_List<VIR_Expression>> node) { indexes = std::move(node); }
    RangeSelectOperator GetSelectOperator() const { return select_operator; }
    void SetSelectOperator(RangeSelectOperator value) { select_operator = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"msb", &Self::msb}, Field{"lsb", &Self::lsb}, Field{"indexes", &Self::indexes},
                          Field{"select_operator", &Self::select_operator}};
    }

private:
    Ref<VIR_Expression> msb;
    Ref<VIR_Expression> lsb;
    Ref<VIR_List<VIR_Expression>> indexes;
    RangeSelectOperator select_operator{};
};

class VIRCodeGen_IdVectored : public VIRBase_IdVectored {
public:
    void Check() override;

    bool isFullWidth = false;

protected:
    void ElaborateSelects() override;
    // Receives the bounds from the declaration of the name, which the select alone does not know.
    // For `reg [7:0] a`, `a[7:0]` covers the whole vector, while the same select on a wider one
    // does not.
    void NoteDeclaredRange(const VIR_Expression* msb, const VIR_Expression* lsb) override;
};

class VIR2SystemC_IdVectored : public VIRCodeGen_IdVectored {
public:
    // The number of bits that it selects, in the period of facts `keptIn`.
    mutable Width keptWidth;
    // Tells which period keptWidth belongs to. Once the facts have moved on to another period, the
    // kept width is stale and has to be worked out again.
    mutable std::uint32_t keptIn = 0;
};

class VIR_IdVectored : public Concrete<VIR_IdVectored, VIR2SystemC_IdVectored> {};

class VIRBase_FunctionCall : public DataLayer<VIRBase_FunctionCall, VIR_PrimaryExpression> {
public:
    // An LValue and not a bare identifier, so the function can be named through a scope, as in
    // `u.f(x)`.
    VIR_LValue* GetFunc() const { return func.get(); }
    void SetFunc(Ref<VIR_LValue> node) { func = std::move(node); }
    VIR_List<VIR_Expression>* GetActuals() const { return actuals.get(); }
    void SetActuals(Ref<VIR_List<VIR_Expression>> node) { actuals = std::move(node); }
    bool GetIsSystem() const { return is_system; }
    void SetIsSystem(bool value) { is_system = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"func", &Self::func}, Field{"actuals", &Self::actuals},
                          Field{"IsSystem", &Self::is_system}};
    }

private:
    Ref<VIR_LValue> func;
    Ref<VIR_List<VIR_Expression>> actuals;
    bool is_system = false;
};

class VIRCodeGen_FunctionCall : public VIRBase_FunctionCall {
public:
    void Elaborate() override;
    void Check() override;

    // Null until it is set. A system function such as $random has no declaration in the source to
    // point to, so null alone does not mean that a lookup failed.
    VIR_FunctionDeclaration* calledFunction = nullptr;
};

class VIR2SystemC_FunctionCall : public VIRCodeGen_FunctionCall {
public:
    // The name after the "$".
    const std::string& GetSystemName() const;
    // Whether it is one of the system functions that only change the type of their argument.
    bool IsConversion() const;
    bool IsRandom() const;
    // The variable that $random takes its seed from and leaves the next in, or none.
    VIR_IdExpression* GetSeed() const;

    DataType GetType() const override;
    Value GetValue(const DataType& context) const override;
};

class VIR_FunctionCall : public Concrete<VIR_FunctionCall, VIR2SystemC_FunctionCall> {};

// The expression as a name without a select or a tail, or none.
inline const VIR_IdExpression* AsPlainName(const VIR_Expression* expression) {
    const auto* reference = As<VIR_IdExpression>(expression);
    // As accepts the kinds with selects as well, so IsExactly has to turn away `a[3]`, and the
    // test of GetNext turns away `u.a`. IsExactly also comes first because the cast gives null for
    // any other expression, and GetNext must not be called on that.
    return IsExactly<VIR_IdExpression>(reference) && !reference->GetNext() ? reference : nullptr;
}

}  // namespace yelt
