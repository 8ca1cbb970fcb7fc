// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout table and what it builds on screen.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "tests/layout_faults.h"
#include "tests/ui/window_fixture.h"
#include "ui/frm_main_layout.h"
#include "widgets/listing_view.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

using widgets::ControlKind;

// Checks the main window against a hand-written design table, both in the rows its layout function
// returns and in the widgets it puts on screen. The table drives the placement and font tests,
// which look widgets up by their object names. The rows must stand in the same order as the
// layout's, since the two are compared position by position, with the timer expected last. Sizes
// are written in twips and turned into pixels before they are compared with a widget's geometry.
// The other tests open the window and look at stacking, clipping, focus order and what a resize
// moves.
struct Expected {
    const char* name;
    ControlKind kind;
    const char* text;
    int left, top, width, height, tabIndex;
};

// The window as designed: name, kind, caption, twips in client coordinates, tab index.
const Expected kDesign[] = {
    {"sbStatusBar", ControlKind::StatusBar, "Idle", 0, 6030, 5895, 270, 0},
    {"Drive1", ControlKind::DriveList, "", 120, 120, 2055, 315, 1},
    {"Dir1", ControlKind::FolderList, "", 120, 480, 2055, 1890, 2},
    {"File1", ControlKind::FileList, "", 120, 2760, 2055, 3210, 3},
    {"Combo1", ControlKind::ComboBox, "OBJ", 120, 2400, 2055, 315, 4},
    {"Command1", ControlKind::CommandButton, "Convert This File", 2280, 120, 3495, 615, 5},
    {"List1", ControlKind::ListBox, "", 2400, 1200, 3255, 1815, 6},
    {"List2", ControlKind::ListBox, "", 2400, 3600, 3255, 2205, 7},
    {"Frame1", ControlKind::Frame, "Simple File Information", 2280, 960, 3495, 2295, 8},
    {"Frame2", ControlKind::Frame, "Complete File Information", 2280, 3360, 3495, 2535, 9},
    {"Check1", ControlKind::CheckBox, "Clean File", 4680, 780, 1095, 195, 10},
};

class FrmMainScreen : public WindowTest {};

TEST_F(FrmMainScreen, PlacesEveryControlAtItsTwipsInTheClientArea) {
    frmMain& window = openWindow();
    const auto rows = frmMainLayout();
    // Eleven designed controls and the timer make twelve rows. The check is fatal because the loop
    // below indexes the rows by the table's positions and would read past the end of a shorter
    // layout.
    ASSERT_EQ(rows.size(), std::size(kDesign) + 1);  // and Timer1
    EXPECT_EQ(rows.back().name, "Timer1");
    EXPECT_EQ(rows.back().kind, ControlKind::Timer);
    for (std::size_t i = 0; i < std::size(kDesign); ++i) {
        const Expected& want = kDesign[i];
        // The kind and the tab index show on screen as the class and the order Tab visits
        // (below); the row the window was built from holds them as designed.
        EXPECT_EQ(rows[i].name, want.name);
        EXPECT_EQ(rows[i].kind, want.kind) << want.name;
        EXPECT_EQ(rows[i].tabIndex, want.tabIndex) << want.name;
        EXPECT_EQ(rows[i].text, want.text) << want.name;
        EXPECT_EQ(rows[i].parent, "") << want.name << ": in the client area, before the frames";
        // The search goes through the whole widget tree, so a second widget of the same name fails
        // here instead of making the lookup below ambiguous.
        EXPECT_EQ(window.findChildren<QWidget*>(want.name).size(), 1) << want.name;
        // The status bar lies outside the central widget and follows the window's size, so its
        // place is checked in the resize test instead.
        if (want.kind == ControlKind::StatusBar) continue;
        auto* widget = window.findChild<QWidget*>(want.name);
        ASSERT_NE(widget, nullptr) << want.name;
        // A widget's geometry is relative to its parent, so the rectangle below means client
        // coordinates only if the parent is the central widget.
        EXPECT_EQ(widget->parentWidget(), window.centralWidget()) << want.name;
        // 15 twips a pixel at the 96 dpi of the offscreen screen.
        EXPECT_EQ(widget->geometry(), QRect(qRound(want.left / 15.0), qRound(want.top / 15.0),
                                            qRound(want.width / 15.0), qRound(want.height / 15.0)))
            << want.name;
        EXPECT_TRUE(widget->isVisible()) << want.name;
    }
    // The client area starts below the menu bar.
    EXPECT_EQ(window.centralWidget()->y(), window.menuBar()->geometry().bottom() + 1);
}

