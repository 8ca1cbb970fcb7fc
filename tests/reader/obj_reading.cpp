// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reader/obj_reading.h"

#include <tiny_obj_loader.h>

namespace meshfold::testing {

// Parses OBJ text from memory with tinyobjloader and flattens the result into one ReadModel, so
// two models can be compared field by field. The lists are filled shape after shape, so the same
// faces in the same order give equal lists however they are divided into shapes.
ReadModel readObj(const std::string& obj, const std::string& mtl) {
    tinyobj::ObjReaderConfig config;
    // The library triangulates by default, which would turn one face of four corners into two of
    // three.
    config.triangulate = false;
    tinyobj::ObjReader reader;
    ReadModel read;
    read.valid = reader.ParseFromString(obj, mtl, config);
    read.messages = reader.Warning() + reader.Error();
    // After a failed parse only valid and messages are set; counts stay 0 and lists empty.
    if (!read.valid) return read;

    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    read.vertices.assign(attrib.vertices.begin(), attrib.vertices.end());
    // The attributes are flat floats: 12 normal floats are 4 normals, 12 texture floats are 6
    // pairs.
    read.normals = attrib.normals.size() / 3;
    read.texcoords = attrib.texcoords.size() / 2;
    read.shapes = reader.GetShapes().size();
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        for (const unsigned char corners : shape.mesh.num_face_vertices)
            read.faceCorners.push_back(corners);
        read.faceMaterials.insert(read.faceMaterials.end(), shape.mesh.material_ids.begin(),
                                  shape.mesh.material_ids.end());
        read.lineVertices.insert(read.lineVertices.end(), shape.lines.num_line_vertices.begin(),
                                 shape.lines.num_line_vertices.end());
    }
    for (const tinyobj::material_t& material : reader.GetMaterials())
        read.materials.push_back(material.name);
    return read;
}

}  // namespace meshfold::testing
