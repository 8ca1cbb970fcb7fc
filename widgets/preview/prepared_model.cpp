// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/preview/prepared_model.h"

#include <QColor>
#include <cmath>

namespace meshfold::widgets {

// Steps round the colour wheel by the golden ratio, so neighbouring parts get clearly different
// hues: 0, 0.618, 0.236, 0.854 for parts 0 to 3. The remainder keeps the product small and its
// fraction exact enough; parts 100000 apart share a colour.
QRgb partColour(std::uint64_t part) {
    constexpr double kGoldenTurn = 0.6180339887498949;
    const double turns = static_cast<double>(part % 100000) * kGoldenTurn;
    const double hue = turns - std::floor(turns);
    return QColor::fromHsvF(static_cast<float>(hue), 0.7f, 0.95f).rgb();
}

PreparedModel prepare(preview::PreviewModel model) {
    PreparedModel prepared;
    prepared.fit = fitOf(model);
    for (const preview::View view : {preview::AsRead, preview::AsWritten}) {
        const std::vector<std::uint32_t>& parts = model.runPart[view];
        std::vector<QRgb>& colours = prepared.runColour[view];
        colours.resize(parts.size());
        // Stretches of one part lie together: a new colour only where the part changes.
        for (std::size_t run = 0; run < parts.size(); ++run)
            colours[run] =
                run > 0 && parts[run] == parts[run - 1] ? colours[run - 1] : partColour(parts[run]);
    }
    // Moved last: the fit and the colours above are read from `model`.
    prepared.model = std::move(model);
    return prepared;
}

}  // namespace meshfold::widgets
