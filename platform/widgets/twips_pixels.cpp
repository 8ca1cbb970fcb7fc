/*
 * Converts between twips and pixels at the primary screen's logical DPI, asked for anew on each
 * call.
 */
#include "twips_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace meshfold::platform {

double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Never zero, as pixelsToTwips divides by it.
    return dpi > 0 ? dpi : 96.0;
}

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips * logicalDpi() / kTwipsPerInch));
}

double pixelsToTwips(int pixels) { return pixels * kTwipsPerInch / logicalDpi(); }

QRect twipsToPixels(int left, int top, int width, int height) {
    // Edges and sizes are rounded separately, so adjoining rectangles may miss by a pixel.
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

}  // namespace meshfold::platform
