// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible/listing_accessible.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWidget>

namespace meshfold::widgets {

namespace {

// One row of the list: its line is read from the model each time, so a row asked for before
// the listing was read again names the line that stands there now, and is gone (invalid) while
// the listing is shorter.
class RowAccessible final : public QAccessibleInterface {
public:
    RowAccessible(QAbstractItemView* view, int row) : view_(view), row_(row) {}

    bool isValid() const override {
        // The QPointer turns null when the view is destroyed, and a view may have no model; the
        // row is invalid in both cases. text(), rect() and state() ask this first, because index()
        // uses both pointers unchecked.
        return view_ && view_->model() && row_ < view_->model()->rowCount(view_->rootIndex());
    }
    // A row has no QObject to be known by, which is why ListingAccessible finds it again by its
    // registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) return {};
        return index().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = view_->visualRect(index());
        // visualRect() answers in viewport coordinates and rect() must answer in screen
        // coordinates. Only the corner needs mapping; the size stays the same.
        return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    // Call only when isValid() holds.
    QModelIndex index() const { return view_->model()->index(row_, 0, view_->rootIndex()); }

    QPointer<QAbstractItemView> view_;
    const int row_;
};

QAccessible::State RowAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    const QModelIndex here = index();
    state.selected = view_->selectionModel() && view_->selectionModel()->isSelected(here);
    state.focused = view_->hasFocus() && view_->currentIndex() == here;
    // Rows scrolled out of the page are there to be read, but not on the screen.
    state.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(here));
    state.invisible = !view_->isVisible();
    return state;
}

}  // namespace

ListingAccessible::ListingAccessible(QAbstractItemView* view)
    : QAccessibleWidget(view, QAccessible::List) {}

// Rows are registered without an object whose end would remove them, so each one is deleted here
// by its id; otherwise they would stay registered after the list is gone.
ListingAccessible::~ListingAccessible() {
    for (const QAccessible::Id id : std::as_const(rows_))
        QAccessible::deleteAccessibleInterface(id);
}

QAbstractItemView* ListingAccessible::view() const {
    return static_cast<QAbstractItemView*>(widget());
}

int ListingAccessible::childCount() const {
    const QAbstractItemView* list = view();
    return list->model() ? list->model()->rowCount(list->rootIndex()) : 0;
}

QAccessibleInterface* ListingAccessible::child(int index) const {
    // The range is checked before the lookup, since rows_ may still hold rows of a longer listing:
    // if row 7 was read and only 4 rows are left, child(7) is null. Should the listing grow again,
    // the same interface is handed out once more.
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto found = rows_.constFind(index); found != rows_.cend())
        return QAccessible::accessibleInterface(*found);
    auto* row = new RowAccessible(view(), index);
    // Registering gives the id that rows_ keeps, so the next request for this row finds this
    // interface and does not make a second one.
    rows_.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int ListingAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    // The search runs over the rows handed out, not over the whole listing, so its cost grows only
    // with what has been read. The const_cast is there because uniqueId() takes a pointer to
    // non-const.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
        if (it.value() == id) return it.key();
    return -1;
}

QAccessibleInterface* ListingAccessible::childAt(int x, int y) const {
    const QAbstractItemView* list = view();
    // The point comes in screen coordinates, while indexAt() expects those of the viewport.
    const QPoint inViewport = list->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex at = list->indexAt(inViewport);
    return at.isValid() ? child(at.row()) : nullptr;
}

QAccessibleInterface* ListingAccessible::focusChild() const {
    const QAbstractItemView* list = view();
    // The same two conditions, focus in the list and a current row, decide the focused state in
    // RowAccessible::state(), so the two answers agree.
    if (!list->hasFocus() || !list->currentIndex().isValid()) return nullptr;
    return child(list->currentIndex().row());
}

}  // namespace meshfold::widgets
