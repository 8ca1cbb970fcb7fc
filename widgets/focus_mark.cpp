// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focus_mark.h"

#include <QAbstractItemView>
#include <QPainter>

namespace meshfold::widgets {

namespace {

constexpr int kPenWidth = 2;

}  // namespace

void drawFocusMark(QPainter& painter, const QAbstractItemView& view, const QRect& currentRow) {
    if (!view.hasFocus()) return;
    const QRect area = view.viewport()->rect();
    const bool onRow = currentRow.isValid() && currentRow.intersects(area);
    // The highlight frames an empty list; the text colour outlines a row, which shows on the
    // highlight of a selected row as on the base of any other.
    const QColor colour = view.palette().color(onRow ? QPalette::Text : QPalette::Highlight);
    const QRect frame = (onRow ? currentRow : area).adjusted(1, 1, -1, -1);
    painter.save();
    painter.setPen(QPen(colour, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(frame).adjusted(0, 0, -1, -1));
    painter.restore();
}

void repaintForFocus(QAbstractItemView& view) { view.viewport()->update(); }

}  // namespace meshfold::widgets
