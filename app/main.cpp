#include <QApplication>

#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "ui/module1.h"

int main(int argc, char* argv[]) {
    // Made before the application, they outlive the window it destroys as it ends.
    meshfold::platform::DiskFileSystem files;
    meshfold::platform::QtClock clock;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Meshfold"));
    QApplication::setApplicationDisplayName(QStringLiteral("Meshfold II"));
    meshfold::ui::frmMainServices services;
    services.files = &files;
    services.clock = &clock;
    meshfold::ui::Module1::Main(services);
    return QApplication::exec();
}
