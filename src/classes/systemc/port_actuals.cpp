/*
 * Works out the text that a SystemC port is bound to for each actual of a port connection. An
 * actual that names a signal of a fitting type is bound directly; otherwise a signal is declared
 * in the parent module, and a generated statement keeps it and the actual in step. InputPortActual
 * and OutputPortActual try the placeholder case first, then the direct name where it applies, then
 * a generated signal. What they generate gathers in module.text, with names drawn from
 * module.names. NoteOutputWriter repeats the choices of OutputPortActual to record who writes the
 * actual, so the two must change together.
 */
#include "classes/systemc/port_actuals.h"

#include "classes/systemc/assignment.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"
#include "classes/systemc/marking.h"
#include "classes/systemc/processes.h"
#include "support/options.h"

namespace yelt {
namespace {

// The end of the name of a signal that carries the operator's value, or nothing if no port can be bound to it.
std::string_view BinarySuffix(OperatorType op) {
    switch (op) {
        case VR_PLUS_UB: return "_plus_exp";
        case VR_MINUS_UB: return "_minus_exp";
        case VR_AND_UB: return "_and_exp";
        case VR_XOR_UB: return "_xor_exp";
        case VR_XNOR_UB: return "_xnor_exp";
        case VR_OR_UB: return "_or_exp";
        case VR_NOR_UNARY: return "_nor_exp";
        case VR_NAND_UNARY: return "_nand_exp";
        case VR_MOD_BINARY: return "_mod_exp";
        case VR_MUL_BINARY: return "_mult_exp";
        case VR_DIV_BINARY: return "_div_exp";
        case VR_SHR_BINARY: return "_shift_right_exp";
        case VR_SHL_BINARY: return "_shift_left_exp";
        case VR_NEG_UNARY: return "_neg_exp";
        case VR_NOT_UNARY: return "_not_exp";
        // An empty suffix for a binary operator makes InputPortActual answer with an error line
        // instead of a signal, so giving one of these a suffix also allows it in port connections.
        case VR_NONE_UNARY:
        case VR_POWER_BINARY:
        case VR_EQU_BINARY:
        case VR_NEQ_BINARY:
        case VR_EQT_BINARY:
        case VR_NEQT_BINARY:
        case VR_ANDAND_BINARY:
        case VR_OROR_BINARY:
        case VR_LES_BINARY:
        case VR_SCHEDULE_BINARY:
        case VR_LEQ_BINARY:
        case VR_GRE_BINARY:
        case VR_GEQ_BINARY:
        case VR_ARITH_SHR_BINARY:
        case VR_ARITH_SHL_BINARY: return {};
    }
    return {};
}

// `separator` follows all but a number, which brings its own.
void AppendOperand(std::string& name, const VIR_Expression& operand, std::string_view separator = {}) {
    // The digits go in without their base. A 4-bit number with digits 1010 gives B_4_1010_, whose
    // last underscore parts it from what follows.
    if (operand.GetKind() == NodeKind::Number)
        return Append(name, "B_", operand.GetType().width.Text(), '_', Cast<VIR_Number>(operand).GetDigits(), '_');
    if (const auto* reference = As<VIR_IdExpression>(&operand))
        return Append(name, reference->GetNameText(), separator);
    Append(name,
           Is<VIR_BinaryExpression>(&operand)    ? "bin_exp_"
           : Is<VIR_UnaryExpression>(&operand)   ? "un_exp_"
           : Is<VIR_TrinaryExpression>(&operand) ? "trinary_exp_"
                                                 : "exp_",
           separator);
}

// A one-bit 1 gives ONE_SUPPLY whatever its base, while eight bits of hex ff give HEX_ff. The
// width is not in the name, so equal digits of different widths share one.
std::string ConstantName(const VIR_Number& number) {
    if (number.GetType().width.Is(1) && (number.GetDigits() == "0" || number.GetDigits() == "1"))
        return number.GetDigits() == "0" ? "ZERO_SUPPLY" : "ONE_SUPPLY";
    // The base is used as an index, so its enumerators must run from 0 to 3 in this order.
    constexpr std::array prefixes{"DECIMAL_", "BINARY_", "OCTAL_", "HEX_"};
    return prefixes[number.GetBase()] + number.GetDigits();
}

// A name comes before the constant test, so a parameter used as an index shows its name and not
// its value. Computed indices all become "exp": a[i+1] and a[i+2] both give a_exp.
void AppendIndex(std::string& name, const VIR_Expression& index) {
    if (const auto* reference = As<VIR_IdExpression>(&index)) return Append(name, '_', reference->GetNameText());
    Append(name, '_', IsConstant(index) ? CountOf(index).Text() : "exp");
}

// Builds a readable name, not a unique one; callers pass it through Fresh or Share. With plain
// names as operands, a & b gives ab_and_exp, s ? a : b gives if_s_then_a_else_b, and a[3:0] gives
// a_3_0. Nested operands are shown only by their kind, so different expressions can come out
// alike.
std::string TemporaryName(const VIR_Expression& actual) {
    if (const auto* number = As<VIR_Number>(&actual)) return AsName(ConstantName(*number));
    if (const auto* concatenation = As<VIR_Concatenation>(&actual)) return ConcatenationName(*concatenation);
    std::string name;
    if (const auto* binary = As<VIR_BinaryExpression>(&actual)) {
        AppendOperand(name, *binary->GetLeft());
        AppendOperand(name, *binary->GetRight());
        name += BinarySuffix(binary->GetBinaryOperator());
    } else if (const auto* unary = As<VIR_UnaryExpression>(&actual)) {
        AppendOperand(name, *unary->GetOperand());
        Append(name, "_un", BinarySuffix(unary->GetUnaryOperator()));
    } else if (const auto* choice = As<VIR_TrinaryExpression>(&actual)) {
        name = "if_";
        AppendOperand(name, *choice->GetIfExp(), "_");
        name += "then_";
        AppendOperand(name, *choice->GetThenExp(), "_");
        name += "else_";
        AppendOperand(name, *choice->GetElseExp());
    } else if (const auto* bit = As<VIR_IdIndexed>(&actual)) {
        name = bit->GetNameText();
        AppendIndex(name, *bit->GetIndx());
    } else if (const auto* part = As<VIR_IdVectored>(&actual)) {
        name = part->GetNameText();
        AppendIndex(name, *part->GetMsb());
        AppendIndex(name, *part->GetLsb());
    } else {
        AppendOperand(name, actual, "_");
        name += "port";
    }
    return AsName(std::move(name));
}

// A second signal for one select takes the line into its name.
std::string FreshSignalName(const VIR_Expression& actual, VIR_ModuleDeclaration& module) {
    std::string name = TemporaryName(actual);
    if (module.names.IsTaken(name)) Append(name, '_', actual.GetLine());
    // Fresh is still needed after the line is added, since two like selects on one line reach the
    // same text again.
    return module.names.Fresh(std::move(name));
}

void DeclareSignal(const std::string& type, const std::string& name, VIR_ModuleDeclaration& module) {
    module.text.temporarySignals.Add("\n\t", type, ' ', name, ';');
}

// The handler runs the statement whenever what the expression reads changes.
template <class... Pieces>
void AddToHandler(VIR_Expression& expression, VIR_ModuleDeclaration& module, const Pieces&... statement) {
    // Sensitivity and body belong to one handler for the whole module, so a change of any listed
    // signal runs all its statements. A statement added here must therefore bear being run again
    // when its own inputs are unchanged.
    Output& sensitivity = module.text.signalHandlerSensitivity;
    if (Is<VIR_Concatenation>(&expression)) {
        ForEachOperand(expression, [&](VIR_Expression& element) { sensitivity.Add(SensitivityText(element)); });
    } else {
        expression.EmitDeclarations(sensitivity, EmitMode::CollectSensitivity, 0, module.text.sensitivityNames);
    }
    module.text.signalHandlerBody.Line(2, statement..., ';');
}

// A signal of the port's own that follows the actual.
std::string CopiedActual(VIR_Expression& actual, const Storage& storage, VIR_ModuleDeclaration& module) {
    // Each call declares another signal, even for an actual seen before; FollowingSignal is the
    // one that shares.
    std::string name = FreshSignalName(actual, module);
    DeclareSignal(SignalTypeText(storage), name, module);
    AddToHandler(actual, module, name, " = ", Source(actual).TextFor(storage, Receiver::Signal));
    return name;
}

// `own` is the storage of the cell that the actual names.
bool HasTypeOf(const VIR_Declaration& declaration, const Storage& own, const Formal& formal) {
    // A SystemC port binds only to a channel of its own value type, so near matches must be
    // refused here and get a converting signal instead. A gate terminal has no such storage to
    // compare, and just a real is ruled out.
    if (formal.isGateTerminal) return !own.type.isReal;
    const Storage& wanted = formal.storage;
    if (own.IsFourState() && !declaration.IsNet() && !declaration.IsPort() && declaration.usage.writers.areMany)
        return false;
    // Widths are compared only where the formal says that they may differ; otherwise the
    // difference is taken to be impossible.
    const bool hasWidth = !formal.mayDifferInWidth || AreEqual(own.type.width, wanted.type.width);
    const auto isInteger = [](Holder holder) {
        return holder == Holder::Narrow || holder == Holder::Wide || holder == Holder::Flexible;
    };
    // The three integer holders count as one family, in which signs must agree: an unsigned 8-bit
    // signal is refused for a signed 8-bit port.
    if (isInteger(own.holder) && isInteger(wanted.holder)) return hasWidth && own.type.isSigned == wanted.type.isSigned;
    return own.holder == wanted.holder && (own.holder != Holder::LogicVector || hasWidth);
}

// The signal or port that the actual names, if a port of that type can be bound to it.
std::optional<std::string> DirectName(const VIR_Expression& actual, const Formal* formal) {
    const auto* name = As<VIR_IdExpression>(&actual);
    const VIR_Declaration* declaration = DeclarationOf(actual);
    if (!declaration || !declaration->IsSignal()) return std::nullopt;
    // A whole signal of this module that is no array is its own cell, which needs no Reference to be found.
    if (AsPlainName(name) && !declaration->IsArray()) {
        // Without a formal there is no type to compare, so a net is named as it is.
        if ((!formal || formal->isGateTerminal) && declaration->IsNet()) return declaration->cppName;
        if (formal && !HasTypeOf(*declaration, declaration->GetStorage(), *formal)) return std::nullopt;
        return declaration->IsPort() ? declaration->cppName : declaration->GetStorageName();
    }
    // A select of one bit is never the whole signal.
    if (!Is<VIR_IdVectored>(&LastComponent(*name)) && SelectsBits(*name)) return std::nullopt;
    const Reference reference(*name);
    const Cell cell = reference.GetCell();
    // Binding happens once, at elaboration, so the cell must be the same throughout the simulation
    // and must be a whole channel, not some bits of one.
    if (!reference.GetProblem().empty() || !cell.isDirect || !cell.isFixed || reference.HasProperPart())
        return std::nullopt;
    if (formal && (!HasTypeOf(*declaration, reference.storage, *formal) || !declaration->storageName.empty()))
        return std::nullopt;
    return cell.text;
}

// Every open port gets a signal of its own.
std::string OpenSignal(const VIR_Expression* placeholder, const Formal* formal, VIR_ModuleDeclaration& module) {
    const Storage storage = formal ? formal->storage : Storage();
    // A four-state signal is left out because its own type resolves several drivers; others need a
    // signal type that admits many writers.
    const bool hasManyWriters = formal && formal->hasManyWriters && !storage.IsFourState();
    const VIR_Declaration* wire = placeholder ? DeclarationOf(*placeholder) : nullptr;
    // The exchange must stay last in this condition: it marks the placeholder's wire as taken, and
    // may do so only when the wire really is used. The first fitting open port gets the wire, and
    // later ones fall through to a new signal.
    if (wire && storage.holder == Holder::Bool && !hasManyWriters &&
        !std::exchange(module.text.isPlaceholderTaken, true))
        return wire->cppName;
    std::string name = module.names.Fresh(std::string(notConnected));
    DeclareSignal(SignalTypeText(storage, hasManyWriters), name, module);
    // SystemC logic values start as X, whereas an unconnected input must read as Z. A driven port
    // supplies its own value and needs no start.
    if (storage.IsFourState() && !formal->isDriven)
        module.text.initialValues.Line(2, name, " = ", TypeText(storage), "(SC_LOGIC_Z);");
    return name;
}

// Drivers of a four-state net must be separate processes to be resolved.
bool NeedsOwnProcess(VIR_Expression& actual) {
    // One shared net is enough: if only b in {a, b} has a second driver, the whole actual moves to
    // a process of its own.
    bool isShared = false;
    ForEachTarget(actual, [&](VIR_IdExpression& name) {
        const VIR_Declaration* net = DeclarationOf(name);
        isShared = isShared || (net && net->isFourState && net->usage.drivers > 1);
    });
    return isShared;
}

// Writes the value of the port's signal back to the actual, either in the module's shared handler
// or in a process made for this connection.
void CarryOutput(const std::string& signal, const Storage& storage, VIR_Expression& actual,
                 VIR_ModuleDeclaration& module) {
    const auto write = [&](Output& out, NameList& copies) {
        AssignmentWriter writer(out, 2, copies, module);
        auto* concatenation = As<VIR_Concatenation>(&actual);
        // When the widths agree and the value fits a narrow integer, its bits can be dealt out to
        // the elements directly. Other cases go through the general assignment, which also settles
        // differing widths.
        if (concatenation && storage.holder == Holder::Narrow && AreEqual(storage.type.width, actual.GetType().width)) {
            writer.DeclareCopies(actual);
            return writer.Distribute(*concatenation, signal + ".read()", storage);
        }
        writer.DeclareTemporaries(actual);
        writer.Write(actual, Source(signal + ".read()", storage));
    };
    ModuleText& text = module.text;
    if (!NeedsOwnProcess(actual)) {
        // The handler's copies are kept in the module's list, because all connections that use the
        // handler write into the same function body.
        write(text.signalHandlerBody, text.signalHandlerCopies);
        if (auto* concatenation = As<VIR_Concatenation>(&actual)) {
            for (VIR_Expression* element : *concatenation->GetExps()) {
                if (element->GetKind() == NodeKind::IdExpression)
                    text.signalHandlerSensitivity.Add(SensitivityText(*element));
            }
        }
        return text.signalHandlerSensitivity.Add(" << ", signal);
    }
    // The signal may be a member such as x.driven, so AsName is needed to make an identifier of
    // it. The process has its own scope and hence its own list of copies, and it is defined among
    // the signals because that text is part of the class body.
    const std::string process = module.names.Fresh("drive_" + AsName(signal));
    NameList copies;
    text.temporarySignals.Add("\n\tvoid ", process, "() \n\t{\n");
    write(text.temporarySignals, copies);
    text.temporarySignals.Add("\t}");
    EmitRegistration(text.driverRegistrations, process, false, " << " + signal);
}

// Empty means no problem. The views may outlive the call because they refer to string literals.
std::string_view OutputProblem(VIR_Expression& actual, const Formal& formal) {
    if (Is<VIR_Number>(&actual)) return "Ouput port can not be bound to a digit value...";
    if (Is<VIR_BinaryExpression>(&actual)) return "Output port can not be bound to a binary expression!";
    if (Is<VIR_UnaryExpression>(&actual)) return "Output port can not be bound to a unary expression!";
    if (Is<VIR_TrinaryExpression>(&actual)) return "Output port can not be bound to a trinary expression!";
    if (Is<VIR_FunctionCall>(&actual)) return "Output port can not be bound to a function call!";
    std::string_view problem;
    const bool isAssignable = ForEachTarget(actual, [&](VIR_IdExpression& name) {
        const VIR_Declaration* net = DeclarationOf(name);
        if (!net || !formal.isDriven) return;
        if (net->GetNetDelay() && translatorOptions.keepDelays)
            problem = "Delay of a net that a port drives is not supported!";
    });
    // An actual that cannot be assigned is reported ahead of any delay found on the way.
    return isAssignable ? problem : "Output port can not be bound to this expression!";
}

// An sc_in offers no way to write, so a child's output cannot be bound to an input of the parent,
// even if the types agree.
bool IsInputOfParent(const VIR_Expression& actual) {
    const auto* port = As<VIR_SignalDeclaration>(DeclarationOf(actual));
    return port && port->GetDirection() == VR_INPUT_PORT;
}

std::optional<std::string> DirectOutputName(const VIR_Expression& actual, const Formal& formal) {
    return IsInputOfParent(actual) ? std::nullopt : DirectName(actual, &formal);
}

}  // namespace

std::string FollowingSignal(VIR_Expression& expression, const Storage& storage, const std::string& wantedName,
                            VIR_ModuleDeclaration& module) {
    const std::string type = SignalTypeText(storage);
    // A port connection is an assignment to the port, whose width is part of the actual's context.
    const std::string value = Source(expression).TextFor(storage, Receiver::Signal);
    // The name is shared on type and value together: two ports fed by a & b in the same storage
    // use one signal and one handler statement. Only a new entry is declared, and the name
    // returned may differ from the wanted one, so callers must use the result.
    const auto [name, isNew] = module.names.Share(wantedName, {type, value});
    if (isNew) {
        DeclareSignal(type, name, module);
        AddToHandler(expression, module, name, " = ", value);
    }
    return name;
}

std::string InputPortActual(VIR_Expression* actual, const Formal* formal, VIR_ModuleDeclaration& module) {
    // This test must come first, since OpenSignal accepts a null actual while the steps below
    // dereference it.
    if (IsPlaceholder(actual)) return OpenSignal(actual, formal, module);
    if (std::optional<std::string> name = DirectName(*actual, formal)) return std::move(*name);
    if (Is<VIR_MinTypMax>(actual)) return ErrorLine("VIR_MinTypMax not converted!");
    if (const auto* binary = As<VIR_BinaryExpression>(actual);
        binary && BinarySuffix(binary->GetBinaryOperator()).empty()) {
        return "\n//Invalid operator!!!" +
               ErrorLine("Input port can not be bound to this operator: assign it to a wire first!");
    }
    const Storage storage = formal ? formal->storage : StorageFor(actual->GetType(), HasFourStates(*actual));
    // Expressions can share a signal with like connections; a name that could not be bound
    // directly gets a copy of its own.
    if (!Is<VIR_IdExpression>(actual)) return FollowingSignal(*actual, storage, TemporaryName(*actual), module);
    return CopiedActual(*actual, storage, module);
}

// Tells whether port and actual can be treated as one net. For an input that is driven from
// inside, every target must be a net without a kept delay; with a & b as the actual, the answer is
// no, and the value only flows inward.
bool IsJoined(VIR_Expression& actual, const Formal& formal) {
    if (!formal.isDrivenInput) return true;
    bool areNets = true;
    const bool isAssignable = ForEachTarget(actual, [&](VIR_IdExpression& name) {
        const VIR_Declaration* net = DeclarationOf(name);
        areNets = areNets && net && net->IsNet() && !(net->GetNetDelay() && translatorOptions.keepDelays);
    });
    return isAssignable && areNets;
}

std::string OutputPortActual(VIR_Expression* actual, const Formal& formal, VIR_ModuleDeclaration& module) {
    if (IsPlaceholder(actual)) return OpenSignal(actual, &formal, module);
    // The actual is then one driver of the port's net, on a signal of its own.
    if (!IsJoined(*actual, formal)) return CopiedActual(*actual, formal.storage, module);
    // An inout that is never driven only needs to follow its actual. This comes before
    // OutputProblem, so such a port may take an expression that an output would reject.
    if (formal.isInout && !formal.isDriven && !DirectOutputName(*actual, formal))
        return CopiedActual(*actual, formal.storage, module);
    if (const std::string_view problem = OutputProblem(*actual, formal); !problem.empty()) return ErrorLine(problem);
    if (std::optional<std::string> name = DirectOutputName(*actual, formal)) return std::move(*name);

    std::string name = FreshSignalName(*actual, module);
    // A gate terminal is one bit wide, so its signal takes only the four-state property from the
    // actual.
    const Storage storage = formal.isGateTerminal ? StorageFor(Unsigned(1), HasFourStates(*actual)) : formal.storage;
    const std::string type = SignalTypeText(storage, formal.hasManyWriters && !storage.IsFourState());
    // The two directions are kept apart: show passes the actual's value in, and driven holds what
    // the port puts out. On a single signal, the value shown would be carried back as if the port
    // had driven it.
    if (formal.isInout && storage.IsFourState()) {
        DeclareSignal(Join(Runtime("tap"), '<', type, " >"), name, module);
        AddToHandler(*actual, module, name, ".show(", Source(*actual).TextFor(storage, Receiver::Signal), ')');
        CarryOutput(name + ".driven", storage, *actual, module);
    } else {
        DeclareSignal(type, name, module);
        // A port that drives nothing must not become a driver of a four-state actual, so its
        // signal is declared but not carried over.
        if (formal.isDriven || !HasFourStates(*actual)) CarryOutput(name, storage, *actual, module);
    }
    return name;
}

void NoteOutputWriter(VIR_Expression& actual, const Formal& formal, VIR_ModuleDeclaration& module) {
    if (!IsJoined(actual, formal)) return;
    const bool isDirect = DirectOutputName(actual, formal).has_value();
    if (!isDirect && formal.isInout && !formal.isDriven) return;
    // The second argument stands for the writer. A direct binding or a separate process writes on
    // its own, so the actual identifies it; everything carried by the handler comes from one
    // process, so the module does. Two outputs carried by the handler thus give the same writer.
    NoteNetWriter(actual, isDirect || NeedsOwnProcess(actual) ? Cast<VIR>(actual) : module);
    // The port's several writers reach the actual's signal itself when it is bound directly.
    // HasTypeOf reads this flag, so setting it can change later choices for a four-state variable.
    if (isDirect && formal.hasManyWriters) DeclarationOf(actual)->usage.writers.areMany = true;
}

}  // namespace yelt
