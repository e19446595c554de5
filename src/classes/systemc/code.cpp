/*
 * Builds C++ expressions as trees of shared, reference-counted nodes and spells them as text. The
 * factories fill one memory block per node through Make, which copies the operands, or Take, which
 * moves them. Spell walks the tree and adds parentheses where they are needed, while Head,
 * GetOpening, CastWidth and GetAddend tell how the text will look by the same rules, so a change
 * to one side must be made to the other. A mark for use of the runtime passes from operands to the
 * node above them, and Print, PrintEnclosed and Text report it, which Spell does not.
 */
#include <array>
#include <cctype>
#include <new>

#include "classes/value.h"
#include "support/output.h"

namespace yelt {

struct Code::Node {
    // Starts at one for the handle that the factory returns. The count is not atomic, so handles
    // that share a node must stay on one thread.
    std::uint32_t references = 1;
    std::uint32_t count = 0;  // of the operands, which follow the node
    Kind kind = Kind::Text;
    OperatorType op = VR_NONE_UNARY;   // of an infix, or of the text of a suffix
    Opening opening = Opening::Other;  // of a text
    bool isPrefixed = false;           // of a literal
    // Kept apart from `number`, since 0 is a valid addend.
    bool hasAddend = false;            // of an infix
    bool isPlain = false;              // of a prefix or a suffix without parentheses
    bool namesRuntime = false;         // the node or one of its operands
    std::string text;                  // the spelling, function, type, prefix or suffix
    std::string_view comma;            // between the arguments of a call: a literal
    std::optional<Width> castWidth;
    Integer number = 0;  // of a literal, or the addend of an infix

