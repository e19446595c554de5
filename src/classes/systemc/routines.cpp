// Tasks and functions as member functions, and their calls.
#include "classes/systemc/routines.h"

#include "classes/systemc/assignment.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/processes.h"

namespace yelt {
namespace {

// An empty result means that the call can be written. Callers test this before they use the callee
// or fetch an actual by the index of a formal, so the equal counts checked last are what keep
// those indices in range.
std::string_view CallProblem(const VIR_TaskDeclaration* callee, const VIR_List<VIR_Expression>* actuals,
                             const VIR_LValue& name) {
    if (!callee || !callee->GetEnclosingModule()) return "Called name is not a task or function of this module!";
    // A name with a further part is accepted only for a function whose module has no parameters.
    // So u.f(x) can pass, while u.t(x) for a task t is refused.
    if (name.GetNext() && (!Is<VIR_FunctionDeclaration>(callee) || !callee->GetEnclosingModule()->parameters.empty()))
        return "Hierarchical call is not supported!";
    return callee->GetArguments().size() == SizeOf(actuals) ? ""
                                                            : "Number of arguments does not match the declaration!";
}

// Collects the member name of each instance along the name, each followed by a dot. A name through
// instances a and b gives "a.b.", and a plain name gives empty text, so the result can be put
// straight before the function's name.
std::string CalleePath(const VIR_LValue& name) {
    std::string path;
    for (const auto* part = As<VIR_IdExpression>(&name); part; part = As<VIR_IdExpression>(part->GetNext())) {
        if (const auto* instance = As<VIR_Instantiation>(part->binding)) Append(path, instance->memberName, '.');
    }
    return path;
}

// Whether the result's range names a parameter that is a member of the class.
bool NamesConstantMember(const VIR_FunctionDeclaration& function) {
    bool found = false;
    for (VIR_Expression* bound : {function.GetRmsb(), function.GetRlsb()}) {
        if (!bound) continue;
        ForEachReference(*bound, [&](VIR_IdExpression& name) {
            const auto* parameter = As<VIR_ParameterDeclaration>(name.target);
            // A hit on the first bound must survive the walk over the second, hence the "found
            // ||". Template parameters do not count.
            found = found || (parameter && !parameter->IsTemplateParameter());
        });
    }
    return found;
}

// An argument that lasts between calls lives in a member, and the formal only carries it in and out.
void EmitCopiesIn(Output& out, const std::vector<VIR_SignalDeclaration*>& arguments, VIR_ModuleDeclaration& module) {
    for (VIR_SignalDeclaration* argument : arguments) {
        const Storage storage = argument->GetStorage();
        if (argument->GetPortType() != VR_OUTPUT_PORT) {
            if (argument->IsPromoted())
                AssignmentWriter(out, 1, emptyNameList, module)
                    .Write(Reference(*argument), Source(argument->cppName, storage));
        } else if (argument->isAutomatic && argument->usage.keepsValue && StartsUndefined(storage)) {
            // The formal is a reference to a copy that the caller declares without a value, so a
            // body that reads it before writing it needs this start value.
            out.Line(1, argument->cppName, " = 0;");
        }
    }
}

// The reverse of EmitCopiesIn, which has to run after the body. Arguments that are not outputs are
// skipped, since their formals are not references and the caller would see nothing of the write.
void EmitCopiesOut(Output& out, const std::vector<VIR_SignalDeclaration*>& arguments) {
    for (VIR_SignalDeclaration* argument : arguments) {
        if (argument->IsOutput() && argument->IsPromoted())
            out.Line(1, argument->cppName, " = ", Reference(*argument).ReadText(), ';');
    }
}

}  // namespace

// The order of the declarations is the order of the signature, and calls pair the formal at an
// index with the actual at the same index.
std::vector<VIR_SignalDeclaration*> VIR2SystemC_TaskDeclaration::GetArguments() const {
    std::vector<VIR_SignalDeclaration*> arguments;
    for (VIR_Declaration* declaration : Each(GetDecl())) {
        if (auto* argument = As<VIR_SignalDeclaration>(declaration)) arguments.push_back(argument);
    }
    return arguments;
}

// The text is joined directly to a name, so "void " carries its own space.
std::string VIR2SystemC_TaskDeclaration::ResultTypeText() const {
    return Is<VIR_FunctionDeclaration>(this) ? DeclaratorText(GetStorage()) : "void ";
}

// Declaration and definition both take their parameter list from here, which keeps them in
// agreement. An output b is passed as &b, so that the body writes into the caller's copy.
std::string VIR2SystemC_TaskDeclaration::SignatureText() const {
    Output out;
    const char* separator = "";
    for (VIR_SignalDeclaration* argument : GetArguments()) {
        out.Add(std::exchange(separator, ", "));
        argument->EmitDeclarations(out, EmitMode::ArgumentType, 0, emptyNameList);
        out.Add(argument->IsOutput() ? "&" : "", argument->cppName);
    }
    return Join('(', out.Text(), ')');
}

void VIR2SystemC_TaskDeclaration::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    if (mode == EmitMode::DeclareMember) out.Line(indent, ResultTypeText(), cppName, SignatureText(), ';');
}

