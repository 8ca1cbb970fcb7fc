/*
 * Shrinks a font in half-point steps until texts fit controls of fixed size. shrunkToFit() holds
 * the loop and takes the test as a function: fitCaptions() tries each font on the real window and
 * reads the size hints that follow, while fittedFont() needs no widgets and measures the label
 * texts of a layout table. If no size fits, the smallest is used all the same, so a text can still
 * be cut off.
 */
#include "widgets/caption_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <algorithm>

#include "widgets/layout_text.h"
#include "widgets/twips_pixels.h"

namespace meshfold::widgets {

namespace {

constexpr qreal kSmallestCaptionPoints = 7.0;

// A caption fits in width and in the height of one line: a short caption (a translation
// shorter than the English) in a font taller than its control would lose its descenders.
bool captionsFit(const QList<QWidget*>& controls) {
    return std::all_of(controls.begin(), controls.end(), [](const QWidget* control) {
        return control->sizeHint().width() <= control->width() &&
               control->fontMetrics().height() <= control->height();
    });
}

QRect twipsRect(const ControlRow& row) { return {row.left, row.top, row.width, row.height}; }

bool labelsFit(const QFont& font, std::span<const ControlRow> rows, qreal dotsPerInch,
               const char* context) {
    const QFontMetrics metrics(font);
    for (const auto& row : rows) {
        if (row.kind != ControlKind::Label) continue;
        const int width = twipsToPixels(row.width, dotsPerInch);
        const int room = twipsToPixels(uncoveredHeight(row, rows), dotsPerInch);
        // The rectangle is as wide as the label and, at 1 << 20 pixels, has practically no limit
        // in height, so the result tells how tall the wrapped text becomes. A single word too long
        // to wrap shows up as excess width.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap,
                                 layoutText(context, row.text));
        if (needed.height() > room || needed.width() > width) return false;
    }
    return true;
}

}  // namespace

QFont shrunkToFit(const QFont& base, qreal smallestPoints,
                  const std::function<bool(const QFont&)>& fits) {
    QFont font = base;
    // A font sized in pixels reports -1 points; QFontInfo then supplies the size in points.
    qreal points = base.pointSizeF() > 0 ? base.pointSizeF() : QFontInfo(base).pointSizeF();
    font.setPointSizeF(points);
    while (points > smallestPoints && !fits(font)) {
        // The last step stops at the limit: from 7.3 with a limit of 7 it goes to 7, not 6.8. The
        // loop ends there without testing that size.
        points = std::max(smallestPoints, points - 0.5);
        font.setPointSizeF(points);
    }
    return font;
}

void fitCaptions(QWidget& window, const QList<QWidget*>& controls) {
    if (captionsFit(controls)) return;
    // A caption's size hint follows the font its control takes from the window.
    window.setFont(shrunkToFit(window.font(), kSmallestCaptionPoints, [&](const QFont& font) {
        window.setFont(font);
        return captionsFit(controls);
    }));
}

int uncoveredHeight(const ControlRow& row, std::span<const ControlRow> rows) {
    int height = row.height;
    bool later = false;
    for (const auto& other : rows) {
        // Compared by address, so `row` has to be an element of `rows`; for a copy, `later` would
        // stay false and the full height would come back.
        if (&other == &row) {
            later = true;
            continue;
        }
        if (!later || other.parent != row.parent || other.top <= row.top) continue;
        // For a row at top 100 with height 400, an overlapping later sibling at top 300 leaves
        // 200.
        if (twipsRect(other).intersects(twipsRect(row)))
            height = std::min(height, other.top - row.top);
    }
    return height;
}

QFont fittedFont(const QFont& base, std::span<const ControlRow> rows, qreal dotsPerInch,
                 const char* context) {
    return shrunkToFit(base, kSmallestFontPoints, [&](const QFont& font) {
        return labelsFit(font, rows, dotsPerInch, context);
    });
}

}  // namespace meshfold::widgets
