#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <span>

#include "widgets/control_row.h"

class QWidget;

namespace meshfold::widgets {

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

// Builds every row's control on `window`, each named after its row, at its twips converted at
// `dotsPerInch`, as a child of its parent frame or of the client area. The client area of a
// QMainWindow is a new central widget, and a status bar row becomes that window's status bar;
// any other window is its own client area. A timer becomes a child timer of the window,
// started. A row's parent frame must come earlier in the table. The tab order follows the
// rows' tab indices; frames lie behind the controls beside them. Captions, texts and column
// titles are shown translated under `context` (layoutText); a combo box's items and text,
// which name file types, never are.
ControlSet buildControls(std::span<const ControlRow> rows, QWidget& window, qreal dotsPerInch,
                         const char* context);

}  // namespace meshfold::widgets
