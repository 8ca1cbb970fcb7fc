// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/stream/line_sinks.h"

namespace meshfold::stream::testing {

// Joins the pieces a streaming condense hands out back into whole lines, so a test can compare
// them with the lines it expects.
class PieceLines final : public PieceSink {
public:
    void put(std::string_view piece, bool endsLine) override {
        if (!open_) lines.emplace_back();
        lines.back().append(piece);
        open_ = !endsLine;
    }
    std::vector<std::string> lines;

private:
    bool open_ = false;
};

}  // namespace meshfold::stream::testing
