// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>

namespace meshfold::widgets {

// An unsorted single-selection list box for listings of millions of lines. Every row has the
// same height, so a row's place is its number times that height: adding rows, scrolling and
// painting cost the same however many rows there are. (A QListView lays out every row again on
// each insert, and a table's header keeps and re-sums one entry per row.) The scroll bar counts
// rows, so no pixel offset can overflow.
class ListingView final : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ListingView(QWidget* parent = nullptr);

    int rowHeight() const { return rowHeight_; }
    int firstVisibleRow() const;

    // Where the view stands: the first row shown and the selected row (-1 for none), to be put
    // back over the same listing read again.
    struct Place {
        int firstRow = 0;
        int selectedRow = -1;
    };
    Place place() const;
    // Rows past the end of the listing are left: a listing read again may be shorter.
    void restorePlace(const Place& place);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // A reset model holds another listing, which is shown from its first line.
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    // A screen reader hears the line the user moves to, as in any list.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tellRowsChanged();
    void tellCurrentRow();
    int rowCount() const;
    int rowsPerPage() const;
    int rowAt(int y) const;  // may lie past the last row
    QRect rowRect(int row) const;

    int rowHeight_ = 16;
};

}  // namespace meshfold::widgets
