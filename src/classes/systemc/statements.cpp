// Blocks, conditionals, loops, and the statements that wait, trigger and disable.
#include "classes/systemc/expression.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// A null statement, such as an empty branch or loop body, writes nothing, so callers can pass
// optional children untested.
void Emit(Output& out, VIR_Statement* statement, int indent, NameList& names) {
    if (statement) statement->EmitDefinitions(out, EmitMode::EmitStatement, indent, names);
}

// The braces are written even when all the statements are null, so the "if", "else" or loop head
// before them still has exactly one body.
void EmitBraced(Output& out, std::initializer_list<VIR_Statement*> statements, int indent, NameList& names) {
    out.Line(indent, '{');
    for (VIR_Statement* statement : statements) Emit(out, statement, indent + 1, names);
    out.Line(indent, '}');
}

// Recurses together with VIR2SystemC_Statement::DeclareTemporaries: a statement handles its own
// subtree through its EmitDefinitions, which a subclass may extend. Lists and case items are not
// statements, so they are looked through to reach the statements inside; any other node ends the
// search.
void DeclareTemporariesIn(Output& out, VIR& node, int indent, NameList& names) {
    if (auto* statement = As<VIR_Statement>(&node))
        return statement->EmitDefinitions(out, EmitMode::DeclareTemporaries, indent, names);
    if (Is<ListNode>(&node) || Is<VIR_CaseItem>(&node))
        node.ForEachChild([&](VIR& child) { DeclareTemporariesIn(out, child, indent, names); });
}

// The assignment as a C++ expression, unless it takes more than one statement.
std::optional<std::string> InlineText(VIR_Assignment& assignment, NameList& names) {
    // A scratch output at indent 0 shows what the assignment would become without touching the
    // real output.
    Output out;
    Emit(out, &assignment, 0, names);
    const std::string& text = out.Text();
    // The one newline has to be the last character. For "a = b;\n" it is found at 6, and 6 + 1
    // equals the size 7, so the semicolon and newline are cut and "a = b" remains.
    if (text.find('\n') + 1 != text.size()) return std::nullopt;
    return text.substr(0, text.size() - 2);
}

std::string RepeatHead(const VIR_LoopStatement& loop) {
    const std::string& counter = loop.GetEnclosingModule()->names.Shared(
        Join("yelt_i_", (loop.GetSt() ? loop.GetSt() : &Cast<VIR_Statement>(loop))->GetLine()));
    const Value count = CountOf(*loop.GetCondition());
    // A constant count can be tested again on each pass, so this loop counts up to it. Any other
    // count is read once, into the counter, which then runs down: 3 gives passes at 3, 2 and 1.
    // With int64 a negative count fails ">0" at once and gives no pass.
    if (count.isConstexpr && Fits(count.range, RangeOf(Form::Unsigned))) {
        return Join("for(unsigned ", counter, "=0; ", counter, '<',
                    count.Outermost() == VR_NONE_UNARY ? count.Text() : Enclosed(count), "; ", counter, "++)");
    }
    // The body may change what the count was computed from.
    return Join("for(", count.range.mayBeNegative ? "int64 " : "uint64 ", counter, '=', count.Text(), "; ", counter,
                ">0; ", counter, "--)");
}

}  // namespace

// Every mode but DeclareTemporaries leads to the statement's own text.
void VIR2SystemC_Statement::EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) {
    if (mode == EmitMode::DeclareTemporaries) return DeclareTemporaries(out, indent, names);
    EmitStatement(out, indent, names);
}

// The fallback for statements without their own version. The call names the base class because an
// unqualified one would come back to EmitDefinitions above and recurse without end.
void VIR2SystemC_Statement::EmitStatement(Output& out, int indent, NameList& names) {
    VIR2SystemC::EmitDefinitions(out, EmitMode::EmitStatement, indent, names);
}

void VIR2SystemC_Statement::DeclareTemporaries(Output& out, int indent, NameList& names) {
    ForEachChild([&](VIR& child) { DeclareTemporariesIn(out, child, indent, names); });
}

