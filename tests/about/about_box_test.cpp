// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "tests/layout_faults.h"
#include "ui/about/about_layout.h"
#include "ui/about/frm_about_dialog.h"
#include "widgets/app_icon.h"
#include "widgets/caption_fit.h"
#include "widgets/twips_pixels.h"

namespace meshfold::ui {
namespace {

using widgets::ControlKind;
using widgets::ControlRow;
using widgets::uncoveredHeight;

// One owner window and one about box built for it, neither shown.
class AboutBox : public ::testing::Test {
protected:
    // Declared before `box` so that it is destroyed after it. The box is its child, and an owner
    // destroyed first would delete the box that the unique_ptr still holds.
    QWidget owner;
    std::unique_ptr<frmAbout> box = std::make_unique<frmAbout>(&owner);

    // Uses the owner's screen, so expected sizes follow its scaling. A twip is 1/1440 inch: at 96
    // dots per inch, 15 twips make one pixel.
    QRect pixels(int left, int top, int width, int height) const {
        return widgets::twipsToPixels(left, top, width, height,
                                      owner.screen()->logicalDotsPerInch());
    }
};

TEST_F(AboutBox, HasItsCaptionAndTheProgramIcon) {
    EXPECT_EQ(box->objectName(), "frmAbout");
    // The version in the title, where it moves none of the box's texts.
    EXPECT_EQ(box->windowTitle(), "About Meshfold II 1.00");
    // Both images are brought to one format because images of different formats do not compare
    // equal.
    const QImage shown =
        box->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    // Two null images would compare equal, so an empty icon has to be ruled out separately.
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown, widgets::applicationIconImage().convertToFormat(QImage::Format_ARGB32));
}

TEST_F(AboutBox, IsAFixedDialogWithOnlyACloseButton) {
    // At 96 dots per inch this is 391 by 242 pixels. Equal minimum and maximum sizes are what keep
    // the user from resizing the box.
    const QSize client = pixels(0, 0, 5865, 3630).size();
    EXPECT_EQ(box->minimumSize(), client);
    EXPECT_EQ(box->maximumSize(), client);
    EXPECT_EQ(box->size(), client);
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_EQ(box->windowType(), Qt::Dialog);
    // This hint turns off the default title bar hints, so only those set explicitly apply.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(box->isSizeGripEnabled());
}

TEST_F(AboutBox, IsApplicationModalAndOwnedSoItHasNoTaskbarButton) {
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->parentWidget(), &owner);
    // The owner is shown first because a widget has no window handle until its native window is
    // created, and the box needs one to be transient for.
    owner.show();
    box->show();
    ASSERT_NE(box->windowHandle(), nullptr);
    // A transient dialog window is what window managers keep off the taskbar.
    EXPECT_EQ(box->windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_EQ(box->windowHandle()->type(), Qt::Dialog);
    EXPECT_EQ(QGuiApplication::modalWindow(), box->windowHandle());
    box->hide();
}

TEST_F(AboutBox, OkIsTheDefaultButtonAndHasTheFocus) {
    // The cast gives null both for a missing control and for one of another class, so the next
    // check covers both.
    auto* ok = qobject_cast<QPushButton*>(box->control("cmdOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    owner.show();
    box->show();
    // Asks the box for its own focus widget, which does not depend on the window system having
    // made the box the active window.
    EXPECT_EQ(box->focusWidget(), ok);
    box->hide();
}

struct ExpectedText {
    const char* name;
    const char* text;
};

// GoogleTest finds this by argument type and prints the name in reports instead of the bytes of
// the struct.
void PrintTo(const ExpectedText& expected, std::ostream* os) { *os << expected.name; }

// AboutBox already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AboutBoxText : public AboutBox, public ::testing::WithParamInterface<ExpectedText> {};

TEST_P(AboutBoxText, ShowsItsTextExactly) {
    const QWidget* widget = box->control(GetParam().name);
    ASSERT_NE(widget, nullptr) << GetParam().name;
    // One of the three casts below fits each listed control. A control of another class leaves
    // this empty and fails the comparison.
    QString shown;
    if (auto* label = qobject_cast<const QLabel*>(widget)) shown = label->text();
    if (auto* button = qobject_cast<const QPushButton*>(widget)) shown = button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) shown = frame->title();
    EXPECT_EQ(shown.toStdString(), GetParam().text);
}

// The last argument names each test after its control, so names have to be unique and made of
// letters, digits or underscores: EveryControl/AboutBoxText.ShowsItsTextExactly/cmdOK.
INSTANTIATE_TEST_SUITE_P(
    EveryControl, AboutBoxText,
    ::testing::Values(
        ExpectedText{"cmdOK", "OK"}, ExpectedText{"Frame1", "Meshfold II"},
        ExpectedText{"Label1",
                     "This small utility will condense a multiple object .OBJ file into a single "
                     "object file. This is useful for HW modding as the game will only accept 2 "
                     "parent objects, and the end user does may not wish to set up the hierarchy "
                     "for all the small groups in the model. It is often easier to condense the "
                     "model down into one."},
        ExpectedText{"Label2",
                     "Navigate through the drives and folders to select a file, which will load "
                     "automatically. You only need to click on 'Convert This File' and the job is "
                     "done. Please be aware it overwrites your original file, so make a backup if "
                     "you need to!"},
        ExpectedText{"Label3", "Meshfold II, a Meshfold project"},
        ExpectedText{"Label4", "meshfold@example.org"},
        ExpectedText{"Label5",
                     "The 3DS file extension is included because early versions of Milkshape "
                     "exoprted .OBJ files with the incorrect extension. You can rename the file "
                     "before or after conversion."}),
    [](const auto& row) { return std::string(row.param.name); });

// The box as designed: name, kind, twips within the parent, tab index, parent.
struct DesignedControl {
    const char* name;
    ControlKind kind;
    // Positions count from the parent's corner: Label1, at left 240 in Frame1 at 120, stands 360
    // twips from the box's left edge.
    int left, top, width, height, tabIndex;
    // Empty for a control that stands directly on the box, otherwise the name of its parent
    // control.
    const char* parent;
};

void PrintTo(const DesignedControl& designed, std::ostream* os) { *os << designed.name; }

using enum ControlKind;
// Kept apart from about::layout() on purpose as the expected side: a changed position, kind, tab
// index or parent has to be changed here too, or AboutBoxControl fails.
const DesignedControl kDesign[] = {
    {"cmdOK", CommandButton, 3360, 3000, 1935, 585, 0, ""},
    {"Frame1", Frame, 120, 120, 5655, 2775, 1, ""},
    {"Label1", Label, 240, 240, 5295, 1095, 2, "Frame1"},
    {"Label2", Label, 240, 1200, 5055, 855, 3, "Frame1"},
    {"Label3", Label, 120, 2985, 3135, 255, 4, ""},
    {"Label4", Label, 120, 3240, 2535, 255, 5, ""},
    {"Label5", Label, 240, 2040, 5295, 615, 6, "Frame1"},
};

class AboutBoxControl : public AboutBox, public ::testing::WithParamInterface<DesignedControl> {};

TEST_P(AboutBoxControl, StandsAtItsTwipsPositionWithinItsParent) {
    const DesignedControl& designed = GetParam();
    const QWidget* widget = box->control(QString::fromUtf8(designed.name));
    ASSERT_NE(widget, nullptr) << designed.name;
    const QWidget* expectedParent =
        *designed.parent == '\0' ? box.get() : box->control(QString::fromUtf8(designed.parent));
    EXPECT_EQ(widget->parentWidget(), expectedParent);
    // geometry() is also relative to the parent, so no frame offset is added. At 96 dots per inch
    // cmdOK is expected at 224, 200 with a size of 129 by 39.
    EXPECT_EQ(widget->geometry(),
              pixels(designed.left, designed.top, designed.width, designed.height));
    // The kind and the tab index build nothing a test can see apart from the class and the
    // order of creation: they are read from the row the box was built from.
    const auto row = std::find_if(about::layout().begin(), about::layout().end(),
                                  [&](const ControlRow& r) { return r.name == designed.name; });
    // Stops here when the row is missing, as the end iterator must not be read below.
    ASSERT_NE(row, about::layout().end());
    EXPECT_EQ(row->kind, designed.kind);
    EXPECT_EQ(row->tabIndex, designed.tabIndex);
}

INSTANTIATE_TEST_SUITE_P(AsDesigned, AboutBoxControl, ::testing::ValuesIn(kDesign),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AboutBox, EveryRowOfItsTableIsDesignedAndBuilt) {
    // AboutBoxControl looks up every designed name in the layout; with equal counts, the layout
    // cannot hold a row that the design lacks. The assertion compares the number of rows only.
    ASSERT_EQ(about::layout().size(), std::size(kDesign));
    for (const ControlRow& row : about::layout())
        EXPECT_NE(box->control(QString::fromUtf8(row.name)), nullptr) << row.name;
}

TEST_F(AboutBox, LabelsAreLeftAlignedAndWrapAtWords) {
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        auto* label = qobject_cast<QLabel*>(box->control(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->wordWrap()) << name;
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignLeft)) << name;
    }
}

