// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// `outer` moved, and shrunk where it is larger, to lie wholly inside `area`.
QRect within(const QRect& outer, const QRect& area) {
    QRect placed(outer.topLeft(), outer.size().boundedTo(area.size()));
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() - placed.height() + 1));
    return placed;
}

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

}  // namespace

QRect ontoScreens(const QRect& outer) {
    const QScreen* nearest = nullptr;
    qint64 nearestOverlap = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (area.contains(outer)) return outer;
        if (const qint64 shared = overlap(area, outer); shared > nearestOverlap) {
            nearest = screen;
            nearestOverlap = shared;
        }
    }
    // Partly on screens: wholly onto the one that shows most of it, so no control is left
    // beyond an edge.
    if (nearest) return within(outer, nearest->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return outer;
    const QRect area = primary->availableGeometry();
    QRect placed(QPoint(), outer.size().boundedTo(area.size()));
    placed.moveCenter(area.center());
    return placed;
}

}  // namespace meshfold::widgets
