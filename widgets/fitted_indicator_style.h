// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace meshfold::widgets {

// The platform's style, with a check box's indicator no taller than the check box itself: the
// layouts make "Clean File" 13 pixels high, less than the 14 of some styles' indicator, whose
// bottom edge would be cut off.
class FittedIndicatorStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

}  // namespace meshfold::widgets
