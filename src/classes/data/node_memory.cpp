// The memory of nodes. A large design has millions, and the page faults for them would take longer than the parse.
#include <pthread.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "classes/node.h"
#include "support/files.h"

namespace yelt {
namespace {

// The address sanitizer sees a leak or a stale pointer only in memory that it hands out itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

constexpr std::size_t largestPooled = 512;
constexpr std::size_t hugePage = std::size_t{2} << 20;

struct FreeSlot {
    FreeSlot* next;
};

constexpr std::size_t familyCount = static_cast<std::size_t>(NodeFamily::Other) + 1;

// For each family, the freed slots of each size. A slot serves its own family again, which keeps the families apart.
std::array<std::array<FreeSlot*, largestPooled / sizeof(FreeSlot) + 1>, familyCount> freeSlots;

// Where the next nodes are cut from.
struct Room {
    void* unused = nullptr;
    std::size_t unusedSize = 0;

    void* Take(std::size_t size) {
        // The size of a class is a multiple of its alignment.
        const std::size_t alignment =
            size % alignof(std::max_align_t) == 0 ? alignof(std::max_align_t) : alignof(FreeSlot);
        if (!std::align(alignment, size, unused, unusedSize)) return nullptr;
        unusedSize -= size;
        return std::exchange(unused, static_cast<char*>(unused) + size);
    }
};

// One for each family of nodes.
std::array<Room, familyCount> rooms;

bool IsPooled(std::size_t size) { return !sanitized && size <= largestPooled; }

// A chunk is one huge page, which the system may have to clear yet.
void* NewChunk(bool mayFail = false) {
    void* chunk = mayFail ? ::operator new (hugePage, std::align_val_t{hugePage}, std::nothrow)
                          : ::operator new (hugePage, std::align_val_t{hugePage});
#ifdef MADV_HUGEPAGE
    if (chunk) madvise(chunk, hugePage, MADV_HUGEPAGE);
#endif
    return chunk;
}

// The first write to fresh memory costs a page fault, in which the system clears the huge page, and the faults take a
// good share of the time of a large parse. So once a design needs a second chunk of nodes, a helper thread readies each
// next one while the parser fills the current one. One waits ready at most, so that memory grows by no more than that.
// A forked process has no helper and makes its own chunks.
class Supply {
public:
    static void* Take() {
        if (void* chunk = std::exchange(spare, nullptr)) return chunk;
        if (state == State::Helped) {
            pthread_mutex_lock(&lock);
            void* chunk = std::exchange(ready, nullptr);
            pthread_mutex_unlock(&lock);
            if (chunk) {
                pthread_cond_signal(&taken);
                return chunk;
            }
        }
        return NewChunk();
    }

    // A chunk whose nodes are all gone serves the next one taken, with its pages in place, rather than go back to the
    // system and come again as fresh pages that fault in. One waits at most.
    static void Give(void* chunk) {
        if (spare) return ::operator delete (chunk, std::align_val_t{hugePage});
        spare = chunk;
    }

    static void StartHelper() {
        if (state != State::Alone) return;
        state = State::Declined;
        if (pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild) != 0) return;
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0) return;
        // A signal handler must not run on the helper, beside the stages.
        const SignalsHeld held;
        pthread_t thread;
        if (pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) == 0 &&
            pthread_create(&thread, &attributes, Help, nullptr) == 0)
            state = State::Helped;
        pthread_attr_destroy(&attributes);
    }

private:
    enum class State : std::uint8_t { Alone, Helped, Declined };

    // Waiting for its chunk to be taken, the helper does not hold up the end of the program.
    static void* Help(void*) {
        for (;;) {
            void* chunk = NewChunk(true);
            if (!chunk) return nullptr;
            FaultIn(chunk);
            pthread_mutex_lock(&lock);
            ready = chunk;
            while (ready) pthread_cond_wait(&taken, &lock);
            pthread_mutex_unlock(&lock);
        }
    }

    // A write to each page faults it in, as the parser's first write would have.
    static void FaultIn(void* chunk) {
        constexpr std::size_t smallPage = 4096;
        for (std::size_t offset = 0; offset < hugePage; offset += smallPage)
            static_cast<volatile char*>(chunk)[offset] = 0;
    }

    // Only the forking thread lives on in the child. So no other may hold the lock across the fork, and the child must
    // not wait for the helper.
    static void BeforeFork() {
        if (state == State::Helped) pthread_mutex_lock(&lock);
    }
    static void AfterForkInParent() {
        if (state == State::Helped) pthread_mutex_unlock(&lock);
    }
    static void AfterForkInChild() {
        if (state != State::Helped) return;
        pthread_mutex_unlock(&lock);
        state = State::Declined;
    }

    // Plain system objects: the end of the program leaves them alone while the helper waits on them.
    static inline pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    static inline pthread_cond_t taken = PTHREAD_COND_INITIALIZER;
    static inline void* ready = nullptr;  // under the lock
    static inline void* spare = nullptr;  // of this thread
    static inline State state = State::Alone;
};

