#pragma once

#include <QList>

class QWidget;

namespace meshfold::platform {

// The layouts are fixed in twips for a narrower dialog font than most Linux desktops use: where
// a control's caption would be cut off, `window`'s font is made smaller, in half-point steps
// down to 7 points, until every caption of `controls` fits its control's width.
void fitCaptions(QWidget& window, const QList<QWidget*>& controls);

}  // namespace meshfold::platform
