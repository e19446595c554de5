// The record of everything that the translator tells its user.
#pragma once

#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "support/messages.h"
#include "support/source_location.h"

namespace yelt {

class MessageReport {
public:
    explicit MessageReport(std::ostream& console = std::cout) : console(&console) {}

    // Replaces this file by a new one, to which messages go as well. Tells whether it could be created.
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
    std::ofstream reportFile;
    std::array<int, 5> counts{};
};

inline MessageReport messageReport;

void Report(const Message& message, SourceLocation location = {}, std::string_view argument = {});

}  // namespace yelt
