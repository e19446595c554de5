#include "support/large_stack.h"

#include <pthread.h>
#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace yelt {
namespace {

constexpr std::size_t megabyte = 1 << 20;

// Over 40 KB for each level of the tree. Only the pages that are used cost memory.
constexpr std::size_t wantedSize = 512 * megabyte;
constexpr std::size_t usualSize = 8 * megabyte;
// What the program has used of its first stack before the stages start, with its arguments and environment.
constexpr std::size_t usedBeforeStages = megabyte / 4;

struct Job {
    FunctionRef<void()> work;
    std::size_t stackSize;
    sigset_t signals;
};

std::uintptr_t middleOfStack = 0;
std::size_t stackSize = usualSize;

// The stack grows downwards. The address of a variable would not do: a sanitizer may keep that elsewhere.
std::uintptr_t StackPosition() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

void* RunJob(void* argument) {
    const Job& job = *static_cast<Job*>(argument);
    pthread_sigmask(SIG_SETMASK, &job.signals, nullptr);
    stackSize = job.stackSize;
    middleOfStack = StackPosition() - job.stackSize / 2;
    job.work();
    middleOfStack = 0;
    return nullptr;
}

// A thread is the one portable way to a stack of a chosen size. It begins with the signals of its starter, and `run`
// sets the ones that it is to take.
bool StartThread(pthread_t& thread, std::size_t size, void* (*run)(void*), void* argument) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    const bool started =
        pthread_attr_setstacksize(&attributes, size) == 0 && pthread_create(&thread, &attributes, run, argument) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

// The caller only waits, and takes no signal meanwhile: a handler then never runs beside the work.
bool RunInThread(Job job) {
    const SignalsHeld held;
    job.signals = held.Previous();
    pthread_t thread;
    const bool started = StartThread(thread, job.stackSize, RunJob, &job);
    if (started) pthread_join(thread, nullptr);
    return started;
}

// The stack that the system gives the program, as far as it can grow.
std::size_t FirstStackRoom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return usualSize;
    return limit.rlim_cur > 2 * usedBeforeStages ? limit.rlim_cur - usedBeforeStages : limit.rlim_cur / 2;
}

}  // namespace

void RunOnLargeStack(FunctionRef<void()> work) {
    // A limit on the address space must not keep ordinary designs from being translated.
    for (std::size_t size = wantedSize; size > usualSize; size /= 4) {
        if (RunInThread({work, size, {}})) return;
    }
    Job job{work, FirstStackRoom(), {}};
    pthread_sigmask(SIG_SETMASK, nullptr, &job.signals);
    RunJob(&job);
}

// The stages' thread takes no signal until the join, and the new one takes the signals that it took.
ThreadBesideStages::ThreadBesideStages(std::function<void()> work) : work(std::move(work)), held(std::in_place) {
    isRunning = StartThread(thread, stackSize, Run, this);
    if (isRunning) return;
    held.reset();
    this->work();
}

void ThreadBesideStages::Join() {
    Wait();
    if (thrown) std::rethrow_exception(std::exchange(thrown, nullptr));
}

void ThreadBesideStages::Wait() {
    if (!std::exchange(isRunning, false)) return;
    pthread_join(thread, nullptr);
    held.reset();
}

// What the work throws is passed on at the join: leaving a thread, it would end the program.
void* ThreadBesideStages::Run(void* self) {
    auto& beside = *static_cast<ThreadBesideStages*>(self);
    pthread_sigmask(SIG_SETMASK, &beside.held->Previous(), nullptr);
    try {
        beside.work();
    } catch (...) {
        beside.thrown = std::current_exception();
    }
    return nullptr;
}

std::size_t StackSize() { return stackSize; }

bool IsStackHalfUsed() { return StackPosition() < middleOfStack; }

}  // namespace yelt
