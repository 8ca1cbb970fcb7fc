// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/frame_box.h"

#include <qdrawutil.h>

#include <QStylePainter>

namespace meshfold::widgets {

namespace {

// The caption stands this far in from the frame's left edge, with this much room either side.
int captionIndent(const QFontMetrics& metrics) { return metrics.averageCharWidth(); }
constexpr int kCaptionPadding = 2;

}  // namespace

FrameBox::FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect FrameBox::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    const QSize text = metrics.size(Qt::TextShowMnemonic, title());
    return {captionIndent(metrics), 0, text.width() + 2 * kCaptionPadding, metrics.height()};
}

QRect FrameBox::outlineRect() const {
    const int top = fontMetrics().height() / 2;
    return {0, top, width(), height() - top};
}

QSize FrameBox::sizeHint() const {
    const QRect caption = captionRect();
    return {caption.right() + 1 + captionIndent(fontMetrics()), caption.height() + 4};
}

QSize FrameBox::minimumSizeHint() const { return sizeHint(); }

void FrameBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const QRect caption = captionRect();
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(caption)));
    // An etched line, as a classic frame has; a style's own group-box frame may place itself
    // below the caption whatever rectangle it is given.
    qDrawShadeRect(&painter, outlineRect(), palette(), true, 1, 0);
    painter.restore();
    painter.drawItemText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         title(), QPalette::WindowText);
}

}  // namespace meshfold::widgets
