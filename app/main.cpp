// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "platform/translations.h"
#include "ui/module1.h"
#include "ui/start_arguments.h"

int main(int argc, char* argv[]) {
    // Asked for its help or its version, the program answers on standard output and ends
    // before anything of the window system is touched: no display is needed.
    if (const std::optional<std::string> answer =
            meshfold::ui::startInformation(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cout << *answer << std::flush;
        return std::cout ? 0 : 1;
    }
    // Made before the application, they outlive the window it destroys as it ends.
    meshfold::platform::DiskFileSystem files;
    meshfold::platform::QtClock clock;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Meshfold"));
    // The system's language, for every text from here on (English needs no translation).
    meshfold::platform::Translations translations;
    translations.install();
    // The toolkit has taken its own options (-platform, -style, ...) by now.
    const meshfold::ui::StartArguments start =
        meshfold::ui::readStartArguments(QApplication::arguments().mid(1));
    if (!start.refusal.isEmpty()) {
        // Said twice: on the terminal it was typed in, and in a box for a program started
        // without one.
        std::cerr << start.refusal.toStdString() << '\n';
        QMessageBox::warning(nullptr, QStringLiteral("Meshfold II"), start.refusal);
        return meshfold::ui::kUsageExitCode;
    }
    meshfold::ui::frmMainServices services;
    services.files = &files;
    services.clock = &clock;
    meshfold::ui::module1::showMainWindow(services, start.file);
    return QApplication::exec();
}
