#pragma once

#include <QRect>
#include <QSize>

namespace meshfold::ui::about {

inline constexpr int kTwipsPerInch = 1440;

// Twips to device-independent pixels at `dotsPerInch` (the screen's logical DPI), rounded to
// the nearest pixel: 15 twips a pixel at 96 dpi.
int twipsToPixels(int twips, qreal dotsPerInch);
QSize twipsToPixels(int widthTwips, int heightTwips, qreal dotsPerInch);
QRect twipsToPixels(int left, int top, int width, int height, qreal dotsPerInch);

}  // namespace meshfold::ui::about
