// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/room_for_focus.h"

#include <QFontMetrics>
#include <algorithm>

#include "widgets/focus_mark.h"

namespace meshfold::widgets {

QSize RoomForFocus::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At least the text's height and the outline's room on both sides, whatever the style
    // gives a row (an icon may make it taller already).
    const int needed = QFontMetrics(option.font).height() + 2 * kFocusMarkRoom;
    size.setHeight(std::max(size.height(), needed));
    return size;
}

}  // namespace meshfold::widgets
