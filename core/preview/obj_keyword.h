// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace meshfold::preview {

// What a line means to the OBJ reader games use (tinyobjloader): blanks before the keyword are
// skipped, and a one-letter keyword counts only when a blank or tab follows it, so a bare "g"
// and an upper-case "G" line are nothing to it.
enum class Keyword { Other, Vertex, Face, Line, Points, Group, Object };

struct KeywordAt {
    Keyword keyword = Keyword::Other;
    std::size_t rest = 0;  // where the keyword's arguments begin
};

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

inline KeywordAt keywordOf(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at + 1 >= line.size() || !isBlank(line[at + 1])) return {};
    Keyword keyword = Keyword::Other;
    switch (line[at]) {
        case 'v':
            keyword = Keyword::Vertex;
            break;
        case 'f':
            keyword = Keyword::Face;
            break;
        case 'l':
            keyword = Keyword::Line;
            break;
        case 'p':
            keyword = Keyword::Points;
            break;
        case 'g':
            keyword = Keyword::Group;
            break;
        case 'o':
            keyword = Keyword::Object;
            break;
        default:
            return {};
    }
    return {keyword, at + 2};
}

// Group and object lines begin a new part.
inline bool startsPart(Keyword keyword) {
    return keyword == Keyword::Group || keyword == Keyword::Object;
}

}  // namespace meshfold::preview
