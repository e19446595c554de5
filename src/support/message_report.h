// The record of everything that the translator tells its user.
#pragma once

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/messages.h"
#include "support/source_location.h"

namespace yelt {

// A message of work that was done elsewhere, held until it is told in its place.
struct HeldMessage {
    Severity severity;
    std::string line;
};

class MessageReport {
public:
    explicit MessageReport(std::ostream& console = std::cout) : console(&console) {}

    // Begins a new file, to which messages go as well, and which takes this name with the summary. Tells whether it
    // could be begun.
    bool Open(const std::string& path);
    void AddMessage(Severity severity, int code, SourceLocation location, std::string_view text);
    // While messages are held, they go into the list rather than to the console or the file, and count for nothing.
    std::vector<HeldMessage>* Hold(std::vector<HeldMessage>* list) { return std::exchange(held, list); }
    void Tell(const HeldMessage& message);
    void Tell(const std::vector<HeldMessage>& messages) {
        for (const HeldMessage& message : messages) Tell(message);
    }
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
    std::vector<HeldMessage>* held = nullptr;
};

inline MessageReport messageReport;

// Holds the messages that are told while it lasts.
class HeldMessages {
public:
    explicit HeldMessages(std::vector<HeldMessage>& list) : outer(messageReport.Hold(&list)) {}
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    ~HeldMessages() { messageReport.Hold(outer); }

private:
    std::vector<HeldMessage>* outer;
};

void Report(const Message& message, SourceLocation location = {}, std::string_view argument = {});

}  // namespace yelt
