/*
 * Gives a report messages with and without code, file and line, then compares all that it wrote to
 * a string stream, spaces and separators included.
 */
#include "support/message_report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace yelt {
namespace {

TEST(MessageReport, WritesOnlyThePiecesThatAMessageHasAndCountsBySeverity) {
    std::ostringstream console;
    MessageReport report(console);
    report.AddMessage(Severity::None, 0, {}, "100%s\n");
    report.AddMessage(Severity::Warning, 100, {ShareFileName("a.v"), 7}, "located\n");
    report.AddMessage(Severity::Warning, 100, {ShareFileName("a.v"), 0}, "no line\n");
    report.AddMessage(Severity::Hint, 5, {}, "no place\n");
    EXPECT_EQ(report.ErrorCount(), 0);
    report.AddMessage(Severity::Fatal, 0, {}, "no code\n");
    EXPECT_EQ(report.ErrorCount(), 1);
    report.PrintSummary();
    EXPECT_EQ(console.str(),
              " 100%s\nWarning 100 a.v 7: located\nWarning 100 a.vno line\nHint 5 no place\nFatal no code\n"
              "1 Hint(s), 2 Warning(s), 1 Fatal Error(s), found.\n");
}

}  // namespace
}  // namespace yelt
