// SPDX-License-Identifier: GPL-3.0-or-later
// meshfold-cli --fold-objects against the same table of models as the window's loader.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"
#include "core/clock.h"
#include "platform/disk_file_system.h"
#include "tests/cli/cli_cases.h"
#include "tests/core/fold_cases.h"
#include "tests/support/real_files.h"

namespace meshfold::cli::testing {
namespace {

using meshfold::testing::FoldCase;
using meshfold::testing::foldCases;
using meshfold::testing::readBytes;
using meshfold::testing::TempFolder;
using meshfold::testing::withHeader;
using meshfold::testing::writeBytes;

// The file as the write-back writes `lines`: each ended by CR LF, the end marker last.
std::string fileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    // The date line has to agree with fixedClock, which runWith gives the command.
    for (const std::string& line : withHeader(lines, "# 02/01/2026 03:04:05"))
        bytes += line + "\r\n";
    return bytes + "# OBJ File End\r\n";
}

// A summary of {"g a"} gives the name, a line of one space, g a, another such line, the completed
// line and the save line. That last line says replaced because the model already exists when the
// dry run looks at it.
std::string dryRunOf(const std::string& name, const std::vector<std::string>& summary) {
    std::string text = name + "\n \n";
    for (const std::string& line : summary) text += line + "\n";
    return text + " \nOBJ File Completed\n" + kReplacedSave;
}

struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Calls run in this process on the real disk, with string streams for its two outputs; the
// arguments leave out the program name.
Ran runWith(std::vector<std::string> arguments) {
    platform::DiskFileSystem disk;
    auto clock = fixedClock();
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(arguments, disk, clock, out, err);
    return {status, out.str(), err.str()};
}

// GoogleTest builds a new fixture for each test, so each gets a TempFolder of its own and may
// overwrite model.obj.
class FoldObjectsOption : public ::testing::TestWithParam<FoldCase> {
protected:
    std::string model() const { return folder_.file("model.obj"); }
    TempFolder folder_;
};

TEST_P(FoldObjectsOption, InPlaceWritesTheFoldedModel) {
    const FoldCase& c = GetParam();
    writeBytes(model(), c.source);
    const Ran ran = runWith({"--fold-objects", model()});
    // Stops here on failure with the command's own message, since the file's contents then prove
    // nothing.
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(readBytes(model()), fileOf(c.folded));
}

TEST_P(FoldObjectsOption, WithoutItObjectLinesStay) {
    const FoldCase& c = GetParam();
    writeBytes(model(), c.source);
    const Ran ran = runWith({model()});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(readBytes(model()), fileOf(c.unfolded));
}

TEST_P(FoldObjectsOption, DryRunListsTheFoldedLinesAndWritesNothing) {
    const FoldCase& c = GetParam();
    writeBytes(model(), c.source);
    const Ran folded = runWith({"--dry-run", "--fold-objects", model()});
    EXPECT_EQ(folded.status, 0) << folded.err;
    EXPECT_EQ(folded.out, dryRunOf(model(), c.foldedSummary));
    const Ran unfolded = runWith({"--dry-run", model()});
    EXPECT_EQ(unfolded.out, dryRunOf(model(), c.unfoldedSummary));
    // Read after both dry runs, so it covers the folded and the plain one; the second also needs
    // the first to have left the source unchanged.
    EXPECT_EQ(readBytes(model()), c.source);
}

INSTANTIATE_TEST_SUITE_P(Table, FoldObjectsOption, ::testing::ValuesIn(foldCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace meshfold::cli::testing
