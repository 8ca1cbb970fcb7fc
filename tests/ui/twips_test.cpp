// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "widgets/twips_pixels.h"

namespace meshfold::widgets {
namespace {

// Checks the conversion of twips to device pixels at a given dpi, with a table of single lengths
// and one test of the rectangle and size overloads.
struct TwipsCase {
    int twips;
    qreal dpi;
    int pixels;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in TwipsCase's namespace.
void PrintTo(const TwipsCase& c, std::ostream* os) {
    *os << c.twips << " twips at " << c.dpi << " dpi";
}

class TwipsToPixels : public testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixelAtTheGivenDpi) {
    EXPECT_EQ(twipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

// At 96 dpi a pixel is 1440 / 96 = 15 twips: 7 twips (0.47) give 0, 8 (0.53) give 1. At 144 dpi
// 1935 twips are exactly 193.5, expected as 194.
INSTANTIATE_TEST_SUITE_P(Cases, TwipsToPixels,
                         testing::Values(TwipsCase{0, 96, 0}, TwipsCase{15, 96, 1},
                                         TwipsCase{5865, 96, 391}, TwipsCase{3630, 96, 242},
                                         TwipsCase{7, 96, 0}, TwipsCase{8, 96, 1},
                                         TwipsCase{2535, 96, 169}, TwipsCase{1440, 120, 120},
                                         TwipsCase{5865, 120, 489}, TwipsCase{1935, 144, 194},
                                         TwipsCase{-1000, 96, -67}));

TEST(TwipsToPixels, ConvertsRectanglesCornerAndSize) {
    EXPECT_EQ(twipsToPixels(120, 240, 5295, 1095, 96), QRect(8, 16, 353, 73));
    EXPECT_EQ(twipsToPixels(5865, 3630, 144), QSize(587, 363));
}

}  // namespace
}  // namespace meshfold::widgets
