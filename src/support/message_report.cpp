/*
 * Turns each message into a line of text and sends it to the console and, while one is open, to
 * the report file. Report fills in the argument and calls AddMessage, which either puts the line
 * into the held list or passes it to Tell, where it is counted. PrintSummary reads those counts
 * and closes the file, so it has to come after the messages that the summary is to cover.
 */
#include "support/message_report.h"

#include "support/output.h"

namespace yelt {
namespace {

constexpr std::array severityNames{"", "Hint", "Warning", "Error", "Fatal"};
constexpr std::array summaryNames{"", " Hint(s), ", " Warning(s), ", " Error(s), ", " Fatal Error(s), "};

std::string TextOf(const Message& message, std::string_view argument) {
    std::string text(message.text);
    // The first "%s" alone gives way, so one inside the argument stays as it is.
    if (const std::size_t slot = text.find("%s"); slot != std::string::npos) text.replace(slot, 2, argument);
    return text;
}

}  // namespace

bool MessageReport::Open(const std::string& path) {
    reportName = path;
    reportFile = std::make_unique<OutputFile>(path);
    if (!reportFile->IsOpen()) reportFile.reset();
    return reportFile != nullptr;
}

void MessageReport::AddMessage(Severity severity, int code, SourceLocation location, std::string_view text) {
    const auto index = static_cast<std::size_t>(severity);
    std::string line = Join(severityNames[index], ' ');
    if (code != 0) Append(line, code, ' ');
    if (location.fileName) Append(line, *location.fileName);
    if (location.line != 0) Append(line, ' ', location.line, ": ");
    line.append(text);
    if (held) return held->push_back({severity, std::move(line)});
    Tell({severity, std::move(line)});
}

void MessageReport::Tell(const HeldMessage& message) {
    EchoText(message.line);
    ++counts[static_cast<std::size_t>(message.severity)];
}

void MessageReport::PrintSummary() {
    std::string summary;
    // Starts past Severity::None, whose lines are counted too. Two warnings and one error give "2
    // Warning(s), 1 Error(s), found."
    for (std::size_t index = 1; index < counts.size(); ++index) {
        if (counts[index] != 0) Append(summary, counts[index], summaryNames[index]);
    }
    summary += summary.empty() ? "Successfully done.\n" : "found.\n";
    // Closing may have something to say, and the summary stays the last line.
    if (reportFile) {
        reportFile->Write(summary);
        Close();
    }
    *console << summary << std::flush;
}

void MessageReport::Close() {
    const bool isFinished = reportFile->Finish();
    // Must come before AddMessage, or EchoText would write the notice into the file that failed.
    reportFile.reset();
    if (isFinished) return;
    AddMessage(message::noReportFile.severity, message::noReportFile.code, {},
               TextOf(message::noReportFile, reportName));
}

void MessageReport::EchoText(std::string_view text) {
    *console << text;
    if (reportFile) reportFile->Write(text);
}

void Report(const Message& message, SourceLocation location, std::string_view argument) {
    messageReport.AddMessage(message.severity, message.code, location, TextOf(message, argument));
}

}  // namespace yelt
