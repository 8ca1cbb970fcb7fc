// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace meshfold::bench {

// Writes a model of about `bytes` bytes, CR LF ends, that is one closed surface (a torus of
// quads) rather than scattered points: what an exporter writes for a real mesh, so its drawing
// costs what a real model's does. Vertices, texture coordinates, normals and "v/vt/vn" faces,
// row by row, with a group line ("g" and "G" in turn) every few hundred lines.
bool writeSurfaceModel(const std::string& path, std::uint64_t bytes);

}  // namespace meshfold::bench
