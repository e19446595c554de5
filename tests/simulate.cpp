// Translates one design, runs its SystemC model, and compares what that prints with what the Verilog prints.
//
//     simulate NAME.v [PRECOMPILED_HEADER]
//
// NAME.out is the expected output, and every file NAME.* travels with the design. A comment `// options: -n` gives
// the translator options, and `// compile: -O2` the compiler's. NAME.cpp is a hand-written test bench; without one, the
// top module is the last one that nothing instantiates.
//
// With a precompiled header the model is one translation unit, which is fast. Without one it is built as a user
// builds it, which also shows missing includes and link errors.
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "support.h"

namespace yelt::test {
namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

constexpr unsigned secondsToCompile = 600;
constexpr unsigned secondsToRun = 20;

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool IsWordCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) || character == '_'; }

std::size_t TokenLength(std::string_view text) {
    if (StartsWith(text, "//")) return text.find('\n');
    if (StartsWith(text, "/*")) return std::min(text.find("*/", 2), text.size()) + 2;
    std::size_t length = 1;
    if (text.front() == '"') {
        while (length < text.size() && text[length] != '"') length += text[length] == '\\' ? 2 : 1;
        return length + 1;
    }
    while (IsWordCharacter(text.front()) && length < text.size() && IsWordCharacter(text[length])) ++length;
    return length;
}

Words Tokens(std::string_view verilog) {
    Words tokens;
    while (!verilog.empty()) {
        const std::string_view token = verilog.substr(0, TokenLength(verilog));
        const bool isBlank = std::isspace(static_cast<unsigned char>(token.front()));
        if (!isBlank && !StartsWith(token, "//") && !StartsWith(token, "/*")) tokens.emplace_back(token);
        verilog.remove_prefix(token.size());
    }
    return tokens;
}

std::string TopModule(const std::string& verilog) {
    const Words tokens = Tokens(verilog);
    Words modules;
    std::set<std::string> instantiated;
    for (std::size_t at = 1; at + 2 < tokens.size(); ++at) {
        const bool labelFollows =
            IsWordCharacter(tokens[at + 1][0]) && (tokens[at + 2] == "(" || tokens[at + 2] == "[");
        if (tokens[at - 1] == "module" || tokens[at - 1] == "macromodule") {
            modules.push_back(tokens[at]);
        } else if (tokens[at + 1] == "#" || labelFollows) {
            instantiated.insert(tokens[at]);
        }
    }
    const auto top = std::find_if(modules.rbegin(), modules.rend(),
                                  [&](const std::string& name) { return instantiated.count(name) == 0; });
    if (top == modules.rend()) throw std::runtime_error("The design has no top module.");
    return *top;
}

// The words of a comment such as `// options: -n`.
Words Listed(const std::string& verilog, std::string_view marker) {
    const std::size_t found = verilog.find(marker);
    if (found == std::string::npos) return {};
    const std::size_t start = found + marker.size();
    std::istringstream line(verilog.substr(start, verilog.find('\n', start) - start));
    return {std::istream_iterator<std::string>(line), {}};
}

// Without blank lines, trailing blanks and the notices of the SystemC kernel.
Words PrintedLines(const std::string& output) {
    Words lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && !StartsWith(line, "Info: /OSCI/SystemC") && !StartsWith(line, "Info: (I")) {
            lines.push_back(line);
        }
    }
    lines.emplace_back("<end of output>");
    return lines;
}

Files FilesOf(const fs::path& design) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(design.parent_path())) {
        const std::string name = entry.path().filename();
        if (StartsWith(name, design.stem().string() + '.')) files[name] = ReadText(entry.path());
    }
    return files;
}

Outcome Succeeded(const std::string& step, Outcome outcome) {
    constexpr std::size_t longestShown = 8000;
    if (outcome.status == 0) return outcome;
    throw std::runtime_error(step + " ended with status " + std::to_string(outcome.status) + ":\n" +
                             outcome.console.substr(0, longestShown) + outcome.errors.substr(0, longestShown));
}

void TranslateDesign(const TemporaryFolder& folder, const fs::path& design) {
    const std::string verilog = ReadText(design);
    Words arguments = Listed(verilog, "// options:");
    if (!fs::exists(fs::path(design).replace_extension(".cpp"))) {
        arguments.insert(arguments.end(), {"-m", TopModule(verilog)});
    }
    arguments.push_back(design.filename());
    Succeeded("The translator", folder.RunYelt(arguments));
}

// A precompiled header may not serve under other compiler options, and the compiler then reads the header itself.
void CompileModel(const TemporaryFolder& folder, const fs::path& design,
                  const std::optional<std::string>& precompiledHeader) {
    Words sources;
    for (const auto& [name, text] : folder.ReadAll()) {
        if (fs::path(name).extension() == ".cpp") sources.push_back(name);
    }
    Words command{"g++", "-std=c++17", "-I", YELT_INCLUDE_DIRECTORY};
    const Words options = Listed(ReadText(design), "// compile:");
    command.insert(command.end(), options.begin(), options.end());
    if (precompiledHeader) {
        std::string unit;
        for (const std::string& source : sources) unit += "#include \"" + source + "\"\n";
        folder.Write("model.cc", unit);
        command.insert(command.end(), {"-include", *precompiledHeader, "model.cc"});
    } else {
        command.insert(command.end(), sources.begin(), sources.end());
    }
    command.insert(command.end(), {"-lsystemc", "-o", "model"});
    Succeeded("The compiler", folder.Run(command, secondsToCompile));
}

void CompareOutput(const std::string& expectedText, const std::string& printedText) {
    const Words expected = PrintedLines(expectedText);
    const Words printed = PrintedLines(printedText);
    const auto [wanted, got] = std::mismatch(expected.begin(), expected.end(), printed.begin(), printed.end());
    if (wanted == expected.end()) return;
    throw std::runtime_error("Line " + std::to_string(wanted - expected.begin() + 1) +
                             " differs.\nVerilog: " + *wanted + "\nSystemC: " + *got);
}

void Simulate(const fs::path& design, const std::optional<std::string>& precompiledHeader) {
    const TemporaryFolder folder(FilesOf(design));
    TranslateDesign(folder, design);
    CompileModel(folder, design, precompiledHeader);
    const Outcome run = Succeeded("The model", folder.Run({"./model"}, secondsToRun));
    CompareOutput(ReadText(fs::path(design).replace_extension(".out")), run.console + run.errors);
}

}  // namespace
}  // namespace yelt::test

int main(int argc, char** argv) {
    // A runaway model must not fill the disk.
    constexpr rlimit largestFile{1 << 27, 1 << 27};
    setrlimit(RLIMIT_FSIZE, &largestFile);
    setenv("SYSTEMC_DISABLE_COPYRIGHT_MESSAGE", "1", 1);
    try {
        if (argc < 2) throw std::runtime_error("Usage: simulate NAME.v [PRECOMPILED_HEADER]");
        yelt::test::Simulate(std::filesystem::absolute(argv[1]),
                             argc > 2 ? std::optional<std::string>(argv[2]) : std::nullopt);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
