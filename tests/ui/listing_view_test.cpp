// SPDX-License-Identifier: GPL-3.0-or-later
// The list boxes' view: rows by arithmetic, a scroll bar in rows, selection by mouse and keys.
#include "widgets/listing_view.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "core/listing.h"
#include "widgets/listing_model.h"

namespace meshfold::widgets {
namespace {

// Any number of rows without storing any.
class CountingModel final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        // The rows of a list have no children, so a valid parent has none.
        return parent.isValid() ? 0 : rows;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // Counts requests for text alone; the counter is mutable because data() is const.
        ++reads;
        return QString::number(index.row());
    }
    void grow(int more) {
        // Takes the first and last new row, the last included, and must come before the count
        // changes: growing from 0 by 1000 announces 0 to 999. `more` must be at least 1.
        beginInsertRows({}, rows, rows + more - 1);
        rows += more;
        endInsertRows();
    }
    int rows = 0;
    mutable int reads = 0;
};

class ListingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.setModel(&model);
        // The frame is added at top and bottom so that the viewport holds exactly ten rows. The
        // scroll positions expected in the tests rest on that page size.
        view.resize(200, 10 * view.rowHeight() + 2 * view.frameWidth());
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Declared before the view, so the view is destroyed first and never outlives its model.
    CountingModel model;
    ListingView view;
};

TEST_F(ListingViewTest, PlacesRowsByTheirNumberAndScrollsByRows) {
    model.grow(1000);
    const int h = view.rowHeight();
    EXPECT_EQ(view.visualRect(model.index(3)).top(), 3 * h);
    EXPECT_EQ(view.indexAt(QPoint(5, 3 * h + 1)).row(), 3);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 1000 - 10);
    view.scrollTo(model.index(500));
    // 500 - 10 + 1: row 500 is the tenth and last on a page that starts at 491.
    EXPECT_EQ(view.firstVisibleRow(), 491) << "the row lands on the last line of the page";
    EXPECT_EQ(view.indexAt(QPoint(5, 1)).row(), 491);
    EXPECT_FALSE(view.indexAt(QPoint(5, 10 * h + 1)).isValid() &&
                 view.indexAt(QPoint(5, 10 * h + 1)).row() >= 1000);
}

TEST_F(ListingViewTest, HundredsOfMillionsOfRowsCostNoMoreThanAFew) {
    // At eight pixels or more a row, the total height no longer fits a 32-bit int, so positions
    // must be worked out in rows rather than pixels.
    model.grow(300'000'000);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 300'000'000 - 10);
    view.scrollTo(model.index(299'999'999));
    EXPECT_EQ(view.indexAt(QPoint(5, 9 * view.rowHeight() + 1)).row(), 299'999'999);
    // Scrolling may have read rows already; from here the counter sees the repaint alone.
    model.reads = 0;
    view.viewport()->repaint();
    // Ten full rows and one that may show in part, each read at most twice.
    EXPECT_LE(model.reads, 2 * 11) << "only the rows on the page are read";
    model.grow(1000);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 300'001'000 - 10);
}

TEST_F(ListingViewTest, SelectsOneRowByMouseAndMovesItByKeys) {
    model.grow(50);
    const int h = view.rowHeight();
    // Half a row below the top of row 2, so the click lands clear of its edges.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 2 * h + h / 2));
    ASSERT_EQ(view.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view.selectionModel()->selectedRows()[0].row(), 2);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.currentIndex().row(), 3);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.currentIndex().row(), 49);
    // Row 49 is last on the page, so the page starts at 49 - 10 + 1.
    EXPECT_EQ(view.firstVisibleRow(), 40);
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 1);
}

// A line far longer than any text layout takes is painted from its bounded start, beside short
// ones, instead of bringing the view down.
TEST(ListingViewLongLine, PaintsAHugeLineLikeAShortOne) {
    Listing listing;
    listing.append("v 1 2 3");
    listing.append("f " + std::string(std::size_t{64} << 20, '7'));
    listing.append("g Main");
    ListingModel model(listing);
    ListingView view;
    view.setModel(&model);
    view.resize(300, 5 * view.rowHeight());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Grabbing paints the viewport at once, so the long line goes through the real drawing code
    // here.
    const QImage painted = view.viewport()->grab().toImage();
    ASSERT_FALSE(painted.isNull());
    const int row = view.rowHeight();
    // Something was drawn on the long line's row: it is not the bare background.
    bool inked = false;
    const QRgb background = painted.pixel(painted.width() - 1, row + row / 2);
    // Looks along the middle pixel line of row 1, in its left half where the text starts, and
    // stops at the first pixel that differs.
    for (int x = 0; x < painted.width() / 2 && !inked; ++x)
        inked = painted.pixel(x, row + row / 2) != background;
    EXPECT_TRUE(inked) << "the long line's row is empty";
    // The 2 is for "f " in front of the digits: painting a shortened text must not shorten the
    // stored line.
    EXPECT_EQ(listing.at(1).size(), (std::size_t{64} << 20) + 2);
}

}  // namespace
}  // namespace meshfold::widgets
