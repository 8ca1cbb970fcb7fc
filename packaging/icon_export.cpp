// Writes the program's icon, as compiled into the about library, to the file named on the
// command line, in the format its extension names (.png for the icon theme, .ico for Windows).
#include <QCoreApplication>
#include <QImageWriter>
#include <cstdio>

#include "ui/about/app_icon.h"

int main(int argc, char** argv) {
    // The application object lets Qt find its image format plugins (.ico is one).
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png|OUTPUT.ico\n", argv[0]);
        return 2;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[1]));
    if (!writer.write(meshfold::ui::applicationIconImage())) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
