#include "driver.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "classes/nodes.h"
#include "parser/escaped_names.h"
#include "parser/front_end.h"
#include "support/files.h"
#include "support/large_stack.h"
#include "support/message_report.h"
#include "support/options.h"
#include "support/paths.h"

namespace yelt {
namespace {

struct PreprocessedInput {
    std::string path;
    IntermediateFile file;
};

bool HasErrors() { return messageReport.ErrorCount() > 0; }

void CreateReport(const std::string& firstInput) {
    messageReport = MessageReport();
    const std::string path = GetFileDirectory(firstInput) + "yelt_report.rpt";
    if (!messageReport.Open(path)) Report(message::noReportFile, {}, path);
}

void StartTranslation() {
    VIRBase::nextId = 0;
    escapedNames = EscapedNames();
    ForgetInputFiles();
    for (const std::string& path : translatorOptions.inputFiles) RememberInputFile(path);
    CreateReport(translatorOptions.inputFiles.front());
}

std::optional<IntermediateFile> PreprocessFile(const std::string& path) {
    const std::optional<std::string> text = Preprocess(GetFileDirectory(path), path);
    if (!text) return std::nullopt;
    return IntermediateFile::Create(MakePreprocessedFileName(path), *text);
}

std::optional<std::vector<PreprocessedInput>> PreprocessInputs() {
    Report(message::preprocessing);
    std::vector<PreprocessedInput> inputs;
    for (const std::string& path : translatorOptions.inputFiles) {
        std::optional<IntermediateFile> file = PreprocessFile(path);
        if (!file) {
            Report(message::preprocessingFailed, {}, path);
            return std::nullopt;
        }
        inputs.push_back({path, std::move(*file)});
    }
    return inputs;
}

// Adds the input's descriptions to the design. A syntax error is no failure here: the next input is still compiled.
bool CompileFile(PreprocessedInput input, Ref<VIR_SourceText>& design) {
    std::optional<std::string> text = input.file.Read();
    if (!text) return false;
    const Ref<VIR_SourceText> root = ParseVerilog(std::move(*text));
    if (!root) return true;
    root->SetOutputPrefix(GetFileDirectory(input.path));
    if (design) {
        design->GetDescriptionList()->AppendAll(*root->GetDescriptionList());
    } else {
        design = root;
    }
    return true;
}

Ref<VIR_SourceText> CompileInputs(std::vector<PreprocessedInput> inputs) {
    Report(message::compiling);
    Ref<VIR_SourceText> design;
    for (PreprocessedInput& input : inputs) {
        const std::string path = input.path;
        if (!CompileFile(std::move(input), design)) {
            Report(message::compilingFailed, {}, path);
            break;
        }
    }
    return design;
}

void ElaborateDesign(VIR_SourceText& design) {
    Report(message::elaborating);
    design.SetName(std::string(WithoutDirectory(WithoutExtension(translatorOptions.inputFiles.front()))));
    design.Elaborate();
    if (!translatorOptions.semanticCheck) return;
    Report(message::checking);
    design.Check();
}

// With -x, the export runs beside the preparation of the files, which reads the tree as the export does and changes no
// field of it. What the preparation tells waits for the export, as it would have followed it: where the export fails,
// the run ends there, and nothing of the generation is told or written.
void GenerateSystemC(VIR_SourceText& design) {
    std::optional<std::string> failedExport;
    std::optional<ThreadBesideStages> exporting;
    if (translatorOptions.generateXML) {
        Report(message::generatingXML);
        exporting.emplace([&] { failedExport = design.ExportXML(); });
    }
    std::vector<HeldMessage> held;
    try {
        std::optional<HeldMessages> holding;
        if (exporting) holding.emplace(held);
        Report(message::generatingSystemC);
        design.Prepare();
    } catch (...) {
        exporting.reset();
        messageReport.Tell(held);
        throw;
    }
    if (exporting) exporting->Join();
    if (failedExport) return Report(message::cannotCreate, {}, *failedExport);
    messageReport.Tell(held);
    Output out;
    // Each pass ends at a file that can not be written, and the next one still runs.
    design.EmitDeclarations(out, EmitMode::DeclareMember, 0, emptyNameList);
    design.EmitDefinitions(out, EmitMode::DeclareMember, 0, emptyNameList);
    if (translatorOptions.generateMain) design.EmitMainFile(out);
}

// The design stays within reach, or a leak checker would report it.
void LeaveToExit(const Ref<VIR_SourceText>& design) {
    static auto* const kept = new std::vector<Ref<VIR_SourceText>>();
    kept->push_back(design);
}

// Releasing the design recurses as deep as the stages do, so it happens here, on their stack.
void RunStages(Cleanup cleanup) {
    std::optional<std::vector<PreprocessedInput>> inputs = PreprocessInputs();
    if (!inputs) return;
    const Ref<VIR_SourceText> design = CompileInputs(std::move(*inputs));
    if (!HasErrors()) ElaborateDesign(*design);
    if (!HasErrors()) GenerateSystemC(*design);
    if (cleanup == Cleanup::LeaveToExit) LeaveToExit(design);
}

// The memory that the run gives back when it has run out, so that it can still report, sum up and clean up.
constexpr std::size_t reserveSize = std::size_t{1} << 20;

// Leaving the stages removes the files that they had begun: the intermediate files and any output under way.
void RunStagesWithinMemory(Cleanup cleanup) {
    std::unique_ptr<char[]> reserve(new char[reserveSize]);
    try {
        RunStages(cleanup);
    } catch (const std::bad_alloc&) {
        reserve.reset();
        Report(message::outOfMemory);
    }
}

bool FinishTranslation() {
    messageReport.PrintSummary();
    return !HasErrors();
}

}  // namespace

bool RunTranslation(Cleanup cleanup) {
    StartTranslation();
    RunOnLargeStack([&] { RunStagesWithinMemory(cleanup); });
    return FinishTranslation();
}

}  // namespace yelt
