// The record of everything that the translator tells its user.
#pragma once

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "support/files.h"
#include "support/messages.h"
#include "support/source_location.h"

namespace yelt {

class MessageReport {
public:
    explicit MessageReport(std::ostream& console = std::cout) : console(&console) {}

    // Begins a new file, to which messages go as well, and which takes this name with the summary. Tells whether it
    // could be begun.
    bool Open(const std::string& path);
    void AddMessage(Severity severity, int code, SourceLocation location, std::string_view text);
    int ErrorCount() const { return Count(Severity::Error) + Count(Severity::Fatal); }
    void PrintSummary();

private:
    int Count(Severity severity) const { return counts[static_cast<std::size_t>(severity)]; }
    void EchoText(std::string_view text);
    void Close();

    std::ostream* console;
    std::string reportName;
    std::unique_ptr<OutputFile> reportFile;
    std::array<int, 5> counts{};
};

inline MessageReport messageReport;

void Report(const Message& message, SourceLocation location = {}, std::string_view argument = {});

}  // namespace yelt
