// Reading and writing the files of a run, such that no output replaces an input and none is left half written.
#pragma once

#include <signal.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace yelt {

struct UnfinishedFile;
class UnnamedFile;

// The contents of a readable, regular file, which from now on counts as an input.
std::optional<std::string> ReadInputFile(const std::string& path);

// Makes a file count as an input before it is read.
void RememberInputFile(const std::string& path);

// Whether the path leads to an input, under whatever name or link.
bool IsInputFile(const std::string& path);

void ForgetInputFiles();

// An output that is written piece by piece into a new file in its folder, which takes the name when it is complete.
// A file that the name leads to is never written into: another name or link may reach it. Unless Close or Finish
// succeeds, the name keeps what it had and nothing new remains. Where the system allows, the new file has no name
// until then, and so leaves nothing behind however the run ends.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    // Takes over a file that holds the whole output.
    OutputFile(std::string path, UnnamedFile file);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { Discard(); }

    void Write(std::string_view text);

    // Whether the file is complete and has its name. If it is not, an error has been reported.
    bool Close();
    // The same, but reports nothing.
    bool Finish();

    // What Finish does for a file that has no name yet where nothing has taken its name. It records nothing, so
    // that a thread beside the stages may do it. Left: the name is taken, or the file has a name of its own, and
    // Finish does the rest.
    enum class Naming { Named, Failed, Left };
    Naming NameIfFree();

    // Whether the new file could be begun, and nothing so far keeps it from taking its name.
    bool IsOpen() const;

private:
    bool Flush();
    bool Name();
    Naming LinkIfFree();
    void Discard();

    std::string path;
    std::string newPath;  // empty while the file has no name
    std::string pending;
    int descriptor;
    UnfinishedFile* record = nullptr;
};

// Whether the file is complete. If it is not, an error has been reported.
bool WriteOutputFile(const std::string& path, std::string_view text);

// A complete output that has no name yet, as another process may hand it over. It vanishes unless it is named. It
// may hold a place among those that the process keeps for such files, which it gives back when it closes.
class UnnamedFile {
public:
    UnnamedFile() = default;
    explicit UnnamedFile(int descriptor, std::atomic<std::int64_t>* places = nullptr)
        : descriptor(descriptor), places(places) {}
    UnnamedFile(UnnamedFile&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1)), places(std::exchange(other.places, nullptr)) {}
    UnnamedFile& operator=(UnnamedFile&& other) noexcept;
    ~UnnamedFile();

    // A file that holds the text, in the folder where the path would put it, or none where the system allows none.
    static UnnamedFile Holding(const std::string& path, std::string_view text);

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    // For the caller to close.
    int Release();

private:
    int descriptor = -1;
    std::atomic<std::int64_t>* places = nullptr;
};

// The file takes the path as WriteOutputFile would give it the text. If it can not, an error has been reported.
bool NameOutputFile(const std::string& path, UnnamedFile file);

// A file that carries text from one stage to the next, and is removed with this object.
class IntermediateFile {
public:
    // When the wanted path is taken, the file gets a numbered one. A failure is reported.
    static std::optional<IntermediateFile> Create(const std::string& wantedPath, std::string_view text);

    IntermediateFile(IntermediateFile&& other) noexcept;
    ~IntermediateFile();

    std::optional<std::string> Read() const;

private:
    IntermediateFile(std::string path, UnfinishedFile* record);

    std::string path;
    UnfinishedFile* record;
};

// Removes what the run has begun and not finished: its intermediate files and the outputs under way. Whatever thread
// it interrupts, it is safe in a signal handler, provided that no other thread runs meanwhile. The threads of a file
// series take no signal; they write into open files, which may be removed under them, and name unnamed ones where the
// name is free, which records nothing.
void RemoveUnfinishedFiles();

// The signals that end a run, on which the program removes what it has not finished.
inline constexpr int endingSignals[] = {SIGHUP, SIGINT, SIGTERM};

// No signal comes to this thread while it lasts: between the creation or removal of a file and the change of its
// record, or while it starts a thread that is to take none.
class SignalsHeld {
public:
    SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld();

    // The signals that the thread took before, as a thread that it starts is to take them.
    const sigset_t& Previous() const { return previous; }

private:
    sigset_t previous;
};

}  // namespace yelt
