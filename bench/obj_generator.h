// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace meshfold::bench {

// Writes a synthetic Wavefront OBJ model of about `bytes` bytes with CR LF line ends: comment
// lines, material and object lines, vertices, texture coordinates, normals and faces, and a new
// group ("g" and "G" in turn) every few hundred lines. The same seed gives the same bytes.
// False when the file could not be written.
bool writeSyntheticObj(const std::string& path, std::uint64_t bytes, std::uint64_t seed);

}  // namespace meshfold::bench
