// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/twips_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace meshfold::widgets {

// Converts between twips and logical pixels; overloads without a DPI use the primary screen's.
// Every conversion to pixels ends in one rounding function, while pixelsToTwips() keeps the
// fraction.
double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Keeps the divisor in pixelsToTwips() above zero.
    return dpi > 0 ? dpi : 96.0;
}

int twipsToPixels(double twips) { return twipsToPixels(twips, logicalDpi()); }

double pixelsToTwips(int pixels) { return pixels * kTwipsPerInch / logicalDpi(); }

QRect twipsToPixels(int left, int top, int width, int height) {
    return twipsToPixels(left, top, width, height, logicalDpi());
}

int twipsToPixels(double twips, double dotsPerInch) {
    // At 96 dpi, 22 twips are 1.47 pixels and give 1; 23 are 1.53 and give 2.
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QSize twipsToPixels(int width, int height, double dotsPerInch) {
    return {twipsToPixels(width, dotsPerInch), twipsToPixels(height, dotsPerInch)};
}

QRect twipsToPixels(int left, int top, int width, int height, double dotsPerInch) {
    return {QPoint(twipsToPixels(left, dotsPerInch), twipsToPixels(top, dotsPerInch)),
            twipsToPixels(width, height, dotsPerInch)};
}

}  // namespace meshfold::widgets
