// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "core/preview/preview_model.h"

namespace meshfold::widgets {

// Where a model sits: the centre and radius of the box around the vertices its drawn elements
// (triangles, segments, points) use; a vertex none of them uses, however far, is left out and
// counted. A model that draws nothing is fitted to all its vertices.
struct ModelFit {
    std::array<float, 3> centre{};
    float radius = 1.0f;
    std::uint64_t leftOut = 0;  // vertices left out of the box
};

ModelFit fitOf(const preview::PreviewModel& model);

// How the model is looked at: turned about the vertical axis, then tipped towards the viewer,
// and zoomed; the default fits the model to the view.
struct Camera {
    float turn = 0.6f;  // radians
    float tip = 0.45f;
    float zoom = 1.0f;
};

}  // namespace meshfold::widgets
