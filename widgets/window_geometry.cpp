#include "widgets/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace meshfold::widgets {

namespace {

// What the frame adds to the client size; zero until the window system has framed the window.
QSize frameExtra(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

}  // namespace

QRect outerGeometry(const QWidget& window) { return window.frameGeometry(); }

void setOuterLeft(QWidget& window, int left) { window.move(left, window.frameGeometry().y()); }

void setOuterTop(QWidget& window, int top) { window.move(window.frameGeometry().x(), top); }

void setOuterWidth(QWidget& window, int width) {
    window.resize(std::max(1, width - frameExtra(window).width()), window.height());
}

void setOuterHeight(QWidget& window, int height) {
    window.resize(window.width(), std::max(1, height - frameExtra(window).height()));
}

bool isMinimized(const QWidget& window) { return window.isMinimized(); }

QRect ontoScreens(const QRect& outer) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(outer)) return outer;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return outer;
    const QRect area = primary->availableGeometry();
    QRect placed(QPoint(), outer.size().boundedTo(area.size()));
    placed.moveCenter(area.center());
    return placed;
}

}  // namespace meshfold::widgets
