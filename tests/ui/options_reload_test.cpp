// SPDX-License-Identifier: GPL-3.0-or-later
// Clean File and Fold Objects act on the model already loaded: the lists follow what is ticked,
// where the user was reading them, and Convert writes that listing.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include "tests/listing_lines.h"
#include "tests/ui/window_fixture.h"
#include "widgets/listing_view.h"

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
        const std::vector<std::string> lines = linesOf(window_->list2());
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(OptionsReloadWindow, EachOptionReadsTheModelAgainWhereTheListsStood) {
    EXPECT_FALSE(listingHas("# note 7"));
    widgets::ListingView& list2 = list("List2");
    // The views lay out their rows once events run.
    ASSERT_TRUE(waitUntil([&] { return list2.verticalScrollBar()->maximum() > 40; }));
    list2.verticalScrollBar()->setValue(40);
    list2.setCurrentIndex(list2.model()->index(45, 0));
    list("List1").verticalScrollBar()->setValue(1);

    control<QCheckBox>("Check1")->click();  // unticked: the notes stay
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(listingHas("# note 7"));
    EXPECT_EQ(list2.firstVisibleRow(), 40);
    EXPECT_EQ(list2.place().selectedRow, 45);
    EXPECT_EQ(list("List1").firstVisibleRow(), 1);

    control<QAction>("mnuOptionsFoldObjects")->trigger();
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(listingHas("o Hull"));
    EXPECT_EQ(list2.firstVisibleRow(), 40);
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join('\n').toStdString();

    // Convert writes what is ticked: the notes kept, the objects folded.
    const std::vector<std::string> listing = linesOf(window_->list2());
    control<QPushButton>("Command1")->click();
    ASSERT_TRUE(waitIdle());
    QByteArray expected;
    for (const std::string& line : listing) expected += QByteArray::fromStdString(line) + "\r\n";
    EXPECT_TRUE(readFile(path("models/model.obj")) == expected);
}

// Another file selected meanwhile (or none): the listing is of a file no longer chosen, and
// nothing is read for it.
TEST_F(OptionsReloadWindow, NothingIsReadOnceTheSelectionLeftTheModel) {
    writeFile(path("models/other.obj"), "v 1 1 1\r\n");
    QString error;
    ASSERT_TRUE(file1().refresh(error));
    file1().selectEntry("other.obj");
    const std::vector<std::string> before = linesOf(window_->list2());
    control<QCheckBox>("Check1")->click();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(linesOf(window_->list2()), before);
}

}  // namespace
}  // namespace meshfold::ui::testing
