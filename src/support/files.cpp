#include "support/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "support/message_report.h"
#include "support/output.h"
#include "support/paths.h"

namespace yelt {

// A file that the run has created and not finished. A signal handler may go through these at any moment, so a record
// is only ever added at the front or reused, and it is complete before it counts.
struct UnfinishedFile {
    std::atomic<bool> isActive{false};
    std::size_t room = 0;
    std::unique_ptr<char[]> path;
    UnfinishedFile* next = nullptr;
};

namespace {

using FileStatus = struct stat;
using FileIdentity = std::pair<dev_t, ino_t>;

constexpr int noFile = -1;

// Small writes cost a system call each, and a report or an XML file has many.
constexpr std::size_t flushSize = 1 << 16;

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

bool IsFolder(const std::string& path) {
    FileStatus status{};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

std::atomic<UnfinishedFile*> unfinishedFiles{nullptr};

UnfinishedFile* Record(const std::string& path) {
    UnfinishedFile* record = unfinishedFiles.load();
    while (record && (record->isActive.load() || record->room <= path.size())) record = record->next;
    if (!record) {
        record = new UnfinishedFile;
        record->room = path.size() + 1;
        record->path = std::make_unique<char[]>(record->room);
        record->next = unfinishedFiles.load();
        unfinishedFiles.store(record);
    }
    std::memcpy(record->path.get(), path.c_str(), path.size() + 1);
    record->isActive.store(true);
    return record;
}

// A file that did not exist, recorded as unfinished.
int CreateUnfinished(const std::string& path, UnfinishedFile*& record) {
    const SignalsHeld held;
    const int descriptor = CreateExclusively(path);
    const int error = errno;
    if (descriptor != noFile) record = Record(path);
    errno = error;
    return descriptor;
}

void RemoveUnfinished(UnfinishedFile*& record) {
    if (!record) return;
    const SignalsHeld held;
    unlink(record->path.get());
    std::exchange(record, nullptr)->isActive.store(false);
}

bool MoveUnfinished(UnfinishedFile*& record, const std::string& path) {
    const SignalsHeld held;
    if (rename(record->path.get(), path.c_str()) != 0) return false;
    std::exchange(record, nullptr)->isActive.store(false);
    return true;
}

int newFileNumber = 0;

// A hidden name beside the path, which no other run takes.
std::string NewFileName(const std::string& path) {
    static const pid_t process = getpid();
    return Join(FolderOf(path), ".yelt_", process, '_', newFileNumber++);
}

// Until a name fails to take an unnamed file, as a system may not allow.
std::atomic<bool> canNameUnnamed{access("/proc/self/fd", X_OK) == 0};

// A file that has no name until it is complete, so that it vanishes with the run however that ends. It is read back
// where it can not be named after all.
int CreateUnnamed(std::string_view folder) {
    if (!canNameUnnamed.load()) return noFile;
    return Open(folder.empty() ? std::string(".") : std::string(folder), O_RDWR | O_TMPFILE);
}

// Fails with EEXIST where anything has the name, a link or a folder too.
bool LinkUnnamed(int descriptor, const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return false;
    }
    const std::string name = Join("/proc/self/fd/", descriptor);
    if (linkat(AT_FDCWD, name.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) canNameUnnamed.store(false);
    return false;
}

// An unnamed file that gets a name for a while, recorded as unfinished.
bool LinkUnfinished(int descriptor, const std::string& path, UnfinishedFile*& record) {
    const SignalsHeld held;
    const bool isLinked = LinkUnnamed(descriptor, path);
    const int error = errno;
    if (isLinked) record = Record(path);
    errno = error;
    return isLinked;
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

bool CopyAll(int from, int to) {
    std::array<char, 1 << 16> block;
    for (off_t offset = 0;;) {
        const ssize_t count = pread(from, block.data(), block.size(), offset);
        if (count <= 0) return count == 0;
        if (!WriteAll(to, {block.data(), static_cast<std::size_t>(count)})) return false;
        offset += count;
    }
}

// Where an unnamed file can not be named, a copy goes in its place. Fails with EEXIST only where the name is taken.
bool CopyUnfinished(int unnamed, const std::string& path, UnfinishedFile*& record) {
    const int copy = CreateUnfinished(path, record);
    if (copy == noFile) return false;
    const bool isCopied = CopyAll(unnamed, copy);
    if (close(copy) == 0 && isCopied) return true;
    RemoveUnfinished(record);
    errno = EIO;
    return false;
}

}  // namespace

SignalsHeld::SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
}

SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }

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

OutputFile::OutputFile(std::string path) : path(std::move(path)), descriptor(noFile) {
    descriptor = CreateUnnamed(FolderOf(this->path));
    if (descriptor != noFile || IsInputFile(this->path) || IsFolder(this->path)) return;
    do {
        newPath = NewFileName(this->path);
        descriptor = CreateUnfinished(newPath, record);
    } while (descriptor == noFile && errno == EEXIST);
}

// An unnamed file is begun without looking at the name, which few outputs have.
bool OutputFile::IsOpen() const {
    return descriptor != noFile && (!newPath.empty() || (!IsInputFile(path) && !IsFolder(path)));
}

void OutputFile::Write(std::string_view text) {
    if (descriptor == noFile) return;
    if (pending.size() + text.size() < flushSize) {
        pending += text;
        return;
    }
    // A large text, such as a whole class, goes out without a copy.
    if (!Flush() || !WriteAll(descriptor, text)) Discard();
}

bool OutputFile::Flush() {
    const bool isWritten = WriteAll(descriptor, pending);
    pending.clear();
    return isWritten;
}

bool OutputFile::Close() {
    if (Finish()) return true;
    Report(message::cannotCreate, {}, path);
    return false;
}

// The name may have been read since the file was begun, as an included file.
bool OutputFile::Finish() {
    if (descriptor == noFile) return false;
    const bool isWritten = Flush();
    if (newPath.empty() && isWritten) return Name();
    if (close(std::exchange(descriptor, noFile)) == 0 && isWritten && !IsInputFile(path) &&
        MoveUnfinished(record, path))
        return true;
    RemoveUnfinished(record);
    return false;
}

// A name that nothing had taken leads to no input, and the unnamed file takes it at once. Closing may yet tell of a
// write that failed, as on a network file system. A taken name is replaced by a file of another name beside it.
bool OutputFile::Name() {
    if (const Naming naming = LinkIfFree(); naming != Naming::Left) return naming == Naming::Named;
    const bool canLink = errno == EEXIST;
    bool isBegun = false;
    if (!IsInputFile(path)) {
        do {
            newPath = NewFileName(path);
            isBegun =
                canLink ? LinkUnfinished(descriptor, newPath, record) : CopyUnfinished(descriptor, newPath, record);
        } while (!isBegun && errno == EEXIST);
    }
    if (close(std::exchange(descriptor, noFile)) == 0 && isBegun && MoveUnfinished(record, path)) return true;
    RemoveUnfinished(record);
    return false;
}

OutputFile::Naming OutputFile::NameIfFree() {
    if (descriptor == noFile) return Naming::Failed;
    if (!newPath.empty()) return Naming::Left;
    if (!Flush()) return Naming::Failed;
    return LinkIfFree();
}

// Leaves errno as the link left it where the name is taken.
OutputFile::Naming OutputFile::LinkIfFree() {
    if (!LinkUnnamed(descriptor, path)) return Naming::Left;
    if (close(std::exchange(descriptor, noFile)) == 0) return Naming::Named;
    unlink(path.c_str());
    return Naming::Failed;
}

void OutputFile::Discard() {
    if (descriptor != noFile) close(std::exchange(descriptor, noFile));
    pending.clear();
    RemoveUnfinished(record);
}

bool WriteOutputFile(const std::string& path, std::string_view text) {
    OutputFile file(path);
    file.Write(text);
    return file.Close();
}

OutputFile::OutputFile(std::string path, UnnamedFile file) : path(std::move(path)), descriptor(file.Release()) {}

UnnamedFile& UnnamedFile::operator=(UnnamedFile&& other) noexcept {
    if (this != &other) {
        const UnnamedFile old(std::move(*this));
        descriptor = std::exchange(other.descriptor, -1);
        places = std::exchange(other.places, nullptr);
    }
    return *this;
}

UnnamedFile::~UnnamedFile() {
    if (descriptor >= 0) close(Release());
}

int UnnamedFile::Release() {
    if (places) std::exchange(places, nullptr)->fetch_add(1);
    return std::exchange(descriptor, -1);
}

UnnamedFile UnnamedFile::Holding(const std::string& path, std::string_view text) {
    UnnamedFile file(CreateUnnamed(FolderOf(path)));
    if (file.IsOpen() && !WriteAll(file.descriptor, text)) return {};
    return file;
}

bool NameOutputFile(const std::string& path, UnnamedFile file) { return OutputFile(path, std::move(file)).Close(); }

std::optional<IntermediateFile> IntermediateFile::Create(const std::string& wantedPath, std::string_view text) {
    const std::string_view stem = WithoutExtension(wantedPath);
    std::string path = wantedPath;
    UnfinishedFile* record = nullptr;
    int descriptor = CreateUnfinished(path, record);
    for (int number = 1; descriptor == noFile && errno == EEXIST; ++number) {
        path = Join(stem, '.', number, wantedPath.substr(stem.size()));
        descriptor = CreateUnfinished(path, record);
    }
    if (descriptor != noFile) {
        IntermediateFile file(path, record);
        const bool written = WriteAll(descriptor, text);
        if (close(descriptor) == 0 && written) return file;
    }
    Report(message::cannotCreate, {}, path);
    return std::nullopt;
}

IntermediateFile::IntermediateFile(std::string path, UnfinishedFile* record) : path(std::move(path)), record(record) {
    if (const auto identity = IdentityOf(this->path)) intermediateIdentities.insert(*identity);
}

IntermediateFile::IntermediateFile(IntermediateFile&& other) noexcept
    : path(std::exchange(other.path, {})), record(std::exchange(other.record, nullptr)) {}

IntermediateFile::~IntermediateFile() {
    if (path.empty()) return;
    if (const auto identity = IdentityOf(path)) intermediateIdentities.erase(*identity);
    RemoveUnfinished(record);
}

std::optional<std::string> IntermediateFile::Read() const { return ReadFile(path); }

void RemoveUnfinishedFiles() {
    for (const UnfinishedFile* record = unfinishedFiles.load(); record; record = record->next) {
        if (record->isActive.load()) unlink(record->path.get());
    }
}

}  // namespace yelt
