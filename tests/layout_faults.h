// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Faults a user sees on a built form, whatever draws it: a control that crosses the outline a
// frame draws (read from the frame's own pixels), and a control too small for what it draws.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace meshfold::testing {

namespace layout_detail {

inline bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) >
           24;
}

inline std::string nameOf(const QWidget& widget) { return widget.objectName().toStdString(); }

}  // namespace layout_detail

// The rectangle a frame's outline is drawn on, found in its pixels alone (its children left
// out): from a row or column through its middle, the first pixel from each edge that differs
// from the frame's background. In the frame's own coordinates; none when nothing is drawn.
inline std::optional<QRect> drawnOutline(QGroupBox& frame) {
    QImage image(frame.size(), QImage::Format_RGB32);
    image.fill(frame.palette().color(QPalette::Window));
    frame.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int w = image.width(), h = image.height();
    // The caption stands at the top left: the top edge is looked for at three quarters across.
    const int column = w * 3 / 4, row = h / 2;
    const QRgb background = frame.palette().color(QPalette::Window).rgb();
    auto first = [&](auto&& pixelAt, int from, int to, int step) -> std::optional<int> {
        for (int i = from; i != to; i += step)
            if (layout_detail::differs(pixelAt(i), background)) return i;
        return std::nullopt;
    };
    const auto top = first([&](int y) { return image.pixel(column, y); }, 0, h, 1);
    const auto bottom = first([&](int y) { return image.pixel(column, y); }, h - 1, -1, -1);
    const auto left = first([&](int x) { return image.pixel(x, row); }, 0, w, 1);
    const auto right = first([&](int x) { return image.pixel(x, row); }, w - 1, -1, -1);
    if (!top || !bottom || !left || !right) return std::nullopt;
    return QRect(QPoint(*left, *top), QPoint(*right, *bottom));
}

// Every control of `form` that crosses the outline of a frame (a frame's children, and the
// controls beside it in its parent), and every control too small for its caption, check box,
// text or field. One line per fault, naming the control.
inline std::vector<std::string> layoutFaults(QWidget& form) {
    using layout_detail::nameOf;
    std::vector<std::string> faults;
    const auto controls = form.findChildren<QWidget*>();
    auto isControl = [](const QWidget* w) {
        return w->isVisible() && !w->objectName().isEmpty() &&
               !w->objectName().startsWith(QStringLiteral("qt_"));
    };

    for (QGroupBox* frame : form.findChildren<QGroupBox*>()) {
        if (!frame->isVisible()) continue;
        const auto outline = drawnOutline(*frame);
        if (!outline) {
            faults.push_back(nameOf(*frame) + " draws no outline");
            continue;
        }
        // The line itself, two pixels wide at most for an etched line.
        const QRect line = outline->translated(frame->pos());
        const QRect inside = line.adjusted(2, 2, -2, -2);
        for (QWidget* control : controls) {
            if (control == frame || !isControl(control)) continue;
            QRect at;
            if (control->parentWidget() == frame->parentWidget())
                at = control->geometry();
            else if (control->parentWidget() == frame)
                at = control->geometry().translated(frame->pos());
            else
                continue;
            if (at.intersects(line) && !inside.contains(at))
                faults.push_back(nameOf(*control) + " overlaps the outline of " + nameOf(*frame));
        }
    }

    for (QWidget* control : controls) {
        if (!isControl(control)) continue;
        const QFontMetrics metrics = control->fontMetrics();
        const std::string name = nameOf(*control);
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect indicator =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            if (!box->rect().contains(indicator)) faults.push_back(name + ": its box is cut off");
            if (box->sizeHint().width() > box->width() || metrics.height() > box->height())
                faults.push_back(name + ": its caption is cut off");
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            if (metrics.horizontalAdvance(frame->title()) > frame->width() ||
                metrics.height() > frame->height())
                faults.push_back(name + ": its caption is cut off");
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            if (metrics.horizontalAdvance(button->text()) > button->width() ||
                metrics.height() > button->height())
                faults.push_back(name + ": its caption is cut off");
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, label->width(), 1 << 20),
                Qt::AlignLeft | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
            if (needed.height() > label->height() || needed.width() > label->width())
                faults.push_back(name + ": its text is cut off");
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            if (field.height() < metrics.height()) faults.push_back(name + ": its text is cut off");
        }
    }
    return faults;
}

}  // namespace meshfold::testing
