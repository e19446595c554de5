// The two steps from a Verilog file to its tree.
#pragma once

#include <optional>
#include <string>

#include "classes/design.h"

namespace yelt {

// The text of the file with its macros expanded, line for line, and a marker wherever the file changes, or nothing
// after a counted error. `directory` is the directory of `path`, where included files are looked for.
std::optional<std::string> Preprocess(const std::string& directory, const std::string& path);

// The tree of a preprocessed text, or none after a counted error.
Ref<VIR_SourceText> ParseVerilog(std::string text);

}  // namespace yelt
