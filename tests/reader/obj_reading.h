// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace meshfold::testing {

// What a real OBJ reader (tinyobjloader) makes of a model: the figures condensing must keep,
// and the number of parts it must bring down to one.
struct ReadModel {
    bool valid = false;
    std::string messages;  // the reader's warnings and errors
    std::size_t shapes = 0;
    std::vector<float> vertices;  // x y z of every vertex, in order
    std::size_t normals = 0;
    std::size_t texcoords = 0;
    std::vector<int> faceCorners;    // corners of every face, in order, over all shapes
    std::vector<int> faceMaterials;  // the material of every face, in the same order
    std::vector<int> lineVertices;   // vertices of every line element, in order
    std::vector<std::string> materials;
};

// Reads `obj` as the reader reads a file, with `mtl` as the material library it names. Faces
// are kept as written (not cut into triangles), so face counts compare as in the file.
ReadModel readObj(const std::string& obj, const std::string& mtl);

}  // namespace meshfold::testing
