// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace meshfold::widgets {

// A control that draws a text of its own (the status bar's notice, cut short to fit), told to
// a screen reader as static text named by the whole text, which it hears again at every change.
class TextAccessible final : public QAccessibleWidget {
public:
    using ShownText = QString (*)(const QWidget& widget);
    TextAccessible(QWidget* widget, ShownText shown);

    QString text(QAccessible::Text kind) const override;

private:
    ShownText shown_;
};

// A picture drawn by its own control (a preview view): an image named by what it shows of,
// described by the text it shows in its place, if any.
class PictureAccessible final : public QAccessibleWidget {
public:
    using ShownText = QString (*)(const QWidget& widget);
    PictureAccessible(QWidget* widget, ShownText notice);

    QString text(QAccessible::Text kind) const override;

private:
    ShownText notice_;
};

}  // namespace meshfold::widgets
