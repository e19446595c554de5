#include "support/workers.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

namespace yelt {
namespace {

// More would mostly wait for this process, which names what they make: a folder takes one new name at a time.
constexpr int mostProcesses = 16;

// The room of a worker's socket, and the most that one read takes from it.
constexpr std::size_t socketRoom = std::size_t{1} << 20;

// A record brings a file for each of its parts.
constexpr std::size_t mostFilesAtOnce = 16;

constexpr std::size_t headerSize = 2 * sizeof(std::uint64_t);

// Files that the workers hand over stay open here until they are named, up to half of what the process may open and
// no more than the table of descriptors is readied for. The rest of what they make comes as text.
constexpr rlim_t mostFilePlaces = rlim_t{1} << 15;

std::int64_t CountFilePlaces() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
    }
    const rlim_t half = limit.rlim_cur == RLIM_INFINITY ? mostFilePlaces : limit.rlim_cur / 2;
    return static_cast<std::int64_t>(std::min(half, mostFilePlaces));
}

std::int64_t FilePlaces() {
    static const std::int64_t places = CountFilePlaces();
    return places;
}

// A worker leaves the files of the run to this process, which removes them if the run is stopped.
void LeaveSignalsToTheirDefault() {
    for (const int signal : endingSignals) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) std::signal(signal, SIG_DFL);
    }
}

void AppendNumber(std::string& bytes, std::uint64_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void AppendText(std::string& bytes, std::string_view text) {
    AppendNumber(bytes, text.size());
    bytes += text;
}

// What a record holds is read as far as it goes: a worker sends only what it was given, but it is never trusted.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes(bytes) {}

    std::uint64_t Number() {
        std::uint64_t number = 0;
        if (bytes.size() < sizeof number) return 0;
        std::memcpy(&number, bytes.data(), sizeof number);
        bytes.remove_prefix(sizeof number);
        return number;
    }

    std::string Text() {
        const std::size_t size = std::min<std::uint64_t>(Number(), bytes.size());
        std::string text(bytes.substr(0, size));
        bytes.remove_prefix(size);
        return text;
    }

    bool IsAtEnd() const { return bytes.empty(); }

private:
    std::string_view bytes;
};

// The files go with the first byte.
bool SendAll(int descriptor, std::string_view bytes, const std::vector<int>& files) {
    std::vector<char> control(CMSG_SPACE(sizeof(int) * files.size()));
    bool hasFiles = !files.empty();
    while (!bytes.empty()) {
        iovec data{const_cast<char*>(bytes.data()), bytes.size()};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        if (hasFiles) {
            message.msg_control = control.data();
            message.msg_controllen = control.size();
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int) * files.size());
            std::memcpy(CMSG_DATA(header), files.data(), sizeof(int) * files.size());
        }
        const ssize_t count = sendmsg(descriptor, &message, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        hasFiles = false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// A record is the piece's number, the size of the rest, whether it ends the work, and each part: its path, its
// messages, each a severity and a line, whether a file comes with the record for it, and its text if none does.
bool Send(int descriptor, std::uint64_t index, const WorkPiece& piece, std::atomic<std::int64_t>& places) {
    std::string record;
    AppendNumber(record, index);
    AppendNumber(record, 0);
    AppendNumber(record, piece.endsWork);
    AppendNumber(record, piece.parts.size());
    std::vector<UnnamedFile> files;
    std::vector<int> descriptors;
    for (const WorkPart& part : piece.parts) {
        AppendText(record, part.path);
        AppendNumber(record, part.messages.size());
        for (const HeldMessage& message : part.messages) {
            AppendNumber(record, static_cast<std::uint64_t>(message.severity));
            AppendText(record, message.line);
        }
        UnnamedFile file;
        if (!part.path.empty() && places.fetch_sub(1) > 0) file = UnnamedFile::Holding(part.path, part.text);
        if (!file.IsOpen()) places.fetch_add(1);
        AppendNumber(record, file.IsOpen());
        AppendText(record, file.IsOpen() ? std::string_view() : part.text);
        if (file.IsOpen()) {
            descriptors.push_back(file.Descriptor());
            files.push_back(std::move(file));
        }
    }
    const std::uint64_t bodySize = record.size() - headerSize;
    std::memcpy(record.data() + sizeof index, &bodySize, sizeof bodySize);
    return SendAll(descriptor, record, descriptors);
}

// Takes the files of the parts that have one from those that came with the records. A record that names more files
// than came is no piece.
std::optional<WorkPiece> PieceOf(const std::string& body, std::vector<UnnamedFile>& files) {
    RecordReader reader(body);
    WorkPiece piece;
    piece.endsWork = reader.Number() != 0;
    for (std::uint64_t parts = reader.Number(); parts != 0 && !reader.IsAtEnd(); --parts) {
        WorkPart& part = piece.parts.emplace_back();
        part.path = reader.Text();
        for (std::uint64_t messages = reader.Number(); messages != 0 && !reader.IsAtEnd(); --messages) {
            const auto severity = static_cast<Severity>(std::min<std::uint64_t>(reader.Number(), 4));
            part.messages.push_back({severity, reader.Text()});
        }
        if (reader.Number() != 0) {
            if (files.empty()) return std::nullopt;
            part.file = std::move(files.front());
            files.erase(files.begin());
        }
        part.text = reader.Text();
    }
    return piece;
}

}  // namespace

