// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace meshfold::widgets {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips and logical pixels, through the primary screen's logical DPI (96 when there is no
// screen): 15 twips make one pixel at 96 dpi.
double logicalDpi();
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QRect twipsToPixels(int left, int top, int width, int height);

// The same at a given DPI, for a window on another screen than the primary one: rounded to
// the nearest pixel.
int twipsToPixels(double twips, double dotsPerInch);
QSize twipsToPixels(int width, int height, double dotsPerInch);
QRect twipsToPixels(int left, int top, int width, int height, double dotsPerInch);

}  // namespace meshfold::widgets
