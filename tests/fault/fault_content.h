// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace meshfold::fault {

// Two distinct versions of one large model, so a file that mixes them is told apart from
// either: every line differs between the versions, and so do their sizes.
std::string modelLine(int version, std::size_t index);

// The whole file of a version as the write-back stores it, each line ended by CR LF.
std::string modelFile(int version, std::size_t lines);

}  // namespace meshfold::fault