TEST_F(FrmMainScreen, ResizingMovesNothingButTheStatusBar) {
    frmMain& window = openWindow();
    const auto* list2 = control<QWidget>("List2");
    const QRect before = list2->geometry();
    // The designed window is 393 pixels wide (5895 / 15). The first size is smaller and leaves
    // List2, which starts at y 240, out of sight; the second is larger. List2 must keep its
    // rectangle in both.
    for (const QSize size : {QSize(200, 150), QSize(700, 640)}) {
        window.resize(size);
        // A resize may take effect only after events have run. The wait, and the extra round of
        // events after it, let the status bar reach its new place before it is measured.
        ASSERT_TRUE(waitUntil([&] { return window.size() == size; }));
        QCoreApplication::processEvents();
        const auto* bar = control<QStatusBar>("sbStatusBar");
        EXPECT_EQ(list2->geometry(), before);
        // 18 pixels are the designed 270 twips. At 200 by 150 the bar is expected at y 132, across
        // the full width.
        EXPECT_EQ(bar->geometry(), QRect(0, size.height() - 18, size.width(), 18));
        EXPECT_TRUE(bar->isVisible());
    }
}

TEST_F(FrmMainScreen, StartsAsDesigned) {
    frmMain& window = openWindow();
    EXPECT_EQ(window.windowTitle(), "Meshfold II");
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(widgets::statusText(*control<QStatusBar>("sbStatusBar")), "Idle");
    EXPECT_TRUE(control<QPushButton>("Command1")->isEnabled());
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "Convert This File");
    EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(control<QCheckBox>("Check1")->text(), "Clean File");
    EXPECT_EQ(control<QGroupBox>("Frame1")->title(), "Simple File Information");
    EXPECT_EQ(control<QGroupBox>("Frame2")->title(), "Complete File Information");
    EXPECT_EQ(control<QAbstractItemView>("List1")->model()->rowCount(), 0);
    EXPECT_EQ(control<QAbstractItemView>("List2")->model()->rowCount(), 0);
    auto* combo = control<QComboBox>("Combo1");
    EXPECT_TRUE(combo->isEditable());
    // In an editable combo box the current text is that of the edit field, so it is checked apart
    // from the two items.
    EXPECT_EQ(combo->currentText(), "OBJ");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "OBJ");
    EXPECT_EQ(combo->itemText(1), "3DS");
    auto* timer = control<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    // In milliseconds. The timer is no widget, so the placement test checks its row but looks for
    // nothing on screen.
    EXPECT_EQ(timer->interval(), 10);
}

TEST_F(FrmMainScreen, ConvertButtonUsesABoldEighteenPointTimesFace) {
    openWindow();
    // QFontInfo describes the font that was really matched, while QFont repeats what was asked
    // for. A missing Times face therefore shows up here, and Liberation Serif, which has the same
    // character widths, is accepted in its place.
    const QFontInfo font(control<QPushButton>("Command1")->font());
    EXPECT_TRUE(font.family() == "Times New Roman" || font.family() == "Liberation Serif")
        << font.family().toStdString() << ": install fonts-liberation";
    EXPECT_EQ(font.pointSize(), 18);
    EXPECT_TRUE(font.bold());
    auto* button = control<QPushButton>("Command1");
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
        << "the caption fits as designed";
}

