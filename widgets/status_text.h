// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QStatusBar;

namespace meshfold::widgets {

// The status bar built from a layout row has two parts: its one simple text, and right of it a
// notice that stays until it is replaced (empty: nothing shown), with a tooltip of its own.
void setStatusText(QStatusBar& bar, const QString& text);
QString statusText(const QStatusBar& bar);
void setStatusNotice(QStatusBar& bar, const QString& text, const QString& toolTip);
QString statusNotice(const QStatusBar& bar);

}  // namespace meshfold::widgets
