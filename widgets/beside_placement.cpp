// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/beside_placement.h"

#include <algorithm>
#include <array>

namespace meshfold::widgets {

namespace {

enum class Side { Right, Left, Below };

struct Room {
    Side side;
    QRect area;
};

qint64 extent(const QRect& area) {
    return area.isEmpty() ? 0 : qint64(area.width()) * area.height();
}

bool fits(const QRect& area, QSize size) {
    return area.width() >= size.width() && area.height() >= size.height();
}

// `size` in `area`, as near to `wanted` (its top left) as the area allows.
QRect within(const QRect& area, QSize size, QPoint wanted) {
    const QSize placed = size.boundedTo(area.size());
    const int x = std::clamp(wanted.x(), area.left(), area.right() - placed.width() + 1);
    const int y = std::clamp(wanted.y(), area.top(), area.bottom() - placed.height() + 1);
    return {QPoint(x, y), placed};
}

// Beside the owner on its side, level with its top (or left) edge.
QRect besideOwner(const Room& room, const BesideRequest& request) {
    const QSize size = request.preferred.boundedTo(room.area.size());
    switch (room.side) {
        case Side::Right:
            return within(room.area, size, {room.area.left(), request.owner.top()});
        case Side::Left:
            return within(room.area, size,
                          {room.area.right() - size.width() + 1, request.owner.top()});
        case Side::Below:
            break;
    }
    return within(room.area, size, {request.owner.left(), room.area.top()});
}

// No room beside the owner: over it, in the larger of the screen's parts below and left of
// what is kept clear, against the owner's right edge where it can be.
QRect overOwner(const BesideRequest& request) {
    const QRect& screen = request.screen;
    const QRect below(QPoint(screen.left(), request.keepClear.bottom() + 1), screen.bottomRight());
    const QRect left(screen.topLeft(), QPoint(request.keepClear.left() - 1, screen.bottom()));
    const QRect area = extent(below) >= extent(left) ? below : left;
    if (area.isEmpty()) return within(screen, request.preferred, request.owner.topLeft());
    const QSize size = request.preferred.boundedTo(area.size());
    return within(area, size, {request.owner.right() - size.width() + 1, area.top()});
}

}  // namespace

QRect placeBeside(const BesideRequest& request) {
    const QRect& screen = request.screen;
    const QRect& owner = request.owner;
    const std::array<Room, 3> rooms{{
        {Side::Right, QRect(QPoint(owner.right() + 1, screen.top()), screen.bottomRight())},
        {Side::Left, QRect(screen.topLeft(), QPoint(owner.left() - 1, screen.bottom()))},
        {Side::Below, QRect(QPoint(screen.left(), owner.bottom() + 1), screen.bottomRight())},
    }};
    const Room* largest = nullptr;
    for (const Room& room : rooms) {
        if (fits(room.area, request.preferred)) return besideOwner(room, request);
        if (fits(room.area, request.minimum) &&
            (!largest || extent(room.area) > extent(largest->area)))
            largest = &room;
    }
    return largest ? besideOwner(*largest, request) : overOwner(request);
}

}  // namespace meshfold::widgets
