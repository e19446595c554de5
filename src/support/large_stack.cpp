#include "support/large_stack.h"

#include <pthread.h>

#include <cstddef>

namespace yelt {
namespace {

constexpr std::size_t megabyte = 1 << 20;

// Over 40 KB for each level of the tree. Only the pages that are used cost memory.
constexpr std::size_t wantedSize = 512 * megabyte;
constexpr std::size_t usualSize = 8 * megabyte;

void* RunWork(void* work) {
    (*static_cast<FunctionRef<void()>*>(work))();
    return nullptr;
}

// A thread is the one portable way to a stack of a chosen size.
bool RunInThread(FunctionRef<void()> work, std::size_t stackSize) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, stackSize) == 0 &&
                         pthread_create(&thread, &attributes, RunWork, &work) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    return started;
}

}  // namespace

void RunOnLargeStack(FunctionRef<void()> work) {
    // A limit on the address space must not keep ordinary designs from being translated.
    for (std::size_t size = wantedSize; size > usualSize; size /= 4) {
        if (RunInThread(work, size)) return;
    }
    work();
}

}  // namespace yelt
