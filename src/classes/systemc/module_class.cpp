// The class of a module: its sections, its constructor, and the definitions of its processes and routines.
#include "classes/systemc/parameters.h"
#include "classes/systemc/processes.h"
#include "classes/systemc/types.h"

namespace yelt {
namespace {

// Writes its comment before the first item, and nothing if there is none.
class Section {
public:
    Section(Output& out, std::string_view title) : out(out), title(title) {}

    Output& Open() {
        if (!title.empty()) out.Add("\n\t//", std::exchange(title, {}), "...\n");
        return out;
    }

    void Add(VIR& item, EmitMode mode = EmitMode::DeclareMember) {
        item.EmitDeclarations(Open(), mode, 1, emptyNameList);
    }

private:
    Output& out;
    std::string_view title;
};

bool IsProcess(const VIR* item) {
    return Is<VIR_Always>(item) || Is<VIR_Initial>(item) || Is<VIR_ContinuousAssignment>(item);
}

bool IsObject(const VIR* item) { return Is<VIR_ModuleInstantiation>(item) || Is<VIR_UDPInstantiation>(item); }

bool IsTranslatedInstance(const VIR* item) {
    const auto* gate = As<VIR_GateInstantiation>(item);
    return gate ? gate->IsTranslated() : IsObject(item);
}

// SystemC resolves drivers of one strength, and in one way.
void EmitResolutionRefusals(Output& out, const VIR_Declaration& net) {
    const Usage& usage = net.usage;
    if (net.IsWired() && usage.drivers > 1) {
        out.Add(ErrorLine(Join("Wired net ", net.GetNameText(),
                               " must be driven by two-state assignments to all of it, with one delay!")));
    }
    if (usage.dependsOnStrength) {
        out.Add(ErrorLine(
            Join("Value of net ", net.GetNameText(), " depends on drive strengths, which are not supported!")));
    }
}

// g++ takes time that grows with the square of the members of a class, and handles the exception cleanup of a
// constructor of many members badly. A module of many signals holds them in a chain of classes instead.
constexpr std::size_t mostMembersInOneClass = 5000;
constexpr std::size_t itemsInPiece = 500;

}  // namespace

// The items that the sections of the class list, each in the order of the source. They are sorted in one pass: the
// items of a large module do not fit in a cache, and every pass over them all would fetch each one again.
struct VIR2SystemC_ModuleDeclaration::Sections {
    explicit Sections(const VIR_List<VIR>* items) {
        for (std::vector<VIR*>* section : {&signals, &processes, &registered}) section->reserve(SizeOf(items));
        for (VIR* item : Each(items)) {
            if (Is<VIR_NetDeclaration>(item) || Is<VIR_VariableDeclaration>(item) || Is<VIR_SignalDeclaration>(item))
                signals.push_back(item);
            if (IsProcess(item) || Is<VIR_DrivingNetDeclaration>(item)) processes.push_back(item);
            if (Is<VIR_Generate>(item) || (Is<VIR_Instantiation>(item) && !IsTranslatedInstance(item)))
                untranslated.push_back(item);
            if (IsProcess(item) || IsTranslatedInstance(item) || Is<VIR_DrivingNetDeclaration>(item))
                registered.push_back(item);
        }
    }

