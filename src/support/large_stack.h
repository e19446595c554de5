// Room for the stages to recurse through the deepest tree that the parser accepts.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>

#include "support/files.h"
#include "support/function_ref.h"

namespace yelt {

// Returns when `work` has.
void RunOnLargeStack(FunctionRef<void()> work);

// Runs `work` beside the stages, on a thread with a stack as large as theirs. Until Join, that thread takes the signals
// in their place, so that a handler still runs beside no work on files. Where no thread can be started, the
// constructor runs the work itself.
class ThreadBesideStages {
public:
    explicit ThreadBesideStages(std::function<void()> work);
    ThreadBesideStages(const ThreadBesideStages&) = delete;
    ThreadBesideStages& operator=(const ThreadBesideStages&) = delete;
    ~ThreadBesideStages() { Wait(); }

    // Waits for the work, and throws what it threw, as running out of memory.
    void Join();

private:
    static void* Run(void* self);
    void Wait();

    std::function<void()> work;
    pthread_t thread{};
    std::optional<SignalsHeld> held;  // on the stages' thread, while this one takes their signals
    bool isRunning = false;
    std::exception_ptr thrown;
};

// The size of the stack that `work` runs on, or ran on last.
std::size_t StackSize();

// Whether a recursion that no tree bounds, as along a chain of calls or of parameters, must stop.
bool IsStackHalfUsed();

}  // namespace yelt
