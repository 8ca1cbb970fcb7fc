#pragma once

#include <QFont>
#include <QList>
#include <functional>
#include <span>

#include "widgets/control_row.h"

class QWidget;

namespace meshfold::widgets {

// The layouts are fixed in twips for a narrower dialog font than most Linux desktops use: where
// a caption would be cut off, the window's font is made smaller until the captions fit.

// The largest size of `base`'s family, no larger than `base` and in half-point steps down to
// `smallestPoints`, at which `fits` holds; `smallestPoints` when none does.
QFont shrunkToFit(const QFont& base, qreal smallestPoints,
                  const std::function<bool(const QFont&)>& fits);

// Makes `window`'s font smaller, down to 7 points, until every caption of `controls` fits its
// control's width and height on one line; leaves the font alone where they fit already.
void fitCaptions(QWidget& window, const QList<QWidget*>& controls);

// The part of a control's height that nothing later in the table covers: a sibling that
// starts lower down and overlaps it is drawn in front of its lower part. In twips.
int uncoveredHeight(const ControlRow& row, std::span<const ControlRow> rows);

// The font, shrunk from `base` down to kSmallestFontPoints, at which the text of every label
// of `rows`, wrapped at words and translated under `context` as the controls show it, fits its
// width and uncovered height at `dotsPerInch`.
inline constexpr qreal kSmallestFontPoints = 6.0;
QFont fittedFont(const QFont& base, std::span<const ControlRow> rows, qreal dotsPerInch,
                 const char* context);

}  // namespace meshfold::widgets
