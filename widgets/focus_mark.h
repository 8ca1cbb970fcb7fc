// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QAbstractItemView;
class QPainter;

namespace meshfold::widgets {

// The room above and below a row's text that the outline of the current row takes, so it never
// covers a letter's descender ("spider.obj" read as "spider.obi").
inline constexpr int kFocusMarkRoom = 3;

// Where the keyboard focus is in a list, drawn over what its viewport painted, plainly enough
// to see under any style (some draw a faint dotted line, some nothing for an empty list): a
// frame inside the list while it has no current row, a solid outline of the current row
// otherwise. Nothing while the list lacks the focus. `currentRow` is the current row's
// rectangle in the viewport, empty for none.
void drawFocusMark(QPainter& painter, const QAbstractItemView& view, const QRect& currentRow);

// A list gaining or losing the focus repaints all its viewport: the frame of an empty list
// lies outside any row.
void repaintForFocus(QAbstractItemView& view);

}  // namespace meshfold::widgets
