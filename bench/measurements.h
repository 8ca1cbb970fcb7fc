// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace meshfold::bench {

// The repeated timings of one case on one input; the median is what the table shows.
struct Measurement {
    std::vector<double> seconds;
    double peakMegabytes = 0;
    bool failed = false;

    void add(double time, double peak) {
        seconds.push_back(time);
        peakMegabytes = std::max(peakMegabytes, peak);
    }
    double median() const {
        if (seconds.empty()) return 0;
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

}  // namespace meshfold::bench
