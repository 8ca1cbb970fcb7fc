#include <QApplication>

#include "ui/module1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Meshfold"));
    QApplication::setApplicationDisplayName(QStringLiteral("Meshfold II"));
    meshfold::ui::Module1::Main();
    return QApplication::exec();
}
