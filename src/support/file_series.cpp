#include "support/file_series.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "support/workers.h"

namespace yelt {
namespace {

// Creating, writing and naming a file cost about as much as making an XML file's text, so a few threads keep up.
constexpr unsigned mostThreads = 3;
// Enough for each thread to have a block in hand and another waiting.
constexpr std::size_t mostBlocks = 2 * mostThreads + 2;
// Each file that waits for its name holds a descriptor.
constexpr std::size_t mostFiles = 32;

unsigned ThreadCount() { return std::clamp(static_cast<unsigned>(UsableProcessorCount()), 2U, mostThreads + 1) - 1; }

}  // namespace

FileSeries::FileSeries() {
    // Every block that goes round fits, so that the threads need not allocate to give one back.
    spareBlocks.reserve(mostBlocks + 2);
    // A handler never runs on these threads, and so never beside a file that they name.
    const SignalsHeld held;
    for (unsigned number = ThreadCount(); number > 0; --number) {
        try {
            threads.emplace_back(&FileSeries::Run, this);
        } catch (const std::system_error&) {
            break;
        }
    }
}

FileSeries::~FileSeries() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        isStopping = true;
    }
    work.notify_all();
    for (std::thread& thread : threads) thread.join();
}

bool FileSeries::Begin(std::string path) {
    std::unique_lock<std::mutex> lock(mutex);
    AwaitDoingOwnWork(lock, [&] { return failed || files.size() < mostFiles; });
    PassOnThrown();
    if (failed) return false;
    files.emplace_back().path = std::move(path);
    lock.unlock();
    work.notify_one();
    return true;
}

void FileSeries::Hand(std::unique_ptr<char[]>& block, std::size_t size) {
    std::unique_lock<std::mutex> lock(mutex);
    AwaitDoingOwnWork(lock, [&] { return failed || heldBlocks < mostBlocks; });
    PassOnThrown();
    // After a failure the text goes nowhere.
    if (failed || size == 0) return;
    File& file = files.back();
    file.blocks.push_back({std::move(block), size});
    ++heldBlocks;
    if (!spareBlocks.empty()) {
        block = std::move(spareBlocks.back());
        spareBlocks.pop_back();
    }
    // A thread that writes the file takes the block next. Waking another would only cost the time of a switch.
    const bool isBusy = file.isBusy;
    lock.unlock();
    if (!isBusy) work.notify_one();
    if (!block) block = std::make_unique<char[]>(blockRoom);
}

void FileSeries::End() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        files.back().isEnded = true;
    }
    work.notify_one();
}

std::optional<std::string> FileSeries::Finish() {
    std::unique_lock<std::mutex> lock(mutex);
    AwaitDoingOwnWork(lock, [&] { return failed || files.empty(); });
    PassOnThrown();
    // The files after one that failed are given up, once no thread works on them.
    progress.wait(
        lock, [&] { return std::none_of(files.begin(), files.end(), [](const File& file) { return file.isBusy; }); });
    files.clear();
    return failed;
}

template <class Condition>
void FileSeries::AwaitDoingOwnWork(std::unique_lock<std::mutex>& lock, Condition isMet) {
    for (;;) {
        File* file = nullptr;
        progress.wait(lock, [&] { return isMet() || (file = OwnWork()) != nullptr; });
        if (!file) return;
        Work(*file, lock, Thread::Caller);
        work.notify_one();
    }
}

void FileSeries::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        File* file = nullptr;
        work.wait(lock, [&] { return isStopping || (file = ThreadWork()) != nullptr; });
        if (isStopping) return;
        try {
            Work(*file, lock, Thread::Series);
        } catch (...) {
            // Running out of memory ends the series, and the caller's thread passes it on.
            if (!lock.owns_lock()) lock.lock();
            file->isBusy = false;
            thrown = std::current_exception();
            failed.emplace();
        }
        progress.notify_one();
    }
}

// The first file in line that a thread of the series can take further: begin it unnamed, write its next block, or if
// it is the first of all and complete, name it where the name is free.
FileSeries::File* FileSeries::ThreadWork() {
    if (failed) return nullptr;
    for (File& file : files) {
        if (!file.isBusy && (file.output ? !file.blocks.empty() : !file.isLeftToBegin)) return &file;
    }
    return !isNamingLeft && IsFirstComplete() ? &files.front() : nullptr;
}

// What only the caller's thread may do, as only it takes the signals that remove files that have a name while they
// are under way: begin a file that the system would not let a thread begin unnamed, and name the first file in full
// once a thread has found a name taken.
FileSeries::File* FileSeries::OwnWork() {
    if (failed) return nullptr;
    // Where the system would start no thread, the caller's does all.
    if (threads.empty()) return ThreadWork();
    for (File& file : files) {
        if (!file.isBusy && !file.output && file.isLeftToBegin) return &file;
    }
    return isNamingLeft && IsFirstComplete() ? &files.front() : nullptr;
}

// Takes the file a step further, without the lock.
void FileSeries::Work(File& file, std::unique_lock<std::mutex>& lock, Thread thread) {
    file.isBusy = true;
    if (!file.output) {
        lock.unlock();
        std::unique_ptr<OutputFile> output =
            thread == Thread::Caller ? std::make_unique<OutputFile>(file.path) : BeginUnnamed(file.path);
        lock.lock();
        file.isLeftToBegin = !output;
        file.output = std::move(output);
    } else if (!file.blocks.empty()) {
        Block block = std::move(file.blocks.front());
        file.blocks.pop_front();
        lock.unlock();
        file.output->Write({block.text.get(), block.size});
        lock.lock();
        spareBlocks.push_back(std::move(block.text));
        --heldBlocks;
    } else {
        lock.unlock();
        using Naming = OutputFile::Naming;
        const Naming naming = thread == Thread::Series ? file.output->NameIfFree()
                              : file.output->Finish()  ? Naming::Named
                                                       : Naming::Failed;
        lock.lock();
        isNamingLeft = naming == Naming::Left;
        if (naming == Naming::Failed) failed = file.path;
        if (naming != Naming::Left) return files.pop_front();
    }
    file.isBusy = false;
}

std::unique_ptr<OutputFile> FileSeries::BeginUnnamed(const std::string& path) {
    UnnamedFile unnamed = UnnamedFile::Holding(path, {});
    return unnamed.IsOpen() ? std::make_unique<OutputFile>(path, std::move(unnamed)) : nullptr;
}

void FileSeries::PassOnThrown() {
    if (thrown) std::rethrow_exception(std::exchange(thrown, nullptr));
}

bool FileSeries::IsFirstComplete() const {
    if (files.empty()) return false;
    const File& first = files.front();
    return first.output && first.isEnded && first.blocks.empty() && !first.isBusy;
}

}  // namespace yelt
