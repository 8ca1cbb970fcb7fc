// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reader/sample_models.h"

#include <ostream>

namespace meshfold::testing {

namespace {

// Writes lines with CR LF, numbering vertices as it goes so faces can refer back to them.
class ModelText {
public:
    // Returns the object itself so calls chain. The order of the chain matters, since faces(),
    // quad() and outline() refer to whatever patch() came last.
    ModelText& line(const std::string& text) {
        text_ += text + "\r\n";
        return *this;
    }
    // A square patch of four vertices at height `z`, with texture coordinates and a normal.
    ModelText& patch(int z) {
        const std::string h = std::to_string(z);
        // The corners run round the square, so taking them in the order 0 1 2 3 follows its edge.
        for (const char* corner : {"0 0 ", "1 0 ", "1 1 ", "0 1 "}) line("v " + (corner + h));
        for (const char* uv : {"vt 0 0", "vt 1 0", "vt 1 1", "vt 0 1"}) line(uv);
        line("vn 0 0 1");
        // OBJ indices start at 1 and run on through the whole file. The second patch finds
        // vertices_ at 4, so its corners are 5 to 8.
        first_ = vertices_ + 1;
        vertices_ += 4;
        normals_ += 1;
        return *this;
    }
    // Two triangles over the last patch, with texture and normal indices.
    ModelText& faces() {
        const std::string n = std::to_string(normals_);
        // One index serves position and texture coordinate because patch() writes four of each;
        // writing either elsewhere would break the match. On the second patch, corner(2) gives
        // "7/7/2".
        auto corner = [&](int k) {
            const std::string i = std::to_string(first_ + k);
            return i + "/" + i + "/" + n;
        };
        line("f " + corner(0) + " " + corner(1) + " " + corner(2));
        line("f " + corner(0) + " " + corner(2) + " " + corner(3));
        return *this;
    }
    // One quad over the last patch, vertices only.
    ModelText& quad() {
        auto i = [&](int k) { return std::to_string(first_ + k); };
        return line("f " + i(0) + " " + i(1) + " " + i(2) + " " + i(3));
    }
    // An outline of the last patch as a polyline.
    ModelText& outline() {
        auto i = [&](int k) { return std::to_string(first_ + k); };
        // The first vertex is repeated to close the outline, so each one counts five vertices.
        return line("l " + i(0) + " " + i(1) + " " + i(2) + " " + i(3) + " " + i(0));
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int vertices_ = 0;
    int normals_ = 0;
    int first_ = 1;
};

std::string groupsOnly() {
    ModelText m;
    m.line("# groups only, as older exporters write");
    for (int part = 0; part < 4; ++part) {
        // Even parts get "g" and odd parts "G", so both spellings occur.
        m.line((part % 2 ? "G part" : "g part") + std::to_string(part)).patch(part).faces();
        m.line("# end of part " + std::to_string(part));
    }
    return m.text();
}

std::string objectsWithGroups() {
    ModelText m;
    m.line("# Exporter 4.1 OBJ File").line("mtllib scene.mtl");
    int height = 0;
    // The vertices stand between the object line and its group line, and the material and
    // smoothing lines between the group line and its faces.
    for (const char* object : {"Hull", "Deck", "Mast"}) {
        m.line(std::string("o ") + object).patch(height++);
        m.line(std::string("g ") + object + "_Paint").line("usemtl Paint").line("s 1").faces();
    }
    return m.text();
}

std::string materialsSwitching() {
    ModelText m;
    m.line("mtllib scene.mtl").line("# materials change inside groups and across them");
    // A material holds until the next usemtl, so this group has two Paint triangles and one Glass
    // quad.
    m.line("g body").patch(0).line("usemtl Paint").faces().line("usemtl Glass").quad();
    m.line("g wheels").patch(1).line("usemtl Rubber").faces();
    m.line("usemtl Paint").quad();
    m.line("g trim").patch(2).line("usemtl Glass").faces().line("usemtl Rubber").quad();
    return m.text();
}

std::string linesNextToFaces() {
    ModelText m;
    m.line("# wire outlines beside the faces they border");
    m.line("g frame").patch(0).faces().outline();
    m.line("g panel").patch(1).outline().quad();
    // The only object line comes last, after two plain groups, and the same outline is written
    // twice to show that repeated lines are kept.
    m.line("o Sign").line("g sign_face").patch(2).faces().outline().outline();
    return m.text();
}

// The reader numbers materials in the order they are defined: Paint 0, Glass 1, Rubber 2.
const std::string kMaterials =
    "newmtl Paint\nKd 0.8 0.1 0.1\n\nnewmtl Glass\nKd 0.6 0.8 0.9\nd 0.3\n\n"
    "newmtl Rubber\nKd 0.05 0.05 0.05\n";

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SampleModel; failures then show the name.
void PrintTo(const SampleModel& model, std::ostream* out) { *out << model.name; }

const std::vector<SampleModel>& sampleModels() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The names become part of test names and must be unique, with no spaces.
    static const std::vector<SampleModel> models{
        {"GroupsOnly", groupsOnly(), "", false},
        {"ObjectsWithGroups", objectsWithGroups(), kMaterials, true},
        {"MaterialsSwitching", materialsSwitching(), kMaterials, false},
        {"LinesNextToFaces", linesNextToFaces(), "", true},
    };
    return models;
}

}  // namespace meshfold::testing
