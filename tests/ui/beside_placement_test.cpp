// SPDX-License-Identifier: GPL-3.0-or-later
// Where the preview opens beside the main window: the free area right, left or below it,
// sized to fit; over the lists, never over Convert, where no screen room is left; always
// wholly on the screen.
#include "widgets/beside_placement.h"

#include <gtest/gtest.h>

namespace meshfold::widgets {
namespace {

struct PlacementCase {
    const char* name;
    QRect screen;
    QRect owner;
    QRect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

// The main window's Convert This File, 152 pixels in and 31 down (menu bar included), 233 wide.
QRect convertOf(const QRect& owner) { return {owner.left() + 152, owner.top() + 31, 233, 41}; }

constexpr QSize kPreferred(740, 430);
constexpr QSize kLeast(320, 240);

class PlaceBeside : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceBeside, TakesTheRoomBesideTheOwnerAndStaysOnTheScreen) {
    const PlacementCase& c = GetParam();
    const QRect placed = placeBeside({c.owner, convertOf(c.owner), c.screen, kPreferred, kLeast});
    EXPECT_EQ(placed, c.expected);
    EXPECT_TRUE(c.screen.contains(placed)) << "its title bar must be reachable";
    EXPECT_FALSE(placed.intersects(convertOf(c.owner))) << "Convert This File stays in sight";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBeside,
    ::testing::Values(
        // Room on the right at its own size, level with the owner's top.
        PlacementCase{"Right", {0, 0, 1280, 1024}, {67, 67, 433, 443}, {500, 67, 740, 430}},
        // In the middle of 1280x1024 no side takes it whole: the largest side, shrunk.
        PlacementCase{
            "MiddleLargestSide", {0, 0, 1280, 1024}, {423, 290, 433, 443}, {856, 290, 424, 430}},
        // On the right half: left of it.
        PlacementCase{"Left", {0, 0, 1920, 1080}, {1100, 100, 433, 443}, {360, 100, 740, 430}},
        // The right edge near the screen's, the left too narrow: below.
        PlacementCase{"Below", {0, 0, 1024, 1024}, {300, 20, 700, 500}, {284, 520, 740, 430}},
        // 1024x768 at scale 2 is 512x384 logical: no room beside the owner, which fills the
        // height. Over the lists below Convert, as large as that part of the screen is.
        PlacementCase{"NoRoomAtScale2", {0, 0, 512, 384}, {67, 0, 433, 384}, {0, 72, 512, 312}},
        // A screen that does not start at 0 (a second monitor, a panel on the left).
        PlacementCase{
            "OffsetScreen", {1280, 40, 1024, 728}, {1300, 60, 433, 443}, {1733, 60, 571, 430}}),
    [](const auto& p) { return std::string(p.param.name); });

// Where a side has the room, the preview never covers the owner at all.
TEST(PlaceBesideRoom, WithRoomTheOwnerIsNotCovered) {
    const QRect screen(0, 0, 1280, 1024);
    for (int left = 0; left + 433 <= 1280; left += 37) {
        const QRect owner(left, 200, 433, 443);
        const QRect placed = placeBeside({owner, convertOf(owner), screen, kPreferred, kLeast});
        EXPECT_TRUE(screen.contains(placed)) << left;
        EXPECT_FALSE(placed.intersects(owner)) << "owner at " << left;
    }
}

}  // namespace
}  // namespace meshfold::widgets
