#pragma once

#include <QString>

class QStatusBar;

namespace meshfold::widgets {

// The one text of a status bar in simple style, as built from a layout row.
void setStatusText(QStatusBar& bar, const QString& text);
QString statusText(const QStatusBar& bar);

}  // namespace meshfold::widgets
