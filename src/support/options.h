// What the command line asks for.
#pragma once

#include <string>
#include <vector>

namespace yelt {

struct TranslatorOptions {
    std::string topModuleName;
    bool generateMain = false;
    bool noParameterTemplates = false;
    bool generateXML = false;
    bool semanticCheck = false;
    bool nonBlockingInProcess = true;
    bool keepDelays = true;
    std::vector<std::string> inputFiles;
};

// Reads the arguments after the program's name. One that begins with '-' and is no option is ignored.
TranslatorOptions ParseOptions(const std::vector<std::string>& arguments);

inline TranslatorOptions translatorOptions;

}  // namespace yelt
