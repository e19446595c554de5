/*
 * Runs a program in a folder of its own and hands back what it left: its status, its two output
 * streams and the files it made or changed. The free functions fill a TemporaryFolder, whose Run
 * reads the folder, forks, waits and reads the folder again. An Outcome holds texts, not paths, so
 * it outlives the folder.
 */
#include "support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace yelt::test {
namespace {

namespace fs = std::filesystem;

constexpr int cannotRun = 127;

void Require(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

[[noreturn]] void BecomeProgram(std::vector<std::string>& command, const std::string& workingDirectory,
                                const std::string& captureDirectory, unsigned seconds) {
    // execvp wants writable pointers that end in a null. They point into the strings of `command`,
    // which must stay unchanged from here on.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // A sanitizer's own status is 1, which would pass for a counted error.
    setenv("ASAN_OPTIONS", "abort_on_error=1", 0);
    setenv("UBSAN_OPTIONS", "abort_on_error=1:print_stacktrace=1", 0);
    // A pending alarm survives execvp, so it runs against the program itself. Run then returns
    // minus SIGALRM, which is -14 on Linux.
    alarm(seconds);
    if (chdir(workingDirectory.c_str()) == 0 && std::freopen("/dev/null", "r", stdin) &&
        std::freopen((captureDirectory + "console").c_str(), "w", stdout) &&
        std::freopen((captureDirectory + "errors").c_str(), "w", stderr)) {
        execvp(arguments[0], arguments.data());
    }
    // Reached only if a step above failed. _exit leaves out the exit handlers of the copied test
    // process.
    _exit(cannotRun);
}

}  // namespace

const char* const yeltProgram = YELT_PROGRAM;

std::string ReadText(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    Require(file.is_open(), path.c_str());
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, but the result is still an empty string.
    text << file.rdbuf();
    return text.str();
}

TemporaryFolder::TemporaryFolder(const Files& files)
    : path((fs::canonical(fs::temp_directory_path()) / "yelt-XXXXXX").string()) {
    Require(mkdtemp(path.data()) != nullptr, "mkdtemp");
    // mkdtemp needs the X's at the very end, so the slash comes after it.
    path += '/';
    for (const auto& [name, text] : files) Write(name, text);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    fs::create_directories(fs::path(path + name).parent_path());
    std::ofstream(path + name, std::ios::binary) << text;
}

Files TemporaryFolder::ReadAll() const {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) files[entry.path().string().substr(path.size())] = ReadText(entry.path());
    }
    return files;
}

Outcome TemporaryFolder::Run(std::vector<std::string> command, unsigned seconds) const {
    const Files before = ReadAll();
    // A second folder, so that the captured streams do not show up among the files of the run.
    const TemporaryFolder capture;
    // Text still buffered at the fork would come out twice, as freopen in the child flushes its
    // own copy.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) BecomeProgram(command, path, capture.Path(), seconds);
    int status = 0;
    Require(child > 0 && waitpid(child, &status, 0) == child, "fork");

    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), ReadText(capture.Path() + "console"),
                    ReadText(capture.Path() + "errors"), ReadAll()};
    // A file that the run deletes, or rewrites with the same text, is not reported.
    for (const auto& [name, text] : before) {
        const auto after = outcome.files.find(name);
        if (after != outcome.files.end() && after->second == text) outcome.files.erase(after);
    }
    return outcome;
}

Outcome TemporaryFolder::RunYelt(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), yeltProgram);
    return Run(std::move(arguments));
}

Outcome RunYelt(const Files& files, std::vector<std::string> arguments) {
    return TemporaryFolder(files).RunYelt(std::move(arguments));
}

Outcome Translate(const std::string& verilog, std::vector<std::string> options) {
    options.emplace_back("a.v");
    return RunYelt({{"a.v", verilog}}, std::move(options));
}

}  // namespace yelt::test
