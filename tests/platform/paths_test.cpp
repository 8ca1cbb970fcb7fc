// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/disk_file_system.h"
#include "platform/file_identity.h"
#include "tests/support/real_files.h"

namespace meshfold::testing {
namespace {

// Checks that differently spelled paths are recognised as the same file, first as text and then on
// disk. The table compares normalizedPath results without touching any file, while the identity
// test creates real files and a symbolic link and compares what fileIdentity returns for them.
struct PathCase {
    const char* name;
    const char* path;
    const char* normalized;
};

void PrintTo(const PathCase& row, std::ostream* out) { *out << row.name; }

class NormalizedPath : public ::testing::TestWithParam<PathCase> {};

// A folder path at the root already ends in a separator, so the source path doubles it.
TEST_P(NormalizedPath, TakesDoubledSeparatorsAsOne) {
    EXPECT_EQ(platform::normalizedPath(GetParam().path), GetParam().normalized);
}

// A run of any length shrinks to one separator, so "/a///b////c" becomes "/a/b/c". A trailing
// separator is kept as one, and a relative path stays relative.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalizedPath,
    ::testing::Values(PathCase{"Plain", "/models/ship.obj", "/models/ship.obj"},
                      PathCase{"Doubled", "/models//ship.obj", "/models/ship.obj"},
                      PathCase{"AtTheRoot", "//ship.obj", "/ship.obj"},
                      PathCase{"Many", "/a///b////c", "/a/b/c"},
                      PathCase{"FolderAlone", "/models//", "/models/"},
                      PathCase{"Relative", "models//ship.obj", "models/ship.obj"},
                      PathCase{"Empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FileIdentity, TellsOneFileUnderTwoNamesFromTwoFiles) {
    TempFolder folder;
    writeBytes(folder.file("a.obj"), "a");
    // The same content as a.obj, so an identity taken from the bytes would fail the last
    // comparison.
    writeBytes(folder.file("b.obj"), "a");
    // The relative target is resolved from the link's own folder, not from the working directory.
    std::filesystem::create_symlink("a.obj", folder.file("link.obj"));
    const auto a = platform::fileIdentity(folder.file("a.obj"));
    // Checked first, because two empty results would compare equal and let the next checks pass.
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(platform::fileIdentity(folder.path() + "//a.obj"), a);
    EXPECT_EQ(platform::fileIdentity(folder.file("link.obj")), a);
    EXPECT_NE(platform::fileIdentity(folder.file("b.obj")), a);
    EXPECT_FALSE(platform::fileIdentity(folder.file("missing.obj")).has_value());
}

}  // namespace
}  // namespace meshfold::testing
