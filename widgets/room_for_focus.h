// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace meshfold::widgets {

// Rows of a list made taller by the room the focus outline takes (kFocusMarkRoom above and
// below), so the outline of the current row lies clear of its text.
class RoomForFocus : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace meshfold::widgets
