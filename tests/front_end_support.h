// What the tests of the front end share: a run of its two steps, with the messages that they gave.
#pragma once

#include <sstream>

#include "classes/nodes.h"
#include "parser/escaped_names.h"
#include "parser/front_end.h"
#include "support.h"
#include "support/message_report.h"

namespace yelt::test {

// Takes the messages of its lifetime, and starts a run afresh.
class MessageCapture {
public:
    MessageCapture() {
        messageReport = MessageReport(console);
        escapedNames = EscapedNames();
    }
    ~MessageCapture() { messageReport = MessageReport(); }

    std::string Text() const { return console.str(); }

private:
    std::ostringstream console;
};

struct Parsed {
    Ref<VIR_SourceText> root;
    std::string messages;

    VIR_ModuleDeclaration& Module(std::size_t index = 0) const {
        return Cast<VIR_ModuleDeclaration>(*root->GetDescriptionList()->GetItem(index));
    }
};

// The input is "a.v".
inline Parsed ParseFiles(const Files& files) {
    const TemporaryFolder folder(files);
    const MessageCapture messages;
    const std::optional<std::string> text = Preprocess(folder.Path(), folder.Path() + "a.v");
    Ref<VIR_SourceText> root = text ? ParseVerilog(*text) : nullptr;
    return {std::move(root), messages.Text()};
}

inline Parsed Parse(const std::string& verilog) { return ParseFiles({{"a.v", verilog}}); }

inline Parsed ParseItems(const std::string& items) { return Parse("module m; " + items + " endmodule"); }

inline std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int copy = 0; copy < count; ++copy) text += piece;
    return text;
}

}  // namespace yelt::test
