// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible/accessible_names.h"

#include <QWidget>

namespace meshfold::widgets {

void applyAccessibleNames(std::span<const AccessibleRow> rows, std::string_view window,
                          const ControlSet& controls) {
    for (const AccessibleRow& row : rows) {
        if (row.window != window) continue;
        auto* control = controls.get<QWidget>(QString::fromUtf8(row.control));
        // A row whose control cannot be had as a widget stops a debug build here; without asserts
        // it is passed over, and the rows after it are still named.
        Q_ASSERT(control);
        if (control) control->setAccessibleName(QString::fromUtf8(row.name));
    }
}

}  // namespace meshfold::widgets
