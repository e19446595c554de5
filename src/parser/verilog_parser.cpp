#include "parser/verilog_parser.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "parser/escaped_names.h"
#include "parser/front_end.h"
#include "support/large_stack.h"
#include "verilog_y.h"

namespace yelt {
namespace {

constexpr int deepestTree = 12'000;

#if defined(__has_feature)
#define YELT_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#elif defined(__SANITIZE_ADDRESS__)
#define YELT_ADDRESS_SANITIZER 1
#else
#define YELT_ADDRESS_SANITIZER 0
#endif

// What the stages may take of the stack for each level of a tree: the most that a construct takes, as a select in
// a select does, with room to spare. The address sanitizer makes frames several times larger.
constexpr std::size_t stackPerLevel = std::size_t{YELT_ADDRESS_SANITIZER ? 40 : 8} << 10;

// An item of fewer nodes than this, as nearly all are, need not be measured.
constexpr std::size_t smallItem = 256;

// The scanner counts characters in an int.
constexpr std::size_t longestText = std::numeric_limits<int>::max() - 2;

}  // namespace

Ref<VIR_SourceText> ParseVerilog(std::string text) {
    if (text.size() > longestText) {
        Report(message::textTooLong);
        return nullptr;
    }
    escapedNames.ReservePlainNames(text);
    return verilog_parser(std::move(text)).Parse();
}

Ref<VIR_SourceText> verilog_parser::Parse() {
    const int earlierErrors = messageReport.ErrorCount();
    verilog_parse(*this);
    if (messageReport.ErrorCount() != earlierErrors) return nullptr;
    if (root && !firstSyntaxError) return root;
    Report(message::generalSyntaxError, firstSyntaxError.value_or(lexer.GetLocation()));
    return nullptr;
}

void verilog_parser::NoteSyntaxError(const char* text) {
    if (abandoned) return;
    std::cerr << text << '\n';
    if (!firstSyntaxError) firstSyntaxError = lexer.GetLocation();
}

Absent verilog_parser::Reject(const Message& message, SourceLocation location) {
    if (!abandoned) Report(message, location, lexer.GetTokenText());
    return {};
}

Absent verilog_parser::Abandon(const Message& message) {
    Reject(message);
    abandoned = true;
    lexer.SkipToEnd();
    return {};
}

bool verilog_parser::MayEndRecovery() {
    return std::exchange(lastRecoveryToken, lexer.GetTokenCount()) != lexer.GetTokenCount();
}

// A small stack, under a limit on the address space, holds fewer levels. A tree is no deeper than it has nodes.
bool verilog_parser::IsTooDeep(const VIR& node) {
    const int deepest = static_cast<int>(std::min<std::size_t>(deepestTree, StackSize() / stackPerLevel));
    const std::size_t count = pool.GetRecentCount();
    if ((count < smallItem && count <= static_cast<std::size_t>(deepest)) || pool.Measure(node).depth <= deepest)
        return false;
    Abandon(message::nestingTooDeep);
    return true;
}

}  // namespace yelt
