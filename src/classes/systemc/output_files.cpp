// The header and the implementation file of each description, and the simulation main file.
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/marking.h"
#include "classes/systemc/names.h"
#include "classes/systemc/parameters.h"
#include "support/files.h"
#include "support/message_report.h"
#include "support/options.h"
#include "support/paths.h"
#include "support/workers.h"

namespace yelt {
namespace {

constexpr std::string_view gateInclude = "#include \"yelt_gate.h\"\n";

// The name of the source file, up to its first ".".
std::string FilePart(const VIR& description) {
    const std::string_view name = description.GetFileName() ? WithoutDirectory(*description.GetFileName()) : "";
    return EscapeFileName(name.substr(0, name.find('.')));
}

std::string GuardOf(std::string name) { return AsName(UpperCase(std::move(name))); }

const std::string& DirectoryOf(const VIR_Declaration& description) {
    const auto* module = As<VIR_ModuleDeclaration>(&description);
    return module ? module->GetOutputPrefix() : Cast<VIR_UDPDeclaration>(description).GetOutputPrefix();
}

bool HasFiles(const VIR_Declaration* description) {
    return Is<VIR_ModuleDeclaration>(description) || Is<VIR_UDPDeclaration>(description);
}

VIR_ModuleDeclaration* FindTopModule(const VIR_List<VIR_Declaration>* descriptions) {
    for (VIR_Declaration* description : Each(descriptions)) {
        auto* module = As<VIR_ModuleDeclaration>(description);
        if (module && translatorOptions.generateMain && module->GetNameText() == translatorOptions.topModuleName)
            return module;
    }
    return nullptr;
}

// No output takes the name of an input or of another output.
std::string FreeStem(const std::string& wanted, const std::string& directory, NameList& taken) {
    for (int count = 1;; ++count) {
        std::string stem = count == 1 ? wanted : Join(wanted, '_', count);
        if (stem != "yelt_gate" && !taken.Contains(stem) && !IsInputFile(Join(directory, stem, ".h")) &&
            !IsInputFile(Join(directory, stem, ".cpp")) && taken.Add(stem))
            return stem;
    }
}

void StartFile(Output& out, const VIR_Declaration& description, const std::string& fileName) {
    Report(message::generating, {}, DirectoryOf(description) + fileName);
    out.Clear();
    out.Add('/', std::string(66, '*'), "\n\t", fileName, "\n\tThis file is generated from ", FilePart(description),
            ".v by YELT\n", std::string(67, '*'), "/\n\n");
}

// Parameters that stand outside any module. Every header has them, under one guard.
KeptText GlobalParameters(const VIR_List<VIR_Declaration>* descriptions) {
    std::vector<VIR_ParameterDeclaration*> parameters;
    for (VIR_Declaration* description : Each(descriptions)) {
        if (auto* parameter = As<VIR_ParameterDeclaration>(description)) parameters.push_back(parameter);
    }
    if (parameters.empty()) return {};
    const std::string guard = GuardOf(Join('_', FilePart(*descriptions->GetBack()), "_PARAMETERS"));
    const RuntimeUse use;
    Output out;
    out.Add("\n#ifndef ", guard, "\n#define ", guard, '\n');
    EmitConstants(out, parameters, 1);
    out.Add("#endif\n");
    return {out.Release(), use.IsNamed()};
}

void EmitHeader(Output& out, VIR_Declaration& description, const std::string& guard, const KeptText& globalParameters) {
    out.Add("#ifndef ", guard, "_H\n#define ", guard, "_H\n\n#include \"systemc.h\"\n");
    const std::size_t includePosition = out.Size();
    auto* module = As<VIR_ModuleDeclaration>(&description);
    const RuntimeUse use;
    if (module) out.Add(globalParameters);
    description.EmitDeclarations(out, EmitMode::DeclareMember, 0, emptyNameList);
    out.Add("\n#endif\n");
    if (!module) return;
    std::string includes;
    for (const std::string_view stem : module->text.instanceHeaders) Append(includes, "#include \"", stem, ".h\"\n");
    out.Insert(includePosition, Join(includes, use.IsNamed() ? gateInclude : ""));
}

// Roughly the number of signals and words in an instance of the module, up to `limit`.
std::size_t ObjectCount(const VIR_ModuleDeclaration& module, std::size_t limit) {
    std::size_t count = 1 + module.instances.size() + module.variables.size();
    for (const VIR_Declaration* variable : module.variables) {
        if (count >= limit) break;
        std::size_t words = 1;
        for (const Axis& dimension : variable->GetShape()->dimensions)
            words = std::min(limit, words * static_cast<std::size_t>(dimension.size.most));
        count += words;
    }
    for (const VIR_Instantiation* item : module.instances) {
        const auto* instance = As<VIR_ModuleInstantiation>(item);
        if (count < limit && instance && instance->instantiatedModule)
            count += ObjectCount(*instance->instantiatedModule, limit - count);
    }
    return count;
}

// The ports of the top module get signals that nothing else is connected to.
void EmitTopPorts(Output& out, VIR_ModuleDeclaration& top) {
    if (SizeOf(top.GetListOfPorts()) == 0) return;
    std::vector<Holder> holders;
    for (const VIR_Declaration* port : *top.GetListOfPorts()) holders.push_back(port->GetStorage().holder);
    const InstanceContext defaults(top);
    out.Add("\n\n\t//Signals of the Top Module's Ports...");
    auto holder = holders.begin();
    for (const VIR_Declaration* port : *top.GetListOfPorts()) {
        const Storage storage{port->GetShape()->type, *holder++};
        out.Add("\n\t", SignalTypeText(storage, port->usage.writers.areMany && !storage.IsFourState()), " dut_",
                port->cppName, ";\n\tdut.", port->cppName, "(dut_", port->cppName, ");");
    }
}

std::vector<const VIR_Declaration*> TracedObjects(const VIR_ModuleDeclaration& top) {
    std::vector<const VIR_Declaration*> traced;
    for (const VIR* item : Each(top.GetOtherItems())) {
        if (item->GetKind() != NodeKind::NetDeclaration && item->GetKind() != NodeKind::RegisterDeclaration) continue;
        const auto& object = Cast<VIR_Declaration>(*item);
        if (!object.IsArray() && !object.isStringValued) traced.push_back(&object);
    }
    return traced;
}

// Each call of sc_trace makes and destroys a text, which takes g++ long to compile when there are many.
constexpr std::size_t mostPlainTraces = 1000;

void EmitTraces(Output& out, const std::vector<const VIR_Declaration*>& traced) {
    const std::string call = traced.size() > mostPlainTraces ? Join(Runtime("trace")) : "sc_trace";
    for (const VIR_Declaration* object : traced)
        out.Add("\n\t", call, "(tf, dut.", object->cppName, ", \"", object->GetNameText(), "\");");
}

// Whether workers would make the files sooner than this process alone. A worker copies each page of memory that it
// changes, so that a module which is most of the design takes it longer than it would take here.
bool SharesOut(const std::vector<VIR2SystemC_SourceText::Files>& files) {
    if (VIRBase::nextId < VIR_SourceText::nodesForWorkers) return false;
    std::size_t items = 0;
    std::size_t mostItems = 0;
    for (const auto& made : files) {
        const auto* module = As<VIR_ModuleDeclaration>(made.description);
        const std::size_t count = 1 + (module ? SizeOf(module->GetOtherItems()) : 0);
        items += count;
        mostItems = std::max(mostItems, count);
    }
    return items >= 3 * mostItems;
}

// A worker has written the file already, where it could, and the name makes it the output.
bool Write(WorkPart& part) {
    return part.file.IsOpen() ? NameOutputFile(part.path, std::move(part.file)) : WriteOutputFile(part.path, part.text);
}

}  // namespace

void VIR2SystemC_SourceText::Prepare() {
    StartEffort();
    KeepFacts(false);
    std::vector<VIR_ModuleDeclaration*> modules;
    finestPrecision = TimeExponent(100, VR_S_TB);
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        auto* module = As<VIR_ModuleDeclaration>(description);
        if (!module) continue;
        modules.push_back(module);
        module->design = &Cast<VIR_SourceText>(*this);
        finestPrecision = std::min(
            finestPrecision, TimeExponent(module->GetTimeScale().precisionValue, module->GetTimeScale().precisionCode));
        CollectItems(*module);
    }
    NameDescriptions(GetDescriptionList());
    SurveyInstances(modules);
    // The marking changes how values are read, and not the types.
    KeepFacts(true);
    if (!HasGivenUp()) MarkDesign(modules);