void VIR2SystemC_TaskDeclaration::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    const bool isFunction = Is<VIR_FunctionDeclaration>(this);
    const std::vector<VIR_SignalDeclaration*> arguments = GetArguments();
    if (isFunction && NamesConstantMember(Cast<VIR_FunctionDeclaration>(*this))) {
        // Before the name of the class, its constants are not in scope.
        out.Add(GetEnclosingModule()->DefinitionHead("auto ", cppName), SignatureText(), " -> ", ResultTypeText(),
                "\n{\n");
    } else {
        out.Add(GetEnclosingModule()->DefinitionHead(ResultTypeText(), cppName), SignatureText(),
                isFunction ? " \n{\n" : "\n{\n");
    }
    // A promoted result has its storage elsewhere and gets no local here. The "{}" is added only
    // when the old value matters and the type would otherwise start undefined.
    if (isFunction && !IsPromoted())
        out.Line(1, ResultTypeText(), GetStorageName(), usage.keepsValue && StartsUndefined(GetStorage()) ? "{}" : "",
                 ";\n");
    for (VIR_Declaration* local : Each(GetDecl())) {
        if (Is<VIR_VariableDeclaration>(local)) local->EmitDeclarations(out, EmitMode::DeclareLocal, 1, emptyNameList);
    }
    EmitCopiesIn(out, arguments, *GetEnclosingModule());
    EmitBody(out, GetSt(), 1);
    // This has to come before the return, or the values of promoted outputs would never reach the
    // caller.
    EmitCopiesOut(out, arguments);
    if (isFunction) out.Line(1, "return ", Reference(*this).ReadText(), ';');
    out.Line(0, '}');
}

// A call that cannot be written yields the text of a refusal in place of the expression, so
// GetValue gets text in either case. Each actual is converted to the storage of its formal.
std::string CallText(const VIR_FunctionCall& call) {
    const std::string_view problem = CallProblem(call.calledFunction, call.GetActuals(), *call.GetFunc());
    if (!problem.empty()) return Refusal(problem).Text();
    std::string text = Join(CalleePath(*call.GetFunc()), call.calledFunction->cppName, '(');
    const std::vector<VIR_SignalDeclaration*> formals = call.calledFunction->GetArguments();
    for (std::size_t index = 0; index < formals.size(); ++index) {
        Append(text, index == 0 ? "" : ", ",
               Source(*call.GetActuals()->GetItem(index)).TextFor(formals[index]->GetStorage(), Receiver::Signal));
    }
    return text + ')';
}

DataType VIR2SystemC_FunctionCall::GetType() const {
    if (GetIsSystem()) return SystemFunctionType(Cast<VIR_FunctionCall>(*this));
    // An unresolved function still needs a type for the expression around it, and counts as one
    // unsigned bit.
    return calledFunction ? calledFunction->GetShape()->type : Unsigned(1);
}

Value VIR2SystemC_FunctionCall::GetValue(const DataType& context) const {
    const auto& self = Cast<VIR_FunctionCall>(*this);
    if (GetIsSystem()) return Extend(SystemFunctionValue(self), GetType(), context);
    const Storage result = calledFunction ? calledFunction->GetStorage() : Storage();
    return Extend(ReadStored(CallText(self), result), result.type, context);
}

// Null stands for a system task, an unresolved name and a function enabled as a statement alike.
// CallProblem turns that null into its first message.
VIR_TaskDeclaration* VIR2SystemC_TaskEnable::GetCalledTask() const {
    VIR* callee = GetIsSystem() ? nullptr : GetNameNode()->target;
    return Is<VIR_FunctionDeclaration>(callee) ? nullptr : As<VIR_TaskDeclaration>(callee);
}

// Only outputs are assigned after the call, so only their actuals may need temporaries. A faulty
// call is passed over silently here because EmitTaskCall writes the error line.
void VIR2SystemC_TaskEnable::DeclareTemporaries(Output& out, int indent, NameList& names) {
    const VIR_TaskDeclaration* task = GetCalledTask();
    if (!CallProblem(task, GetParams(), *GetNameNode()).empty()) return;
    const std::vector<VIR_SignalDeclaration*> formals = task->GetArguments();
    for (std::size_t index = 0; index < formals.size(); ++index) {
        if (formals[index]->IsOutput())
            AssignmentWriter(out, indent, names, *GetEnclosingModule())
                .DeclareTemporaries(*GetParams()->GetItem(index));
    }
}

