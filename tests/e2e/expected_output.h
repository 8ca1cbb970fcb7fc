// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace meshfold::e2e {

// What a write-back must leave in the file, worked out from the rules alone: lines end at
// CR LF, LF or CR; the first group line becomes "g Main" or "G Main" after its letter and later
// ones go; the first comment gives way to the four header lines, later ones stay unless
// dropped; everything else stays; "# OBJ File End" closes it. The date line can only be
// checked for its form, so its place is kept.
struct ExpectedFile {
    std::vector<std::string> lines;
    std::size_t dateLine = std::string::npos;
};

ExpectedFile expectedFor(const std::string& source, bool dropLaterComments);

// The file must hold exactly the expected lines, each ended by CR LF.
::testing::AssertionResult holdsExpected(const std::string& fileBytes,
                                         const ExpectedFile& expected);

// Equal but for the date line at `dateLine` (two runs a second apart differ there).
::testing::AssertionResult sameButTheDate(const std::string& actual, const std::string& other,
                                          std::size_t dateLine);

}  // namespace meshfold::e2e