    NameList stems;
    if (const VIR_ModuleDeclaration* top = FindTopModule(GetDescriptionList()))
        mainFileName = FreeStem(FilePart(*top) + "_main", top->GetOutputPrefix(), stems) + ".cpp";
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        if (HasFiles(description))
            fileStems[description] = FreeStem(Join(FilePart(*description), '_', description->GetNameText()),
                                              DirectoryOf(*description), stems);
    }
}

bool VIR2SystemC_SourceText::NeedsFemtoseconds() const { return finestPrecision < TimeExponent(1, VR_PS_TB); }

void VIR2SystemC_SourceText::EmitDeclarations(Output&, EmitMode, int, NameList&) {
    if (HasGivenUp()) return;
    globalParameters = GlobalParameters(GetDescriptionList());
    files.clear();
    NameList guards;
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        if (!HasFiles(description)) continue;
        const std::string& stem = GetFileStem(*description);
        const bool needsUnderscore = Is<VIR_ModuleDeclaration>(description) || (stem[0] >= '0' && stem[0] <= '9');
        std::string guard = GuardOf(needsUnderscore ? '_' + stem : stem);
        while (!guards.Add(guard)) guard += '_';
        files.push_back({description, std::move(guard), std::nullopt});
    }
    const int processCount = SharesOut(files) ? Workers::ProcessCountFor(files.size()) : 0;
    if (processCount > 0)
        workers = std::make_unique<Workers>(files.size(), processCount,
                                            [this](std::size_t index) { return MakeFiles(index); });
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!WriteHeader(index)) return;
    }
}

