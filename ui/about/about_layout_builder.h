#pragma once

#include <QHash>
#include <QString>
#include <span>

#include "ui/about/about_layout_table.h"

class QWidget;

namespace meshfold::ui::about {

// The widgets built from a layout table, by control name.
using BuiltControls = QHash<QString, QWidget*>;

// Builds one widget per row inside `window`: command buttons, frames (group boxes) and labels
// (left-aligned, word-wrapped), each at its twips position converted at `dotsPerInch`, named
// after its row, children of their frame, and chained in tab order. A row's parent frame must
// come earlier in the table.
BuiltControls buildControls(QWidget* window, std::span<const ControlRow> rows, qreal dotsPerInch);

}  // namespace meshfold::ui::about
