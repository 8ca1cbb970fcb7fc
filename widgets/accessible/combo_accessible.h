// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace meshfold::widgets {

// A combo box as a screen reader is told of it: named by what it is for ("Drive", "File
// type"), its current text its value. Qt's own interface on Linux names a combo box by its
// current text alone, so a reader would say "/" or "OBJ" and never what the box chooses. A box
// given no name keeps that. Its children are Qt's: the drop-down list and, when editable, the
// text field.
class ComboAccessible final : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* box() const;
};

}  // namespace meshfold::widgets
