// Work of many independent pieces, shared out among processes of its own.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/message_report.h"

namespace yelt {

// A file that making a piece of work gave, and the messages that making it would have told. A worker writes the file
// itself, without a name, where the system allows, and hands it over.
struct WorkPart {
    std::string path;
    std::string text;
    std::vector<HeldMessage> messages;
    UnnamedFile file;  // which then holds the text
};

struct WorkPiece {
    std::vector<WorkPart> parts;
    bool endsWork = false;  // nothing after it is made, as where the maker gave up
};

// The processors that this process may run on, which may be fewer than the machine has.
int UsableProcessorCount();

// Makes pieces 0 to count - 1 in worker processes, forked from this one, while this one takes them in whatever order
// it needs them. Each worker takes the lowest piece that none has taken yet, so that the work is shared out however
// much each piece costs, and stops after a piece that ends the work. A worker changes only its own copy of the
// program's state, which is lost with it: so a piece must not depend on what making another piece changed. A piece
// that no worker delivers, because none could be started or one ended early, is made here when it is taken.
//
// A file that a worker hands over holds a place among those that the workers share, so the workers must outlive the
// pieces that they made.
class Workers {
public:
    Workers(std::size_t count, int processCount, std::function<WorkPiece(std::size_t)> make);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // Stops the workers that are still under way, and waits for every one.
    ~Workers();

    WorkPiece Take(std::size_t index);

    // How many processes would share work of so many pieces on this machine: none where it has one processor.
    static int ProcessCountFor(std::size_t pieceCount);
    // Readies the table of this process's descriptors for every file that the workers may hand over. Only before any
    // thread has started does it save the time that it is for.
    static void MakeRoomForFiles();

private:
    // This process's end of a socket to one worker, and the record that comes through it: the piece's number and the
    // size of the rest.
    struct Channel {
        pid_t process = -1;
        int descriptor = -1;
        std::uint64_t header[2]{};
        std::string body;
        std::size_t got = 0;             // bytes of the record so far
        std::vector<UnnamedFile> files;  // in the order of the parts that they hold
    };

    void Start(int processCount);
    [[noreturn]] void Work(int descriptor);
    // Reads what the workers have sent until at least one more record is complete or a worker has ended.
    void Receive();
    // Whether the channel is still open after reading from it.
    bool ReadFrom(Channel& channel);

    std::size_t count;
    std::function<WorkPiece(std::size_t)> make;
    // What the workers share with this process: the next piece to take, and how many more files this process may
    // hold that they hand over. Where it may hold no more, a worker sends the text instead.
    struct Shared {
        std::atomic<std::uint64_t> next{0};
        std::atomic<std::int64_t> places{0};
    };
    Shared* shared = nullptr;
    std::vector<Channel> channels;
    std::vector<std::optional<WorkPiece>> received;
};

}  // namespace yelt
