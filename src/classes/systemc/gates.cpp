// Gates, which the constructor adds to the table of gates in yelt_gate.h.
#include <array>

#include "classes/systemc/expression.h"
#include "classes/systemc/marking.h"
#include "classes/systemc/port_actuals.h"
#include "classes/systemc/references.h"
#include "support/options.h"

namespace yelt {
namespace {

// Both this table and gateKinds are indexed by GateType, so their order must follow that
// enumeration and the two must change together. These words go into default names, the others into
// the generated calls.
constexpr std::array<std::string_view, 12> gateWords{"AND", "NAND", "OR",     "NOR",    "XOR",    "XNOR",
                                                     "BUF", "NOT",  "BUFIF0", "BUFIF1", "NOTIF0", "NOTIF1"};

// The kinds of yelt::gate.
constexpr std::array<std::string_view, 12> gateKinds{"and_gate",    "nand_gate",   "or_gate",     "nor_gate",
                                                     "xor_gate",    "xnor_gate",   "buf_gate",    "not_gate",
                                                     "bufif0_gate", "bufif1_gate", "notif0_gate", "notif1_gate"};

// Spelled once, since a netlist names one in the call of each gate. Each use marks the text that it goes into.
const std::array<KeptText, gateKinds.size()> gateKindNames = [] {
    // Filled once during static initialization, in the order of gateKinds, so that GetGstype() can
    // index the result directly.
    std::array<KeptText, gateKinds.size()> names;
    for (std::size_t kind = 0; kind < names.size(); ++kind)
        names[kind] = {Join(Runtime("gate::"), gateKinds[kind]), true};
    return names;
}();

// The two differ only in storage. An enable gate can drive z, so its terminals are held as
// sc_logic. Both are static because callers receive a reference.
const Formal& TerminalOf(const VIR& gate) {
    static const Formal plain{{}, false, true, false, true};
    static const Formal switched{{{}, Holder::Logic}, false, true, false, true};
    return Is<VIR_EnableGateInstantiation>(&gate) ? switched : plain;
}

bool IsSingleBit(const VIR_Expression* output) {
    // An output left open has no width to check and passes.
    if (IsPlaceholder(output)) return true;
    // Concatenations and other expressions that are not names are turned away before any width is
    // asked for.
    if (!Is<VIR_IdExpression>(output) || Is<VIR_IdVectored>(output)) return false;
    // Most outputs of a netlist are whole nets, whose width the declaration knows without a copy of the type.
    const VIR_Declaration* net = AsPlainName(output) ? DeclarationOf(*output) : nullptr;
    if (net && !net->IsArray()) return net->GetShape()->type.width.least == 1;
    // For selects and array elements the type of the expression itself decides, not that of the
    // declaration.
    return output->GetType().width.least == 1;
}

}  // namespace

// Each GetTerminals brings its class into the same form of outputs, inputs and strength, so that
// the rest of the code need not tell the gates apart. This one has one output and a list of
// inputs.
VIR2SystemC_GateInstantiation::Terminals VIR2SystemC_NInputGateInstantiation::GetTerminals() const {
    return {GetOutput(), TerminalSide(GetInputs()), GetDrvst()};
}

VIR2SystemC_GateInstantiation::Terminals VIR2SystemC_NOutputGateInstantiation::GetTerminals() const {
    return {TerminalSide(GetOutputs()), GetInput(), GetDrvst()};
}

VIR2SystemC_GateInstantiation::Terminals VIR2SystemC_EnableGateInstantiation::GetTerminals() const {
    // The data input must come before the enable, since EmitAddition writes the arguments in this
    // order.
    return {GetOutput(), {GetInput(), GetEnable()}, GetDrvst()};
}

std::string VIR2SystemC_GateInstantiation::GetDefaultName() const {
    const GateType type = GetGstype();
    const auto* switched = As<VIR_EnableGateInstantiation>(this);
    // An enable gate with an output takes its line from that output, the others from the gate
    // itself.
    const int ownLine = switched && switched->GetOutput() ? switched->GetOutput()->GetLine() : GetLine();
    return Join(type == VR_BUF_GS ? "buf" : type == VR_NOT_GS ? "not" : gateWords[type], '_', ownLine);
}

// Skips open outputs and hands over the formal with each of the others, which tells the visitor
// whether the gate drives a four-state value.
void VIR2SystemC_GateInstantiation::ForEachOutput(FunctionRef<void(VIR_Expression&, const Formal&)> visit) {
    const Terminals terminals = GetTerminals();
    for (VIR_Expression* output : terminals.outputs) {
        if (!IsPlaceholder(output)) visit(*output, TerminalOf(*this));
    }
}

// Gives rise, fall and turn-off times, then the time unit. The gate must have a delay, as it is
// read without a test. A single delay serves for all three: 5 gives 5, 5, 5.
std::string VIR2SystemC_GateInstantiation::DelayArguments() const {
    const VIR_Delay2& delay = *GetGateDelay();
    const auto text = [&](const VIR_Expression& value) {
        // A delay that is not constant puts the text of a refusal in its place.
        return IsConstant(value) ? delay.GetCountText(value) : Refusal("Gate delay must be a constant!").Text();
    };
    const std::string rise = text(*delay.GetDelayval1());
    const std::string fall = delay.GetDelayval2() ? text(*delay.GetDelayval2()) : rise;
    std::string arguments = Join(rise, ", ", fall, ", ");
    const auto* three = As<VIR_Delay3>(&delay);
    // A gate that can not drive z never waits to turn off.
    if (!Is<VIR_EnableGateInstantiation>(this)) {
        // The third place must still be filled, so the rise time is repeated there.
        Append(arguments, rise, ", ");
    } else {
        // Of two delays, the shorter is also the time to turn off.
        const std::optional<Integer> first = OwnValue(*delay.GetDelayval1()).known;
        const std::optional<Integer> second = delay.GetDelayval2() ? OwnValue(*delay.GetDelayval2()).known : first;
        // Equal texts need no comparison, and known values are compared here. If either is known
        // only in the generated program, the choice is left to std::fmin there. Delays of 2 and 3
        // on an enable gate give 2, 3, 2.
        const std::string shorter = rise == fall      ? rise
                                    : first && second ? (*first <= *second ? rise : fall)
                                                      : Join("std::fmin(", rise, ", ", fall, ')');
        // A third delay, where given, takes precedence over the shorter of the first two.
        Append(arguments, three && three->GetDelayval3() ? text(*three->GetDelayval3()) : shorter, ", ");
    }
    return Join(arguments, TimeUnitText(delay.GetTimeUnitCode1()));
}

void VIR2SystemC_GateInstantiation::EmitAddition(Output& out) {
    const Terminals terminals = GetTerminals();
    // Each of these refusals returns before argumentsSize is set, and EmitDeclarations reads that
    // size to decide whether to write a call.
    if (GetMsb()) return out.Add(ErrorLine("Array of gates is not supported!"));
    if (terminals.outputs.IsEmpty() || terminals.inputs.IsEmpty())
        return out.Add(ErrorLine("Gate needs an output and an input!"));
    if (!std::all_of(terminals.outputs.begin(), terminals.outputs.end(), IsSingleBit))
        return out.Add(ErrorLine("Output port can not be bound to more than one single bit!"));

    ModuleText& moduleText = GetEnclosingModule()->text;
    // The first gate that gets this far names the table, and later gates of the module share it.
    if (moduleText.gateTable.empty()) moduleText.gateTable = GetEnclosingModule()->names.Fresh("gates");
    // All gates of a module append to one string, and each remembers where its part lies. Offsets
    // are kept instead of a view, because the string may move in memory as it grows.
    std::string& arguments = moduleText.gateArguments;
    const std::size_t start = arguments.size();
    // Every piece starts with a comma, since the arguments follow the kind of gate in the call.
    // The order is delays, outputs, inputs.
    if (GetGateDelay() && translatorOptions.keepDelays)
        Append(arguments, ", ", Runtime("gate::delays"), '{', DelayArguments(), '}');
    for (VIR_Expression* output : terminals.outputs)
        Append(arguments, ", ", OutputPortActual(output, TerminalOf(*this), *GetEnclosingModule()));
    for (VIR_Expression* input : terminals.inputs)
        Append(arguments, ", ", InputPortActual(input, nullptr, *GetEnclosingModule()));
    argumentsStart = static_cast<std::uint32_t>(start);
    argumentsSize = static_cast<std::uint32_t>(arguments.size() - start);
}

void VIR2SystemC_GateInstantiation::EmitCall(Output& out) {
    const ModuleText& moduleText = GetEnclosingModule()->text;
    // Cuts this gate's part out of the shared string. Setting argumentsSize to 0 at the same time
    // means that the call is written once, even if the pass is repeated.
    out.Add("\n\t\t", moduleText.gateTable, ".add(\"", memberName, "\", ", gateKindNames[GetGstype()],
            std::string_view(moduleText.gateArguments).substr(argumentsStart, std::exchange(argumentsSize, 0)), ");\n");
}

void VIR2SystemC_GateInstantiation::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) {
    // A kind of gate that has no translation here is left to the base class, and only in the pass
    // that declares members.
    if (!IsTranslated()) {
        if (mode == EmitMode::DeclareMember) VIR2SystemC::EmitDeclarations(out, mode, indent, names);
    } else if (mode == EmitMode::MarkPass) {
        const Terminals terminals = GetTerminals();
        // An open output passes null instead of a declaration.
        for (const VIR_Expression* output : terminals.outputs)
            NoteStrength(terminals.strength, output ? DeclarationOf(*output) : nullptr);
        // Outputs are marked in the same way as inputs, and missing terminals are skipped.
        for (const auto* side : {&terminals.outputs, &terminals.inputs}) {
            for (VIR_Expression* terminal : *side) {
                if (terminal) MarkContinuousReads(*terminal, *GetEnclosingModule());
            }
        }
    } else if (mode == EmitMode::DeclareMember) {
        // This pass must come before RegisterProcess, because it collects the arguments that
        // EmitCall writes.
        EmitAddition(out);
    } else if (mode == EmitMode::RegisterProcess) {
        if (argumentsSize != 0) EmitCall(out);
    }
}

// These are the classes with a GetTerminals above. A new kind of gate needs both, and its entries
// in the two tables of names.
bool VIR2SystemC_GateInstantiation::IsTranslated() const {
    return Is<VIR_NInputGateInstantiation>(this) || Is<VIR_NOutputGateInstantiation>(this) ||
           Is<VIR_EnableGateInstantiation>(this);
}

}  // namespace yelt
