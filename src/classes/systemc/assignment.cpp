/*
 * Writes the SystemC statements for Verilog assignments. A Source supplies the right side in the
 * form its receiver needs, and PlaceOf finds where the value goes: a local copy, a whole variable
 * or signal, or some bits of one. Copies and temporaries must be declared before the writes,
 * because PlaceOf uses a copy only if its name is in `copies`. A concatenated target is assigned
 * as a whole to a temporary and then handed out part by part through the same Write. A delay, held
 * as text in `pause`, is put between computing the value and storing it.
 */
#include "classes/systemc/assignment.h"

#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"

namespace yelt {
namespace {

// On these holders PlaceOf may write [] and .range() directly. Others go through the runtime's
// `bits`.
bool HasSelectOperators(Holder holder) {
    return holder == Holder::Narrow || holder == Holder::Wide || holder == Holder::Flexible ||
           holder == Holder::LogicVector;
}

// Takes a string literal or a choice between such texts, and nothing else. The parentheses keep a
// nested choice together.
std::string StringText(const VIR_Expression& expression) {
    if (const auto* literal = As<VIR_StringExpression>(&expression)) return QuotedText(literal->GetCharacters());
    const auto& choice = Cast<VIR_TrinaryExpression>(expression);
    return Join('(', TruthOf(*choice.GetIfExp()).Text(), " ? ", StringText(*choice.GetThenExp()), " : ",
                StringText(*choice.GetElseExp()), ')');
}

// An empty text means that the target can be assigned. The target's own problem is asked for
// first, as the lines after it use the declaration without a check.
std::string_view ProblemAsTarget(const Reference& target) {
    if (!target.GetProblem().empty()) return target.GetProblem();
    if (Is<VIR_ParameterDeclaration>(target.declaration) || target.storage.holder == Holder::Event)
        return "Parameter or event can not be assigned!";
    const bool isResolvedArray =
        target.declaration->IsNet() && target.declaration->isFourState && target.declaration->IsArray();
    return isResolvedArray && target.SelectsBits() ? "Part of a word of a four-state net array can not be driven!" : "";
}

// A text that is no object of its own, but may be a part of one, is copied into one. The object that a function of
// the runtime returns, or a cast to the type, is one already.
std::string Copied(const Value& value, const Storage& storage) {
    const std::optional<Width> castWidth = value.code.CastWidth();
    // For a flexible holder an equal width does not show that the cast names the same type, so its
    // value is copied anyway.
    const bool isCastToType = castWidth && storage.holder != Holder::Flexible && *castWidth == storage.type.width;
    if (value.GetOpening() == Opening::Runtime || isCastToType) return value.Text();
    std::string type = TypeText(storage);
    // The type's text may end in a space, which would otherwise stand before the parenthesis of
    // the call.
    if (type.back() == ' ') type.pop_back();
    return Code::Call(type, {value.code}).Text();
}

}  // namespace

Source::Source(const std::string& text, const Storage& storage)
    : type(storage.type),
      value(ReadStored(text, storage)),
      logicText(storage.IsFourState() ? text : ""),
      logicHolder(storage.holder) {}

// Keeps the type of the whole choice, so both branches are evaluated in it whatever their own
// types are.
Source Source::Branch(const VIR_Expression& branch) const {
    Source source = *this;
    source.expression = &branch;
    return source;
}

// The special receivers come first. A two-state target gets the number, and a four-state one is
// built from the expression if there is one, then from the stored four-state text, and last from
// the value. A string target needs a source with an expression.
std::string Source::TextFor(const Storage& target, Receiver receiver) const {
    if (target.holder == Holder::String) return StringText(*expression);
    if (receiver == Receiver::PartOfBig) return PartFor(target).Text();
    if (const auto* concatenation = As<VIR_Concatenation>(expression); concatenation && target.holder == Holder::Narrow)
        return StoredText(concatenation->GetBits(true), target, receiver);
    if (!target.IsFourState())
        return StoredText(expression ? ValueFor(*expression, type, target.type) : value, target, receiver);
    if (expression) return LogicText(*expression, type, target);
    return logicText.empty() ? LogicText(value, target) : LogicText(logicText, {type, logicHolder}, target);
}

Value Source::PartFor(const Storage& target) const {
    if (const auto* concatenation = As<VIR_Concatenation>(expression); concatenation && target.holder == Holder::Narrow)
        return PartValue(concatenation->GetBits(true), target);
    return PartValue(expression ? ValueFor(*expression, type, target.type) : value, target);
}

// Searches the whole expression, since the variable may stand deep in an operand or an index. A
// source made from text or a value has no expression and reports false.
bool Source::Reads(const VIR_Declaration& declaration) const {
    if (!expression) return false;
    bool reads = false;
    const auto visit = [&](const VIR_Expression& part, const auto& self) -> void {
        reads = reads || DeclarationOf(part) == &declaration;
        ForEachOperand(part, [&](VIR_Expression& operand) { self(operand, self); });
    };
    visit(*expression, visit);
    return reads;
}

// Visits the names from left to right and tells whether the target is one that can be assigned.
// With an empty visitor it serves as a plain check.
bool ForEachTarget(VIR_Expression& target, FunctionRef<void(VIR_IdExpression&)> visit) {
    if (auto* name = As<VIR_IdExpression>(&target)) {
        visit(*name);
        return true;
    }
    const auto* concatenation = As<VIR_Concatenation>(&target);
    // A replicated or an empty concatenation is no target.
    if (!concatenation || concatenation->GetReplication() || SizeOf(concatenation->GetExps()) == 0) return false;
    // The recursive call stands before &&, so the remaining names are still visited after an
    // element has failed.
    bool isAssignable = true;
    for (VIR_Expression* element : *concatenation->GetExps())
        isAssignable = ForEachTarget(*element, visit) && isAssignable;
    return isAssignable;
}

// Strings the pieces together, so {a, b} gives ab_concat. An index that is neither a name nor a
// number adds nothing, so different concatenations may come out alike.
std::string ConcatenationName(const VIR_Concatenation& concatenation) {
    const auto piece = [](const VIR_Expression& index) {
        const auto* name = As<VIR_IdExpression>(&index);
        return name ? name->GetNameText() : Is<VIR_Number>(&index) ? CountOf(index).Text() : "";
    };
    constexpr std::size_t longestName = 200;
    std::string text;
    for (const VIR_Expression* element : Each(concatenation.GetExps())) {
        // The length is tested before an element is added, so the name may pass the limit by one
        // element.
        if (text.size() > longestName) break;
        if (const auto* name = As<VIR_IdExpression>(element)) text += name->GetNameText();
        if (const auto* bit = As<VIR_IdIndexed>(element)) Append(text, '_', piece(*bit->GetIndx()), '_');
        if (const auto* part = As<VIR_IdVectored>(element))
            Append(text, '_', piece(*part->GetMsb()), '_', piece(*part->GetLsb()), '_');
        if (element->GetKind() == NodeKind::Number)
            Append(text, "B_", element->GetType().width.Text(), '_', Cast<VIR_Number>(*element).GetDigits(), '_');
    }
    return AsName(text + "_concat");
}

// A process names the copy of a vector once for each write to a part, and the module's names are many. The copy of
// a name of the module is named alike in all its processes.
const std::string& AssignmentWriter::CopyName(const Reference& target) const {
    if (!target.isDotted && target.declaration->GetEnclosingModule() == &module) {
        // The declaration keeps a pointer to the shared name, so later processes find it without
        // building the text again.
        const std::string*& name = target.declaration->copyName;
        if (!name) name = &module.names.Shared(AsName(target.name) + "_tmp", target.name);
        return *name;
    }
    // Other targets, such as dotted ones, have just the last name remembered. That helps when
    // writes to the same target follow each other.
    if (!lastCopyName || lastCopied != target.name) {
        lastCopyName = &module.names.Shared(AsName(target.name) + "_tmp", target.name);
        lastCopied = target.name;
    }
    return *lastCopyName;
}

void AssignmentWriter::DeclareCopy(const Reference& target) {
    // Add fails if the name is there already, so a copy is declared once however many parts are
    // written.
    if (!copies.Add(target.name)) return;
    // A driver of a four-state net leaves the bits that it does not drive at z.
    const bool isResolved = target.declaration->IsNet() && target.declaration->isFourState;
    // The copy starts with the current value, so that writing it back leaves the bits that were
    // not assigned as they were.
    const std::string value = isResolved ? "SC_LOGIC_Z" : target.IsSignal() ? target.name + ".read()" : target.name;
    out.Line(indent, DeclaratorText(target.storage), CopyName(target), '(', value, ");");
}

// A signal takes its value as a whole, so a process that writes a part changes a local copy and
// writes that back. Tracked variables and arrays get no such copy.
void AssignmentWriter::DeclareCopies(VIR_Expression& target) {
    ForEachTarget(target, [&](VIR_IdExpression& name) {
        const VIR_Declaration* variable = DeclarationOf(name);
        if (!variable || !variable->IsSignal() || variable->usage.isTracked || variable->IsArray() ||
            !SelectsBits(name))
            return;
        // The parts of a vector that one process writes share its copy, which a name of this module finds by itself.
        if (!name.GetNext() && copies.Contains(variable->GetStorageName())) return;
        // Dotted names and first writes get here. The reference gives the final name, which has to
        // be looked up again before the copy is declared.
        const Reference reference(name);
        if (reference.GetProblem().empty() && !copies.Contains(reference.name) && reference.HasProperPart())
            DeclareCopy(reference);
    });
}

// The temporary is declared only for a target that can be assigned. For others Write puts out an
// error line.
void AssignmentWriter::DeclareTemporaries(VIR_Expression& target) {
    DeclareCopies(target);
    if (auto* concatenation = As<VIR_Concatenation>(&target);
        concatenation && ForEachTarget(target, [](VIR_IdExpression&) {})) {
        const Place temporary = ConcatenationTemporary(*concatenation);
        // `copies` holds the names of temporaries too, which keeps a concatenation assigned twice
        // from being declared twice.
        if (copies.Add(temporary.text)) out.Line(indent, DeclaratorText(temporary.storage), temporary.text, ';');
    }
}

// The counterpart of DeclareCopies for a target that is written whole. With such a copy a delayed
// assignment can compute into it, wait, and store it, so Write does not need WriteHeld.
void AssignmentWriter::DeclareTemporaryCopy(VIR_Expression& target) {
    const auto* name = As<VIR_IdExpression>(&target);
    const VIR_Declaration* variable = DeclarationOf(target);
    if (!variable || variable->localTo || variable->usage.isTracked || variable->IsArray() || SelectsBits(*name))
        return;
    if (const Reference reference(*name); ProblemAsTarget(reference).empty()) DeclareCopy(reference);
}

std::string AssignmentWriter::TrackedText(const Reference& target, const std::string& cell) const {
    // Blocking assignments are settled first, so the other two conditions concern non-blocking
    // ones alone.
    if (isBlocking) return Join(Runtime("blocking"), '(', cell, ')');
    if (!scheduledAhead.empty()) return Join(Runtime("nonblocking"), '(', cell, ", ", scheduledAhead, ')');
    return Join(Runtime(target.declaration->usage.isScheduledAfterDelay ? "nonblocking_after_clocks" : "nonblocking"),
                '(', cell, ')');
}

AssignmentWriter::Place AssignmentWriter::PlaceOf(const Reference& target) const {
    Cell cell = target.GetCell();
    const std::optional<BitRange> bits = target.GetProperPart();
    // Part of a plain variable is written in place even if it has a copy, because only a signal
    // needs the detour.
    const bool isCopy = !copies.IsEmpty() && copies.Contains(target.name) && (!bits || target.IsSignal());
    Place place = isCopy ? Place{CopyName(target), target.storage, Receiver::Variable, true}
                         : Place{std::move(cell.text), target.storage,
                                 target.IsSignal() || !cell.isDirect ? Receiver::Signal : Receiver::Variable};
    // WriteHeld asks for this, since an index that is not constant may change its value during a
    // delay.
    if (!isCopy) place.hasVariableIndex = !cell.isFixed || (bits && !bits->low.isConstexpr);
    // The wrapper goes around the whole cell, before the selection of bits is added to it.
    if (!isCopy && target.declaration->usage.isTracked) place.text = TrackedText(target, place.text);
    if (!bits) return place;

    const bool isFourState = target.storage.IsFourState();
    place.isReversed = bits->isReversed;
    // SystemC's own select objects do not last through a wait.
    const bool mustLast = place.hasVariableIndex && !pause.empty();
    // The direct operators need a variable with such operators and bits that surely lie inside it.
    // In the other cases the runtime's `bits` takes the whole cell, the width and the low bit.
    if (place.receiver == Receiver::Signal || !bits->isInside || !HasSelectOperators(target.storage.holder) ||
        mustLast) {
        place.text =
            Join(Specialized(Runtime("bits"), bits->width.Text()), '(', place.text, ", ", bits->low.Text(), ')');
        place.storage = VectorStorageFor(Unsigned(bits->width), isFourState);
        // The target is now the runtime's object, so even a plain variable receives its value the
        // way a signal does.
        place.receiver = Receiver::Signal;
    } else if (bits->isSingleBit) {
        Append(place.text, '[', bits->low.Text(), ']');
        place.storage = StorageFor(Unsigned(1), isFourState);
    } else {
        Append(place.text, ".range(", bits->high.Text(), ',', bits->low.Text(), ')');
        place.storage = VectorStorageFor(Unsigned(bits->width), isFourState);
        if (!isFourState && !target.storage.type.width.IsNarrow()) {
            place.receiver = Receiver::PartOfBig;
            // The right side may read the variable whose part is being overwritten. WriteValue
            // looks for that and copies the source first.
            place.overwritten = target.declaration;
        }
    }
    return place;
}

// Writes all but the closing ";".
void AssignmentWriter::WriteValue(const Place& place, const Source& source, int depth) {
    // A choice becomes if and else when `expandsChoices` is set, and nested choices nest further.
    // Otherwise it stays within the expression.
    const VIR_TrinaryExpression* choice = source.GetChoice();
    if (!choice || !expandsChoices) {
        const std::string text = place.overwritten && source.Reads(*place.overwritten)
                                     ? Copied(source.PartFor(place.storage), place.storage)
                                     : source.TextFor(place.storage, place.receiver);
        if (!place.isReversed) return out.Indented(depth, place.text, " = ", text);
        // The cast gives the value the width of the target before its bits are turned around,
        // since reversing at another width would misplace them.
        return out.Indented(depth, place.text, " = ", Runtime("reversed"), '(', TypeText(place.storage), '(', text,
                            "))");
    }
    out.Line(depth, "if( ", TruthOf(*choice->GetIfExp()).Text(), " )");
    out.Line(depth, '{');
    WriteValue(place, source.Branch(*choice->GetThenExp()), depth + 1);
    out.Add(";\n");
    out.Line(depth, '}');
    out.Line(depth, "else");
    out.Line(depth, '{');
    WriteValue(place, source.Branch(*choice->GetElseExp()), depth + 1);
    out.Add(";\n");
    // The branches end their own statements, but this brace leaves the line open like the simple
    // form, so that the caller can close both alike.
    out.Indented(depth, '}');
}

// Writes a block that computes the value into `held`, waits, and then stores it. The braces allow
// the same names again in the next statement.
void AssignmentWriter::WriteHeld(Place place, const Source& source) {
    // Takes over the reversal, so the bits are turned when the value is computed and the store
    // after the delay is a plain one.
    const Place held{module.names.Shared("held"), place.storage, Receiver::Variable, false, place.isReversed};
    out.Line(indent, '{');
    // A non-blocking assignment finds its target before the delay, a blocking one after it.
    if (!isBlocking && place.hasVariableIndex) {
        const std::string& found = module.names.Shared("target");
        // The old text of the place initializes the reference, and from here on the place goes by
        // the reference's name. auto&& binds to a variable as well as to an object that a function
        // returns.
        out.Line(indent + 1, "auto&& ", found, " = ", std::exchange(place.text, found), ';');
    }
    out.Line(indent + 1, DeclaratorText(held.storage), held.text, ';');
    WriteValue(held, source, indent + 1);
    out.Add(";\n\t", pause);
    out.Line(indent + 1, place.text, " = ", held.text, ';');
    out.Line(indent, '}');
}

void AssignmentWriter::Write(const Reference& target, const Source& source) {
    if (const std::string_view problem = ProblemAsTarget(target); !problem.empty()) return out.Add(ErrorLine(problem));
    const Place place = PlaceOf(target);
    // Without a copy there is nothing to hold the value during the delay.
    if (!pause.empty() && !place.isCopy) return WriteHeld(place, source);
    WriteValue(place, source, indent);
    // With a copy the delay comes between the change of the copy and the store into the target,
    // which happens in one piece.
    out.Add(";\n", pause);
    if (place.isCopy) out.Line(indent, target.name, " = ", CopyName(target), ';');
}

void AssignmentWriter::Write(VIR_Expression& target, const Source& source) {
    if (const auto* name = As<VIR_IdExpression>(&target)) return Write(Reference(*name), source);
    if (!ForEachTarget(target, [](VIR_IdExpression&) {}))
        return out.Add(ErrorLine("Target must be a name, a select or a concatenation of those!"));
    WriteParts(Cast<VIR_Concatenation>(target), source);
}

// One part with four states makes the whole temporary four-state, or its x and z would be lost.
// DeclareTemporaries and WriteParts both call this and so agree on the name.
AssignmentWriter::Place AssignmentWriter::ConcatenationTemporary(VIR_Concatenation& target) const {
    bool isFourState = false;
    ForEachTarget(target, [&](VIR_IdExpression& part) { isFourState = isFourState || HasFourStates(part); });
    const Storage storage = VectorStorageFor(target.GetType(), isFourState);
    // {a, b} and {ab} are spelled alike, so the type is passed along with the name.
    return {module.names.Shared(ConcatenationName(target), TypeText(storage)), storage};
}

void AssignmentWriter::WriteParts(VIR_Concatenation& target, const Source& source) {
    const Place whole = ConcatenationTemporary(target);
    if (HasGivenUp()) return;
    WriteValue(whole, source, indent);
    // The delay is written once, after the whole value is computed. Clearing it keeps the parts
    // from waiting again.
    out.Add(";\n", std::exchange(pause, {}));
    Distribute(target, whole.text, whole.storage);
}

// The parts are written by the same Write as single targets, so copies, tracking and errors are
// handled there.
void AssignmentWriter::Distribute(VIR_Concatenation& target, const std::string& text, const Storage& storage) {
    std::vector<Reference> parts;
    ForEachTarget(target, [&](VIR_IdExpression& part) { parts.emplace_back(part); });
    std::vector<BitRange> positions(parts.size());
    Width below = Width::Of(0);
    // Runs backwards because the last element takes the lowest bits. For {a, b} with 4 and 8 bits,
    // b gets bits 0 to 7 and a gets 8 to 11. The decrement within the condition lets an unsigned
    // index stop after 0.
    for (std::size_t index = parts.size(); index-- > 0;) {
        positions[index] = BitsAt(below, parts[index].GetType().width);
        below = Sum(below, positions[index].width);
    }
    // The writes themselves go from left to right.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const BitRange& bits = positions[index];
        // A slice of the temporary is unsigned, even if the part it goes to is signed.
        const DataType type = Unsigned(bits.width);
        if (storage.IsFourState()) {
            // Four-state bits are selected as text by the runtime, which keeps x and z. The
            // two-state branch can treat the temporary as a number and select from its value.
            Write(parts[index],
                  Source(Join(Specialized(Runtime("select"), bits.width.Text()), '(', text, ", ", bits.low.Text(), ')'),
                         {type, Holder::LogicVector}));
        } else {
            Write(parts[index], Source(TypedValue{type, SelectBits(ReadStored(text, storage), storage.type, bits)}));
        }
    }
}

}  // namespace yelt
