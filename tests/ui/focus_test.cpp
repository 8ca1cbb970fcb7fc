// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus is drawn clearly on every control, and the outline of a list's current row
// never covers its letters.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "tests/ui/window_fixture.h"
#include "widgets/focus_mark.h"
#include "widgets/listing_view.h"

namespace meshfold::ui::testing {
namespace {

class FocusTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/gypsy.obj"), "# a gypsy's model\r\ng hull\r\nv 1 1 1\r\n");
        openWindow();
        browseTo("models");
        clickFile("gypsy.obj");
        ASSERT_TRUE(waitIdle());
    }
    // Pixels of `widget` in the highlight colour, drawn as it looks now.
    static int highlightPixels(QWidget& widget) {
        const QImage image = widget.grab().toImage();
        const QRgb highlight = widget.palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == highlight) ++count;
        return count;
    }
};

// A row holds its text and the outline's room above and below it, in every list.
TEST_F(FocusTest, ARowLeavesItsOutlineRoomClearOfItsText) {
    for (const char* name : {"File1", "Dir1", "List1", "List2"}) {
        SCOPED_TRACE(name);
        auto* list = control<QAbstractItemView>(name);
        ASSERT_GT(list->model()->rowCount(), 0);
        const QRect row = list->visualRect(list->model()->index(0, 0));
        EXPECT_GE(row.height(), list->fontMetrics().height() + 2 * widgets::kFocusMarkRoom);
    }
}

// The button, the two boxes and the check box show a frame of the highlight colour two pixels
// wide round them once they have the focus, not a faint line.
TEST_F(FocusTest, EachControlShowsAWholeFrameWithTheFocus) {
    for (const char* name : {"Command1", "Combo1", "Drive1", "Check1"}) {
        SCOPED_TRACE(name);
        auto* shown = control<QWidget>(name);
        control<QWidget>("List2")->setFocus();
        ASSERT_TRUE(waitUntil([&] { return !shown->hasFocus(); }));
        const int without = highlightPixels(*shown);
        shown->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([&] { return shown->hasFocus(); }));
        const int with = highlightPixels(*shown);
        // A check box's frame is round its caption, not round all of it.
        const QSize framed = name == std::string_view("Check1")
                                 ? QSize(shown->fontMetrics().horizontalAdvance("Clean File"),
                                         shown->fontMetrics().height() / 2)
                                 : shown->size();
        EXPECT_GE(with - without, 2 * (framed.width() + framed.height()))
            << with << " highlight pixels with the focus, " << without << " without";
    }
}

}  // namespace
}  // namespace meshfold::ui::testing
