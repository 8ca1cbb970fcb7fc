// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace meshfold::ui {

// The largest file the window loads. Its listings and their views take about one and a half
// times the file, so a quarter of the machine's memory leaves room for everything else; when
// the memory cannot be told, 1 GiB.
std::uint64_t loadLimitFor(std::uint64_t physicalMemory);

// The most the window's listings may take, a model's lines counted as well as its bytes (see
// core/held_cost.h): twice the load limit, so a model of usual lines (about 1.5 times its size
// to hold) meets the load limit first, and only one of many tiny lines meets this.
std::uint64_t holdLimitFor(std::uint64_t physicalMemory);

}  // namespace meshfold::ui
