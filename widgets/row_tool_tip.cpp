// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/row_tool_tip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace meshfold::widgets {

namespace {

// A line of a listing may be megabytes long: the tooltip shows it broken into lines of this
// many characters, at most this many lines, so it stays on the screen and quick to lay out.
constexpr qsizetype kTipLineLength = 120;
constexpr qsizetype kTipLines = 16;

}  // namespace

QString toolTipFor(const QString& text) {
    if (text.size() <= kTipLineLength) return text;
    QString tip;
    for (qsizetype at = 0; at < text.size(); at += kTipLineLength) {
        if (at == kTipLineLength * kTipLines) return tip + QChar(0x2026);  // "..."
        if (at > 0) tip += QLatin1Char('\n');
        tip += text.mid(at, kTipLineLength);
    }
    return tip;
}

bool rowIsCutShort(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) {
    if (!index.isValid()) return false;
    // The part of the row on screen: a row wider than the list is cut at its edge.
    const QRect shown = view.visualRect(index).intersected(view.viewport()->rect());
    // Every character takes at least a pixel: a text longer than the row is wide is cut, and
    // a huge line is not laid out just to learn that.
    if (index.data(Qt::DisplayRole).toString().size() > shown.width()) return true;
    QStyleOptionViewItem rowOption = option;
    rowOption.rect = view.visualRect(index);
    // The delegate's own measure of the row: text, icon and margins, at full length.
    return view.itemDelegateForIndex(index)->sizeHint(rowOption, index).width() > shown.width();
}

bool showCutRowToolTip(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                       QHelpEvent& event,
                       const std::function<QString(const QModelIndex&)>& wholeText) {
    const QModelIndex index = view.indexAt(event.pos());
    if (!rowIsCutShort(view, option, index)) {
        QToolTip::hideText();
        event.ignore();
        return true;
    }
    const QString text = wholeText ? wholeText(index) : index.data(Qt::DisplayRole).toString();
    QToolTip::showText(event.globalPos(), toolTipFor(text), view.viewport(),
                       view.visualRect(index));
    return true;
}

}  // namespace meshfold::widgets
