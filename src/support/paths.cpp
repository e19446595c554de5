/*
 * Splits paths and builds file names from their text. DirectoryLength decides where the file name
 * starts, and the functions that cut a path rely on it. Only a path with neither directory nor
 * drive prefix makes GetFileDirectory ask for the working directory.
 */
#include "support/paths.h"

#include <filesystem>

#include "support/output.h"

namespace yelt {
namespace {

constexpr std::size_t nowhere = std::string_view::npos;

std::size_t DirectoryLength(std::string_view path) {
    std::size_t last = path.find_last_of("/\\");
    // Without a separator a drive prefix counts: 'C:a.v' gives 2 and 'a.v' gives 0.
    if (last == nowhere) last = path.find(':');
    return last == nowhere ? 0 : last + 1;
}

std::string WorkingDirectory() {
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    if (error) return "./";
    return directory.back() == '/' ? directory : directory + '/';
}

bool IsPlainInFileName(unsigned char byte) {
    // '%' is escaped too, or the name 'a%2F' would come out the same as 'a/'.
    return byte > ' ' && byte <= '~' && std::string_view("/\\:\"%").find(static_cast<char>(byte)) == nowhere;
}

}  // namespace

std::string GetFileDirectory(std::string_view path) {
    const std::size_t length = DirectoryLength(path);
    return length == 0 ? WorkingDirectory() : std::string(path.substr(0, length));
}

std::string_view WithoutDirectory(std::string_view path) { return path.substr(DirectoryLength(path)); }

std::string_view WithoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // A dot in the directory starts no extension: 'a.b/c' stays whole, while 'a.b/c.v' loses '.v'.
    return dot != nowhere && dot >= DirectoryLength(path) ? path.substr(0, dot) : path;
}

std::string MakePreprocessedFileName(std::string_view path) { return Join(WithoutExtension(path), ".i"); }

std::string EscapeFileName(std::string_view name) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsPlainInFileName(byte)) {
            escaped += character;
        } else {
            Append(escaped, '%', hexDigits[byte / 16], hexDigits[byte % 16]);
        }
    }
    return escaped;
}

}  // namespace yelt
