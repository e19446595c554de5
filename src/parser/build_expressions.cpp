/*
 * Turns token text and operands into names, numbers and expression nodes. Names live in one of two
 * memories: MakeIdentifier puts a probable reference's name among the short-lived nodes, OwnName
 * moves other names there when a reference or select takes them, and KeepName copies a name out
 * again for a node that must hold on to it. Literals are first split into NumberParts, from which
 * NewNumber fills the node. Most compound expressions are returned through parser.Nested.
 */
#include "parser/build_expressions.h"

#include "parser/escaped_names.h"
#include "parser/number_parts.h"

namespace yelt {
namespace {

// Moves the size and digits out of parts, so the caller can't use those two afterwards; the
// remaining fields are left for it, as MakeRealNumber needs. The sign starts as plus and may be
// changed later by MakeUnary.
template <class Node>
Node* NewNumber(verilog_parser& parser, NumberParts& parts) {
    auto* number = parser.New<Node>();
    number->SetSign(VR_PLUS_UB);
    number->SetSize(std::move(parts.size));
    number->SetIsSigned(parts.isSigned);
    number->SetBase(parts.base);
    number->SetDigits(std::move(parts.digits));
    return number;
}

// A reference lets its own name go once it is bound and shares its declaration's, so the name moves to the memory
// of short-lived nodes, unless it was made there. It keeps its id and its place.
Ref<VIR_Identifier> OwnName(verilog_parser& parser, VIR_Identifier* name) {
    // A name of a derived class stays as it is, since the plain identifier made below couldn't
    // hold its extra data. So does one with a second holder, which would lose its text to the
    // move.
    if (!IsExactly<VIR_Identifier>(name) || name->GetRefCount() != 1 || parser.IsShortLived(*name)) return name;
    Ref<VIR_Identifier> moved;
    {
        // Nodes are made in short-lived memory for as long as this object lives. The inner block
        // ends that right after the one creation.
        const VIRBase::ShortLived apart;
        moved = VIR_Identifier::Create();
    }
    moved->TakeIdentity(*name);
    name->GiveNameTo(*moved);
    return moved;
}

}  // namespace

// A name where an operand begins is nearly always a reference's, and is made where OwnName would move it.
VIR_Identifier* MakeIdentifier(verilog_parser& parser, std::string_view text) {
    VIR_Identifier* name = nullptr;
    if (parser.lexer.IsOperandName(text)) {
        const VIRBase::ShortLived apart;
        name = parser.New<VIR_Identifier>();
        // Noted so that IsShortLived knows the name later, when OwnName decides whether to move it
        // and KeepName whether to copy it.
        parser.NoteShortLived(*name);
    } else {
        name = parser.New<VIR_Identifier>();
    }
    constexpr std::string_view prefix = EscapedNames::prefix;
    // An ordinary name that starts with this prefix could equal one made up for an escaped name.
    // It goes through the same table, which keeps the two apart.
    const bool mayCollide = text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
    name->SetNameText(mayCollide ? std::string_view(escapedNames.NameFor(text)) : text);
    return name;
}

// The token must not be empty, as its last character is cut off unseen: `\a+b ` with its blank is
// looked up as `\a+b`. The name is made in ordinary memory, and OwnName moves it if a reference
// takes it.
VIR_Identifier* MakeEscapedIdentifier(verilog_parser& parser, std::string_view token) {
    auto* name = parser.New<VIR_Identifier>();
    token.remove_suffix(1);  // the white space that ends it
    name->SetNameText(escapedNames.NameFor(token));
    return name;
}

VIR_IdExpression* MakeReference(verilog_parser& parser, VIR_Identifier* name) {
    // A moved name has no other owner than this Ref, which must hold it until the node takes it
    // over.
    Ref<VIR_Identifier> own = OwnName(parser, name);
    auto* reference = parser.New<VIR_IdExpression>();
    reference->SetIdNode(std::move(own));
    return reference;
}

VIR_Identifier* KeepName(verilog_parser& parser, VIR_Identifier* name) {
    // Null, a name with another holder and a name in ordinary memory come back unchanged, so
    // callers can pass whatever they have. Otherwise the copy takes over the identity, and the
    // text of the old name is left in place.
    if (!name || name->GetRefCount() != 1 || !parser.IsShortLived(*name)) return name;
    auto* kept = parser.NewUnstamped<VIR_Identifier>();
    kept->TakeIdentity(*name);
    kept->SetNameText(name->GetNameText());
    return kept;
}

// Goes through KeepName where MakeReference uses OwnName, so the name ends up outside the
// short-lived nodes.
VIR_IdExpression* MakeUnstampedReference(verilog_parser& parser, VIR_Identifier* name) {
    auto* reference = parser.NewUnstamped<VIR_IdExpression>();
    reference->SetIdNode(KeepName(parser, name));
    return reference;
}

// Stands for a port left open, as in `.q()`. Each call makes a new identifier, so no two open
// ports share one.
VIR_IdExpression* MakeNotConnected(verilog_parser& parser) {
    auto* reference = parser.NewUnstamped<VIR_IdExpression>();
    reference->SetIdNode(parser.NewUnstamped<VIR_Identifier>());
    reference->GetIdNode()->SetNameText(notConnected);
    return reference;
}

VIR_LValue* MakeIndexed(verilog_parser& parser, VIR_Identifier* name, ExpressionList* indexes) {
    Ref<VIR_Identifier> own = OwnName(parser, name);
    auto* select = parser.New<VIR_IdIndexed>();
    select->SetIdNode(std::move(own));
    select->SetIndexes(indexes);
    // For `m[1][2]` the list holds both indexes and Indx repeats the last, 2. With no indexes Indx
    // stays unset, as there is no last element to take.
    if (SizeOf(indexes) != 0) select->SetIndx(indexes->GetBack());
    return parser.Nested(select);
}

// In `m[1][7:4]` the 1 is in indexes and 7:4 in bounds. The operator tells such a range from the
// `+:` and `-:` forms.
VIR_LValue* MakePartSelect(verilog_parser& parser, VIR_Identifier* name, ExpressionList* indexes, Bounds bounds,
                           RangeSelectOperator op) {
    Ref<VIR_Identifier> own = OwnName(parser, name);
    auto* select = parser.New<VIR_IdVectored>();
    select->SetIdNode(std::move(own));
    select->SetIndexes(indexes);
    SetBounds(*select, bounds);
    select->SetSelectOperator(op);
    return parser.Nested(select);
}

// Links names from the right: for `a.b.c`, b is joined to c first and a then to that chain. A
// missing first part drops the whole name, while a missing rest just ends the chain.
VIR_LValue* MakeDottedName(verilog_parser& parser, VIR_LValue* first, VIR_LValue* rest) {
    if (!first) return nullptr;
    first->SetNext(rest);
    return parser.Nested(first);
}

VIR_Number* MakeInteger(verilog_parser& parser, OperatorType sign, std::string_view digits) {
    auto* number = parser.New<VIR_Number>();
    number->SetSign(sign);
    number->SetBase(VR_DECIMAL_BASE);
    // `1_000` is stored as 1000.
    number->SetDigits(WithoutSeparators(digits));
    return number;
}

VIR_Number* MakeBasedNumber(verilog_parser& parser, std::string_view literal) {
    NumberParts parts = SplitBasedNumber(literal);
    auto* number = NewNumber<VIR_Number>(parser, parts);
    // Tells `'d5` from a plain 5, as both have a decimal base.
    number->SetIsBased(true);
    return number;
}

// The result is typed as VIR_Number but is a VIR_RealNumber, which MakeUnary has to check for.
// Besides its parts the node keeps the literal's text without separators, so `1_0.5` is kept as
// `10.5`.
VIR_Number* MakeRealNumber(verilog_parser& parser, std::string_view literal) {
    NumberParts parts = SplitRealNumber(literal);
    auto* number = NewNumber<VIR_RealNumber>(parser, parts);
    number->SetDecision(std::move(parts.decision));
    number->SetExpsign(parts.expSign);
    number->SetExps(std::move(parts.exps));
    number->SetLiteralText(WithoutSeparators(literal));
    return number;
}

VIR_Expression* MakeString(verilog_parser& parser, std::string_view quoted) {
    // The text must still have both quotes: with fewer than two characters the unsigned length
    // would wrap around. Escape sequences are copied as written.
    std::string text(quoted.substr(1, quoted.size() - 2));
    // Each line break becomes one blank, so the length doesn't change.
    std::replace(text.begin(), text.end(), '\n', ' ');
    auto* literal = parser.New<VIR_StringExpression>();
    literal->SetStr(std::move(text));
    return literal;
}

VIR_Expression* MakeUnary(verilog_parser& parser, OperatorType op, VIR_Expression* operand) {
    auto* integer = Is<VIR_RealNumber>(operand) ? nullptr : As<VIR_Number>(operand);
    // A sign before an integer goes into the number itself: `-5` is one node with a minus sign. In
    // `-(-5)` the inner sign is already minus, so the outer one becomes a unary node and isn't
    // lost. Real numbers get a unary node too.
    if (integer && integer->GetSign() != VR_MINUS_UB && (op == VR_PLUS_UB || op == VR_MINUS_UB)) {
        integer->SetSign(op);
        return integer;
    }
    auto* unary = parser.New<VIR_UnaryExpression>();
    unary->SetUnaryOperator(op);
    unary->SetOperand(operand);
    return parser.Nested(unary);
}

VIR_Expression* MakeBinary(verilog_parser& parser, VIR_Expression* left, OperatorType op, VIR_Expression* right) {
    auto* binary = parser.New<VIR_BinaryExpression>();
    binary->SetLeft(left);
    binary->SetBinaryOperator(op);
    binary->SetRight(right);
    return parser.Nested(binary);
}

VIR_Expression* MakeTrinary(verilog_parser& parser, VIR_Expression* condition, VIR_Expression* ifTrue,
                            VIR_Expression* ifFalse) {
    auto* trinary = parser.New<VIR_TrinaryExpression>();
    trinary->SetIfExp(condition);
    trinary->SetThenExp(ifTrue);
    trinary->SetElseExp(ifFalse);
    return parser.Nested(trinary);
}

VIR_Expression* MakeCall(verilog_parser& parser, VIR_LValue* function, ExpressionList* arguments) {
    auto* call = parser.New<VIR_FunctionCall>();
    call->SetFunc(function);
    call->SetActuals(arguments);
    return parser.Nested(call);
}

VIR_Expression* MakeSystemCall(verilog_parser& parser, VIR_Identifier* name, ExpressionList* arguments) {
    auto* call = parser.New<VIR_FunctionCall>();
    call->SetFunc(MakeUnstampedReference(parser, name));
    call->SetIsSystem(true);
    call->SetActuals(arguments);
    return parser.Nested(call);
}

// Wraps a lone value so that it can stand where a min:typ:max triple may. The count of 1 is what
// Unwrap goes by, and the other two expressions stay unset.
VIR_MinTypMax* MakeSingleValue(verilog_parser& parser, VIR_Expression* value) {
    auto* single = parser.New<VIR_MinTypMax>();
    single->SetCount(1);
    single->SetExp0(value);
    return single;
}

VIR_MinTypMax* MakeMinTypMax(verilog_parser& parser, VIR_Expression* minimum, VIR_Expression* typical,
                             VIR_Expression* maximum) {
    auto* triple = parser.New<VIR_MinTypMax>();
    triple->SetCount(3);
    triple->SetExp0(minimum);
    triple->SetExp1(typical);
    triple->SetExp2(maximum);
    return parser.Nested(triple);
}

// Null stays null.
VIR_Expression* Unwrap(VIR_MinTypMax* value) { return value && value->GetCount() == 1 ? value->GetExp0() : value; }

ExpressionList* Reverse(ExpressionList* list) {
    // Here back is one past the element to swap, so that an empty list never computes 0 - 1 on an
    // unsigned index. With three elements, 0 and 2 are swapped, then front 1 and back 2 end the
    // loop with the middle one in place.
    for (std::size_t front = 0, back = SizeOf(list); front + 1 < back; ++front, --back) {
        // Holds the element while its slot is overwritten; the list may have been its last owner.
        Ref<VIR_Expression> first = list->GetItem(front);
        list->SetItem(front, list->GetItem(back - 1));
        list->SetItem(back - 1, std::move(first));
    }
    return list;
}

}  // namespace yelt
