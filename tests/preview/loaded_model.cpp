// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/preview/loaded_model.h"

#include <tiny_obj_loader.h>

#include <fstream>
#include <sstream>

#include "core/converter.h"
#include "core/preview/model_reader.h"
#include "tests/core/fakes.h"

namespace meshfold::testing {

LoadedModel loadInWindow(const std::string& source, bool foldObjects,
                         std::uint64_t triangleBudget) {
    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter(window, files, clock);
    files.files["/models/model.obj"] = source;
    window.entries = {"model.obj"};
    window.selected = 0;
    window.foldObjects = foldObjects;
    converter.load();
    LoadedModel loaded;
    for (std::size_t i = 0; i < window.output.count(); ++i) {
        loaded.written.append(window.output.at(i));
        loaded.written.append("\r\n");
    }
    preview::ReadOptions options;
    options.triangleBudget = triangleBudget;
    loaded.model = *preview::readModel(
        window.output, preview::sourceOrderOf(window.summary, window.places), options);
    return loaded;
}

TinyCounts tinyCounts(const std::string& text) {
    tinyobj::ObjReaderConfig config;
    // Triangulating would split a quad into two faces, and the face count would no longer match
    // the lines of the text.
    config.triangulate = false;
    tinyobj::ObjReader reader;
    TinyCounts counts;
    counts.valid = reader.ParseFromString(text, "", config);
    counts.messages = reader.Warning() + reader.Error();
    counts.shapes = reader.GetShapes().size();
    // The attribute array is flat, with x, y and z for each vertex.
    counts.vertices = reader.GetAttrib().vertices.size() / 3;
    for (const tinyobj::shape_t& shape : reader.GetShapes())
        counts.faces += shape.mesh.num_face_vertices.size();
    return counts;
}

std::string readFile(const std::string& path) {
    // Binary mode keeps CR LF line ends as they are on every platform.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace meshfold::testing
