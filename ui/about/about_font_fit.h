#pragma once

#include <QFont>
#include <span>

#include "ui/about/about_layout_table.h"

namespace meshfold::ui::about {

// The part of a control's height that nothing later in the table covers: a sibling that
// starts lower down and overlaps it is drawn in front of its lower part. In twips.
int uncoveredHeight(const ControlRow& row, std::span<const ControlRow> rows);

// The largest size of `base`'s family, no larger than `base` and in half-point steps down to
// kSmallestFontPoints, at which every label's text, wrapped at words, fits its uncovered
// height. The layout is fixed in twips, so a platform font wider than the one it was drawn for
// would otherwise cut the texts off.
inline constexpr qreal kSmallestFontPoints = 6.0;
QFont fittedFont(const QFont& base, std::span<const ControlRow> rows, qreal dotsPerInch);

}  // namespace meshfold::ui::about
