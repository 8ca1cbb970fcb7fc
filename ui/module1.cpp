// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/module1.h"

#include <QPointer>
#include <QTimer>

namespace meshfold::ui::module1 {

namespace {

QPointer<frmMain>& mainWindowReference() {
    static QPointer<frmMain> window;
    return window;
}

}  // namespace

void showMainWindow(frmMainServices services, const QString& file) {
    auto* window = new frmMain(services);
    // Unloading destroys the window, as the close of the last window ends the program.
    window->setAttribute(Qt::WA_DeleteOnClose);
    mainWindowReference() = window;
    window->show();
    // Once the event loop runs: a message about the file then stands over the shown window.
    if (!file.isEmpty()) QTimer::singleShot(0, window, [window, file] { window->openFile(file); });
}

frmMain* mainWindow() { return mainWindowReference().data(); }

}  // namespace meshfold::ui::module1
