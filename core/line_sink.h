// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace meshfold {

// Receives lines one at a time: a listing, an output file, or a discard.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void put(std::string_view line) = 0;
};

}  // namespace meshfold
