// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/elided_text.h"

#include <QAccessible>
#include <QPainter>

namespace meshfold::widgets {

// Paints one line of text cut to the widget's present width. The Ignored horizontal policy lets a
// layout disregard how long the text is, and paintEvent() elides the full text afresh each time,
// so a resize needs no stored cut version.
ElidedText::ElidedText(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // sizeHint() depends on the text, so the layout has to ask for it again.
    updateGeometry();
    update();
    // Read out as it changes, as a label's text is: the notice tells what an operation did.
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QSize ElidedText::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text_), fontMetrics().height()};
}

QSize ElidedText::minimumSizeHint() const { return {0, fontMetrics().height()}; }

void ElidedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QString shown = fontMetrics().elidedText(text_, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace meshfold::widgets
