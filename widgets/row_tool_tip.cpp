#include "widgets/row_tool_tip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace meshfold::widgets {

bool rowIsCutShort(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) {
    if (!index.isValid()) return false;
    // The part of the row on screen: a row wider than the list is cut at its edge.
    const QRect shown = view.visualRect(index).intersected(view.viewport()->rect());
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
    QToolTip::showText(event.globalPos(), text, view.viewport(), view.visualRect(index));
    return true;
}

}  // namespace meshfold::widgets
