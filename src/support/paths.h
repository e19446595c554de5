// Taking paths apart, and making file names. Both '/' and '\' separate directories.
#pragma once

#include <string>
#include <string_view>

namespace yelt {

// The text to put before a file name to place it beside `path`: the path up to its last separator, else its drive
// prefix, else the working directory.
std::string GetFileDirectory(std::string_view path);

// What follows the path's directory or drive prefix.
std::string_view WithoutDirectory(std::string_view path);

// The path up to the last '.' of its file name.
std::string_view WithoutExtension(std::string_view path);

std::string MakePreprocessedFileName(std::string_view path);

// A Verilog name as a piece of a file name. Separators, quotes and unprintable bytes become "%XX", and different
// names stay different.
std::string EscapeFileName(std::string_view name);

}  // namespace yelt