void VIR2SystemC_BlockOfStatement::EmitStatement(Output& out, int indent, NameList& names) {
    // A block without a name gets no braces, label or extra indentation, so its locals land in the
    // surrounding scope.
    const int inner = GetBlockid() ? indent + 1 : indent;
    if (GetBlockid()) out.Line(indent, "{ // begin of block: ", GetBlockid()->GetNameText());
    for (VIR_Declaration* local : Each(GetDecls())) {
        if (Is<VIR_VariableDeclaration>(local))
            local->EmitDeclarations(out, EmitMode::DeclareLocal, inner, emptyNameList);
    }
    for (VIR_Statement* statement : Each(GetSts())) Emit(out, statement, inner, names);
    if (!GetBlockid()) return;
    out.Line(indent, "} // end of block: ", GetBlockid()->GetNameText());
    // The label stands after the closing brace, where the goto of a disable statement leaves the
    // block. The empty statement gives the label something to mark, even at the end of a body.
    out.Line(indent, label, ":;");
}

void VIR2SystemC_ConditionalStatement::EmitStatement(Output& out, int indent, NameList& names) {
    out.Line(indent, "if( ", TruthOf(*GetCondition()).Text(), " ) ");
    EmitBraced(out, {GetThenSt()}, indent, names);
    if (!GetElseSt()) return;
    out.Line(indent, "else");
    EmitBraced(out, {GetElseSt()}, indent, names);
}

void VIR2SystemC_LoopStatement::EmitStatement(Output& out, int indent, NameList& names) {
    // The error line is added to the output and the loop is still written after it.
    if (isEndless) out.Add(ErrorLine("Forever loop that never waits would hang the simulation!"));
    if (GetLtype() == VR_REPEAT_LOOP) {
        out.Line(indent, RepeatHead(Cast<VIR_LoopStatement>(*this)));
    } else {
        // A loop without a condition runs forever, hence the "1".
        out.Line(indent, "while(", GetCondition() ? TruthOf(*GetCondition()).Text() : "1", ')');
    }
    EmitBraced(out, {GetSt()}, indent, names);
}

void VIR2SystemC_ForLoopStatement::EmitStatement(Output& out, int indent, NameList& names) {
    // Both parts are tried as expressions first, because a C++ for head has room for one
    // expression in each place.
    const std::optional<std::string> first = InlineText(*GetInit(), names);
    const std::optional<std::string> step = InlineText(*GetIter(), names);
    const std::string condition = TruthOf(*GetCondition()).Text();
    if (first && step) {
        out.Line(indent, "for(", *first, "; ", condition, "; ", *step, ") ");
        return EmitBraced(out, {GetSt()}, indent, names);
    }
    // If either part takes several statements, a while loop keeps the order of the for loop: the
    // start once before it, then the test, the body and the step as the last thing in the braces.
    Emit(out, GetInit(), indent, names);
    out.Line(indent, "while(", condition, ')');
    EmitBraced(out, {GetSt(), GetIter()}, indent, names);
}

// The condition is tested before the first wait, so one that already holds does not suspend the
// process. It is tested again after each wake-up, because the event tells that something in it
// changed, not that it became true.
void VIR2SystemC_WaitStatement::EmitStatement(Output& out, int indent, NameList& names) {
    out.Line(indent, "while(!(", TruthOf(*GetCondition()).Text(), "))");
    out.Line(indent, '{');
    out.Line(indent + 1, "wait(", EventText(*GetCondition()), ");");
    out.Line(indent, '}');
    Emit(out, GetSt(), indent, names);
}

void VIR2SystemC_EventStatement::EmitStatement(Output& out, int indent, NameList&) {
    const VIR_Declaration* event = DeclarationOf(*GetEvent());
    if (!event || event->GetStorage().holder != Holder::Event)
        return out.Add(ErrorLine("Only a named event can be triggered!"));
    // A notify without arguments is immediate: it wakes the processes that are waiting at this
    // moment, and one that starts to wait later misses it.
    out.Line(indent, EventText(*GetEvent()), ".notify();");
}

void VIR2SystemC_DisableStatement::EmitStatement(Output& out, int indent, NameList&) {
    if (!leavesEnclosingBlock) return out.Add(ErrorLine("Only an enclosing block can be disabled!"));
    // Jumps to the label that EmitStatement of the named block writes behind its closing brace.
    out.Line(indent, "goto ", disabledBlock->label, ';');
}

}  // namespace yelt
