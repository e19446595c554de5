/*
 * Turns the arguments into settings in one pass from left to right, starting from the defaults of
 * TranslatorOptions.
 */
#include "support/options.h"

namespace yelt {

TranslatorOptions ParseOptions(const std::vector<std::string>& arguments) {
    TranslatorOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "-p") {
            options.noParameterTemplates = true;
        } else if (argument == "-x") {
            options.generateXML = true;
        } else if (argument == "-s") {
            options.semanticCheck = true;
        } else if (argument == "-n") {
            options.nonBlockingInProcess = false;
        } else if (argument == "-d") {
            options.keepDelays = false;
        } else if (argument == "-m" && index + 1 < arguments.size()) {
            options.generateMain = true;
            // The increment steps over the name, so it is not read again as an option or input
            // file.
            options.topModuleName = arguments[++index];
        } else if (argument.empty() || argument.front() != '-') {
            // An empty argument counts as an input file. It is tested first because front() needs
            // a character.
            options.inputFiles.push_back(argument);
        }
    }
    return options;
}

}  // namespace yelt
