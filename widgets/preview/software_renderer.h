// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <array>

#include "widgets/preview/camera.h"
#include "widgets/preview/prepared_model.h"

namespace meshfold::widgets {

// Draws a model in software, no graphics card needed: a z-buffered fill of its triangles, shaded
// flat by one light, and its line elements as lines, in bands of rows on several threads. The
// model is drawn once; each reading is that drawing in its own colours, so both views always show
// the same turn of the same faces.
// Faces so large that filling them all would take far longer than a turn may (random triangles
// across the whole model) are drawn as an even share of them; `drawnTriangles` tells how many.
std::array<QImage, preview::kViews> renderViews(const PreparedModel& prepared, const Camera& camera,
                                                QSize size, unsigned threads = 0,
                                                std::size_t* drawnTriangles = nullptr);

inline constexpr QRgb kBackground = 0xffeeeeee;

}  // namespace meshfold::widgets
