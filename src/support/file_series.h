// Outputs written on threads of their own while the caller makes the next ones.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"

namespace yelt {

// Files that the caller fills in blocks, one after the other, while threads write them and give them their names in
// the same order. The first that can not be written or named ends the series: no later one takes its name.
class FileSeries {
public:
    static constexpr std::size_t blockRoom = std::size_t{1} << 18;

    FileSeries();
    FileSeries(const FileSeries&) = delete;
    FileSeries& operator=(const FileSeries&) = delete;
    // The files that have not taken their names are discarded.
    ~FileSeries();

    // Begins the next file. After a failure it begins none, and tells so.
    bool Begin(std::string path);
    // Takes the first `size` bytes of the block for the file last begun, and gives back one of blockRoom bytes to fill
    // next.
    void Hand(std::unique_ptr<char[]>& block, std::size_t size);
    // The file last begun is complete.
    void End();
    // Waits until every file has its name, or one has failed, and gives back the path of the one that failed.
    std::optional<std::string> Finish();

private:
    struct Block {
        std::unique_ptr<char[]> text;
        std::size_t size = 0;
    };
    struct File {
        std::string path;
        std::unique_ptr<OutputFile> output;  // none until it is begun
        std::deque<Block> blocks;
        bool isEnded = false;
        bool isBusy = false;         // a thread works on it
        bool isLeftToBegin = false;  // by the caller's thread
    };
    enum class Thread { Caller, Series };

    // Meanwhile the caller's thread does what only it may do.
    template <class Condition>
    void AwaitDoingOwnWork(std::unique_lock<std::mutex>& lock, Condition isMet);
    void Run();
    File* ThreadWork();
    File* OwnWork();
    void Work(File& file, std::unique_lock<std::mutex>& lock, Thread thread);
    static std::unique_ptr<OutputFile> BeginUnnamed(const std::string& path);
    // What a thread of the series threw, as where memory ran out, is thrown again on the caller's.
    void PassOnThrown();
    bool IsFirstComplete() const;

    std::mutex mutex;
    // The series' threads wait for work, and the caller's thread for what they have done. A thread that finishes a
    // step looks for the next one before it waits.
    std::condition_variable work;
    std::condition_variable progress;
    // The first is the next to take its name.
    std::deque<File> files;
    std::vector<std::unique_ptr<char[]>> spareBlocks;
    std::size_t heldBlocks = 0;
    // A thread found the first file's name taken, and the caller's thread names it.
    bool isNamingLeft = false;
    bool isStopping = false;
    std::optional<std::string> failed;  // empty where a thread threw
    std::exception_ptr thrown;
    std::vector<std::thread> threads;
};

}  // namespace yelt
