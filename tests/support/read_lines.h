// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/line_reader.h"

namespace meshfold::testing {

// The whole lines a reader hands out, each joined from its pieces. A line the reader started
// but never ended (its read failed half way) is not among them.
inline std::vector<std::string> readLines(LineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    LinePiece piece;
    while (reader.nextPiece(piece)) {
        if (piece.startsLine) line.clear();
        line.append(piece.bytes);
        if (piece.endsLine) lines.push_back(line);
    }
    return lines;
}

}  // namespace meshfold::testing
