// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/listing_view.h"

#include <QAccessible>
#include <QEvent>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "widgets/focus_mark.h"
#include "widgets/row_tool_tip.h"

namespace meshfold::widgets {

ListingView::ListingView(QWidget* parent) : QAbstractItemView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The scroll bar's value is a row number throughout this class; firstVisibleRow() and every
    // row position are read from it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    // Tab leaves the list for the next control instead of moving between rows.
    setTabKeyNavigation(false);
    // Room for the focus mark above and below the text. changeEvent() repeats this sum for a new
    // font, so change both together.
    rowHeight_ = fontMetrics().height() + 2 * kFocusMarkRoom;
}

int ListingView::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int ListingView::firstVisibleRow() const { return verticalScrollBar()->value(); }

ListingView::Place ListingView::place() const {
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return {firstVisibleRow(), selected.isEmpty() ? -1 : selected.front().row()};
}

// The order matters. The bar clamps its value to its range, so the range must first cover the
// listing's present rows; the scroll position comes last because making a row current can itself
// scroll the view.
void ListingView::restorePlace(const Place& place) {
    updateGeometries();
    if (place.selectedRow >= 0 && place.selectedRow < rowCount())
        selectionModel()->setCurrentIndex(model()->index(place.selectedRow, 0, rootIndex()),
                                          QItemSelectionModel::ClearAndSelect);
    verticalScrollBar()->setValue(place.firstRow);
}

// Counts whole rows only: a viewport 100 high with rows of 18 gives 5, though part of a sixth
// shows. At least 1, so that paging still moves in a very low window.
int ListingView::rowsPerPage() const { return std::max(1, viewport()->height() / rowHeight_); }

int ListingView::verticalOffset() const {
    // Only rows near the top are ever placed by pixels; keep the product in range anyway.
    const long long offset = static_cast<long long>(firstVisibleRow()) * rowHeight_;
    return static_cast<int>(std::min<long long>(offset, 1 << 30));
}

// Division rounds towards zero, so y = -5 would land on the first visible row; any negative y
// gives the row just above it instead. That is -1 when the list stands at its top, so callers
// check or clamp the result.
int ListingView::rowAt(int y) const { return firstVisibleRow() + (y < 0 ? -1 : y / rowHeight_); }

// Row numbers run to millions, so the product is taken in 64 bits and clamped: a distant row gets
// a place far off the viewport rather than an overflowed one that might fall inside it.
QRect ListingView::rowRect(int row) const {
    const long long top = static_cast<long long>(row - firstVisibleRow()) * rowHeight_;
    const int clamped = static_cast<int>(std::clamp<long long>(top, -(1 << 20), 1 << 20));
    return QRect(0, clamped, viewport()->width(), rowHeight_);
}

QRect ListingView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    return rowRect(index.row());
}

// With first 10 and a page of 5, rows 10 to 14 are whole. EnsureVisible leaves row 12 alone, puts
// row 8 at the top, and for row 15 scrolls to 11, which makes it the last whole row. The bar
// limits a top that is too large.
void ListingView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int first = firstVisibleRow();
    const int page = rowsPerPage();
    int top = first;
    switch (hint) {
        case PositionAtTop:
            top = row;
            break;
        case PositionAtBottom:
            top = row - page + 1;
            break;
        case PositionAtCenter:
            top = row - page / 2;
            break;
        case EnsureVisible:
            if (row < first)
                top = row;
            else if (row >= first + page)
                top = row - page + 1;
            break;
    }
    verticalScrollBar()->setValue(std::max(0, top));
}

QModelIndex ListingView::indexAt(const QPoint& point) const {
    const int row = rowAt(point.y());
    if (!model() || row < 0 || row >= rowCount() || point.x() < 0) return {};
    return model()->index(row, 0, rootIndex());
}

void ListingView::reset() {
    QAbstractItemView::reset();
    verticalScrollBar()->setValue(0);
    tellRowsChanged();
}

// A reader that lists the rows reads them again: another listing, or more of it.
void ListingView::tellRowsChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void ListingView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    tellCurrentRow();
}

// Says nothing while the focus is elsewhere, so a row made current from code does not interrupt
// the reader; focusInEvent() calls this again to announce it on arrival. The child number is the
// row, counted from 0.
void ListingView::tellCurrentRow() {
    if (!QAccessible::isActive() || !currentIndex().isValid() || !hasFocus()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&focus);
}

