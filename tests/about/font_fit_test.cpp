/*
 * Checks how much of a label stays visible, and which font size makes all label texts fit, for
 * control tables measured in twips. The UncoveredHeight tests call the height rule directly, on a
 * small hand-made table and on the About box's own rows. The FittedFont tests rely on the same
 * rule through everyLabelFits, which wraps the real texts at 96 dpi and compares pixel heights.
 * Measuring text needs the QApplication that main creates before it runs the tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <array>

#include "ui/about/about_layout.h"
#include "widgets/caption_fit.h"
#include "widgets/twips_pixels.h"

namespace meshfold::ui::about {

using widgets::ControlKind;
using widgets::ControlRow;
using widgets::fittedFont;
using widgets::kSmallestFontPoints;
using widgets::twipsToPixels;
using widgets::uncoveredHeight;
namespace {

// One pixel is 15 twips here (1440 / 96), so a 1500-twip label is 100 pixels wide.
constexpr qreal kDpi = 96;

// Two stacked labels: the later one covers the lower part of the first.
constexpr std::array kStacked{
    ControlRow{"Upper", ControlKind::Label, "upper", 0, 0, 1500, 600, 0, ""},
    ControlRow{"Lower", ControlKind::Label, "lower", 0, 450, 1500, 300, 1, ""},
    ControlRow{"Beside", ControlKind::Label, "beside", 1600, 100, 500, 900, 2, ""},
    ControlRow{"Inside", ControlKind::Label, "inside", 0, 100, 500, 900, 3, "Frame"},
};

TEST(UncoveredHeight, StopsWhereALaterOverlappingSiblingBegins) {
    // Inside also comes later and starts at 100 in the same columns, but its parent is Frame; if
    // parents were ignored, the result would be 100 instead of 450.
    EXPECT_EQ(uncoveredHeight(kStacked[0], kStacked), 450);
    EXPECT_EQ(uncoveredHeight(kStacked[1], kStacked), 300) << "nothing later covers it";
    EXPECT_EQ(uncoveredHeight(kStacked[2], kStacked), 900) << "its neighbour is beside it";
    EXPECT_EQ(uncoveredHeight(kStacked[3], kStacked), 900) << "a control in another parent";
}

TEST(UncoveredHeight, OfTheAboutBoxsFirstLabelEndsAtTheSecond) {
    const auto rows = layout();
    const auto label1 = std::ranges::find(rows, std::string_view("Label1"), &ControlRow::name);
    ASSERT_NE(label1, rows.end());
    EXPECT_EQ(uncoveredHeight(*label1, rows), 1200 - 240);
}

bool everyLabelFits(const QFont& font, std::span<const ControlRow> rows) {
    const QFontMetrics metrics(font);
    for (const auto& row : rows) {
        if (row.kind != ControlKind::Label) continue;
        const QString text = QString::fromUtf8(row.text);
        const int width = twipsToPixels(row.width, kDpi);
        // The width forces the wrapping; the height of 100000 only leaves room, so the result is
        // the height the text needs.
        const int needed =
            metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
        if (needed > twipsToPixels(uncoveredHeight(row, rows), kDpi)) return false;
    }
    return true;
}

TEST(FittedFont, ShrinksAFontTooLargeForTheTextsUntilTheyFit) {
    QFont large = QApplication::font();
    large.setPointSizeF(24);
    ASSERT_FALSE(everyLabelFits(large, layout()));
    const QFont fitted = fittedFont(large, layout(), kDpi, "frmAbout");
    EXPECT_LT(fitted.pointSizeF(), 24);
    EXPECT_GE(fitted.pointSizeF(), kSmallestFontPoints);
    EXPECT_TRUE(everyLabelFits(fitted, layout()));
    EXPECT_EQ(fitted.family(), large.family());
}

TEST(FittedFont, KeepsAFontThatAlreadyFits) {
    QFont small = QApplication::font();
    // 6.5 is exact in binary, so the size can be compared with plain equality below.
    small.setPointSizeF(6.5);
    ASSERT_TRUE(everyLabelFits(small, layout()));
    EXPECT_EQ(fittedFont(small, layout(), kDpi, "frmAbout").pointSizeF(), 6.5);
}

TEST(FittedFont, GoesNoSmallerThanItsFloorWhenNothingFits) {
    // The box is 10 by 3 pixels, so the search for a size has to end at the floor.
    constexpr std::array tooLong{ControlRow{"Tiny", ControlKind::Label,
                                            "far too much text for a box this small", 0, 0, 150, 45,
                                            0, ""}};
    EXPECT_EQ(fittedFont(QApplication::font(), tooLong, kDpi, "frmAbout").pointSizeF(),
              kSmallestFontPoints);
}

}  // namespace
}  // namespace meshfold::ui::about
