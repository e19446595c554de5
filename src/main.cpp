// The program's entry: the banner, the usage text and the exit status.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "driver.h"
#include "support/files.h"
#include "support/options.h"
#include "support/workers.h"

namespace {

constexpr std::string_view versionString = "2007.04";

constexpr std::string_view usageText =
    "\nUsage: yelt [OPTIONS] <verilog-file-to-convert>\n"
    "\tOPTIONS can be one or more of the following:\n"
    "\t-d\t: to ignore delays\n"
    "\t-n\t: to put non-blocking statements in idividual processes\n"
    "\t-p\t: to ignore generate templated classes for passing parameters\n"
    "\t-m\t: to generate SystemC main file. Top module name must be\n"
    "\t\t  inserted after -m\n"
    "\n";

constexpr int usageStatus = -1;

// The handler is reset on entry, so that raising the signal again ends the program as the signal would have.
extern "C" void EndAsTheSignalWould(int signal) {
    yelt::RemoveUnfinishedFiles();
    std::raise(signal);
}

// A run that is stopped leaves nothing that the next run could take for the user's.
void RemoveUnfinishedFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = EndAsTheSignalWould;
    action.sa_flags = SA_RESETHAND;
    sigfillset(&action.sa_mask);
    for (const int signal : yelt::endingSignals) {
        struct sigaction previous {};
        // A signal that the caller had ignored, as nohup does, stays ignored.
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

void PrepareProcess() {
    // Either signal would end the run in the middle of a file. Ignored, they make a write fail instead.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    RemoveUnfinishedFilesOnSignals();
    // The stages' thread has not started yet.
    yelt::Workers::MakeRoomForFiles();
#ifdef __GLIBC__
    // The stages run in a thread, whose own heap would grow by a system call for every page.
    mallopt(M_ARENA_MAX, 1);
    // A block of this size or more comes from the system and goes back to it when it is freed. Left alone, the
    // allocator raises the bound once the first large text is freed, and every later text of megabytes that grows
    // then leaves holes in the heap that only small objects could fill.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::cout << "Verilog-to-SystemC Translator " << versionString << '\n';
    yelt::translatorOptions = yelt::ParseOptions({argv + 1, argv + argc});
    if (yelt::translatorOptions.inputFiles.empty()) {
        std::cout << usageText;
        return usageStatus;
    }
    PrepareProcess();
    return yelt::RunTranslation(yelt::Cleanup::LeaveToExit) ? EXIT_SUCCESS : EXIT_FAILURE;
}