// With no current row the start is -1, so Down goes to row 0, and Up gives -2, which the clamp
// also turns into 0. The clamp makes paging stop at the first or last row. Actions not listed,
// such as Left and Right, keep the current row.
QModelIndex ListingView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rowCount();
    if (count == 0) return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
        case MoveUp:
        case MovePrevious:
            row = current - 1;
            break;
        case MoveDown:
        case MoveNext:
            row = current + 1;
            break;
        case MovePageUp:
            row = current - rowsPerPage();
            break;
        case MovePageDown:
            row = current + rowsPerPage();
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = count - 1;
            break;
        default:
            break;
    }
    return model()->index(std::clamp(row, 0, count - 1), 0, rootIndex());
}

// Rows are clamped, so an area reaching below the last row ends on that row. A rectangle dragged
// upwards is normalized first, or top and bottom would be swapped.
void ListingView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const int count = rowCount();
    if (count == 0) return;
    const QRect area = rect.normalized();
    const int first = std::clamp(rowAt(area.top()), 0, count - 1);
    const int last = std::clamp(rowAt(area.bottom()), 0, count - 1);
    const QItemSelection selection(model()->index(first, 0, rootIndex()),
                                   model()->index(last, 0, rootIndex()));
    selectionModel()->select(selection, flags);
}

// Each range is trimmed to the rows on the page, so a long one costs no more than a short one.
// `last` is one past the whole rows and takes in the row cut by the bottom edge.
QRegion ListingView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = firstVisibleRow();
    const int last = first + rowsPerPage();
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top <= bottom) region += rowRect(top).united(rowRect(bottom));
    }
    return region;
}

// Visits only the rows the exposed rectangle touches, which keeps painting independent of the
// listing's length. For an empty listing `last` is -1 and the loop does not run.
void ListingView::paintEvent(QPaintEvent* event) {
    if (!model()) return;
    QPainter painter(viewport());
    const int count = rowCount();
    const int first = std::max(0, rowAt(event->rect().top()));
    const int last = std::min(count - 1, rowAt(event->rect().bottom()));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        // A fresh copy for each row, so the selected and focus states set below do not carry over
        // to the next one.
        QStyleOptionViewItem rowOption = option;
        rowOption.rect = rowRect(row);
        if (selectionModel() && selectionModel()->isSelected(index))
            rowOption.state |= QStyle::State_Selected;
        if (index == current && hasFocus()) rowOption.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, rowOption, index);
    }
    // After the rows, which would otherwise paint over it.
    drawFocusMark(painter, *this, visualRect(current));
}

void ListingView::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    repaintForFocus(*this);
    // Coming to the list, a reader hears the line it stands on.
    tellCurrentRow();
}

void ListingView::focusOutEvent(QFocusEvent* event) {
    QAbstractItemView::focusOutEvent(event);
    repaintForFocus(*this);
}

bool ListingView::viewportEvent(QEvent* event) {
    // Tool tips alone are handled here; an event of this type is a QHelpEvent, which the cast
    // below relies on.
    if (event->type() != QEvent::ToolTip) return QAbstractItemView::viewportEvent(event);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return showCutRowToolTip(*this, option, static_cast<QHelpEvent&>(*event));
}

// 100 rows and a page of 5 give the range 0 to 95, so at the end the last row stands at the foot
// of the page. A listing shorter than a page gives 0 to 0. Has to run whenever the row count, row
// height or viewport height changes.
void ListingView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(rowsPerPage());
    bar->setRange(0, std::max(0, rowCount() - rowsPerPage()));
    QAbstractItemView::updateGeometries();
}

void ListingView::rowsInserted(const QModelIndex& parent, int first, int last) {
    QAbstractItemView::rowsInserted(parent, first, last);
    updateGeometries();
    // Only rows that land on the page need painting.
    if (first <= firstVisibleRow() + rowsPerPage()) viewport()->update();
    tellRowsChanged();
}

// The bar moves in rows, so the deltas are no pixel distances to shift the contents by. Rows are
// placed from the bar's value, and a repaint puts them right.
void ListingView::scrollContentsBy(int, int) { viewport()->update(); }

void ListingView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Before updateGeometries(), which works out the page from the row height.
        rowHeight_ = fontMetrics().height() + 2 * kFocusMarkRoom;
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

void ListingView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

}  // namespace meshfold::widgets
