#pragma once

#include <cstdint>

namespace meshfold::ui {

// The largest file the window loads. Its listings and their views take about one and a half
// times the file, so a quarter of the machine's memory leaves room for everything else; when
// the memory cannot be told, 1 GiB.
std::uint64_t loadLimitFor(std::uint64_t physicalMemory);

}  // namespace meshfold::ui
