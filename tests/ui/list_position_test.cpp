// SPDX-License-Identifier: GPL-3.0-or-later
// Where the listings stand after a load and after a write-back, and what Convert says with
// nothing selected.
#include <QPushButton>
#include <QScrollBar>

#include "tests/listing_lines.h"
#include "tests/ui/window_fixture.h"
#include "widgets/listing_view.h"

namespace meshfold::ui::testing {
namespace {

// A model with `groups` groups of a few vertices each: the summary gets one line per group.
QByteArray modelWithGroups(int groups, const char* tag) {
    // The tag makes the files differ in their text as well as their length. Each group adds four
    // lines, so 300 groups give 1 + 300 * 4 = 1201 lines.
    QByteArray model = QByteArray("# model ") + tag + "\n";
    // OBJ numbers vertices from 1 across the whole file, so "f 1 2 1" stays valid in each group.
    for (int g = 0; g < groups; ++g)
        model += "g part" + QByteArray::number(g) + "\nv 1 2 3\nv 4 5 6\nf 1 2 1\n";
    return model;
}

class ListPositionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/long.obj"), modelWithGroups(300, "long"));
        writeFile(path("models/other.obj"), modelWithGroups(200, "other"));
        writeFile(path("models/large.obj"), modelWithGroups(60000, "large"));
        openWindow();
        browseTo("models");
    }
    widgets::ListingView& list(const char* name) const {
        return *control<widgets::ListingView>(name);
    }
    void load(const QString& name) {
        clickFile(name);
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(waitUntil([&] { return !frmMainTestPeer::converter(*window_).busy(); }));
        QCoreApplication::processEvents();
    }
    void scrollDown(const char* name) {
        QScrollBar* bar = list(name).verticalScrollBar();
        bar->setValue(bar->maximum() / 2 + 1);
        ASSERT_GT(list(name).firstVisibleRow(), 0) << name << " cannot be scrolled";
    }
    // Whether the last row of the list lies wholly in its visible area.
    bool showsLastRow(const char* name) const {
        widgets::ListingView& view = list(name);
        const int rows = view.model()->rowCount();
        const QRect last = view.visualRect(view.model()->index(rows - 1, 0));
        return rows > 0 && view.viewport()->rect().contains(last);
    }
};

TEST_F(ListPositionTest, EveryLoadShowsBothListsFromTheirFirstLine) {
    load("long.obj");
    // After a file of 300 groups come a shorter one, a far longer one, and then the same file
    // twice running.
    for (const QString next : {"other.obj", "large.obj", "long.obj", "long.obj"}) {
        scrollDown("List1");
        scrollDown("List2");
        load(next);
        EXPECT_EQ(list("List1").firstVisibleRow(), 0) << "after loading " << next.toStdString();
        EXPECT_EQ(list("List2").firstVisibleRow(), 0) << "after loading " << next.toStdString();
    }
}

TEST_F(ListPositionTest, AfterAWriteBackTheSummaryShowsItsLastLines) {
    load("long.obj");
    ASSERT_FALSE(showsLastRow("List1")) << "the summary should not fit its list";
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(waitUntil([&] { return showsLastRow("List1"); }))
        << "the lines the write-back added are out of sight";
    const auto summary = linesOf(window_->summaryListing());
    EXPECT_EQ(summary.back(), path("models/long.obj").toStdString());
    EXPECT_EQ(list("List2").firstVisibleRow(), 0) << "the output listing stays where it was";

    // The next load starts at the top again.
    load("other.obj");
    EXPECT_EQ(list("List1").firstVisibleRow(), 0);
}

TEST_F(ListPositionTest, AFailedWriteBackShowsItsLinesToo) {
    // A long summary is loaded first, so its end is out of view until the failure's lines bring
    // the list down.
    load("long.obj");
    browseTo(".");  // the folder changes: nothing is selected any more
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    // Ends the test before messages[0] is read from an empty list.
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_TRUE(
        messages_.messages[0].contains("no file is selected. Select a model in the file "
                                       "list first."))
        << messages_.messages[0].toStdString();
    EXPECT_TRUE(waitUntil([&] { return showsLastRow("List1"); }));
}

}  // namespace
}  // namespace meshfold::ui::testing
