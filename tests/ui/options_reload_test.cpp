// SPDX-License-Identifier: GPL-3.0-or-later
// Clean File and Fold Objects act on the model already loaded: the lists follow what is ticked,
// where the user was reading them, and Convert writes that listing.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include "tests/listing_lines.h"
#include "tests/ui/window_fixture.h"
#include "widgets/listing_view.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

QByteArray modelWithNotes() {
    QByteArray text = "# exported\r\no Hull\r\ng hull\r\n";
    for (int i = 0; i < 300; ++i) text += "# note " + QByteArray::number(i) + "\r\nv 1 1 1\r\n";
    return text + "o Deck\r\ng deck\r\nf 1 1 1\r\n";
}

class OptionsReloadWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/model.obj"), modelWithNotes());
        openWindow();
        browseTo("models");
        clickFile("model.obj");
        ASSERT_TRUE(waitIdle());
    }
    widgets::ListingView& list(const char* name) const {
        return *control<widgets::ListingView>(name);
    }
    bool listingHas(std::string_view line) const {
        const std::vector<std::string> lines = linesOf(window_->outputListing());
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// The lines themselves stay where the user was reading: the top line and the selected one,
// wherever the lines the option adds or drops above them move them to.
TEST_F(OptionsReloadWindow, EachOptionReadsTheModelAgainWhereTheListsStood) {
    EXPECT_FALSE(listingHas("# note 7"));
    widgets::ListingView& list2 = list("List2");
    // The views lay out their rows once events run.
    ASSERT_TRUE(waitUntil([&] { return list2.verticalScrollBar()->maximum() > 40; }));
    list2.verticalScrollBar()->setValue(40);
    list2.setCurrentIndex(list2.model()->index(45, 0));
    list("List1").verticalScrollBar()->setValue(1);
    // A line and which of the lines with its text it is: the vertices are all alike.
    const auto lineAt = [&](const Listing& listing, int row) {
        const std::string_view text = listing.at(static_cast<std::size_t>(row));
        int before = 0;
        for (int i = 0; i < row; ++i)
            if (listing.at(static_cast<std::size_t>(i)) == text) ++before;
        return std::string(text) + " #" + std::to_string(before);
    };
    const std::string top = lineAt(window_->outputListing(), 40);
    const std::string selected = lineAt(window_->outputListing(), 45);

    control<QCheckBox>("Check1")->click();  // unticked: the notes stay
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(listingHas("# note 7"));
    EXPECT_EQ(lineAt(window_->outputListing(), list2.firstVisibleRow()), top);
    ASSERT_GE(list2.place().selectedRow, 0);
    EXPECT_EQ(lineAt(window_->outputListing(), list2.place().selectedRow), selected);
    EXPECT_GT(list2.place().selectedRow, 45) << "notes came above it";
    EXPECT_EQ(list("List1").firstVisibleRow(), 1);

    control<QAction>("mnuOptionsFoldObjects")->trigger();
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(listingHas("o Hull"));
    EXPECT_EQ(lineAt(window_->outputListing(), list2.place().selectedRow), selected);
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join('\n').toStdString();

    // Convert writes what is ticked: the notes kept, the objects folded.
    const std::vector<std::string> listing = linesOf(window_->outputListing());
    control<QPushButton>("Command1")->click();
    ASSERT_TRUE(waitIdle());
    QByteArray expected;
    for (const std::string& line : listing) expected += QByteArray::fromStdString(line) + "\r\n";
    EXPECT_TRUE(readFile(path("models/model.obj")) == expected);
}

// The file read again is the file saved: the sign that it was saved stays.
TEST_F(OptionsReloadWindow, TheSavedNoticeOutlivesAnOptionChange) {
    control<QPushButton>("Command1")->click();
    ASSERT_TRUE(waitIdle());
    auto* bar = control<QStatusBar>("sbStatusBar");
    const QString saved = widgets::statusNotice(*bar);
    ASSERT_TRUE(saved.startsWith("Saved model.obj at ")) << saved.toStdString();
    const std::size_t written = window_->outputListing().count();
    control<QCheckBox>("Check1")->click();
    ASSERT_TRUE(waitIdle());
    // Unticked, the header the write put in is kept as comments below the new one.
    EXPECT_GT(window_->outputListing().count(), written) << "not read again";
    EXPECT_EQ(widgets::statusNotice(*bar), saved);
}

// Another file selected meanwhile (or none): the listing is of a file no longer chosen, and
// nothing is read for it.
TEST_F(OptionsReloadWindow, NothingIsReadOnceTheSelectionLeftTheModel) {
    writeFile(path("models/other.obj"), "v 1 1 1\r\n");
    QString error;
    ASSERT_TRUE(file1().refresh(error));
    file1().selectEntry("other.obj");
    const std::vector<std::string> before = linesOf(window_->outputListing());
    control<QCheckBox>("Check1")->click();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(linesOf(window_->outputListing()), before);
}

struct KeptLine {
    const char* name;
    const char* selected;  // the line selected before the option changes
    const char* kept;      // the line selected after it
};

void PrintTo(const KeptLine& c, std::ostream* out) { *out << c.name; }

class KeptSelection : public WindowTest, public ::testing::WithParamInterface<KeptLine> {};

// In the cube of the examples: a line stays selected as the comments come and go above it; a
// comment that Clean File drops gives way to the line above it.
TEST_P(KeptSelection, FollowsTheLineNotItsNumber) {
    writeFile(path("models/cube.obj"),
              readFile(QStringLiteral(MESHFOLD_SOURCE_DIR "/examples/cube_six_groups.obj")));
    openWindow();
    browseTo("models");
    auto* check1 = control<QCheckBox>("Check1");
    check1->setChecked(false);
    clickFile("cube.obj");
    ASSERT_TRUE(waitIdle());
    auto* list2 = control<widgets::ListingView>("List2");
    const std::vector<std::string> lines = linesOf(window_->outputListing());
    const auto row = std::find(lines.begin(), lines.end(), GetParam().selected) - lines.begin();
    ASSERT_LT(row, static_cast<std::ptrdiff_t>(lines.size()));
    list2->setCurrentIndex(list2->model()->index(static_cast<int>(row), 0));

    check1->setChecked(true);
    ASSERT_TRUE(waitIdle());
    const int now = list2->place().selectedRow;
    ASSERT_GE(now, 0);
    EXPECT_EQ(window_->outputListing().at(static_cast<std::size_t>(now)), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cube, KeptSelection,
                         ::testing::Values(KeptLine{"AVertex", "v 1 1 -1", "v 1 1 -1"},
                                           KeptLine{"AFaceAfterAComment", "f 1//3 2//3 6//3 5//3",
                                                    "f 1//3 2//3 6//3 5//3"},
                                           KeptLine{"ADroppedComment", "# the bottom and top faces",
                                                    "f 5//2 6//2 7//2 8//2"}));

}  // namespace
}  // namespace meshfold::ui::testing
