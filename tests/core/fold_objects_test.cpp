// SPDX-License-Identifier: GPL-3.0-or-later
// "Fold Objects": object lines condensed like group lines, read from the window as they come.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/converter.h"
#include "tests/core/fakes.h"
#include "tests/core/fold_cases.h"
#include "tests/listing_lines.h"

namespace meshfold::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kDateLine = "# 22/12/2026 01:02:03";  // as FixedClock gives it

// The converter is handed the window, the files and the clock, so it is declared after them:
// members are built in the order they are declared, and the three must exist first.
class FoldingWindow final {
public:
    FoldingWindow() {
        window.entries = {"a.obj"};
        window.selected = 0;
    }
    // The box is set before the load begins, so a handler in `onProcessEvents` can still change it
    // while the load runs.
    void load(const std::string& source, bool fold) {
        files.files["/models/a.obj"] = source;
        window.foldObjects = fold;
        converter.load();
    }
    Lines output() const { return linesOf(window.output); }
    Lines summary() const { return linesOf(window.summary); }

    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
};

// The table leaves out the end marker, so it is added here after the header placeholder has been
// spelled out.
Lines listingOf(const Lines& lines) {
    Lines all = withHeader(lines, kDateLine);
    all.push_back("# OBJ File End");
    return all;
}

// For OnlyObjectLines folded, this gives the path, a blank, "o Cube", "o Cone", a blank and the
// closing line.
Lines summaryOf(const Lines& lines) {
    Lines all{"/models/a.obj", " "};
    all.insert(all.end(), lines.begin(), lines.end());
    all.insert(all.end(), {" ", "OBJ File Completed"});
    return all;
}

class FoldObjects : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldObjects, TickedFoldsObjectLinesIntoTheOneGroupLine) {
    const FoldCase& c = GetParam();
    FoldingWindow f;
    f.load(c.source, true);
    EXPECT_EQ(f.output(), listingOf(c.folded));
    EXPECT_EQ(f.summary(), summaryOf(c.foldedSummary));
    EXPECT_TRUE(f.window.errors.empty());
}

TEST_P(FoldObjects, UntickedLeavesObjectLinesAsTheyAre) {
    const FoldCase& c = GetParam();
    FoldingWindow f;
    f.load(c.source, false);
    EXPECT_EQ(f.output(), listingOf(c.unfolded));
    EXPECT_EQ(f.summary(), summaryOf(c.unfoldedSummary));
}

INSTANTIATE_TEST_SUITE_P(Table, FoldObjects, ::testing::ValuesIn(foldCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// Like "Clean File", the menu item is read as each object line is met: ticking it during a load
// folds the object lines that come after.
TEST(FoldObjectsDuringALoad, TakesEffectFromTheNextObjectLine) {
    FoldingWindow f;
    f.clock.step = std::chrono::milliseconds(20);
    std::string source = "o early\r\n";
    // These lines keep the two object lines apart, so that with 20 ms added at each clock reading
    // the window's events run between them.
    for (int i = 0; i < 2000; ++i) source += "v 1\r\n";
    source += "o late\r\ng later\r\n";
    f.window.onProcessEvents = [&] { f.window.foldObjects = true; };
    f.load(source, false);
    const Lines out = f.output();
    // `front()` of an empty vector is undefined, so the test has to end here if nothing was
    // loaded.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), "o early");
    // The one "g Main" comes from "o late", the first line folded; "g later" then finds the group
    // line already written and is dropped.
    EXPECT_EQ(std::count(out.begin(), out.end(), "g Main"), 1);
    EXPECT_EQ(std::find(out.begin(), out.end(), "o late"), out.end());
    EXPECT_EQ(std::find(out.begin(), out.end(), "g later"), out.end());
    // "o early" is missing here because it passed through as an ordinary line; the summary lists
    // only what was condensed.
    EXPECT_EQ(f.summary(), summaryOf({"o late", "g later"}));
}

}  // namespace
}  // namespace meshfold::testing
