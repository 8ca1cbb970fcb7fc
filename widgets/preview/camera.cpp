// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/preview/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace meshfold::widgets {

namespace {

// Which vertices the drawn elements use; every vertex when they use none.
std::vector<bool> usedVertices(const preview::PreviewModel& model) {
    // Positions lie flat, three floats to a vertex: vertex v starts at 3 * v.
    const std::size_t count = model.positions.size() / 3;
    if (model.drawsNothing()) return std::vector<bool>(count, true);
    std::vector<bool> used(count, false);
    for (const auto* indices : {&model.triangles, &model.segments, &model.points})
        for (const std::uint32_t vertex : *indices)
            if (vertex < count) used[vertex] = true;
    return used;
}

}  // namespace

ModelFit fitOf(const preview::PreviewModel& model) {
    ModelFit fit;
    const std::vector<float>& p = model.positions;
    const std::vector<bool> used = usedVertices(model);
    std::array<float, 3> low{}, high{};
    low.fill(std::numeric_limits<float>::max());
    // lowest(), as min() is the smallest positive float and would spoil a box of negative
    // coordinates.
    high.fill(std::numeric_limits<float>::lowest());
    bool any = false;
    for (std::size_t v = 0; v < used.size(); ++v) {
        if (!used[v]) {
            ++fit.leftOut;
            continue;
        }
        any = true;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // Keep the argument order: a NaN coordinate compares false, so the first argument, the
            // bound so far, stays.
            low[axis] = std::min(low[axis], p[3 * v + axis]);
            high[axis] = std::max(high[axis], p[3 * v + axis]);
        }
    }
    // No vertex to go by: the default centre and radius stand.
    if (!any) return fit;
    double squared = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // In double, since the sum of two large floats can overflow a float.
        fit.centre[axis] = static_cast<float>((double{low[axis]} + high[axis]) / 2);
        const double half = (double{high[axis]} - low[axis]) / 2;
        squared += half * half;
    }
    // Half the box's diagonal: sides 2, 4 and 4 give halves 1, 2 and 2, so radius 3. A single
    // point gives 0, replaced below by 1 to keep the radius positive.
    const double radius = std::sqrt(squared);
    constexpr double kLargest = std::numeric_limits<float>::max();
    fit.radius = radius > 0 ? static_cast<float>(std::min(radius, kLargest)) : 1.0f;
    return fit;
}

}  // namespace meshfold::widgets
