// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/converter.h"
#include "tests/core/fakes.h"
#include "tests/listing_lines.h"

namespace meshfold::testing {
namespace {

using Lines = std::vector<std::string>;

std::string manyLines(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}

// Every check of the clock finds a slice used up, so operations yield every few hundred lines
// and the test can act in the middle of them, as a user would.
class Operations : public ::testing::Test {
protected:
    void SetUp() override {
        clock.step = std::chrono::milliseconds(20);
        window.entries = {"a.obj", "b.obj", "c.obj"};
        window.selected = 0;
        // With 5001 lines this file is long enough for its load and its write to yield midway; the
        // other two are short files to switch to.
        files.files["/models/a.obj"] = "g a\r\n" + manyLines("v 1 1 1", 5000);
        files.files["/models/b.obj"] = "# b\r\ng b\r\nv 2 2 2\r\n";
        files.files["/models/c.obj"] = "v 3 3 3\r\n";
    }

    // Runs `action` the first time the running operation yields.
    void onFirstYield(std::function<void()> action) {
        // The flag is set before the action runs, so a yield caused by the action itself cannot
        // start it again. The lambda is mutable because it changes its own copy of the flag.
        window.onProcessEvents = [this, action = std::move(action), done = false]() mutable {
            if (done) return;
            done = true;
            action();
        };
    }

    void select(int index) { window.selected = index; }

