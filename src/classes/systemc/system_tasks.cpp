// System tasks and functions, but for the display family.
#include <array>

#include "classes/systemc/display.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/names.h"
#include "classes/systemc/processes.h"
#include "classes/systemc/references.h"
#include "classes/systemc/routines.h"

namespace yelt {
namespace {

// These become calls by name like any other, and the C library has them.
bool IsRealFunctionOfC(std::string_view name) {
    // The array size has to be kept in step with the list: a larger size would leave empty names
    // at the end, and a smaller one does not compile.
    constexpr std::array<std::string_view, 20> names{"log10", "exp",  "sqrt", "pow",   "floor", "ceil",  "sin",
                                                     "cos",   "tan",  "asin", "acos",  "atan",  "atan2", "hypot",
                                                     "sinh",  "cosh", "tanh", "asinh", "acosh", "atanh"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Null for no argument as well as for several, so callers need just one test.
const VIR_Expression* OnlyArgument(const VIR_FunctionCall& call) {
    return SizeOf(call.GetActuals()) == 1 ? call.GetActuals()->GetFront() : nullptr;
}

bool IsConversion(std::string_view name) {
    return name == "signed" || name == "unsigned" || name == "itor" || name == "rtoi" || name == "realtobits" ||
           name == "bitstoreal";
}

// A name that yelt does not know becomes a call of a function that the user supplies, unless C++ or the model
// already has something of that name, which the call would reach instead.
std::string ProblemOfCallByName(const std::string& name, const VIR& call, std::string_view what) {
    // An empty text means no problem, which is also the answer for a call outside any module.
    if (!call.GetEnclosingModule() || !IsTakenInModel(name, *call.GetEnclosingModule())) return {};
    return Join("System ", what, " $", name, " has no translation, and C++ or the model has its name!");
}

// The time now, in the units of the module.
Code TimeCall(std::string_view function, const VIR& node) {
    // A node outside a module falls back on a default TimeScale.
    const TimeScale scale = node.GetEnclosingModule() ? node.GetEnclosingModule()->GetTimeScale() : TimeScale();
    return Code::RuntimeCall(function, {std::to_string(scale.unitValue), std::string(TimeUnitText(scale.unitCode))});
}

Value Conversion(const std::string& name, const VIR_Expression& argument, const DataType& type) {
    const DataType own = argument.GetType();
    if (name == "signed" || name == "unsigned") {
        if (own.isReal) return Refusal("Real value has no sign to convert!");
        // The value passes unchanged if its sign already agrees and does not hang on a signedIf.
        // Otherwise it is first computed in its own type and then read with the other sign, so
        // that the new sign cannot affect how the argument itself is evaluated.
        return own.isSigned == type.isSigned && own.signedIf.IsEmpty()
                   ? OwnValue(argument)
                   : Reinterpret(ValueFor(argument, own, own), type);
    }
    if (name == "bitstoreal") {
        // The argument is brought to 64 unsigned bits first, because the runtime function reads
        // them as the pattern of a double.
        const Value bits = AsScalar(ValueFor(argument, own, Unsigned(64)), Form::UInt64);
        return Atom(Code::RuntimeCall(Runtime("bits_to_real"), {bits.code}), Form::Real, type);
    }
    // The three conversions left, itor, rtoi and realtobits, all go through a real value.
    Value real = OwnValue(argument);
    // An itor takes an integer, so a real argument is rounded before it becomes real again: 2.7
    // gives 3.0, while rtoi below cuts 2.7 to 2.
    if (name == "itor" && own.isReal) real = Rounded(real);
    real = AsScalar(AsReal(std::move(real)), Form::Real);
    if (name == "itor") return real;
    if (name != "rtoi") return Atom(Code::RuntimeCall(Runtime("real_to_bits"), {real.code}), Form::UInt64, type);
    Value result = Atom(Code::Call("int", {Code::RuntimeCall(Runtime("truncate"), {real.code})}), Form::Int, type);
    // Whether the result is a constant expression follows from the argument, as the conversion
    // adds nothing that varies.
    result.isConstexpr = real.isConstexpr;
    return result;
}

void EmitMemoryLoad(Output& out, const VIR_List<VIR_Expression>* arguments, int indent) {
    // The name stays null for a wrong number of arguments as well as for a second argument that is
    // no name, so the single test below refuses both.
    const auto* name =
        SizeOf(arguments) >= 2 && SizeOf(arguments) <= 4 ? As<VIR_IdExpression>(arguments->GetItem(1)) : nullptr;
    const std::optional<Reference> memory = name ? std::optional(Reference(*name)) : std::nullopt;
    if (!memory || !memory->IsWholeArray() || memory->shape->dimensions.size() != 1 || memory->storage.type.isReal) {
        return out.Add(ErrorLine("$readmemh needs a file name and a memory of one dimension!"));
    }
    out.Indented(indent, Runtime("readmemh"), '(', TextArgument(*arguments->GetFront()), ", ", memory->name, ", ",
                 memory->shape->dimensions[0].origin.Text());
    // The third and fourth arguments are the optional start and finish addresses. With two
    // arguments the loop does not run.
    for (std::size_t index = 2; index < arguments->GetSize(); ++index)
        out.Add(", ", CountOf(*arguments->GetItem(index)).Text());
    out.Add(");\n");
}

}  // namespace

// The name comes without its "$", and the reference points into the node. The cast requires the
// called expression to be a plain name.
const std::string& VIR2SystemC_FunctionCall::GetSystemName() const {
    return Cast<VIR_IdExpression>(*GetFunc()).GetNameText();
}

// The qualification is needed, since the member hides the function of the same name in the
// namespace.
bool VIR2SystemC_FunctionCall::IsConversion() const { return GetIsSystem() && yelt::IsConversion(GetSystemName()); }

bool VIR2SystemC_FunctionCall::IsRandom() const { return GetIsSystem() && GetSystemName() == "random"; }

// The seed has to be a whole variable that can be written, because $random updates it. A net, a
// parameter, a bit select or a real variable gives null, and SystemFunctionValue then writes the
// call without a seed.
VIR_IdExpression* VIR2SystemC_FunctionCall::GetSeed() const {
    auto* seed = IsRandom() && SizeOf(GetActuals()) == 1 ? As<VIR_IdExpression>(GetActuals()->GetFront()) : nullptr;
    const VIR_Declaration* variable = seed ? DeclarationOf(*seed) : nullptr;
    const bool isVariable = variable && !variable->IsNet() && !Is<VIR_ParameterDeclaration>(variable);
    return isVariable && !SelectsBits(*seed) && !variable->GetShape()->type.isReal ? seed : nullptr;
}

// Has to agree with SystemFunctionValue, which builds its result in this type. Names that are not
// listed, among them rtoi, random and functions of the user, count as 32 signed bits. So does a
// signed or unsigned with the wrong number of arguments, which SystemFunctionValue refuses.
DataType SystemFunctionType(const VIR_FunctionCall& call) {
    const std::string& name = call.GetSystemName();
    if ((name == "signed" || name == "unsigned") && OnlyArgument(call))
        return {OperandType(*OnlyArgument(call)).width, name == "signed"};
    if (name == "time" || name == "realtobits") return Unsigned(64);
    if (name == "stime") return Unsigned(32);
    return name == "realtime" || name == "itor" || name == "bitstoreal" || IsRealFunctionOfC(name) ? RealType()
                                                                                                   : Signed(32);
}

Value SystemFunctionValue(const VIR_FunctionCall& call) {
    const std::string& name = call.GetSystemName();
    const DataType type = SystemFunctionType(call);
    if (call.IsConversion())
        return OnlyArgument(call) ? Conversion(name, *OnlyArgument(call), type)
                                  : Refusal("Conversion function needs one argument!");
    if (name == "time") return Atom(TimeCall(Runtime("time"), call), Form::UInt64, type);
    // The cast keeps the low 32 bits of the 64-bit time.
    if (name == "stime") return Atom(Code::Call("unsigned", {TimeCall(Runtime("time"), call)}), Form::Unsigned, type);
    if (name == "realtime") return Atom(TimeCall(Runtime("realtime"), call), Form::Real, type);
    if (name == "random") {
        if (!call.GetSeed()) return Atom(Code::RuntimeCall(Runtime("random"), {}), Form::Int, type);
        // The seed is passed as the variable's own cell and not as a value, so that the runtime
        // can write to it.
        return Atom(Code::RuntimeCall(Runtime("random"), {Reference(*call.GetSeed()).GetCell().text}), Form::Int, type);
    }
    // For the real functions of C a taken name is no obstacle, because the C++ function of that
    // name is the one the call is meant to reach.
    if (const std::string problem = ProblemOfCallByName(name, call, "function");
        !problem.empty() && !IsRealFunctionOfC(name))
        return Refusal(problem);
    return Atom(Code::Call(name, {PlainArguments(call.GetActuals())}), type.isReal ? Form::Real : Form::Int, type);
}

// Strings become text arguments, and most other arguments are written as their values.
std::string PlainArguments(const VIR_List<VIR_Expression>* arguments) {
    std::string text;
    for (VIR_Expression* argument : Each(arguments)) {
        const auto* name = As<VIR_IdExpression>(argument);
        Append(text, text.empty() ? "" : ", ");
        if (Is<VIR_StringExpression>(argument)) {
            text += TextArgument(*argument);
        } else if (name && (!DeclarationOf(*name) || Reference(*name).IsWholeArray())) {
            // An array has no single value, and a name without a declaration has no known type, so
            // the bare name is handed over.
            text += name->HierarchicalNameText();
        } else {
            text += ValueText(*argument);
        }
    }
    return text;
}

const std::string& VIR2SystemC_TaskEnable::GetSystemName() const {
    return Cast<VIR_IdExpression>(*GetNameNode()).GetNameText();
}

bool VIR2SystemC_TaskEnable::IsMonitor() const {
    return GetIsSystem() && DisplayFamilyOf(GetSystemName()) == "monitor";
}

// The order of the tests matters: a monitor also belongs to the display family and has to be
// caught before it, and a call by name is what remains when nothing else fits.
void VIR2SystemC_TaskEnable::EmitSystemTask(Output& out, int indent) {
    const std::string& name = GetSystemName();
    // A monitor in a task that nothing calls has no state, and the task's body is not run.
    if (IsMonitor()) {
        // The statement just tells the state that it was reached; the text is printed by the
        // process that EmitDefinitions writes. A monitor called at the start needs no such signal.
        if (!isCalledAtStart && !monitorState.empty()) out.Line(indent, monitorState, ".call();");
        return;
    }
    if (!DisplayFamilyOf(name).empty()) return EmitDisplay(out, Cast<VIR_TaskEnable>(*this), indent);
    if (name == "readmemh") return EmitMemoryLoad(out, GetParams(), indent);
    if (name != "finish" && name != "stop") {
        // The time functions may also stand as tasks. They have a translation, so the check for
        // taken names does not apply to them.
        const bool isTime = name == "time" || name == "stime";
        if (const std::string problem = ProblemOfCallByName(name, *this, "task");
            !isTime && name != "realtime" && !problem.empty())
            return out.Add(ErrorLine(problem));
        return out.Line(indent,
                        isTime               ? "sc_time_stamp"
                        : name == "realtime" ? "sc_time_stamp().to_double"
                                             : name,
                        '(', PlainArguments(GetParams()), ");");
    }
    // sc_stop returns, and the statements after it would run.
    out.Line(indent, GetEnclosingModule()->design->hasMonitors ? Join(Runtime("finish"), "();") : "sc_stop();");
    // Inside a task or function the return below would leave just that routine and its caller
    // would go on, so a halt is written before it.
    if (enclosingRoutine) out.Line(indent, Runtime("halt"), "();");
    // A function has to return something, and "{}" gives a default value of whatever type it has.
    if (!isLastStatement) out.Line(indent, Is<VIR_FunctionDeclaration>(enclosingRoutine) ? "return {};" : "return;");
}

// Mode DeclareMember has to run first: it chooses the two names that the registration, the process
// body and the call in EmitSystemTask use.
void VIR2SystemC_TaskEnable::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    if (mode == EmitMode::DeclareMember) {
        monitorProcess = GetEnclosingModule()->names.Fresh(Join("monitor_process_", GetLine()));
        monitorState = GetEnclosingModule()->names.Fresh(Join("monitor_", GetLine()));
        out.Line(indent, "void ", monitorProcess, "();");
        out.Line(indent, Runtime("monitor"), '\t', monitorState,
                 isCalledAtStart ? "" : Join('{', Runtime("monitor"), "::when_called}"), ';');
    } else if (mode == EmitMode::RegisterProcess) {
        // Gathered in an output of its own, with one list of names for all arguments, so that a
        // signal read by several of them is listed once.
        Output sensitivity;
        NameList seen;
        for (VIR_Expression* argument : Each(GetParams()))
            argument->EmitDeclarations(sensitivity, EmitMode::CollectSensitivity, 0, seen);
        // Without the calls in its sensitivity, the process would not wake when the monitor
        // statement is reached, but only at the next change of an argument.
        if (!isCalledAtStart) sensitivity.Add(" << ", monitorState, ".calls()");
        EmitRegistration(out, monitorProcess, false, sensitivity.Text());
    }
}

// In mode DeclareMember this writes the body of the monitor's process; the other modes treat the
// monitor as an ordinary statement.
void VIR2SystemC_TaskEnable::EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) {
    if (mode != EmitMode::DeclareMember) return VIR2SystemC_Statement::EmitDefinitions(out, mode, indent, names);
    std::string watched;
    for (VIR_Expression* argument : Each(GetParams())) {
        // An argument without sensitivity cannot wake the process and is left out of the
        // comparison, though EmitDisplay still receives the whole call.
        if (SensitivityText(*argument).empty()) continue;
        const VIR_Declaration* variable = DeclarationOf(*argument);
        const bool isText = variable && variable->isStringValued;
        Append(watched, watched.empty() ? "" : ", ",
               isText ? TextArgument(*argument)
                      : StoredText(OwnValue(*argument), VectorStorageFor(argument->GetType()), Receiver::Signal));
    }
    out.Add(GetEnclosingModule()->DefinitionHead("void ", monitorProcess), "() \n{\n");
    // A wake-up does not mean that a line is due: is_due gets the present values of the watched
    // arguments, and the process returns before the display if it says no.
    out.Line(1, "if( !", monitorState, ".is_due(", watched, ") ) return;");
    EmitDisplay(out, Cast<VIR_TaskEnable>(*this), 1);
    out.Line(0, '}');
}

}  // namespace yelt
