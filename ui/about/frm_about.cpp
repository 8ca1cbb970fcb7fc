#include "frm_about.h"

#include <QMessageBox>

namespace meshfold::ui {

// Placeholder until the about box's layout table lands.
void showAboutBox(QWidget* owner) { QMessageBox::about(owner, "About Meshfold II", "Meshfold II"); }

}  // namespace meshfold::ui
