// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the text on the X clipboard, as another program put it there, and ends.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The clipboard's owner answers through the event loop: ask once it runs.
    QTimer::singleShot(0, [] {
        const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
