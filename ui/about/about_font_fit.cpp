/*
 * Picks one font size for all the labels of a layout table. fittedFont lowers the size step by
 * step until labelsFit accepts it, and labelsFit measures each wrapped text against the room
 * uncoveredHeight leaves.
 */
#include "ui/about/about_font_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>
#include <algorithm>

#include "widgets/twips_pixels.h"

namespace meshfold::ui::about {

using platform::twipsToPixels;

namespace {

QRect twipsRect(const ControlRow& row) { return {row.left, row.top, row.width, row.height}; }

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool labelsFit(const QFont& font, std::span<const ControlRow> rows, qreal dotsPerInch) {
    const QFontMetrics metrics(font);
    for (const auto& row : rows) {
        if (row.kind != ControlKind::Label) continue;
        const int width = twipsToPixels(row.width, dotsPerInch);
        const int room = twipsToPixels(uncoveredHeight(row, rows), dotsPerInch);
        // The rectangle is made very tall so that only the width wraps the text. A single word
        // wider than the label cannot wrap, hence the width test below.
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, toQString(row.text));
        if (needed.height() > room || needed.width() > width) return false;
    }
    return true;
}

}  // namespace

int uncoveredHeight(const ControlRow& row, std::span<const ControlRow> rows) {
    int height = row.height;
    bool later = false;
    for (const auto& other : rows) {
        // Matched by address, so row must be an element of rows, not a copy. Label1 (top 240,
        // height 1095) is overlapped by Label2 at top 1200, which leaves 960.
        if (&other == &row) {
            later = true;
            continue;
        }
        if (!later || other.parent != row.parent || other.top <= row.top) continue;
        if (twipsRect(other).intersects(twipsRect(row)))
            height = std::min(height, other.top - row.top);
    }
    return height;
}

QFont fittedFont(const QFont& base, std::span<const ControlRow> rows, qreal dotsPerInch) {
    QFont font = base;
    // A font sized in pixels has a point size of -1; QFontInfo gives the points in use.
    qreal points = base.pointSizeF() > 0 ? base.pointSizeF() : QFontInfo(base).pointSizeF();
    font.setPointSizeF(points);
    while (points > kSmallestFontPoints && !labelsFit(font, rows, dotsPerInch)) {
        points = std::max(kSmallestFontPoints, points - 0.5);
        font.setPointSizeF(points);
    }
    return font;
}

}  // namespace meshfold::ui::about
