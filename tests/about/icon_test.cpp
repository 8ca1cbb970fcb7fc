// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "widgets/app_icon.h"

namespace meshfold::widgets {
namespace {

TEST(ApplicationIcon, IsOne32By32ImageOfAtMost16Colours) {
    const QImage image = applicationIconImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    // Counts distinct ARGB values, so transparent pixels take up entries among the 16 as well.
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            if (qAlpha(pixel) == 255) ++opaque;
        }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GE(colours.size(), 4) << "a drawing, not a blank";
    // More than 512 of the 1024 pixels must be fully opaque; partly transparent ones do not count.
    EXPECT_GT(opaque, 32 * 32 / 2) << "the motif fills most of the square";
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corners are transparent";
}

TEST(ApplicationIcon, OffersTheImageAt32Pixels) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    // QImage compares unequal when the formats differ, and the trip through a pixmap may change
    // the format, so both sides are converted to one format first.
    EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              applicationIconImage().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace meshfold::widgets
