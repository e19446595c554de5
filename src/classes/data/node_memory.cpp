// The memory of nodes. A large design has millions, and the page faults for them would take longer than the parse.
#include <sys/mman.h>

#include <array>
#include <memory>
#include <new>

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
void* unused = nullptr;
std::size_t unusedSize = 0;

bool IsPooled(std::size_t size) { return !sanitized && size <= largestPooled; }

// Chunks stay with the process, and their slots serve later nodes of the same size.
void StartChunk() {
    unused = ::operator new (chunkSize, std::align_val_t{hugePage});
    unusedSize = chunkSize;
#ifdef MADV_HUGEPAGE
    madvise(unused, chunkSize, MADV_HUGEPAGE);
#endif
}

}  // namespace

void* VIRBase::operator new(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    if (FreeSlot*& slot = freeSlots[size / sizeof(FreeSlot)]) return std::exchange(slot, slot->next);
    // The size of a class is a multiple of its alignment.
    const std::size_t alignment = size % alignof(std::max_align_t) == 0 ? alignof(std::max_align_t) : alignof(FreeSlot);
    while (!std::align(alignment, size, unused, unusedSize)) StartChunk();
    unusedSize -= size;
    return std::exchange(unused, static_cast<char*>(unused) + size);
}

void VIRBase::operator delete(void* memory, std::size_t size) {
    if (!IsPooled(size)) return ::operator delete(memory);
    FreeSlot*& first = freeSlots[size / sizeof(FreeSlot)];
    first = new (memory) FreeSlot{first};
}

}  // namespace yelt