void VIR2SystemC_SourceText::EmitDefinitions(Output&, EmitMode, int, NameList&) {
    for (std::size_t index = 0; index < files.size() && !HasGivenUp(); ++index) {
        if (!WriteImplementation(index)) break;
    }
    files.clear();
    workers.reset();
}

// Messages are held, so that each part tells them in its pass, wherever it was made.
WorkPart VIR2SystemC_SourceText::MakeHeader(const Files& made) {
    WorkPart header;
    header.path = Join(DirectoryOf(*made.description), GetFileStem(*made.description), ".h");
    const HeldMessages held(header.messages);
    Output out;
    StartFile(out, *made.description, GetFileStem(*made.description) + ".h");
    EmitHeader(out, *made.description, made.guard, globalParameters);
    header.text = out.Release();
    return header;
}

WorkPart VIR2SystemC_SourceText::MakeImplementation(const Files& made) {
    WorkPart implementation;
    const std::string& stem = GetFileStem(*made.description);
    implementation.path = Join(DirectoryOf(*made.description), stem, ".cpp");
    const HeldMessages held(implementation.messages);
    Output out;
    StartFile(out, *made.description, stem + ".cpp");
    out.Add("#include \"", stem, ".h\"\n");
    const std::size_t includePosition = out.Size();
    const RuntimeUse use;
    made.description->EmitDefinitions(out, EmitMode::DeclareMember, 0, emptyNameList);
    if (use.IsNamed()) out.Insert(includePosition, gateInclude);
    implementation.text = out.Release();
    return implementation;
}

// The generator counts as having given up when the pass that takes the part comes to it.
WorkPiece VIR2SystemC_SourceText::MakeFiles(std::size_t index) {
    WorkPiece piece;
    piece.parts.push_back(MakeHeader(files[index]));
    if (!HasGivenUp()) piece.parts.push_back(MakeImplementation(files[index]));
    piece.endsWork = TakeGivenUp();
    return piece;
}