Workers::Workers(std::size_t count, int processCount, std::function<WorkPiece(std::size_t)> make)
    : count(count), make(std::move(make)), received(count) {
    if (processCount > 0) Start(processCount);
}

void Workers::Start(int processCount) {
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return;
    shared = new (memory) Shared;
    shared->places.store(FilePlaces());
    channels.reserve(static_cast<std::size_t>(processCount));
    for (int number = 0; number < processCount; ++number) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) break;
        const int bufferSize = static_cast<int>(socketRoom);
        setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
        const pid_t process = fork();
        if (process == 0) {
            close(ends[0]);
            for (const Channel& channel : channels) close(channel.descriptor);
            Work(ends[1]);
        }
        close(ends[1]);
        if (process < 0) {
            close(ends[0]);
            break;
        }
        channels.push_back({});
        channels.back().process = process;
        channels.back().descriptor = ends[0];
    }
}

// Leaves by _exit: the copies of this process's files and buffers are not the worker's to flush or remove.
void Workers::Work(int descriptor) {
    LeaveSignalsToTheirDefault();
    try {
        for (;;) {
            const std::uint64_t index = shared->next.fetch_add(1);
            if (index >= count) break;
            WorkPiece piece = make(index);
            if (!Send(descriptor, index, piece, shared->places)) _exit(EXIT_FAILURE);
            if (piece.endsWork) break;
        }
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

Workers::~Workers() {
    for (Channel& channel : channels) {
        if (channel.descriptor >= 0) {
            close(channel.descriptor);
            kill(channel.process, SIGKILL);
        }
        while (waitpid(channel.process, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    // The files that were not taken give their places back first.
    received.clear();
    channels.clear();
    if (shared) munmap(shared, sizeof(Shared));
}

WorkPiece Workers::Take(std::size_t index) {
    while (!received[index]) {
        const bool isAnyOpen = std::any_of(channels.begin(), channels.end(),
                                           [](const Channel& channel) { return channel.descriptor >= 0; });
        if (!isAnyOpen) return make(index);
        Receive();
    }
    WorkPiece piece = std::move(*received[index]);
    received[index].reset();
    return piece;
}

void Workers::Receive() {
    std::vector<pollfd> waiting;
    for (const Channel& channel : channels) {
        if (channel.descriptor >= 0) waiting.push_back({channel.descriptor, POLLIN, 0});
    }
    if (poll(waiting.data(), waiting.size(), -1) < 0) return;
    auto polled = waiting.begin();
    for (Channel& channel : channels) {
        if (channel.descriptor < 0) continue;
        if (polled++->revents != 0 && !ReadFrom(channel)) channel.descriptor = (close(channel.descriptor), -1);
    }
}

bool Workers::ReadFrom(Channel& channel) {
    char* target = reinterpret_cast<char*>(channel.header) + channel.got;
    std::size_t room = headerSize - channel.got;
    if (channel.got >= headerSize) {
        target = channel.body.data() + (channel.got - headerSize);
        room = channel.body.size() - (channel.got - headerSize);
    }
    iovec data{target, std::min(room, socketRoom)};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * mostFilesAtOnce)];
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t size = recvmsg(channel.descriptor, &message, MSG_CMSG_CLOEXEC);
    if (size < 0) return errno == EINTR;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t number = 0; number < count; ++number) {
            int file = -1;
            std::memcpy(&file, CMSG_DATA(header) + number * sizeof(int), sizeof file);
            channel.files.emplace_back(file, &shared->places);
        }
    }
    // Files that did not fit would be lost, and so would the record that they belong to.
    if ((message.msg_flags & MSG_CTRUNC) != 0) return false;
    // A record cut short is lost with its worker: its piece is then made here.
    if (size == 0) return false;
    channel.got += static_cast<std::size_t>(size);
    if (channel.got == headerSize) channel.body.resize(channel.header[1]);
    if (channel.got < headerSize + channel.body.size()) return true;
    const std::uint64_t index = channel.header[0];
    std::optional<WorkPiece> piece = PieceOf(channel.body, channel.files);
    if (!piece) return false;
    if (index < count && !received[index]) received[index] = std::move(piece);
    channel.body = {};
    channel.got = 0;
    return true;
}

// The table grows as the files come, and while the process has threads each growth waits until every processor has
// passed a point of rest: tens of milliseconds in all, in which nothing is named. Grown before any thread starts, it
// costs a few microseconds.
void Workers::MakeRoomForFiles() {
    constexpr std::int64_t otherDescriptors = 64;  // the standard streams, the workers' sockets, files being written
    const int probe = open("/", O_PATH | O_CLOEXEC);
    if (probe < 0) return;
    const int highest = fcntl(probe, F_DUPFD_CLOEXEC, static_cast<int>(FilePlaces() + otherDescriptors));
    if (highest >= 0) close(highest);
    close(probe);
}

int UsableProcessorCount() {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    return sched_getaffinity(0, sizeof processors, &processors) == 0 ? CPU_COUNT(&processors) : 1;
}

int Workers::ProcessCountFor(std::size_t pieceCount) {
    const int processorCount = UsableProcessorCount();
    const auto workers =
        std::min<std::size_t>({static_cast<std::size_t>(std::max(processorCount - 1, 0)), mostProcesses, pieceCount});
    return pieceCount < 2 ? 0 : static_cast<int>(workers);
}

}  // namespace yelt
