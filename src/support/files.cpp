#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <set>
#include <utility>

#include "support/message_report.h"
#include "support/output.h"
#include "support/paths.h"

namespace yelt {
namespace {

using FileStatus = struct stat;
using FileIdentity = std::pair<dev_t, ino_t>;

constexpr int noFile = -1;

std::set<FileIdentity> inputIdentities;
std::set<FileIdentity> intermediateIdentities;

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    FileStatus status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

int Open(const std::string& path, int flags) {
    // The system would cut the path at a NUL, and so open another file.
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return noFile;
    }
    // Without O_NONBLOCK, opening a named pipe waits for its other end.
    return open(path.c_str(), flags | O_NONBLOCK, 0666);
}

int CreateExclusively(const std::string& path) { return Open(path, O_WRONLY | O_CREAT | O_EXCL); }

int CreateOrEmpty(const std::string& path) {
    const int descriptor = CreateExclusively(path);
    if (descriptor != noFile || errno != EEXIST || IsInputFile(path)) return descriptor;
    return Open(path, O_WRONLY | O_TRUNC);
}

// A device or a pipe may never end, so only regular files are read.
std::optional<std::string> ReadAll(int descriptor) {
    FileStatus status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(descriptor, block.data(), block.size())) {
        if (count < 0) return std::nullopt;
        text.append(block.data(), static_cast<std::size_t>(count));
    }
    return text;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const int descriptor = Open(path, O_RDONLY);
    if (descriptor == noFile) return std::nullopt;
    std::optional<std::string> text = ReadAll(descriptor);
    close(descriptor);
    return text;
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path) {
    // A missing input stays missing when an intermediate file happens to get its name.
    const auto identity = IdentityOf(path);
    if (!identity || intermediateIdentities.count(*identity) != 0) return std::nullopt;
    std::optional<std::string> text = ReadFile(path);
    if (text) inputIdentities.insert(*identity);
    return text;
}

void RememberInputFile(const std::string& path) {
    if (const auto identity = IdentityOf(path)) inputIdentities.insert(*identity);
}

bool IsInputFile(const std::string& path) {
    const auto identity = IdentityOf(path);
    return identity && inputIdentities.count(*identity) != 0;
}

void ForgetInputFiles() { inputIdentities.clear(); }

OutputFile::OutputFile(std::string path) : path(std::move(path)), descriptor(CreateOrEmpty(this->path)) {}

void OutputFile::Write(std::string_view text) {
    if (descriptor != noFile && !WriteAll(descriptor, text)) Discard();
}

bool OutputFile::Close() {
    if (descriptor != noFile) {
        if (close(std::exchange(descriptor, noFile)) == 0) return true;
        unlink(path.c_str());
    }
    Report(message::cannotCreate, {}, path);
    return false;
}

void OutputFile::Discard() {
    if (descriptor == noFile) return;
    close(std::exchange(descriptor, noFile));
    unlink(path.c_str());
}

bool WriteOutputFile(const std::string& path, std::string_view text) {
    OutputFile file(path);
    file.Write(text);
    return file.Close();
}

std::optional<IntermediateFile> IntermediateFile::Create(const std::string& wantedPath, std::string_view text) {
    const std::string_view stem = WithoutExtension(wantedPath);
    std::string path = wantedPath;
    int descriptor = CreateExclusively(path);
    for (int number = 1; descriptor == noFile && errno == EEXIST; ++number) {
        path = Join(stem, '.', number, wantedPath.substr(stem.size()));
        descriptor = CreateExclusively(path);
    }
    if (descriptor != noFile) {
        IntermediateFile file(path);
        const bool written = WriteAll(descriptor, text);
        if (close(descriptor) == 0 && written) return file;
    }
    Report(message::cannotCreate, {}, path);
    return std::nullopt;
}

IntermediateFile::IntermediateFile(std::string path) : path(std::move(path)) {
    if (const auto identity = IdentityOf(this->path)) intermediateIdentities.insert(*identity);
}

IntermediateFile::IntermediateFile(IntermediateFile&& other) noexcept : path(std::exchange(other.path, {})) {}

IntermediateFile::~IntermediateFile() {
    if (path.empty()) return;
    if (const auto identity = IdentityOf(path)) intermediateIdentities.erase(*identity);
    unlink(path.c_str());
}

std::optional<std::string> IntermediateFile::Read() const { return ReadFile(path); }

}  // namespace yelt