TEST_F(AboutBox, CreditAndContactEachFitOnTheirOneLine) {
    for (const char* name : {"Label3", "Label4"}) {
        auto* label = qobject_cast<QLabel*>(box->control(name));
        ASSERT_NE(label, nullptr) << name;
        // Measures the height the text takes when wrapped at the label's width, so that a line is
        // not cut off at the bottom.
        const QRect needed =
            label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), label->height()) << name;
        // The unwrapped width has to fit as well: this is what proves a single line, since a
        // wrapped text could still pass the height check in a tall label.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    }
}

TEST_F(AboutBox, EveryLabelShowsAllItsTextWhereNothingCoversIt) {
    for (const ControlRow& row : about::layout()) {
        if (row.kind != ControlKind::Label) continue;
        auto* label = qobject_cast<QLabel*>(box->control(QString::fromUtf8(row.name)));
        ASSERT_NE(label, nullptr) << row.name;
        // The row's own height would be too generous, as labels overlap in the design: Label1 runs
        // from 240 to 1335 twips, but Label2 starts at 1200. The uncovered height is in twips and
        // is turned into pixels before comparing.
        const int room = pixels(0, 0, 0, uncoveredHeight(row, about::layout())).height();
        // heightForWidth gives the height of the word-wrapped text at the label's real width.
        EXPECT_LE(label->heightForWidth(label->width()), room) << row.name;
    }
}

