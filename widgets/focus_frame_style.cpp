// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focus_frame_style.h"

#include <QPainter>
#include <QStyleOption>

namespace meshfold::widgets {

namespace {

// Lets the base style draw a control and then adds a frame in the highlight colour when the option
// says it has the focus. Push buttons and combo boxes get the frame on top of their usual drawing,
// while the generic focus rectangle is replaced by it. All three go through drawFrame(), which
// restores the painter for whatever is drawn next.
constexpr int kPenWidth = 2;

// For `around` at the origin, 20 wide and 10 high, the path runs from (1, 1) to (19, 9). The pen
// reaches one pixel to either side of it, so the upright strokes cover 0 to 2 and 18 to 20.
void drawFrame(QPainter& painter, const QRect& around, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen's two pixels lie inside `around`.
    painter.drawRect(QRectF(around).adjusted(1, 1, -1, -1));
    painter.restore();
}

bool focused(const QStyleOption& option) { return (option.state & QStyle::State_HasFocus) != 0; }

}  // namespace

FocusFrameStyle::FocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Inside the button's bevel, clear of its caption's usual margins.
    if (element == CE_PushButton && option && painter && focused(*option))
        drawFrame(*painter, option->rect.adjusted(3, 3, -3, -3),
                  option->palette.color(QPalette::Highlight));
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Round the whole box, its text field and arrow within.
    if (control == CC_ComboBox && option && painter && focused(*option))
        drawFrame(*painter, option->rect, option->palette.color(QPalette::Highlight));
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    // The base style is skipped only for a focus rectangle that can be framed here; a missing
    // option or painter is left to it.
    if (element != PE_FrameFocusRect || !option || !painter) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawFrame(*painter, option->rect, option->palette.color(QPalette::Highlight));
}

}  // namespace meshfold::widgets
