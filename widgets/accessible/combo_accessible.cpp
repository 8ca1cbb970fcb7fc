// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible/combo_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace meshfold::widgets {

ComboAccessible::ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

// The cast holds because the constructor takes nothing but a QComboBox.
QComboBox* ComboAccessible::box() const { return static_cast<QComboBox*>(widget()); }

QString ComboAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return box()->currentText();
    // A box given no name is called by its text, as Qt calls it.
    if (kind == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->currentText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ComboAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Read from the list at each call, so nothing has to be told when it opens or closes;
    // collapsed is then set to the opposite, and a reader never gets both or neither.
    state.expanded = box()->view() && box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = box()->isEditable();
    return state;
}

// The list is child 0 and the text field child 1. This count, child() and indexOfChild() have to
// agree on that order; a box without a text field has no child 1.
int ComboAccessible::childCount() const { return box()->lineEdit() ? 2 : 1; }

QAccessibleInterface* ComboAccessible::child(int index) const {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->lineEdit())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (child->object() == box()->view()) return 0;
    if (box()->lineEdit() && child->object() == box()->lineEdit()) return 1;
    return -1;
}

QStringList ComboAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

// Both actions do the same thing: they close the list if it is showing and open it otherwise.
// Other names are ignored here and not handed on to the base class.
void ComboAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction()) return;
    if (box()->view() && box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

}  // namespace meshfold::widgets