    // What loading `index` alone gives, to compare a disturbed run with.
    std::pair<Lines, Lines> undisturbedLoad(int index) {
        FakeWindow quiet;
        quiet.entries = window.entries;
        quiet.selected = index;
        Converter other{quiet, files, clock};
        other.load();
        return {linesOf(quiet.summary), linesOf(quiet.output)};
    }

    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    // Built from the three members above, so it has to be declared after them.
    Converter converter{window, files, clock};
};

TEST_F(Operations, AClickDuringALoadCancelsItAndOnlyTheNewFileIsShown) {
    const auto expected = undisturbedLoad(1);
    onFirstYield([&] {
        select(1);
        converter.load();
    });
    converter.load();
    EXPECT_EQ(linesOf(window.summary), expected.first);
    EXPECT_EQ(linesOf(window.output), expected.second);
    EXPECT_EQ(window.status(), "Idle");
    EXPECT_TRUE(window.writeEnabled);
    EXPECT_FALSE(converter.busy());
}

TEST_F(Operations, SeveralClicksDuringALoadEndWithTheLastOne) {
    const auto expected = undisturbedLoad(2);
    onFirstYield([&] {
        select(1);
        converter.load();
        select(2);
        converter.load();
    });
    converter.load();
    EXPECT_EQ(linesOf(window.summary), expected.first);
    EXPECT_EQ(linesOf(window.output), expected.second);
}

TEST_F(Operations, ALoadAskedForDuringAWriteRunsAfterItAndTheWriteIsUntouched) {
    converter.load();
    std::string expectedFile;
    for (const std::string& line : linesOf(window.output)) expectedFile += line + "\r\n";
    const auto expectedB = undisturbedLoad(1);

    onFirstYield([&] {
        select(1);
        converter.load();
        EXPECT_TRUE(converter.busy());
    });
    converter.write();

    EXPECT_EQ(files.files["/models/a.obj"], expectedFile);
    EXPECT_EQ(linesOf(window.summary), expectedB.first);
    EXPECT_EQ(linesOf(window.output), expectedB.second);
}

TEST_F(Operations, AWriteAskedForDuringAWriteRunsAfterIt) {
    converter.load();
    onFirstYield([&] { converter.write(); });
    converter.write();
    EXPECT_EQ(files.commits, 2);
    const Lines summary = linesOf(window.summary);
    EXPECT_EQ(Lines(summary.end() - 4, summary.end()),
              (Lines{"0", "/models/a.obj", "0", "/models/a.obj"}));
}

// The write clicked during a write names the file of its click: a later click on another
// file must not send this listing there.
TEST_F(Operations, AQueuedWriteStaysWithTheFileItWasClickedFor) {
    converter.load();
    std::string expectedA;
    for (const std::string& line : linesOf(window.output)) expectedA += line + "\r\n";
    const std::string originalB = files.files["/models/b.obj"];
    const auto expectedB = undisturbedLoad(1);

    onFirstYield([&] {
        converter.write();
        select(1);
        converter.load();
    });
    converter.write();

    EXPECT_EQ(files.files["/models/a.obj"], expectedA);
    EXPECT_EQ(files.files["/models/b.obj"], originalB);
    EXPECT_EQ(files.commits, 2);
    EXPECT_EQ(linesOf(window.summary), expectedB.first);
    EXPECT_EQ(linesOf(window.output), expectedB.second);
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(Operations, AClickOnAFileThenConvertDuringAWriteConvertsThatFile) {
    converter.load();
    const auto expectedB = undisturbedLoad(1);
    onFirstYield([&] {
        select(1);
        converter.load();
        converter.write();
    });
    converter.write();

    std::string writtenB;
    for (const std::string& line : expectedB.second) writtenB += line + "\r\n";
    EXPECT_EQ(files.files["/models/b.obj"], writtenB);
    EXPECT_TRUE(window.errors.empty());
}

// Only the file the listing was loaded from is ever written with it.
TEST_F(Operations, AWriteToAnotherFileThanTheLoadedOneIsRefused) {
    converter.load();
    const auto before = files.files;
    window.entries[0] = "renamed.obj";  // as if the list now showed another name at that place
    converter.write();
    EXPECT_EQ(files.files, before);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("\"/models/a.obj\""), std::string::npos) << window.errors[0];
    EXPECT_EQ(window.status(), "Idle");
}

// While the window holds the clicks (a Convert All run, an undo), nothing is read; once the
// hold ends, a row of file clicks loads only the last one.
TEST_F(Operations, ClicksDuringARunLoadOnlyTheLastWhenTheRunEnds) {
    const auto expected = undisturbedLoad(2);
    const int readsBefore = files.readOpens;
    converter.holdClicks();
    for (int index : {0, 1, 2}) {
        select(index);
        converter.load();
    }
    EXPECT_EQ(files.readOpens, readsBefore) << "a click loaded during the run";
    EXPECT_EQ(window.summary.count(), 0u);
    EXPECT_FALSE(converter.busy());

    converter.releaseClicks(Converter::HeldClicks::Run);
    EXPECT_EQ(files.readOpens, readsBefore + 1) << "more than the last click loaded";
    EXPECT_EQ(linesOf(window.summary), expected.first);
    EXPECT_EQ(linesOf(window.output), expected.second);
    EXPECT_EQ(window.status(), "Idle");
}

// A write held by a run is of the file selected at its click, and keeps its place among the
// clicks: a file clicked after it loads after it.
TEST_F(Operations, AWriteDuringARunWritesTheFileOfItsClickWhenTheRunEnds) {
    converter.load();
    std::string expectedA;
    for (const std::string& line : linesOf(window.output)) expectedA += line + "\r\n";
    const auto expectedB = undisturbedLoad(1);
    converter.holdClicks();
    converter.write();
    select(1);
    converter.load();
    EXPECT_EQ(files.commits, 0);

    converter.releaseClicks(Converter::HeldClicks::Run);
    EXPECT_EQ(files.files["/models/a.obj"], expectedA);
    EXPECT_EQ(files.commits, 1);
    EXPECT_EQ(linesOf(window.output), expectedB.second);
    EXPECT_TRUE(window.errors.empty());
}

// Holds nest (an undo within a run's end): the clicks run once the last hold ends, and a
// window that closes at the end forgets them.
TEST_F(Operations, HeldClicksRunWhenTheLastHoldEndsOrAreDroppedOnClosing) {
    const int readsBefore = files.readOpens;
    converter.holdClicks();
    converter.holdClicks();
    converter.load();
    converter.releaseClicks(Converter::HeldClicks::Run);
    EXPECT_EQ(files.readOpens, readsBefore) << "loaded while still held";
    converter.releaseClicks(Converter::HeldClicks::Run);
    EXPECT_EQ(files.readOpens, readsBefore + 1);

    converter.holdClicks();
    converter.load();
    converter.releaseClicks(Converter::HeldClicks::Drop);
    EXPECT_EQ(files.readOpens, readsBefore + 1) << "a dropped click loaded";
    converter.releaseClicks(Converter::HeldClicks::Run);
    EXPECT_EQ(files.readOpens, readsBefore + 1) << "a dropped click came back";
}

TEST_F(Operations, ClosingDuringALoadEndsItThenCloses) {
    bool closeAllowed = true;
    onFirstYield([&] { closeAllowed = converter.requestClose(); });
    converter.load();
    EXPECT_FALSE(closeAllowed);
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(converter.busy());
    EXPECT_NE(window.output.count(), 5002u) << "the load went on to the end";
}

TEST_F(Operations, ClosingDuringAWriteLetsItFinishThenCloses) {
    converter.load();
    std::string expectedFile;
    for (const std::string& line : linesOf(window.output)) expectedFile += line + "\r\n";
    bool closeAllowed = true;
    onFirstYield([&] {
        closeAllowed = converter.requestClose();
        select(1);
        converter.load();  // ignored: the window is closing
    });
    converter.write();
    EXPECT_FALSE(closeAllowed);
    EXPECT_EQ(files.files["/models/a.obj"], expectedFile);
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(window.summary.at(0), "/models/a.obj");
}

TEST_F(Operations, ClosingWhenIdleClosesAtOnce) {
    // When idle, the answer true leaves the closing to the caller, so the converter must not ask
    // the window to close as well.
    EXPECT_TRUE(converter.requestClose());
    EXPECT_EQ(window.closes, 0);
}

// The window hears of each ended operation once, back at idle and before any error is shown;
// a load cut short by a newer click or a close does not end, what cut it short does.
class OperationEndings;

struct EndingCase {
    const char* name;
    std::function<void(OperationEndings&)> act;
    std::vector<std::pair<std::string, std::size_t>> endings;  // status, errors shown by then
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

// The using declarations make the fixture's protected members public, so the lambdas in the table
// can reach them from outside the class.
class OperationEndings : public Operations, public ::testing::WithParamInterface<EndingCase> {
public:
    using Operations::converter;
    using Operations::files;
    using Operations::onFirstYield;
    using Operations::select;
    using Operations::window;
};

TEST_P(OperationEndings, AreToldOnceEachAtIdleBeforeTheirError) {
    GetParam().act(*this);
    EXPECT_EQ(window.endings, GetParam().endings);
    EXPECT_FALSE(converter.busy());
}

INSTANTIATE_TEST_SUITE_P(
    EachWayAnOperationEnds, OperationEndings,
    ::testing::Values(
        EndingCase{"LoadDone", [](OperationEndings& ops) { ops.converter.load(); }, {{"Idle", 0}}},
        EndingCase{"LoadFailed",
                   [](OperationEndings& ops) {
                       ops.files.refuseOpenForReading = "refused";
                       ops.converter.load();
                   },
                   {{"Idle", 0}}},
        EndingCase{"LoadAndWriteDone",
                   [](OperationEndings& ops) {
                       ops.converter.load();
                       ops.converter.write();
                   },
                   {{"Idle", 0}, {"Idle", 0}}},
        EndingCase{"WriteFailed",
                   [](OperationEndings& ops) {
                       ops.converter.load();
                       ops.files.failCommit = "disk full";
                       ops.converter.write();
                   },
                   {{"Idle", 0}, {"Idle", 0}}},
        EndingCase{"LoadCancelledByAClick",
                   [](OperationEndings& ops) {
                       ops.onFirstYield([&ops] {
                           ops.select(1);
                           ops.converter.load();
                       });
                       ops.converter.load();
                   },
                   {{"Idle", 0}}},
        EndingCase{"LoadCancelledByAClose",
                   [](OperationEndings& ops) {
                       ops.onFirstYield([&ops] { ops.converter.requestClose(); });
                       ops.converter.load();
                   },
                   {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::testing