// Without workers, each file is made as its pass comes to it.
bool VIR2SystemC_SourceText::WriteHeader(std::size_t index) {
    Files& written = files[index];
    if (workers) {
        written.piece = workers->Take(index);
    } else {
        written.piece.emplace().parts.push_back(MakeHeader(written));
        written.piece->endsWork = TakeGivenUp();
    }
    WorkPart& header = written.piece->parts.front();
    messageReport.Tell(header.messages);
    if (written.piece->endsWork && written.piece->parts.size() == 1) return NoteGivenUp(), false;
    return Write(header);
}

// An implementation file is made after its header, whose names it takes up, even where the headers' pass ended
// before it and the header is not written. Where the generator gave up on that header, it gives up here.
bool VIR2SystemC_SourceText::WriteImplementation(std::size_t index) {
    Files& written = files[index];
    if (!written.piece) {
        written.piece = workers ? workers->Take(index) : MakeFiles(index);
    } else if (written.piece->parts.size() == 1 && !written.piece->endsWork) {
        written.piece->parts.push_back(MakeImplementation(written));
        written.piece->endsWork = TakeGivenUp();
    }
    WorkPart& implementation = written.piece->parts.back();
    messageReport.Tell(implementation.messages);
    if (written.piece->endsWork) return NoteGivenUp(), false;
    const bool isWritten = Write(implementation);
    written.piece.reset();
    return isWritten;
}

void VIR2SystemC_SourceText::EmitMainFile(Output& out) {
    if (HasGivenUp()) return;
    VIR_ModuleDeclaration* top = FindTopModule(GetDescriptionList());
    if (!top) return Report(message::topModuleNotFound, {}, translatorOptions.topModuleName);
    StartFile(out, *top, mainFileName);
    const std::vector<const VIR_Declaration*> traced = TracedObjects(*top);
    // Of the runtime, the main file names the tracing of many objects itself. A type of the top's ports names it
    // too, but the top's header has included it for that.
    out.Add("#include \"systemc.h\"\n#include \"", GetFileStem(*top), ".h\"\n",
            traced.size() > mostPlainTraces ? gateInclude : "", "\nint sc_main(int ac, char *av[])\n{\n");
    if (NeedsFemtoseconds()) out.Add("\tsc_set_time_resolution(1, SC_FS);\n\n");
    // SystemC's notices on the trace file would stand between the lines that the model prints: the time unit when
    // time first passes, and at the end, if time never passed, that it had nothing to write.
    out.Add(
        "\tsc_report_handler::set_actions(\"default timescale unit used for tracing\", SC_DO_NOTHING);\n"
        "\tsc_report_handler::set_actions(\"trace file closed before any cycles were traced, file not written\", "
        "SC_DO_NOTHING);\n\n");
    // A large design would not fit on the stack, and SystemC takes quadratic time to destroy it.
    constexpr std::size_t mostObjectsOnStack = 2000;
    const bool isLarge = ObjectCount(*top, mostObjectsOnStack) >= mostObjectsOnStack;
    const std::string type = top->isTemplate ? top->cppName + "<>" : top->cppName;
    out.Add("\t//Instantiated Top Module...\n\t", isLarge ? Join("auto&\tdut = *new ::", type) : type + "\tdut",
            "(\"dut\");");
    EmitTopPorts(out, *top);
    out.Add("\n\n\t//VCD File...\n\tsc_trace_file *tf = sc_create_vcd_trace_file(", QuotedText(FilePart(*top)), ");");
    EmitTraces(out, traced);
    out.Add("\n\n\t//Start Simulation...\n\tsc_start();\n\n\tsc_close_vcd_trace_file(tf);\n\n\treturn 0;\n}\n");
    if (!HasGivenUp()) WriteOutputFile(top->GetOutputPrefix() + mainFileName, out.Text());
}

}  // namespace yelt
