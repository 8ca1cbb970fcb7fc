#include "ui/module1.h"

#include <QPointer>

namespace meshfold::ui::Module1 {

namespace {

QPointer<frmMain>& mainWindowReference() {
    static QPointer<frmMain> window;
    return window;
}

}  // namespace

void Main(frmMainServices services) {
    auto* window = new frmMain(services);
    // Unloading destroys the window, as the close of the last window ends the program.
    window->setAttribute(Qt::WA_DeleteOnClose);
    mainWindowReference() = window;
    window->show();
}

frmMain* mainWindow() { return mainWindowReference().data(); }

}  // namespace meshfold::ui::Module1
