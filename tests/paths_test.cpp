/*
 * Checks how a path is split into directory and file name, how the preprocessed file is named, and
 * how a name is escaped.
 */
#include "support/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace yelt {
namespace {

TEST(Paths, SplitAtTheLastSeparatorAndCutOnlyTheFileName) {
    const std::string here = std::filesystem::current_path().string() + '/';
    const struct {
        std::string path, directory, fileName, preprocessed;
    } cases[] = {
        {"a.b.v", here, "a.b.v", "a.b.i"},    {"../rtl/a.v", "../rtl/", "a.v", "../rtl/a.i"},
        {"v1.2/a", "v1.2/", "a", "v1.2/a.i"}, {"c:/x\\a.v", "c:/x\\", "a.v", "c:/x\\a.i"},
        {"c:a.v", "c:", "a.v", "c:a.i"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(GetFileDirectory(row.path), row.directory);
        EXPECT_EQ(WithoutDirectory(row.path), row.fileName);
        EXPECT_EQ(MakePreprocessedFileName(row.path), row.preprocessed);
    }
}

// `%` itself is escaped too, so a name's own `%2F` cannot pass for an escaped slash.
TEST(Paths, ANameCannotSteerAPath) { EXPECT_EQ(EscapeFileName("../a\\b%\n\xff$_"), "..%2Fa%5Cb%25%0A%FF$_"); }

}  // namespace
}  // namespace yelt
