/*
 * One pass over the flat x, y, z array finds the box around a model's vertices, from which come
 * its centre and, as radius, half its diagonal. A model without positions keeps the default fit.
 */
#include "widgets/preview/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace meshfold::widgets {

ModelFit fitOf(const preview::PreviewModel& model) {
    ModelFit fit;
    const std::vector<float>& p = model.positions;
    if (p.empty()) return fit;
    std::array<float, 3> low{}, high{};
    low.fill(std::numeric_limits<float>::max());
    high.fill(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[i + axis]);
            high[axis] = std::max(high[axis], p[i + axis]);
        }
    }
    double squared = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Summed in double, because two large floats could overflow a float.
        fit.centre[axis] = static_cast<float>((double{low[axis]} + high[axis]) / 2);
        const double half = (double{high[axis]} - low[axis]) / 2;
        squared += half * half;
    }
    const double radius = std::sqrt(squared);
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Vertices all in one point give 0, which the renderer would divide by, so 1 stands in.
    fit.radius = radius > 0 ? static_cast<float>(std::min(radius, kLargest)) : 1.0f;
    return fit;
}

}  // namespace meshfold::widgets
