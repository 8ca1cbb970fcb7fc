// SPDX-License-Identifier: GPL-3.0-or-later
// Clean File and Fold Objects changed after a load: the listing is read again so that what
// Convert writes is what the options say, at once when idle, after the running operation
// otherwise, and never for a file that is no longer the one selected.
#include <gtest/gtest.h>

#include "core/converter.h"
#include "tests/core/fakes.h"
#include "tests/listing_lines.h"

namespace meshfold::testing {
namespace {

using Lines = std::vector<std::string>;

std::string longModel() {
    std::string text = "# made by a tool\r\no Hull\r\ng hull\r\n";
    for (int i = 0; i < 4000; ++i) text += "# note\r\nv 1 1 1\r\n";
    return text + "o Deck\r\ng deck\r\nf 1 1 1\r\n";
}

class OptionsReload : public ::testing::Test {
protected:
    void SetUp() override {
        clock.step = std::chrono::milliseconds(20);  // every line check finds a slice used up
        window.entries = {"a.obj", "b.obj"};
        window.selected = 0;
        files.files["/models/a.obj"] = longModel();
        files.files["/models/b.obj"] = "# b\r\ng b\r\nv 2 2 2\r\n";
    }

    // The listings of a quiet load of the selected file with these options.
    std::pair<Lines, Lines> loadedWith(bool cleanFile, bool fold) {
        FakeWindow quiet;
        quiet.entries = window.entries;
        quiet.selected = window.selected;
        quiet.cleanFile = cleanFile;
        quiet.foldObjects = fold;
        Converter other{quiet, files, clock};
        other.load();
        return {linesOf(quiet.summary), linesOf(quiet.output)};
    }
    std::pair<Lines, Lines> shown() const {
        return {linesOf(window.summary), linesOf(window.output)};
    }

    void onFirstYield(std::function<void()> action) {
        window.onProcessEvents = [action = std::move(action), done = false]() mutable {
            if (!std::exchange(done, true)) action();
        };
    }

    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
};

TEST_F(OptionsReload, EitherOptionChangedWhenIdleReadsTheFileAgainWithIt) {
    converter.load();
    window.cleanFile = false;
    converter.optionsChanged();
    EXPECT_EQ(shown(), loadedWith(0, false));
    window.foldObjects = true;
    converter.optionsChanged();
    EXPECT_EQ(shown(), loadedWith(0, true));
    EXPECT_EQ(window.starts, (std::vector<OperationKind>{OperationKind::Load, OperationKind::Reload,
                                                         OperationKind::Reload}));
    EXPECT_TRUE(window.writeEnabled);
    EXPECT_TRUE(window.errors.empty());

    // What Convert writes is the listing of the options ticked.
    std::string expected;
    for (const std::string& line : loadedWith(0, true).second) expected += line + "\r\n";
    converter.write();
    EXPECT_TRUE(files.files["/models/a.obj"] == expected) << "not the listing ticked";
}

// A change in the middle of a load takes effect when it ends: the listing is not a mix.
TEST_F(OptionsReload, AChangeDuringALoadReadsTheFileAgainWhenItEnds) {
    onFirstYield([&] {
        window.cleanFile = false;
        converter.optionsChanged();
        EXPECT_TRUE(converter.busy());
    });
    converter.load();
    EXPECT_EQ(shown(), loadedWith(0, false));
    EXPECT_EQ(window.starts,
              (std::vector<OperationKind>{OperationKind::Load, OperationKind::Reload}));
}

TEST_F(OptionsReload, AChangeDuringAWriteReadsTheWrittenFileAgainWhenItEnds) {
    converter.load();
    onFirstYield([&] {
        window.foldObjects = true;
        converter.optionsChanged();
    });
    converter.write();
    EXPECT_EQ(files.commits, 1);
    EXPECT_EQ(shown(), loadedWith(1, true)) << "the file as written, read with the new option";
    EXPECT_EQ(window.starts.back(), OperationKind::Reload);
}

// A load waiting behind the operation reads with the new options anyway: no extra read.
TEST_F(OptionsReload, ALoadAlreadyWaitingTakesThePlaceOfTheReread) {
    converter.load();
    onFirstYield([&] {
        window.selected = 1;
        converter.load();
        window.cleanFile = false;
        converter.optionsChanged();
    });
    converter.write();
    EXPECT_EQ(window.starts,
              (std::vector<OperationKind>{OperationKind::Load, OperationKind::WriteBack,
                                          OperationKind::Load}));
    EXPECT_EQ(shown(), loadedWith(0, false));
}

TEST_F(OptionsReload, NothingIsReadWithoutAWholeLoadOfTheSelectedFile) {
    converter.optionsChanged();  // nothing loaded yet
    EXPECT_TRUE(window.starts.empty());

    converter.load();
    window.selected = -1;  // the folder was read again and nothing is selected
    converter.optionsChanged();
    window.selected = 1;  // another file is selected but not loaded
    converter.optionsChanged();
    EXPECT_EQ(window.starts, std::vector<OperationKind>{OperationKind::Load});

    files.refuseOpenForReading = "refused";
    converter.load();  // b.obj fails: no listing is whole
    files.refuseOpenForReading.reset();
    converter.optionsChanged();
    EXPECT_EQ(window.starts.size(), 2u);
}

TEST_F(OptionsReload, NoRereadWhileTheWindowCloses) {
    onFirstYield([&] {
        EXPECT_FALSE(converter.requestClose());
        window.cleanFile = false;
        converter.optionsChanged();
    });
    converter.load();
    EXPECT_EQ(window.starts, std::vector<OperationKind>{OperationKind::Load});
    EXPECT_EQ(window.closes, 1);
}

}  // namespace
}  // namespace meshfold::testing
