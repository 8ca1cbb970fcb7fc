// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/preview/preview_view.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "widgets/preview/software_renderer.h"

namespace meshfold::widgets {

// Paints a ready-made image or a line of text and turns mouse input into signals, leaving the
// camera and the rendering to whoever listens. A drag runs from press to move through lastDrag_,
// and wheel turns gather in wheelRest_ until they make whole notches. A resize is only reported:
// the image at hand keeps being painted unscaled from the top left corner until setImage() brings
// another.
PreviewView::PreviewView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 120);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PreviewView::setImage(const QImage& image) {
    image_ = image;
    update();
}

void PreviewView::setNotice(const QString& text) {
    if (text == notice_) return;
    notice_ = text;
    update();
    // A reader hears what the view says in place of the drawing.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
    if (notice_.isEmpty() && !image_.isNull()) painter.drawImage(QPoint(0, 0), image_);
    if (!notice_.isEmpty()) painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, notice_);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) lastDrag_ = event->position().toPoint();
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint();
    const QPoint delta = at - lastDrag_;
    lastDrag_ = at;
    if (!delta.isNull()) emit turned(delta);
}

void PreviewView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit fitAsked();
}

void PreviewView::wheelEvent(QWheelEvent* event) {
    constexpr int kNotch = 120;
    wheelRest_ += event->angleDelta().y();
    const int steps = wheelRest_ / kNotch;
    // The remainder is kept, so the small steps of a fine wheel add up: three events of 50 make
    // 150, which sends one notch and leaves 30. Division truncates towards zero, so -150 sends -1
    // and leaves -30.
    wheelRest_ -= steps * kNotch;
    if (steps != 0) emit zoomed(steps);
    event->accept();
}

void PreviewView::resizeEvent(QResizeEvent*) { emit resized(); }

}  // namespace meshfold::widgets
