// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Models with and without object lines, and what condensing makes of them with "Fold Objects"
// ticked and unticked. One table for the loader, the window and meshfold-cli, so the three are
// held to the same result. "Clean File" is ticked (the window's start state, the command line's
// default): later comments are dropped.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace meshfold::testing {

// Stands in an expected output for the four header lines, whose date line each caller's clock
// writes differently.
inline constexpr std::string_view kHeaderLines = "<header>";

struct FoldCase {
    const char* name;
    std::string source;
    std::vector<std::string> folded;         // the output listing before the end marker, folding
    std::vector<std::string> foldedSummary;  // between the path and " ", "OBJ File Completed"
    std::vector<std::string> unfolded;       // the same, "Fold Objects" unticked
    std::vector<std::string> unfoldedSummary;
};

inline void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

// The output listing `lines` stands for, with the header written by `dateLine`.
inline std::vector<std::string> withHeader(const std::vector<std::string>& lines,
                                           const std::string& dateLine) {
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        if (line != kHeaderLines) {
            result.push_back(line);
            continue;
        }
        result.insert(result.end(), {"# Wavefront OBJ file ", "# Converted by Quorvel's",
                                     "# Meshfold ", dateLine});
    }
    return result;
}

inline const std::vector<FoldCase>& foldCases() {
    static const std::vector<FoldCase> cases{
        {"OnlyObjectLines",
         "o Cube\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\no Cone\nv 0 0 1\nf 1 2 4\n",
         {"g Main", "v 0 0 0", "v 1 0 0", "v 0 1 0", "f 1 2 3", "v 0 0 1", "f 1 2 4"},
         {"o Cube", "o Cone"},
         {"o Cube", "v 0 0 0", "v 1 0 0", "v 0 1 0", "f 1 2 3", "o Cone", "v 0 0 1", "f 1 2 4"},
         {}},
        // The way most exporters write: a comment, the material library, then per object its
        // "o" line, its vertices and a "g" line before its faces.
        {"ObjectThenGroupPerObject",
         "# Exporter v4.1 OBJ File\r\nmtllib scene.mtl\r\no Cube\r\nv 0 0 0\r\nv 1 0 0\r\n"
         "v 0 1 0\r\ng Cube_Paint\r\nusemtl Paint\r\nf 1 2 3\r\no Cone\r\nv 0 0 1\r\n"
         "g Cone_Paint\r\nusemtl Paint\r\nf 1 2 4\r\n",
         {std::string(kHeaderLines), "mtllib scene.mtl", "g Main", "v 0 0 0", "v 1 0 0", "v 0 1 0",
          "usemtl Paint", "f 1 2 3", "v 0 0 1", "usemtl Paint", "f 1 2 4"},
         {"# Exporter v4.1 OBJ File", "o Cube", "g Cube_Paint", "o Cone", "g Cone_Paint"},
         {std::string(kHeaderLines), "mtllib scene.mtl", "o Cube", "v 0 0 0", "v 1 0 0", "v 0 1 0",
          "g Main", "usemtl Paint", "f 1 2 3", "o Cone", "v 0 0 1", "usemtl Paint", "f 1 2 4"},
         {"# Exporter v4.1 OBJ File", "g Cube_Paint", "g Cone_Paint"}},
        {"ObjectBeforeTheFirstComment",
         "o Ship\n# made by hand\nv 1 2 3\n# later note\n",
         {"g Main", std::string(kHeaderLines), "v 1 2 3"},
         {"o Ship", "# made by hand", "# later note"},
         {"o Ship", std::string(kHeaderLines), "v 1 2 3"},
         {"# made by hand", "# later note"}},
        {"UpperCaseGroupFirst",
         "G Hull\nv 1 1 1\no Deck\nv 2 2 2\ng mast\nf 1 2 1\n",
         {"G Main", "v 1 1 1", "v 2 2 2", "f 1 2 1"},
         {"G Hull", "o Deck", "g mast"},
         {"G Main", "v 1 1 1", "o Deck", "v 2 2 2", "f 1 2 1"},
         {"G Hull", "g mast"}},
        {"NeitherObjectsNorGroups",
         "# plain\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\n# later\n",
         {std::string(kHeaderLines), "v 1 0 0", "v 0 1 0", "v 0 0 1", "f 1 2 3"},
         {"# plain", "# later"},
         {std::string(kHeaderLines), "v 1 0 0", "v 0 1 0", "v 0 0 1", "f 1 2 3"},
         {"# plain", "# later"}},
        // Only the first byte counts, as for groups: a bare "o" folds, an indented one does not.
        {"BareAndIndentedObjectLines",
         "o\n o indented\n\to tab\nO upper\n",
         {"g Main", " o indented", "\to tab", "O upper"},
         {"o"},
         {"o", " o indented", "\to tab", "O upper"},
         {}},
    };
    return cases;
}

}  // namespace meshfold::testing
