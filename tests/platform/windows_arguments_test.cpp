// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows_arguments.h"

#include <gtest/gtest.h>

namespace meshfold::platform {
namespace {

struct PatternCase {
    const char* argument;
    bool pattern;
};

void PrintTo(const PatternCase& row, std::ostream* out) { *out << row.argument; }

class WindowsPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(WindowsPattern, OnlyAWildcardInTheNamePartOfAPath) {
    EXPECT_EQ(isWindowsPattern(GetParam().argument), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsPattern,
    ::testing::Values(PatternCase{"*.obj", true}, PatternCase{"a?.obj", true},
                      // Quoted on the command line, with a blank in the folder: expanded alike.
                      PatternCase{R"(My Models\*.obj)", true}, PatternCase{"C:*.obj", true},
                      PatternCase{"../x/*.3ds", true}, PatternCase{"\xE8\x88\xB9*.obj", true},
                      // Windows' switches: /? is help, and no "/..." is ever matched at the
                      // root of the drive.
                      PatternCase{"/?", false}, PatternCase{"/*.obj", false},
                      PatternCase{"/models/*.obj", false},
                      // The long form's prefix holds a "?" that is no wildcard.
                      PatternCase{R"(\\?\C:\models\a.obj)", false},
                      PatternCase{R"(\\?\C:\models\*.obj)", true}, PatternCase{"a.obj", false},
                      PatternCase{"", false}, PatternCase{"-o", false},
                      PatternCase{R"(s*\a.obj)", false}));

}  // namespace
}  // namespace meshfold::platform