    std::vector<VIR*> signals;
    std::vector<VIR*> processes;  // and nets declared with a value, which have one
    std::vector<VIR*> untranslated;
    std::vector<VIR*> registered;  // in the constructor: processes and instances
};

std::string VIR2SystemC_ModuleDeclaration::EmitParts(Output& out, const std::string& members) {
    std::size_t count = 0;
    for (std::size_t end = members.find(";\n"); end != std::string::npos; end = members.find(";\n", end + 2)) ++count;
    // The parts can not name the constants of the class.
    if (isTemplate || !parameters.empty() || count <= mostMembersInOneClass) return {};
    out.Add("\nnamespace yelt {\nnamespace parts {\n");
    std::string base = "::sc_core::sc_module";
    for (std::size_t from = 0, part = 1; from < members.size(); ++part) {
        std::size_t to = from;
        for (std::size_t held = 0; held < mostMembersInOneClass && to < members.size(); ++held)
            to = std::min(members.find(";\n", to), members.size()) + 2;
        to = std::min(to, members.size());
        const std::string name = Join(cppName, '_', part);
        out.Add("\nstruct ", name, " : ", base, " \n{", members[from] == '\n' ? "" : "\n",
                std::string_view(members).substr(from, to - from), '\t', name, "() noexcept {}\n};\n");
        base = name;
        from = to;
    }
    out.Add("\n}  // namespace parts\n}  // namespace yelt\n");
    return Join(Runtime("parts::"), base);
}

std::string VIR2SystemC_ModuleDeclaration::DefinitionHead(std::string_view resultType, const std::string& name) const {
    return Join(text.templateHeader, '\n', resultType, cppName, text.templateArguments, "::", name);
}

void VIR2SystemC_ModuleDeclaration::EmitTemplateHeader(Output& out) {
    auto& self = Cast<VIR_ModuleDeclaration>(*this);
    std::vector<TypedValue> defaults;
    {
        // The constants of the class are not in scope yet, so a default that names one gets its value.
        const InstanceContext context(self, true);
        for (const VIR_ParameterDeclaration* parameter : parameters) {
            if (parameter->IsTemplateParameter()) defaults.push_back(parameter->GetDefinition());
        }
    }
    for (const TemplateParameter& parameter : TemplateParametersOf(self, defaults)) {
        const bool isFirst = text.templateHeader.empty();
        out.Add(isFirst ? "\ntemplate<" : ", ", parameter.type, parameter.name, " = ", parameter.argument);
        Append(text.templateHeader, isFirst ? "\ntemplate<" : ", ", parameter.type, parameter.name);
        Append(text.templateArguments, isFirst ? "<" : ", ", parameter.name);
    }
    out.Add('>');
    text.templateHeader += '>';
    text.templateArguments += '>';
}

void VIR2SystemC_ModuleDeclaration::EmitData(Output& out, const Sections& sections) {
    std::vector<VIR_ParameterDeclaration*> constants;
    std::copy_if(parameters.begin(), parameters.end(), std::back_inserter(constants),
                 [](const auto* parameter) { return !parameter->IsTemplateParameter(); });
    if (!constants.empty()) EmitConstants(Section(out, "Local Parameters Declaration").Open(), constants, 1);

    Section ports(out, "Interface Ports");
    for (VIR_Declaration* port : Each(GetListOfPorts())) ports.Add(*port);

    Section signals(out, "Internal Signals");
    for (VIR* item : sections.signals) signals.Add(*item);
    for (const VIR_Declaration* variable : variables) {
        if (variable->IsPromoted()) variable->EmitVariable(signals.Open(), EmitMode::DeclareMember, 1);
        EmitResolutionRefusals(out, *variable);
    }
}

void VIR2SystemC_ModuleDeclaration::EmitMembers(Output& out, const Sections& sections) {
    Section processes(out, "Processes Declaration");
    for (VIR* item : sections.processes)
        processes.Add(*item, IsProcess(item) ? EmitMode::DeclareMember : EmitMode::DeclareDrivingProcess);
    Section tasks(out, "Tasks & Functions Declaration");
    for (VIR_TaskDeclaration* routine : routines) tasks.Add(*routine);

    Section objects(out, "Instantiated Modules Object Declaration");
    for (VIR_Instantiation* instance : instances) {
        if (IsTranslatedInstance(instance)) objects.Add(*instance);
    }
    if (!text.gateTable.empty()) objects.Open().Line(1, Runtime("gates"), '\t', text.gateTable, ';');
    Section untranslated(out, "");
    for (VIR* item : sections.untranslated) untranslated.Add(*item);
    Section splitProcesses(out, "Nonblocking Processes Declaration");
    for (VIR_BlockingAssignment* assignment : splitAssignments) splitProcesses.Add(*assignment);

    Section monitorProcesses(out, "Monitor Processes Declaration");
    for (VIR_TaskEnable* monitor : monitors) monitorProcesses.Add(*monitor);
}

// Binding the ports makes the temporary signals, which stand before the constructor.
void VIR2SystemC_ModuleDeclaration::EmitConstructor(Output& out, const Sections& sections) {
    const RuntimeUse use;
    Output initialisers;
    const char* separator = " :\n\t\t";
    for (VIR_Instantiation* instance : instances) {
        if (!IsObject(instance)) continue;
        initialisers.Add(std::exchange(separator, " ,\n\t\t"));
        instance->EmitDeclarations(initialisers, EmitMode::DeclareLocal, 1, emptyNameList);
    }
    Output body;
    // g++ takes time that grows faster than the length of a function, so a large module registers its items in
    // pieces, which are member functions. Their definitions are written one after another, and only once.
    std::vector<std::string> pieceNames;
    Output pieces;
    std::size_t count = 0;
    for (VIR* item : sections.registered) {
        if (isInParts && count++ % itemsInPiece == 0) {
            if (!pieceNames.empty()) pieces.Add("}\n");
            pieceNames.push_back(names.Fresh(Join("construct_", pieceNames.size() + 1)));
            body.Add("\t\t", pieceNames.back(), "();\n");
            pieces.Add("\nvoid ", cppName, "::", pieceNames.back(), "() \n{");
        }
        item->EmitDeclarations(pieceNames.empty() ? body : pieces, EmitMode::RegisterProcess, 2, emptyNameList);
    }
    if (!pieceNames.empty()) pieces.Add("}\n");
    for (VIR_EventControl* control : eventControls) control->DeclareEventSignal();

    if (!text.temporarySignals.IsEmpty()) out.Add("\n\t//Local Temporary Signals...", text.temporarySignals.Text());
    if (!text.signalHandlerBody.IsEmpty()) {
        const std::string handler = names.Fresh("signal_handler");
        out.Add("\n\n\t//Signal Handler...\n\tvoid ", handler, "() \n\t{\n", text.signalHandlerBody.Text(), "\t}\n");
        EmitRegistration(body, handler, false, text.signalHandlerSensitivity.Text());
    }
    body.Add(text.driverRegistrations.Text());
    for (VIR_BlockingAssignment* assignment : splitAssignments)
        assignment->EmitDeclarations(body, EmitMode::RegisterProcess, 2, emptyNameList);
    for (VIR_TaskEnable* monitor : monitors)
        monitor->EmitDeclarations(body, EmitMode::RegisterProcess, 2, emptyNameList);
    if (!text.initialValues.IsEmpty()) body.Add("\n\t\t//Initial Values...\n", text.initialValues.Text());

    out.Add("\n\t//Constructor Declaration...\n\tSC_CTOR(", cppName);
    if (!isInParts) return out.Add(')', initialisers.Text(), "\n\t{", body.Text(), "\t}\n");
    // Without exceptions, g++ need not prepare to destroy each member that has been built. The constructor of a
    // large module is long, and the implementation file is the one file that compiles it.
    out.Add(") noexcept;\n");
    for (const std::string& name : pieceNames) out.Line(1, "void ", name, "();");
    // The text is held until the implementation file is written, which then takes over the pieces without a copy. It
    // tells for them too whether they name the runtime.
    outOfLineConstructor = {Join('\n', cppName, "::", cppName, "(::sc_core::sc_module_name) noexcept",
                                 initialisers.Text(), "\n{\n", body.Text(), "}\n"),
                            use.IsNamed()};
    constructorPieces = std::move(pieces);
}

void VIR2SystemC_ModuleDeclaration::EmitBodies(Output& out) {
    for (VIR* item : Each(GetOtherItems())) {
        if (IsProcess(item) || Is<VIR_DrivingNetDeclaration>(item) || Is<VIR_TaskDeclaration>(item) ||
            Is<VIR_SpecifyBlock>(item))
            item->EmitDefinitions(out, EmitMode::DeclareMember, 0, emptyNameList);
    }
    for (VIR_BlockingAssignment* assignment : splitAssignments)
        assignment->EmitDefinitions(out, EmitMode::SplitNonblocking, 0, emptyNameList);
    for (VIR_TaskEnable* monitor : monitors) monitor->EmitDefinitions(out, EmitMode::DeclareMember, 0, emptyNameList);
}

void VIR2SystemC_ModuleDeclaration::EmitDeclarations(Output& out, EmitMode, int, NameList&) {
    // A monitor in a task that nothing calls is never called, and needs no process.
    const auto isUnreachable = [](const VIR_TaskEnable* monitor) {
        return monitor->enclosingRoutine && !monitor->enclosingRoutine->isCalled;
    };
    monitors.erase(std::remove_if(monitors.begin(), monitors.end(), isUnreachable), monitors.end());
    if (hasTooManyInstances) out.Add(ErrorLine("Module has too many different sets of parameter values!"));
    if (isTemplate) EmitTemplateHeader(out);
    const Sections sections(GetOtherItems());
    {
        // The data members of a large module take megabytes, and the rest of the class needs none of their room.
        Output members;
        EmitData(members, sections);
        const std::string lastPart = EmitParts(out, members.Text());
        isInParts = !lastPart.empty();
        if (isInParts)
            out.Add("\nstruct ", cppName, " : ", lastPart, " \n{");
        else
            out.Add("\nSC_MODULE(", cppName, ") \n{", members.Text());
    }
    EmitMembers(out, sections);
    EmitConstructor(out, sections);
    out.Add("};\n");
    // Every user of a class template needs its definitions.
    if (isTemplate) EmitBodies(out);
}

void VIR2SystemC_ModuleDeclaration::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    out.Add(std::exchange(outOfLineConstructor, {}));
    out.Take(std::exchange(constructorPieces, {}));
    if (!isTemplate) EmitBodies(out);
}

}  // namespace yelt
