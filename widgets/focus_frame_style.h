// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace meshfold::widgets {

// The platform's style, with the keyboard focus drawn plainly on a button, a combo box and a
// check box: a solid frame two pixels wide in the highlight colour, where styles such as
// Fusion draw a faint one-pixel border or a dotted line.
class FocusFrameStyle final : public QProxyStyle {
public:
    // `base` (owned) is the style drawn beneath; none: the application's.
    explicit FocusFrameStyle(QStyle* base = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace meshfold::widgets
