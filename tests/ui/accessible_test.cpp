// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the main window: each control named for what it is, both
// listings readable row by row, the current row the one it hears.
#include <QAccessible>
#include <QComboBox>
#include <QStatusBar>

#include "tests/ui/window_fixture.h"
#include "ui/convert_all/convert_progress.h"
#include "ui/convert_all/convert_summary.h"
#include "widgets/listing_view.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

// Opens the main window on a folder holding one small model and asks Qt's accessibility interfaces
// for the roles, names, values and states a screen reader would get. The fixture finds a control
// by its object name and hands back its interface, which the tests then walk down to rows and
// cells. Listings fill after a click, so the tests wait for the window to be idle and then for the
// row count before they read rows. The parameterized test takes its table of controls from
// NamedControl, while the others build the files, notices or dialogs they need.
struct NamedControl {
    const char* control;
    QAccessible::Role role;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup and prints the control's name for a
// parameter, where it would otherwise dump the struct's bytes.
void PrintTo(const NamedControl& c, std::ostream* out) { *out << c.control; }

class AccessibleWindow : public WindowTest {
protected:
    // The model is on disk before the window browses to its folder, so the file list already has
    // it when a test clicks it.
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/ship.obj"), "# ship\r\nv 1 2 3\r\ng hull\r\nf 1 1 1\r\n");
        openWindow();
        browseTo("models");
    }
    // A missing control is recorded with EXPECT, as ASSERT can't be used in a function that
    // returns a value. The caller then gets null and must check it before use or it will crash.
    QAccessibleInterface* interfaceOf(const char* name) const {
        auto* widget = control<QWidget>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
};

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ControlNames : public AccessibleWindow, public ::testing::WithParamInterface<NamedControl> {};

TEST_P(ControlNames, SayWhatEachControlIs) {
    QAccessibleInterface* control = interfaceOf(GetParam().control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), GetParam().role);
    EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(GetParam().name));
}

// The first string is the object name used for the lookup, the last the name that must be heard.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, ControlNames,
    ::testing::Values(NamedControl{"Drive1", QAccessible::ComboBox, "Drive"},
                      NamedControl{"Dir1", QAccessible::List, "Folders"},
                      NamedControl{"File1", QAccessible::List, "Files"},
                      NamedControl{"Combo1", QAccessible::ComboBox, "File type"},
                      NamedControl{"List1", QAccessible::List, "Summary"},
                      NamedControl{"List2", QAccessible::List, "Condensed file"},
                      NamedControl{"Command1", QAccessible::Button, "Convert This File"},
                      NamedControl{"Check1", QAccessible::CheckBox, "Clean File"},
                      NamedControl{"sbStatusBar", QAccessible::StatusBar, "Status"}));

// The boxes are named for what they choose; what they hold is their value.
TEST_F(AccessibleWindow, ComboBoxesGiveTheirTextAsTheirValue) {
    EXPECT_EQ(interfaceOf("Combo1")->text(QAccessible::Value), QStringLiteral("OBJ"));
    // The drive differs from machine to machine, so the value is compared with the box's own text,
    // not with a fixed one.
    EXPECT_EQ(interfaceOf("Drive1")->text(QAccessible::Value),
              control<QComboBox>("Drive1")->currentText());
}

TEST_F(AccessibleWindow, BothListingsExposeEveryRowAndTheCurrentOne) {
    clickFile("ship.obj");
    ASSERT_TRUE(waitIdle());
    for (const char* name : {"List1", "List2"}) {
        SCOPED_TRACE(name);
        auto* view = control<widgets::ListingView>(name);
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses.
        const Listing& listing = name == std::string_view("List1") ? window_->summaryListing()
                                                                   : window_->outputListing();
        QAccessibleInterface* list = interfaceOf(name);
        ASSERT_TRUE(waitUntil([&] { return list->childCount() == int(listing.count()); }));
        // The first and last rows stand for the rest, which needs a listing that isn't empty: with
        // no rows the last index would be -1.
        for (int row : {0, list->childCount() - 1}) {
            QAccessibleInterface* item = list->child(row);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->text(QAccessible::Name),
                      QString::fromStdString(std::string(listing.at(std::size_t(row)))));
            EXPECT_EQ(item->parent(), list);
            EXPECT_EQ(list->indexOfChild(item), row);
            EXPECT_EQ(list->child(row), item) << "a row has one interface";
        }
        // Rows count from 0, so the child count is itself the first index past the end and must
        // give null.
        EXPECT_EQ(list->child(list->childCount()), nullptr);
        view->setFocus();
        // Row 2 is the third, so both listings need at least three rows here.
        view->setCurrentIndex(view->model()->index(2, 0));
        ASSERT_TRUE(waitUntil([&] { return view->hasFocus(); }));
        QAccessibleInterface* focused = list->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(list->indexOfChild(focused), 2);
        EXPECT_TRUE(focused->state().focused);
        EXPECT_TRUE(focused->state().selected);
        // A neighbour is checked too, or an interface that called every row selected would pass.
        EXPECT_FALSE(list->child(1)->state().selected);
    }
}

