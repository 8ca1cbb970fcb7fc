// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QAbstractItemView;
class QHelpEvent;
class QModelIndex;
class QStyleOptionViewItem;

namespace meshfold::widgets {

// Answers a tooltip request over a list's viewport: a row whose text the list cuts short (by
// an ellipsis or at its edge) shows its whole text (see toolTipFor); any other place shows no
// tooltip, so two names that look alike when shortened can always be told apart. `option` is the
// view's item option (views make it with initViewItemOption()); `wholeText`, when given, gives the
// text to show for a row instead of its displayed text. Returns true: the event is handled.
bool showCutRowToolTip(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                       QHelpEvent& event,
                       const std::function<QString(const QModelIndex&)>& wholeText = {});

// The tooltip for `text`: the text itself, or for a long one its start broken into lines that
// fit a screen, ending in an ellipsis where it goes on.
QString toolTipFor(const QString& text);

// Whether the view shows the row at `index` shorter than its text needs.
bool rowIsCutShort(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                   const QModelIndex& index);

}  // namespace meshfold::widgets