TEST_F(FrmMainScreen, ListBoxesAndTheCheckBoxLieInFrontOfTheFrames) {
    frmMain& window = openWindow();
    QWidget* client = window.centralWidget();
    for (const char* name : {"List1", "List2", "Check1"}) {
        auto* widget = control<QWidget>(name);
        // Check1 overlaps only Frame1's top 15 twips: probe its lowest pixel row.
        const QPoint probe = QString(name) == "Check1"
                                 ? widget->geometry().bottomLeft() + QPoint(widget->width() / 2, 0)
                                 : widget->geometry().center();
        // childAt() returns the topmost widget at the point, which may be a part inside the
        // control, such as a list's viewport; hence the ancestor test below. Check1 covers pixel
        // rows 52 to 64 and Frame1 starts at row 64, so row 64 is the one place where the two
        // compete.
        QWidget* hit = client->childAt(probe);
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_TRUE(hit == widget || widget->isAncestorOf(hit))
            << name << " is hidden by " << hit->objectName().toStdString();
    }
    const QFontMetrics metrics(control<QCheckBox>("Check1")->font());
    // The size hint counts the box and its spacing as well as the caption; the designed width is
    // 73 pixels (1095 / 15).
    EXPECT_LE(control<QCheckBox>("Check1")->sizeHint().width(), control<QWidget>("Check1")->width())
        << "the check box caption is not cut off";
}

// Each list box lies inside its frame's outline, Check1 above it; nothing is cut off by its own
// size. The faults are read from what the frames and controls draw.
TEST_F(FrmMainScreen, NoControlCrossesAFrameOutlineOrIsCutOff) {
    frmMain& window = openWindow();
    const std::vector<std::string> faults = meshfold::testing::layoutFaults(window);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    const auto outline = meshfold::testing::drawnOutline(*control<QGroupBox>("Frame1"));
    // Fatal, because the outline is dereferenced below.
    ASSERT_TRUE(outline.has_value());
    const QRect list1 = control<QWidget>("List1")->geometry();
    // The outline is in Frame1's own coordinates and is moved by the frame's position to match
    // List1's. The + 1 asks for at least one free pixel row between them: with List1 at y 80, the
    // outline may start at 78 at the latest.
    EXPECT_LT(outline->translated(control<QWidget>("Frame1")->pos()).top() + 1, list1.top())
        << "List1 starts above Frame1's outline";
}

// One font for the whole window, the status bar's included; only Convert This File has its own.
TEST_F(FrmMainScreen, EveryControlButTheConvertButtonUsesOneFont) {
    frmMain& window = openWindow();
    const QFont font = window.centralWidget()->font();
    for (const Expected& want : kDesign) {
        if (want.kind == ControlKind::CommandButton) continue;
        auto* widget = window.findChild<QWidget*>(want.name);
        ASSERT_NE(widget, nullptr) << want.name;
        // Sizes are compared through QFontInfo because QFont reports -1 points for a font that was
        // set in pixels.
        EXPECT_EQ(QFontInfo(widget->font()).pointSizeF(), QFontInfo(font).pointSizeF())
            << want.name;
        EXPECT_EQ(widget->font().family(), font.family()) << want.name;
    }
    // The status text is drawn by a label inside the bar, which can carry a font of its own, so
    // checking the bar alone is not enough.
    auto* text = control<QStatusBar>("sbStatusBar")->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(QFontInfo(text->font()).pointSizeF(), QFontInfo(font).pointSizeF());
}

TEST_F(FrmMainScreen, TabVisitsTheControlsInTabIndexOrder) {
    frmMain& window = openWindow();
    QApplication::setActiveWindow(&window);
    // Without an active window there is no focus widget, and the loop below would stop at its
    // first step.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The frames and the status bar have tab indexes but take no focus, so they are left out.
    // Drive1 stands at the end again to show that the order wraps round.
    const QStringList order = {"Drive1", "Dir1",  "File1",  "Combo1", "Command1",
                               "List1",  "List2", "Check1", "Drive1"};
    control<QWidget>("Drive1")->setFocus(Qt::TabFocusReason);
    for (const QString& name : order) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QWidget* expected = window.findChild<QWidget*>(name);
        // Focus may rest on a child inside the control, which counts as the control having it.
        EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus))
            << "expected " << name.toStdString() << ", focus on "
            << focus->objectName().toStdString() << " " << focus->metaObject()->className();
        // The key goes to the widget that holds the focus now, so each round checks where the
        // previous Tab led.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

}  // namespace
}  // namespace meshfold::ui::testing
