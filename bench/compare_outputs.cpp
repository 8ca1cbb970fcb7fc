// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/compare_outputs.h"

#include <fstream>

namespace meshfold::bench {

bool sameIgnoringDateLine(const std::string& first, const std::string& second) {
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    if (!a || !b) return false;
    std::string lineA;
    std::string lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        // One file has ended before the other, so they differ however well the earlier lines
        // matched.
        if (moreA != moreB) return false;
        if (!moreA) return true;
        if (number != 4 && lineA != lineB) return false;
    }
}

}  // namespace meshfold::bench
