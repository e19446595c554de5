// Which expressions are constant, and the texts of numbers.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// Few numbers have any, and only those are trimmed.
bool HasWhiteSpace(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char character) { return character == ' ' || character == '\t' || character == '\n'; });
}

// An absent text has no white space, so a caller may dereference the optional once this holds.
bool HasWhiteSpace(const std::optional<std::string>& text) { return text && HasWhiteSpace(*text); }

// The first run of characters that are not white space.
std::string Trimmed(const std::string& text) {
    constexpr const char* whiteSpace = " \t\n";
    // Text of nothing but white space gives npos, which substr would reject with an exception, so
    // the start is held to the size and the result is empty. For " 12 3" the start is 1 and the
    // end 3, which leaves "12".
    const std::size_t start = std::min(text.find_first_not_of(whiteSpace), text.size());
    return text.substr(start, text.find_first_of(whiteSpace, start) - start);
}

bool AreAllConstant(const VIRBase& operands) {
    // A node without operands counts as constant.
    bool constant = true;
    operands.ForEachChild([&](VIR& operand) { constant = constant && Cast<VIR_Expression>(operand).GetIsConst(); });
    return constant;
}

}  // namespace

void VIRCodeGen_Expression::Elaborate() {
    VIRCodeGen::Elaborate();
    // The operands go first, because the answer is read from the flags that their own elaboration
    // sets.
    SetIsConst(AreAllConstant(*this));
}

void VIRCodeGen_Number::Elaborate() {
    SetIsConst(true);
    if (HasWhiteSpace(GetDigits())) SetDigits(Trimmed(GetDigits()));
    if (HasWhiteSpace(GetSize())) SetSize(Trimmed(*GetSize()));
}

void VIRCodeGen_RealNumber::Elaborate() {
    if (HasWhiteSpace(GetDecision())) SetDecision(Trimmed(*GetDecision()));
    if (HasWhiteSpace(GetExps())) SetExps(Trimmed(*GetExps()));
    VIRCodeGen_Number::Elaborate();
}

void VIRCodeGen_Concatenation::Elaborate() {
    ElaborateIn(*scope, GetExps(), GetReplication());
    // The list is handed over, not this node, so that the children examined are the elements
    // themselves.
    SetIsConst(AreAllConstant(*GetExps()));
    // No name can follow a concatenation, as in {a, b}.c.
    if (GetNext()) Report(message::lvalueRequired, GetLocation());
}

void VIRCodeGen_Concatenation::Check() { CheckOnce(GetExps()); }

}  // namespace yelt
