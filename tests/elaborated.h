// A design taken as far as elaboration or the checks, with what they reported.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "classes/nodes.h"
#include "parser/front_end.h"
#include "support.h"
#include "support/message_report.h"

namespace yelt::test {

enum class Stage { Elaborate, Check };

// All the work is done in the constructor, and the members hold its results.
struct Elaborated {
    explicit Elaborated(const std::string& verilog, Stage last = Stage::Elaborate) {
        const TemporaryFolder folder(Files{{"a.v", verilog}});
        std::ostringstream console;
        messageReport = MessageReport(console);
        design = ParseVerilog(Preprocess(folder.Path(), folder.Path() + "a.v").value_or(""));
        // Counted before elaboration, so errors found there do not keep the checks from running.
        if (design && messageReport.ErrorCount() == 0) {
            design->Elaborate();
            if (last == Stage::Check) design->Check();
        }
        messages = console.str();
        // The report in use writes to the local console, so it is replaced before that stream is
        // gone.
        messageReport = MessageReport();
    }

    Ref<VIR_SourceText> design;
    std::string messages;
};

}  // namespace yelt::test
