// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible/text_accessible.h"

#include <QWidget>

namespace meshfold::widgets {

TextAccessible::TextAccessible(QWidget* widget, ShownText shown)
    : QAccessibleWidget(widget, QAccessible::StaticText), shown_(shown) {}

QString TextAccessible::text(QAccessible::Text kind) const {
    // The shown text is fetched at each call and not stored, so the name follows the control; a
    // name set on the widget goes before it.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return shown_(*widget());
    return QAccessibleWidget::text(kind);
}

PictureAccessible::PictureAccessible(QWidget* widget, ShownText notice)
    : QAccessibleWidget(widget, QAccessible::Graphic), notice_(notice) {}

QString PictureAccessible::text(QAccessible::Text kind) const {
    // Only the description falls back on the notice; a request for the name goes to the base
    // class.
    if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return notice_(*widget());
    return QAccessibleWidget::text(kind);
}

}  // namespace meshfold::widgets
