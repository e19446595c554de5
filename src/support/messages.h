// Every message of the translator, with its severity and code. "%s" stands for the message's argument.
#pragma once

#include <string_view>

namespace yelt {

enum class Severity { None, Hint, Warning, Error, Fatal };

struct Message {
    Severity severity;
    int code;
    std::string_view text;
};

namespace message {

// The stages.
inline constexpr Message cannotCreate{Severity::Error, 0, "Error: Can not create %s\n"};

// The preprocessor.

// The parser.

// Elaboration and the semantic checks.

// The generator.
inline constexpr Message generating{Severity::None, 0, "\tGenerating %s\n"};
inline constexpr Message topModuleNotFound{Severity::Error, 0, "\tError: \"%s\" module not found!\n"};
inline constexpr Message typicalValueSelected{Severity::Warning, 100, "Typical value selected...\n"};

}  // namespace message
}  // namespace yelt
