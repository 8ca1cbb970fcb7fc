/*
 * Converts twips to whole pixels; the size and rectangle forms round each number separately
 * through the single-value form.
 */
#include "about_twips.h"

#include <cmath>

namespace meshfold::ui::about {

int twipsToPixels(int twips, qreal dotsPerInch) {
    // 585 twips at 120 dpi are 48.75, so 49 pixels; halves round away from zero.
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QSize twipsToPixels(int widthTwips, int heightTwips, qreal dotsPerInch) {
    return {twipsToPixels(widthTwips, dotsPerInch), twipsToPixels(heightTwips, dotsPerInch)};
}

QRect twipsToPixels(int left, int top, int width, int height, qreal dotsPerInch) {
    return {QPoint(twipsToPixels(left, dotsPerInch), twipsToPixels(top, dotsPerInch)),
            twipsToPixels(width, height, dotsPerInch)};
}

}  // namespace meshfold::ui::about
