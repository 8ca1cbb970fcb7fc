// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace meshfold::bench {

// Writes a model of about `bytes` bytes, CR LF ends: vertices, texture coordinates, normals and
// faces, a group line ("g" and "G" in turn) every few hundred lines, a comment now and then.
// The same seed gives the same bytes. False when the file could not be written.
bool writeModel(const std::string& path, std::uint64_t bytes, std::uint64_t seed);

}  // namespace meshfold::bench
