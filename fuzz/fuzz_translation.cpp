// The libFuzzer target: a whole translation of the input, with -m and a choice of the other options.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver.h"
#include "support/options.h"

namespace {

namespace fs = std::filesystem;

// The last module as far as a glance can tell. A wrong guess takes the path of a top module that is not found.
std::string GuessTopModule(std::string_view verilog) {
    constexpr std::string_view keyword = "module ";
    const std::size_t found = verilog.rfind(keyword);
    if (found == std::string_view::npos) return "top";
    verilog.remove_prefix(found + keyword.size());
    return std::string(verilog.substr(0, verilog.find_first_of(" \t\n(#;")));
}

// The length chooses, so that the input stays plain Verilog. Without -s, more that is wrong reaches the generator.
std::vector<std::string> ArgumentsFor(std::string_view verilog, const fs::path& input) {
    std::vector<std::string> arguments{"-m", GuessTopModule(verilog), input};
    std::size_t choices = verilog.size();
    for (const char* option : {"-s", "-x", "-n", "-d", "-p"}) {
        if (choices % 2 == 0) arguments.emplace_back(option);
        choices /= 2;
    }
    return arguments;
}

void RequireNothingOutside(const fs::path& sandbox, const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox)) {
        if (entry.path() != folder && entry.path().parent_path() != folder) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view verilog(reinterpret_cast<const char*>(data), size);
    const fs::path sandbox = fs::temp_directory_path() / ("yelt-fuzz-" + std::to_string(getpid()));
    const fs::path input = sandbox / "design" / "a.v";
    fs::create_directories(input.parent_path());
    std::ofstream(input, std::ios::binary) << verilog;

    yelt::translatorOptions = yelt::ParseOptions(ArgumentsFor(verilog, input));
    yelt::RunTranslation();

    RequireNothingOutside(sandbox, input.parent_path());
    fs::remove_all(sandbox);
    return 0;
}
