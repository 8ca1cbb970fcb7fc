#include "widgets/caption_fit.h"

#include <QFontInfo>
#include <QWidget>
#include <algorithm>

namespace meshfold::platform {

namespace {

constexpr qreal kSmallestPoints = 7.0;

bool captionsFit(const QList<QWidget*>& controls) {
    return std::all_of(controls.begin(), controls.end(), [](const QWidget* control) {
        return control->sizeHint().width() <= control->width();
    });
}

}  // namespace

void fitCaptions(QWidget& window, const QList<QWidget*>& controls) {
    QFont font = window.font();
    qreal points = QFontInfo(font).pointSizeF();
    while (points > kSmallestPoints && !captionsFit(controls)) {
        points = std::max(kSmallestPoints, points - 0.5);
        font.setPointSizeF(points);
        window.setFont(font);
    }
}

}  // namespace meshfold::platform
