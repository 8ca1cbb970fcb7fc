// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tests/support/fixed_clock.h"

namespace meshfold::stream::testing {

// A small model with every kind of line, without a final line end, and what becomes of it.
inline const std::string kSource =
    "# exported by Modeller\r\nmtllib ship.mtl\r\ng hull\r\nv 1 2 3\r\nf 1 2 3\r\n"
    "# second comment\r\nG deck\r\n\r\n  g indented\r\nvn 0 0 1";
inline const std::string kSourceLf =
    "# exported by Modeller\nmtllib ship.mtl\ng hull\nv 1 2 3\nf 1 2 3\n"
    "# second comment\nG deck\n\n  g indented\nvn 0 0 1\n";

// The date and time the tests' clock reads, and the date line it gives.
inline const std::string kDate = "02/01/2026";
inline const std::string kTime = "03:04:05";
inline const std::string kDateLine = "# " + kDate + " " + kTime;

// A clock that always reads kDate and kTime, so whole outputs can be compared.
inline meshfold::testing::FixedClock fixedClock() { return {kDate, kTime}; }

inline std::string condensed(bool keepComments, const std::string& dateLine = kDateLine) {
    return "# Wavefront OBJ file \r\n# Converted by Quorvel's\r\n# Meshfold \r\n" + dateLine +
           "\r\nmtllib ship.mtl\r\ng Main\r\nv 1 2 3\r\nf 1 2 3\r\n" +
           (keepComments ? "# second comment\r\n" : "") +
           "\r\n  g indented\r\nvn 0 0 1\r\n# OBJ File End\r\n";
}

inline const std::string kClean = condensed(false);
inline const std::string kKept = condensed(true);

}  // namespace meshfold::stream::testing
