// The libFuzzer target: a whole translation of the input, with -s -x -m.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

    yelt::translatorOptions = yelt::ParseOptions({"-s", "-x", "-m", GuessTopModule(verilog), input});
    yelt::RunTranslation();

    RequireNothingOutside(sandbox, input.parent_path());
    fs::remove_all(sandbox);
    return 0;
}
