// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <array>
#include <vector>

#include "core/preview/preview_model.h"
#include "widgets/preview/camera.h"

namespace meshfold::widgets {

// A model read for the preview with what every drawing of it needs: where it sits and the
// colour of each stretch in each reading.
struct PreparedModel {
    preview::PreviewModel model;
    ModelFit fit;
    std::array<std::vector<QRgb>, preview::kViews> runColour;
};

// The colour of part `part`: hues a golden angle apart, so neighbouring parts never look alike.
QRgb partColour(std::uint64_t part);

PreparedModel prepare(preview::PreviewModel model);

}  // namespace meshfold::widgets
