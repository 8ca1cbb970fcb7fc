// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fault/fault_content.h"

namespace meshfold::fault {

// Builds the models from version and index alone, so a test can recompute any line: version 1,
// index 7 gives "vt 7 0.25 -1.5 1000010".
std::string modelLine(int version, std::size_t index) {
    std::string line = version == 0 ? "v " : "vt ";
    line += std::to_string(index);
    line += " 0.25 -1.5 ";
    line += std::to_string(static_cast<std::size_t>(version) * 1000003u + index);
    return line;
}

std::string modelFile(int version, std::size_t lines) {
    std::string bytes;
    // Room for 32 bytes a line avoids repeated reallocation.
    bytes.reserve(lines * 32);
    for (std::size_t i = 0; i < lines; ++i) bytes.append(modelLine(version, i)).append("\r\n");
    return bytes;
}

}  // namespace meshfold::fault
