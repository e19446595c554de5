// What the tests share: a temporary folder, and a run of the built translator.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace yelt::test {

// Contents by relative path.
using Files = std::map<std::string, std::string>;

struct Outcome {
    int status = 0;       // the exit status, or minus the signal that ended the program
    std::string console;  // the standard output
    std::string errors;   // the standard error
    Files files;          // those that are new or changed
};

// The path of the built translator.
extern const char* const yeltProgram;

std::string ReadText(const std::filesystem::path& path);

class TemporaryFolder {
public:
    explicit TemporaryFolder(const Files& files = {});
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    // Ends in '/'.
    const std::string& Path() const { return path; }

    // Also makes the folders that the name goes through.
    void Write(const std::string& name, const std::string& text) const;
    Files ReadAll() const;

    // Runs a program with this folder as its working directory. One that hangs is ended by SIGALRM.
    Outcome Run(std::vector<std::string> command, unsigned seconds = 120) const;
    Outcome RunYelt(std::vector<std::string> arguments) const;

private:
    std::string path;
};

// Runs the translator in a new folder that holds `files`. The arguments name the inputs.
Outcome RunYelt(const Files& files, std::vector<std::string> arguments);

// Runs the translator on one input, "a.v".
Outcome Translate(const std::string& verilog, std::vector<std::string> options = {});

}  // namespace yelt::test