// Chunks stay with the process, and their slots serve later nodes of the same size.
void StartChunk(Room& target) {
    // Most designs need no second chunk in any room, and start no thread.
    if (target.unused) Supply::StartHelper();
    target = {Supply::Take(), hugePage};
}

// Short-lived nodes fill chunks of their own, one huge page each, and a chunk is given back once the last of its
// nodes is gone. A freed slot in one serves no other node: most are freed together, at the end of their use.
class ShortLivedChunks {
public:
    void* Take(std::size_t size) {
        void* memory = current.Take(size);
        if (!memory) {
            if (currentStart)
                chunks.insert(std::upper_bound(chunks.begin(), chunks.end(), currentStart, Before),
                              {currentStart, currentLive});
            currentStart = static_cast<char*>(Supply::Take());
            currentLive = 0;
            current = {currentStart, hugePage};
            memory = current.Take(size);
        }
        ++currentLive;
        heldSizes[size / sizeof(FreeSlot)] = true;
        return memory;
    }

    // Whether the memory was one of these nodes.
    bool Give(void* memory, std::size_t size) {
        if (!heldSizes[size / sizeof(FreeSlot)]) return false;
        char* const start = static_cast<char*>(memory) - (reinterpret_cast<std::uintptr_t>(memory) & (hugePage - 1));
        if (start == currentStart) {
            if (--currentLive == 0) current = {currentStart, hugePage};
            return true;
        }
        const auto found = std::lower_bound(chunks.begin(), chunks.end(), start,
                                            [](const Chunk& chunk, const char* other) { return chunk.start < other; });
        if (found == chunks.end() || found->start != start) return false;
        if (--found->live == 0) {
            Supply::Give(found->start);
            chunks.erase(found);
        }
        return true;
    }

private:
    struct Chunk {
        char* start;
        std::size_t live;  // nodes
    };

    static bool Before(const char* start, const Chunk& chunk) { return start < chunk.start; }

    Room current;
    char* currentStart = nullptr;
    std::size_t currentLive = 0;
    std::vector<Chunk> chunks;                                           // the others, by their start
    std::array<bool, largestPooled / sizeof(FreeSlot) + 1> heldSizes{};  // only these sizes need a look
};

ShortLivedChunks shortLived;

// What a node takes when no freed slot and no room is at hand. Apart from the common case, which then saves no
// registers.
[[gnu::noinline]] void* NewElsewhere(std::size_t size, Room& target) {
    if (!IsPooled(size)) return ::operator new(size);
    if (VIRBase::ShortLived::isActive) return shortLived.Take(size);
    void* memory = nullptr;
    while (!memory) {
        StartChunk(target);
        memory = target.Take(size);
    }
    return memory;
}

}  // namespace

void* VIRBase::New(std::size_t size, NodeFamily family) {
    Room& room = rooms[static_cast<std::size_t>(family)];
    if (IsPooled(size) && !ShortLived::isActive) {
        if (FreeSlot*& slot = freeSlots[static_cast<std::size_t>(family)][size / sizeof(FreeSlot)])
            return std::exchange(slot, slot->next);
        if (void* memory = room.Take(size)) return memory;
    }
    return NewElsewhere(size, room);
}

void VIRBase::Delete(void* memory, std::size_t size, NodeFamily family) {
    if (!IsPooled(size)) return ::operator delete(memory);
    if (shortLived.Give(memory, size)) return;
    FreeSlot*& first = freeSlots[static_cast<std::size_t>(family)][size / sizeof(FreeSlot)];
    first = new (memory) FreeSlot{first};
}

}  // namespace yelt
