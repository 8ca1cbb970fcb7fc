// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "ui/convert_all/convert_all_layout.h"
#include "widgets/control_set.h"

namespace meshfold::ui::convert_all {

// A fixed-size dialog owned by the main window, built from its layout table and centred on
// its owner when first shown.
class LayoutDialog : public QDialog {
    Q_OBJECT
public:
    LayoutDialog(const WindowLayout& layout, QWidget* owner);

    template <typename Control>
    Control* control(const char* name) const {
        return controls_.get<Control>(QString::fromUtf8(name));
    }

    // Centred on the owner where it is when the dialog is first shown; later the user places
    // it.
    void setVisible(bool visible) override;

private:
    widgets::ControlSet controls_;
    bool placed_ = false;
};

}  // namespace meshfold::ui::convert_all
