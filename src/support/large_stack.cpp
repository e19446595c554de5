#include "support/large_stack.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace yelt {
namespace {

constexpr std::size_t megabyte = 1 << 20;

// Over 40 KB for each level of the tree. Only the pages that are used cost memory.
constexpr std::size_t wantedSize = 512 * megabyte;
constexpr std::size_t usualSize = 8 * megabyte;

struct Job {
    FunctionRef<void()> work;
    std::size_t stackSize;
};

std::uintptr_t middleOfStack = 0;

// The stack grows downwards. The address of a variable would not do: a sanitizer may keep that elsewhere.
std::uintptr_t StackPosition() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

void* RunJob(void* argument) {
    const Job& job = *static_cast<Job*>(argument);
    middleOfStack = StackPosition() - job.stackSize / 2;
    job.work();
    middleOfStack = 0;
    return nullptr;
}

// A thread is the one portable way to a stack of a chosen size.
bool RunInThread(Job job) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, job.stackSize) == 0 &&
                         pthread_create(&thread, &attributes, RunJob, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    return started;
}

}  // namespace

void RunOnLargeStack(FunctionRef<void()> work) {
    // A limit on the address space must not keep ordinary designs from being translated.
    for (std::size_t size = wantedSize; size > usualSize; size /= 4) {
        if (RunInThread({work, size})) return;
    }
    Job job{work, usualSize};
    RunJob(&job);
}

bool IsStackHalfUsed() { return StackPosition() < middleOfStack; }

}  // namespace yelt
