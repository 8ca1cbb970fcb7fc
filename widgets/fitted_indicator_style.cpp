// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fitted_indicator_style.h"

#include <QWidget>
#include <algorithm>

namespace meshfold::widgets {

int FittedIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                      const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    // Without a widget there is no height to fit, so the base size stands.
    if (!widget || (metric != PM_IndicatorWidth && metric != PM_IndicatorHeight)) return size;
    // Square, so the tick keeps its shape.
    return std::max(1, std::min(size, widget->height()));
}

}  // namespace meshfold::widgets