// Lets the caller's write show before the task's first wait begins, which it would otherwise end.
void VIR2SystemC_TaskEnable::EmitOwnWritePause(Output& out, int indent, const VIR_TaskDeclaration& task) const {
    if (!followsOwnWrite) return;
    // A SystemC signal shows a written value only after the writing process has yielded, and a
    // wait of zero time yields for one delta cycle.
    out.Line(indent, "wait(SC_ZERO_TIME);");
    const std::vector<AwaitedSignal>& awaits = task.effects.earlyAwaits;
    // One more delta cycle is added if at least one signal awaited early has an event signal,
    // however many do.
    if (std::any_of(awaits.begin(), awaits.end(), [](AwaitedSignal await) { return await.event->HasEventSignal(); }))
        out.Line(indent, "wait(SC_ZERO_TIME);");
}

// Outputs go through copies, since Verilog writes them when the task ends.
void VIR2SystemC_TaskEnable::EmitTaskCall(Output& out, int indent, NameList& names) {
    const VIR_TaskDeclaration* task = GetCalledTask();
    if (const std::string_view problem = CallProblem(task, GetParams(), *GetNameNode()); !problem.empty())
        return out.Add(ErrorLine(problem));
    // The pause precedes the copies below, so the actuals are read after the caller's own write
    // has taken effect.
    EmitOwnWritePause(out, indent, *task);
    const std::vector<VIR_SignalDeclaration*> formals = task->GetArguments();
    const bool hasOutputs = std::any_of(formals.begin(), formals.end(),
                                        [](const VIR_SignalDeclaration* formal) { return formal->IsOutput(); });
    // C++ may compute the arguments of a call in any order.
    const Each actuals(GetParams());
    // With t(f(x), y), where f has side effects, each input is first stored in its own local,
    // which fixes the order from left to right. A single argument has no order to keep.
    const bool needsOrder =
        formals.size() > 1 && std::any_of(actuals.begin(), actuals.end(),
                                          [](const VIR_Expression* actual) { return HasSideEffects(*actual); });
    // The braces limit the copies to this call, so the next call in the same block can declare the
    // same names again.
    if (hasOutputs || needsOrder) out.Line(indent, '{');
    std::string arguments;
    // Filled in the same loop as the arguments but held back, because these assignments may only
    // run after the call.
    Output copiesBack;
    NameList taken;
    for (std::size_t index = 0; index < formals.size(); ++index) {
        VIR_Expression& actual = *GetParams()->GetItem(index);
        const Storage storage = formals[index]->GetStorage();
        const bool isRead = formals[index]->GetPortType() != VR_OUTPUT_PORT;
        std::string argument = isRead ? Source(actual).TextFor(storage, Receiver::Signal) : "";
        if (formals[index]->IsOutput()) {
            const std::string target = NameText(actual);
            // The usual name needs a plain, non-constant identifier that is not in the caller's
            // list and not yet used in this call. The test on "taken" stands last because it also
            // records the name. For t(q, q) with two outputs, the first copy asks for q_tmp and
            // the second for q_out1.
            const bool isUsualNameFree = actual.GetKind() == NodeKind::IdExpression && !actual.GetIsConst() &&
                                         !names.Contains(Reference(Cast<VIR_IdExpression>(actual)).name) &&
                                         taken.Add(target);
            const std::string& copy = isUsualNameFree
                                          ? GetEnclosingModule()->names.Shared(
                                                target + "_tmp", Reference(Cast<VIR_IdExpression>(actual)).name)
                                          : GetEnclosingModule()->names.Shared(Join(AsName(target), "_out", index));
            // An argument that is both read and written starts with the value of its actual, while
            // a pure output is declared without one.
            out.Line(indent, DeclaratorText(storage), copy, isRead ? " = " : "", argument, ';');
            // Copies go back in the order of the arguments, so if one variable is passed to two
            // outputs, the later one decides its value.
            AssignmentWriter(copiesBack, indent, names, *GetEnclosingModule()).Write(actual, Source(copy, storage));
            argument = copy;
        } else if (needsOrder) {
            const std::string& copy = GetEnclosingModule()->names.Shared(Join("argument_", index));
            // The exchange hands the old expression to the initializer and leaves the name of the
            // copy as the argument for the call.
            out.Line(indent, DeclaratorText(storage), copy, " = ", std::exchange(argument, copy), ';');
        }
        Append(arguments, index == 0 ? "" : ", ", argument);
    }
    out.Line(indent, task->cppName, '(', arguments, ");");
    // Must stay after the call and inside the braces, where the copies hold their results and are
    // still in scope.
    out.Add(copiesBack.Text());
    if (hasOutputs || needsOrder) out.Line(indent, '}');
}

void VIR2SystemC_TaskEnable::EmitStatement(Output& out, int indent, NameList& names) {
    if (GetIsSystem()) return EmitSystemTask(out, indent);
    EmitTaskCall(out, indent, names);
}

}  // namespace yelt