    // The first operand begins right behind the node, so Code must not need a stricter alignment
    // than Node.
    Code* Operands() { return reinterpret_cast<Code*>(this + 1); }
};

namespace {

std::string_view OperatorText(OperatorType op) {
    switch (op) {
        case VR_PLUS_UB: return " + ";
        case VR_MINUS_UB: return " - ";
        case VR_AND_UB: return " & ";
        // Both get the same sign: the inversion of xnor is not part of this text.
        case VR_XOR_UB:
        case VR_XNOR_UB: return " ^ ";
        case VR_OR_UB: return " | ";
        case VR_MOD_BINARY: return " % ";
        case VR_MUL_BINARY: return " * ";
        case VR_DIV_BINARY: return " / ";
        case VR_EQU_BINARY:
        case VR_EQT_BINARY: return " == ";
        case VR_NEQ_BINARY:
        case VR_NEQT_BINARY: return " != ";
        case VR_ANDAND_BINARY: return " && ";
        case VR_OROR_BINARY: return " || ";
        case VR_LES_BINARY: return " < ";
        case VR_SCHEDULE_BINARY:
        case VR_LEQ_BINARY: return " <= ";
        case VR_GRE_BINARY: return " > ";
        case VR_GEQ_BINARY: return " >= ";
        // Whether >> fills with the sign or with zeros is up to the C++ type of the left operand,
        // not to this text.
        case VR_SHR_BINARY:
        case VR_ARITH_SHR_BINARY: return " >> ";
        case VR_SHL_BINARY:
        case VR_ARITH_SHL_BINARY: return " << ";
        // These have no infix form in C++. The marker starts on a new line, so that it stands out
        // in the output.
        case VR_NONE_UNARY:
        case VR_NOR_UNARY:
        case VR_NAND_UNARY:
        case VR_POWER_BINARY:
        case VR_NOT_UNARY:
        case VR_NEG_UNARY: return "\n//Invalid Operator!!!";
    }
    return {};
}

// Accepts a name followed by any number of indexes: a, a[3] and m[i][2] pass, while 3, a.b and a +
// b do not.
bool IsDeclaratorText(std::string_view text) {
    const auto isNamePart = [](char character) {
        // The character functions are undefined for negative values, which a plain char may have.
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
    };
    std::size_t end = 0;
    while (end < text.size() && isNamePart(text[end])) ++end;
    if (end == 0 || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    while (end < text.size() && text[end] == '[') {
        end = text.find(']', end);
        if (end == std::string_view::npos) return false;
        ++end;
    }
    return end == text.size();
}

}  // namespace

// Leaves the slots for the operands as raw memory. The caller must construct all `count` of them,
// because Drop destroys that many.
Code::Node* Code::Allocate(Kind kind, std::string&& text, std::size_t count) {
    // The operands follow the node in the same block.
    void* memory = ::operator new(sizeof(Node) + count * sizeof(Code));
    Node* node = new (memory) Node;
    node->kind = kind;
    node->text = std::move(text);
    node->count = static_cast<std::uint32_t>(count);
    return node;
}

// Copies the operands, so each shares its node with the caller's handle. This suits initializer
// lists, whose elements are const and can not be moved from.
Code Code::Make(Kind kind, std::string&& text, const Code* operands, std::size_t count) {
    Node* node = Allocate(kind, std::move(text), count);
    for (std::size_t index = 0; index < count; ++index) {
        new (node->Operands() + index) Code(operands[index]);
        node->namesRuntime = node->namesRuntime || operands[index].NamesRuntime();
    }
    return Code(node);
}

Code Code::Take(Kind kind, std::string&& text, Code* operands, std::size_t count) {
    Node* node = Allocate(kind, std::move(text), count);
    for (std::size_t index = 0; index < count; ++index) {
        // Asked before the move, after which the operand may no longer have its node.
        node->namesRuntime = node->namesRuntime || operands[index].NamesRuntime();
        new (node->Operands() + index) Code(std::move(operands[index]));
    }
    return Code(node);
}

bool Code::NamesRuntime() const { return node && node->namesRuntime; }

void Code::Hold() const {
    if (node) ++node->references;
}

void Code::Drop() noexcept {
    // While other handles remain, `node` keeps its value here. The caller must give this handle a
    // new node or let it end, and not drop it twice.
    if (!node || --node->references != 0) return;
    // The block came from a plain operator new, so nothing destroys the operands by itself. Each
    // may be the last handle to its own node, so this recurses as deep as the tree.
    for (std::size_t index = 0; index < node->count; ++index) node->Operands()[index].~Code();
    node->~Node();
    ::operator delete(static_cast<void*>(node));
    node = nullptr;
}

const Code& Code::Operand(std::size_t index) const { return node->Operands()[index]; }

// The text is taken as it is, and no operator in it is noticed. Text with an operator at its top
// level gets no parentheses later, unless it is put into a Group.
Code::Code(std::string text, Opening opening) : Code(Make(Kind::Text, std::move(text), nullptr, 0)) {
    node->opening = opening;
    node->namesRuntime = opening == Opening::Runtime;
}

Code Code::Literal(std::string spelling, Integer number) {
    Code literal = Make(Kind::Literal, std::move(spelling), nullptr, 0);
    literal.node->number = number;
    // A negative number opens with a sign, so a suffix has to enclose it: -5 becomes (-5) before
    // the suffix text.
    literal.node->isPrefixed = number < 0;
    return literal;
}

Code Code::Refusal(std::string text) { return Make(Kind::Refusal, std::move(text), nullptr, 0); }

Code Code::Name(std::string name) { return Make(Kind::Name, std::move(name), nullptr, 0); }

Code Code::Call(std::string_view function, std::initializer_list<Code> arguments, std::string_view comma) {
    Code call = Make(Kind::Call, std::string(function), arguments.begin(), arguments.size());
    // The node keeps a view and no copy, so the characters of `comma` must outlive it.
    call.node->comma = comma;
    return call;
}

Code Code::RuntimeCall(std::string_view function, std::initializer_list<Code> arguments) {
    Code call = Call(function, arguments);
    // Two separate facts: the text opens with the runtime's name, and the name occurs somewhere in
    // it. A node above inherits the second in any case, but the first only if its text starts with
    // this call.
    call.node->opening = Opening::Runtime;
    call.node->namesRuntime = true;
    return call;
}

Code Code::CallOfList(std::string_view function, const std::vector<Code>& arguments) {
    Code call = Make(Kind::Call, std::string(function), arguments.data(), arguments.size());
    call.node->comma = ", ";
    return call;
}

Code Code::RuntimeCallOfList(std::string_view function, const std::vector<Code>& arguments) {
    Code call = CallOfList(function, arguments);
    call.node->opening = Opening::Runtime;
    call.node->namesRuntime = true;
    return call;
}

Code Code::Cast(std::string_view type, Code operand, std::optional<Width> castWidth) {
    Code cast = Take(Kind::Cast, std::string(type), &operand, 1);
    cast.node->castWidth = std::move(castWidth);
    return cast;
}

// An addend tells that the expression is the left operand plus that number, so that GetAddend can
// take the two apart again. It does not change the spelling.
Code Code::Infix(OperatorType op, Code left, Code right, std::optional<Integer> addend) {
    std::array<Code, 2> operands{std::move(left), std::move(right)};
    Code infix = Take(Kind::Infix, {}, operands.data(), 2);
    infix.node->op = op;
    infix.node->hasAddend = addend.has_value();
    infix.node->number = addend.value_or(0);
    return infix;
}

Code Code::Prefix(std::string_view prefix, Code operand) {
    return Take(Kind::Prefix, std::string(prefix), &operand, 1);
}

Code Code::PlainPrefix(std::string_view prefix, Code operand) {
    Code plain = Prefix(prefix, std::move(operand));
    plain.node->isPlain = true;
    return plain;
}

// `outermost` names the operator that the suffix text itself contains. With a text of " + 1" and
// VR_PLUS_UB the whole is enclosed by its neighbours just as an infix would be.
Code Code::Suffix(Code operand, std::string_view text, OperatorType outermost) {
    Code suffix = Take(Kind::Suffix, std::string(text), &operand, 1);
    suffix.node->op = outermost;
    return suffix;
}

Code Code::PlainSuffix(Code operand, std::string_view text) {
    Code suffix = Suffix(std::move(operand), text);
    suffix.node->isPlain = true;
    return suffix;
}

// Neither this nor Member encloses its first operand. An object with an operator at its top level
// has to come in a Group, or the index would apply to its last part alone.
Code Code::Index(Code operand, Code index) {
    std::array<Code, 2> operands{std::move(operand), std::move(index)};
    return Take(Kind::Index, {}, operands.data(), 2);
}

Code Code::Member(Code object, std::string_view function, std::initializer_list<Code> arguments,
                  std::string_view comma) {
    // Operand 0 is the object and the arguments follow from 1. It is filled by hand because the
    // object is moved while the arguments are copied.
    Node* node = Allocate(Kind::Member, std::string(function), 1 + arguments.size());
    node->namesRuntime = object.NamesRuntime();
    new (node->Operands()) Code(std::move(object));
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        new (node->Operands() + 1 + index) Code(arguments.begin()[index]);
        node->namesRuntime = node->namesRuntime || arguments.begin()[index].NamesRuntime();
    }
    node->comma = comma;
    return Code(node);
}

// Spelled with its own parentheses, so it reports no outermost operator and needs none from the
// nodes around it.
Code Code::Conditional(Code condition, Code one, Code other) {
    std::array<Code, 3> operands{std::move(condition), std::move(one), std::move(other)};
    return Take(Kind::Conditional, {}, operands.data(), 3);
}

Code Code::Group(Code operand) { return Take(Kind::Group, {}, &operand, 1); }

Code Code::List(const std::vector<Code>& operands) {
    // A list is spelled as a call without a function name, which leaves just the arguments in
    // parentheses.
    Code list = Make(Kind::List, {}, operands.data(), operands.size());
    list.node->comma = ", ";
    return list;
}

// A handle without a node counts as empty text. Functions that go by the kind still have to check
// `node` in the Text case.
Code::Kind Code::GetKind() const { return node ? node->kind : Kind::Text; }

// VR_NONE_UNARY means that the text can stand beside any operator without parentheses.
OperatorType Code::Outermost() const {
    const Kind kind = GetKind();
    return kind == Kind::Infix || kind == Kind::Suffix ? node->op : VR_NONE_UNARY;
}

bool Code::IsPrefixed() const {
    const Kind kind = GetKind();
    return kind == Kind::Prefix || (kind == Kind::Literal && node->isPrefixed);
}

ValueKind Code::Meaning() const {
    switch (GetKind()) {
        case Kind::Literal: return ValueKind::Literal;
        case Kind::Refusal: return ValueKind::Refusal;
        case Kind::Name: return ValueKind::Name;
        // A cast counts as one only around a simple operand: int(a) does, while int(a + b) is a
        // computed value.
        case Kind::Cast: {
            const Code& operand = Operand(0);
            return operand.Outermost() == VR_NONE_UNARY && !operand.IsPrefixed() ? ValueKind::Cast
                                                                                 : ValueKind::Computed;
        }
        case Kind::Text:
        case Kind::Call:
        case Kind::Infix:
        case Kind::Prefix:
        case Kind::Suffix:
        case Kind::Index:
        case Kind::Member:
        case Kind::Conditional:
        case Kind::Group:
        case Kind::List: return ValueKind::Computed;
    }
    return ValueKind::Computed;
}

// Verilog and C++ rank their operators differently, so only a chain of one operator goes without parentheses.
bool Code::EnclosesLeft() const {
    // A sum to the left of + stays open, as in a + b + c, but a difference there is enclosed, as
    // in (a - b) + c.
    const OperatorType left = Operand(0).Outermost();
    return left != VR_NONE_UNARY && left != node->op;
}

bool Code::EnclosesOperand() const {
    const Code& operand = Operand(0);
    return !node->isPlain && (operand.Outermost() != VR_NONE_UNARY || operand.IsPrefixed());
}

// The operand that the text opens with, as that operand's own text opens, or none.
const Code* Code::Head() const {
    switch (GetKind()) {
        case Kind::Infix: return EnclosesLeft() ? nullptr : &Operand(0);
        case Kind::Suffix: return EnclosesOperand() ? nullptr : &Operand(0);
        // Spell writes the object first and without parentheses, so it is the head in every case.
        case Kind::Index:
        case Kind::Member: return &Operand(0);
        case Kind::Text:
        case Kind::Literal:
        case Kind::Refusal:
        case Kind::Name:
        case Kind::Call:
        case Kind::Cast:
        case Kind::Prefix:
        case Kind::Conditional:
        case Kind::Group:
        case Kind::List: return nullptr;
    }
    return nullptr;
}

Opening Code::GetOpening() const {
    // The answer comes from the leftmost part: a runtime call plus 1 opens as the call does, but
    // (a - b) * c opens with a parenthesis.
    if (const Code* head = Head()) return head->GetOpening();
    switch (GetKind()) {
        case Kind::Text:
        case Kind::Call: return node ? node->opening : Opening::Other;
        case Kind::Infix:
        case Kind::Suffix:  // that encloses its operand
        case Kind::Conditional:
        case Kind::Group:
        case Kind::List: return Opening::Parenthesis;
        case Kind::Index:
        case Kind::Member:  // which have a head
        case Kind::Literal:
        case Kind::Refusal:
        case Kind::Name:
        case Kind::Cast:
        case Kind::Prefix: return Opening::Other;
    }
    return Opening::Other;
}

std::optional<Width> Code::CastWidth() const {
    if (const Code* head = Head()) return head->CastWidth();
    // A cast of a declarator is spelled as static_cast, so the text does not open with the type
    // and no width is given.
    if (GetKind() == Kind::Cast && !Operand(0).IsDeclarator()) return node->castWidth;
    return std::nullopt;
}

std::optional<Addend> Code::GetAddend() const {
    if (GetKind() != Kind::Infix || !node->hasAddend) return std::nullopt;
    const Code& left = Operand(0);
    // For (a - b) + 3 the left part is reported as enclosed and without an operator. For a + b + 3
    // it is open, with + as its operator.
    const bool isEnclosed = EnclosesLeft();
    return Addend{left, isEnclosed, isEnclosed ? VR_NONE_UNARY : left.Outermost(), node->number};
}

// Tells whether a type followed by this in parentheses could be read as a declaration. Cast
// depends on it when it is spelled.
bool Code::IsDeclarator() const {
    switch (GetKind()) {
        case Kind::Text:
        case Kind::Name: return node && IsDeclaratorText(node->text);
        case Kind::Index: {
            std::string text;
            // Uses Spell and not Text, because a mere question must not mark the current file as
            // using the runtime.
            Spell(text);
            return IsDeclaratorText(text);
        }
        case Kind::Literal:
        case Kind::Refusal:
        case Kind::Call:
        case Kind::Cast:
        case Kind::Infix:
        case Kind::Prefix:
        case Kind::Suffix:
        case Kind::Member:
        case Kind::Conditional:
        case Kind::Group:
        case Kind::List: return false;
    }
    return false;
}

// Digits alone pass: 12 does, but 12u, -3 and 0x1F do not.
bool Code::IsDecimal() const {
    const Kind kind = GetKind();
    if (!node || (kind != Kind::Text && kind != Kind::Literal)) return false;
    return node->text.find_first_not_of("0123456789") == std::string::npos;
}

// Makes a new node, since others may share the old one: 12 becomes 12u. It needs a node without
// operands, as they would be lost, and a new field that matters to text or literals must be copied
// here too.
Code Code::AsUnsigned() const {
    Code spelled = Make(node->kind, node->text + 'u', nullptr, 0);
    spelled.node->number = node->number;
    spelled.node->isPrefixed = node->isPrefixed;
    spelled.node->opening = node->opening;
    spelled.node->namesRuntime = node->namesRuntime;
    return spelled;
}

void Code::Spell(std::string& text) const {
    if (!node) return;
    switch (node->kind) {
        case Kind::Text:
        case Kind::Literal:
        case Kind::Refusal:
        case Kind::Name: text += node->text; return;
        case Kind::Call:
        case Kind::List:
            text += node->text;
            SpellArguments(text, 0);
            return;
        case Kind::Cast:
            // At the start of a statement, int(a) would declare a variable a instead of casting
            // it. The static_cast form can not be read that way.
            if (Operand(0).IsDeclarator()) {
                text += "static_cast<";
                text += node->text;
                text += ">(";
            } else {
                text += node->text;
                text += '(';
            }
            Operand(0).Spell(text);
            text += ')';
            return;
        case Kind::Infix:
            Operand(0).SpellIn(text, EnclosesLeft());
            text += OperatorText(node->op);
            // The right side is enclosed even for the same operator, because a - (b - c) differs
            // from a - b - c.
            Operand(1).SpellIn(text, Operand(1).Outermost() != VR_NONE_UNARY);
            return;
        case Kind::Prefix:
            // In parentheses, `int(unsigned(a))` would be read as a function type, and what follows as cast to it.
            text += node->text;
            Operand(0).SpellIn(text, !node->isPlain && Operand(0).Meaning() != ValueKind::Cast);
            return;
        case Kind::Suffix:
            Operand(0).SpellIn(text, EnclosesOperand());
            text += node->text;
            return;
        case Kind::Index:
            Operand(0).Spell(text);
            text += '[';
            Operand(1).Spell(text);
            text += ']';
            return;
        case Kind::Member:
            Operand(0).Spell(text);
            text += node->text;
            SpellArguments(text, 1);
            return;
        case Kind::Conditional:
            text += '(';
            Operand(0).Spell(text);
            text += " ? ";
            Operand(1).Spell(text);
            text += " : ";
            Operand(2).Spell(text);
            text += ')';
            return;
        case Kind::Group: Operand(0).SpellIn(text, true); return;
    }
}

void Code::SpellIn(std::string& text, bool isEnclosed) const {
    if (!isEnclosed) return Spell(text);
    text += '(';
    Spell(text);
    text += ')';
}

// Adds parentheses only where an operator or a sign would show: a + b becomes (a + b) and -5
// becomes (-5), while f(x) stays as it is.
void Code::SpellEnclosed(std::string& text) const { SpellIn(text, Outermost() != VR_NONE_UNARY || IsPrefixed()); }

// The operands from `first` on, in parentheses.
void Code::SpellArguments(std::string& text, std::size_t first) const {
    // `first` is 1 for a member call, where operand 0 is the object and has already been written.
    text += '(';
    for (std::size_t index = first; index < node->count; ++index) {
        if (index != first) text += node->comma;
        Operand(index).Spell(text);
    }
    text += ')';
}

// A value may be made while one file is written and written into another, so the file that takes it is marked.
void Code::Print(std::string& text) const {
    // Checking the top node is enough, since the mark was passed up when the tree was made.
    if (node && node->namesRuntime) RuntimeUse::Note();
    Spell(text);
}

void Code::PrintEnclosed(std::string& text) const {
    if (node && node->namesRuntime) RuntimeUse::Note();
    SpellEnclosed(text);
}

// Counts as use of the runtime in the current file, as Print does, so it is meant for text that
// will be written there.
std::string Code::Text() const {
    std::string text;
    Print(text);
    return text;
}

bool Code::operator==(const Code& other) const {
    // Handles to one node are equal without spelling anything. Otherwise the spelled text decides,
    // so a name and a plain text that both read a are equal although their kinds differ.
    if (node == other.node) return true;
    std::string text;
    std::string otherText;
    Spell(text);
    other.Spell(otherText);
    return text == otherText;
}

}  // namespace yelt
