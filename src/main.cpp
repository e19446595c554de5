// The program's entry: the banner, the usage text and the exit status.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "driver.h"
#include "support/options.h"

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

void PrepareProcess() {
    // Either signal would end the run in the middle of a file. Ignored, they make a write fail instead.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // The stages run in a thread, whose own heap would grow by a system call for every page.
    mallopt(M_ARENA_MAX, 1);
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