// The texts inside the frame lie clear of its outline, the first line of the purpose text too;
// nothing is cut off by its own size.
TEST_F(AboutBox, NoControlCrossesTheFrameOutlineOrIsCutOff) {
    box->show();
    // The check runs on a box that is really on screen, so a window that never appears ends the
    // test here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const std::vector<std::string> faults = meshfold::testing::layoutFaults(*box);
    // Prints the faults found, so a failure says which controls are concerned.
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(AboutBox, EveryControlUsesTheBoxsOneFont) {
    for (const ControlRow& row : about::layout()) {
        const QWidget* widget = box->control(QString::fromUtf8(row.name));
        EXPECT_EQ(widget->font(), box->font()) << row.name;
    }
}

TEST_F(AboutBox, OnlyTheButtonTakesTheFocus) {
    for (const ControlRow& row : about::layout()) {
        const QWidget* widget = box->control(QString::fromUtf8(row.name));
        // Compares two truth values, so it fails both when another control accepts the focus and
        // when cmdOK does not.
        EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, row.name == "cmdOK") << row.name;
    }
}

struct CentringCase {
    const char* name;
    // The owner's outer rectangle on the screen; its corner may be negative.
    QRect ownerFrame;
    // The size inside the window frame, without title bar and borders.
    QSize client;
    // Left, top, right and bottom thickness of the window frame; the top one includes the title
    // bar.
    QMargins frame;
    // The expected corner of the outer frame, not of the client area.
    QPoint frameTopLeft;
};

void PrintTo(const CentringCase& c, std::ostream* os) { *os << c.name; }

// Needs no widgets, as the function under test works on plain rectangles and sizes.
class CentredFramePosition : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentredFramePosition, PutsTheOuterFrameOnTheOwnersCentre) {
    const CentringCase& c = GetParam();
    // In TitleBar the outer size is 391 + 8 = 399 by 242 + 28 = 270, with halves 199 (rounded
    // down) and 135. The owner's half is 216 both ways, so the corner is 100 + 216 - 199 = 117 and
    // 50 + 216 - 135 = 131.
    EXPECT_EQ(centredFramePosition(c.ownerFrame, c.client, c.frame), c.frameTopLeft);
}

// OwnerPartlyOffTheScreen fixes that the result is not moved back onto the screen: -300 + 200 -
// 100 = -200 and -200 + 150 - 50 = -100.
INSTANTIATE_TEST_SUITE_P(
    Cases, CentredFramePosition,
    ::testing::Values(CentringCase{"NoFrame", QRect(0, 0, 400, 300), QSize(200, 100), QMargins(),
                                   QPoint(100, 100)},
                      // The title bar counts towards the height that is centred.
                      CentringCase{"TitleBar", QRect(100, 50, 433, 433), QSize(391, 242),
                                   QMargins(4, 24, 4, 4), QPoint(100 + 216 - 199, 50 + 216 - 135)},
                      CentringCase{"OwnerPartlyOffTheScreen", QRect(-300, -200, 400, 300),
                                   QSize(200, 100), QMargins(), QPoint(-200, -100)}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::ui
