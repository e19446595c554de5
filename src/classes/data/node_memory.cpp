// The memory of nodes. A large design has millions, and the page faults for them would take longer than the parse.
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "classes/node.h"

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
constexpr std::size_t chunkSize = 4 * hugePage;

struct FreeSlot {
    FreeSlot* next;
};

std::array<FreeSlot*, largestPooled / sizeof(FreeSlot) + 1> freeSlots;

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

Room room;

bool IsPooled(std::size_t size) { return !sanitized && size <= largestPooled; }

void* NewChunk(std::size_t size) {
    void* chunk = ::operator new (size, std::align_val_t{hugePage});
#ifdef MADV_HUGEPAGE
    madvise(chunk, size, MADV_HUGEPAGE);
#endif
    return chunk;
}

// Chunks stay with the process, and their slots serve later nodes of the same size.
void StartChunk() {
    room.unused = NewChunk(chunkSize);
    room.unusedSize = chunkSize;
}

// Short-lived nodes fill chunks of their own, one huge page each, and a chunk goes back to the system once the last
// of its nodes is gone. A freed slot in one serves no other node: most are freed together, at the end of their use.
class ShortLivedChunks {
public:
    void* Take(std::size_t size) {
        void* memory = current.Take(size);
        if (!memory) {
            if (currentStart)
                chunks.insert(std::upper_bound(chunks.begin(), chunks.end(), currentStart, Before),
                              {currentStart, currentLive});
            currentStart = static_cast<char*>(NewChunk(hugePage));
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
            ::operator delete (found->start, std::align_val_t{hugePage});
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
[[gnu::noinline]] void* NewElsewhere(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    if (VIRBase::ShortLived::isActive) return shortLived.Take(size);
    void* memory = nullptr;
    while (!memory) {
        StartChunk();
        memory = room.Take(size);
    }
    return memory;
}

}  // namespace

void* VIRBase::operator new(std::size_t size) {
    if (IsPooled(size) && !ShortLived::isActive) {
        if (FreeSlot*& slot = freeSlots[size / sizeof(FreeSlot)]) return std::exchange(slot, slot->next);
        if (void* memory = room.Take(size)) return memory;
    }
    return NewElsewhere(size);
}

void VIRBase::operator delete(void* memory, std::size_t size) {
    if (!IsPooled(size)) return ::operator delete(memory);
    if (shortLived.Give(memory, size)) return;
    FreeSlot*& first = freeSlots[size / sizeof(FreeSlot)];
    first = new (memory) FreeSlot{first};
}

}  // namespace yelt