// A row asked for before the listing was read again names the line standing there now, and is
// gone while the listing is shorter.
TEST_F(AccessibleWindow, RowsFollowTheListingReadAgain) {
    writeFile(path("models/long.obj"), "v 1 1 1\r\nv 2 2 2\r\nv 3 3 3\r\nv 4 4 4\r\n");
    writeFile(path("models/short.obj"), "v 9 9 9\r\n");
    QString error;
    // The window browsed here before these two files were written, so the file list must be read
    // again before they can be clicked.
    ASSERT_TRUE(file1().refresh(error));
    clickFile("long.obj");
    ASSERT_TRUE(waitIdle());
    QAccessibleInterface* list = interfaceOf("List2");
    // The listing has one row more than the file has lines: four lines give five rows here, and
    // the one line of short.obj gives two below.
    ASSERT_TRUE(waitUntil([&] { return list->childCount() == 5; }));
    // Both interfaces are taken while there are five rows and held across the next file. With two
    // rows left, row 0 must read the new line and row 4 must report itself invalid, so the object
    // behind it has to outlive its row.
    QAccessibleInterface* fifth = list->child(4);
    QAccessibleInterface* first = list->child(0);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("v 1 1 1"));
    clickFile("short.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(waitUntil([&] { return list->childCount() == 2; }));
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("v 9 9 9"));
    EXPECT_FALSE(fifth->isValid());
    EXPECT_EQ(list->child(4), nullptr);
}

// The status bar's notice is read whole, however it is cut to fit.
TEST_F(AccessibleWindow, TheNoticeIsReadWhole) {
    auto* bar = control<QStatusBar>("sbStatusBar");
    // The 200 letters make the notice far longer than the bar is likely to show, so a name taken
    // from the shortened text would fail.
    const QString notice = QStringLiteral("Saved a-model-with-a-very-long-name-%1.obj at 10:00:00")
                               .arg(QString(200, QLatin1Char('x')));
    widgets::setStatusNotice(*bar, notice, {});
    QAccessibleInterface* status = interfaceOf("sbStatusBar");
    // The texts of all children are gathered and searched, so the test doesn't depend on their
    // order. The notice must leave the Idle text readable beside it.
    QStringList texts;
    for (int i = 0; i < status->childCount(); ++i)
        texts.append(status->child(i)->text(QAccessible::Name));
    EXPECT_TRUE(texts.contains(notice)) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Idle"))) << texts.join('|').toStdString();
}

// Convert All's windows: the bar and the table are named for what they show, the table's rows
// are there to read.
TEST_F(AccessibleWindow, ConvertAllWindowsNameTheirBarAndTable) {
    convert_all::ConvertProgress progress(window_.get());
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(progress.control<QWidget>("barBytes"));
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Progress"));

    convert_all::ConvertSummary summary(window_.get(),
                                        {{"ship.obj", "saved", convert_all::ResultGroup::Saved}},
                                        QStringLiteral("Converted 1 of 1 models."));
    summary.show();
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(summary.control<QWidget>("tblResults"));
    // The children are cells, not rows, so a single result can still give more than two. The file
    // name is looked for among all of them, wherever its column stands.
    ASSERT_TRUE(waitUntil([&] { return table->childCount() > 2; }));
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Results"));
    QStringList cells;
    for (int i = 0; i < table->childCount(); ++i)
        cells.append(table->child(i)->text(QAccessible::Name));
    EXPECT_TRUE(cells.contains(QStringLiteral("ship.obj"))) << cells.join('|').toStdString();
}

}  // namespace
}  // namespace meshfold::ui::testing
