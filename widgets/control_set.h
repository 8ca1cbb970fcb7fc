#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <span>

#include "widgets/control_row.h"

namespace meshfold::platform {

// The controls of one window, built from its layout rows, found by their names.
class ControlSet {
public:
    template <typename Control>
    Control* get(const QString& name) const {
        return qobject_cast<Control*>(controls_.value(name));
    }
    QObject* find(const QString& name) const { return controls_.value(name); }
    void add(const QString& name, QObject* control) { controls_.insert(name, control); }

private:
    QHash<QString, QObject*> controls_;
};

// Builds every row's control on `window`: a status bar becomes the window's status bar, a timer
// a child timer (started), every other control a child of the central widget at its position.
// The tab order follows the rows' tab indices; frames lie behind the controls they surround.
ControlSet buildControls(std::span<const ControlRow> rows, QMainWindow& window);

}  // namespace meshfold::platform
