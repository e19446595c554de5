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
inline constexpr Message preprocessing{Severity::None, 0, "Preprocessing...\n"};
inline constexpr Message compiling{Severity::None, 0, "Compiling...\n"};
inline constexpr Message elaborating{Severity::None, 0, "Elaborating...\n"};
inline constexpr Message checking{Severity::None, 0, "Semantic Checking...\n"};
inline constexpr Message generatingXML{Severity::None, 0, "Generating XML...\n"};
inline constexpr Message generatingSystemC{Severity::None, 0, "Generating SystemC...\n"};
inline constexpr Message noReportFile{Severity::None, 0, "Can not create %s; messages go to the console only\n"};
inline constexpr Message preprocessingFailed{Severity::Error, 0, " in Preprocessing stage of %s\n"};
inline constexpr Message compilingFailed{Severity::Error, 0, " in compiling stage of %s\n"};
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
