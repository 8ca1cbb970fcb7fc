// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;

namespace meshfold::widgets {

// What a screen reader is told of a list box drawn by its own view (a listing of any length):
// a list whose rows are its children, each a list item named by its line, the current row the
// child with the focus. A row's interface is made only once a reader asks for that row, so a
// listing of a million lines costs nothing until it is read.
class ListingAccessible final : public QAccessibleWidget {
public:
    explicit ListingAccessible(QAbstractItemView* view);
    ~ListingAccessible() override;
    ListingAccessible(const ListingAccessible&) = delete;
    ListingAccessible& operator=(const ListingAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAbstractItemView* view() const;

private:
    // The interfaces handed out, by row; kept until the list goes, so a reader that holds one
    // finds it again.
    mutable QHash<int, QAccessible::Id> rows_;
};

}  // namespace meshfold::widgets
