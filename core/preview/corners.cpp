// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/corners.h"

#include "core/preview/number_text.h"

namespace meshfold::preview {

namespace {

// Turns the text after a face, line or point keyword into 0-based vertex indices. readCorners
// takes one corner at a time from readCorner, where indexAt reads a number without moving and
// pastField then steps over the whole field, so "3abc" counts as 3. allInRange is a separate check
// to run afterwards against a vertex count.
bool isSpaceForAtoi(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// atoi at `at`, leaving `at` where it was.
std::int64_t indexAt(std::string_view text, std::size_t at) {
    while (at < text.size() && isSpaceForAtoi(text[at])) ++at;
    return readInteger(text, at);
}

// Past the index field: up to the next '/', blank or CR.
std::size_t pastField(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] != '/' && text[at] != ' ' && text[at] != '\t' &&
           text[at] != '\r')
        ++at;
    return at;
}

// One "v[/vt][/vn]" corner; returns its vertex index as written, 0 when any index was 0.
std::int64_t readCorner(std::string_view text, std::size_t& at) {
    const std::int64_t vertex = indexAt(text, at);
    bool zero = vertex == 0;
    at = pastField(text, at);
    if (at < text.size() && text[at] == '/') {
        ++at;
        const bool normalOnly = at < text.size() && text[at] == '/';
        if (normalOnly) ++at;
        // Once `zero` is set indexAt is not called, which is harmless because pastField alone does
        // the moving. A "5/" at the end of the text reads 0 here and spoils the corner.
        zero = zero || indexAt(text, at) == 0;
        at = pastField(text, at);
        if (!normalOnly && at < text.size() && text[at] == '/') {
            ++at;
            zero = zero || indexAt(text, at) == 0;
            at = pastField(text, at);
        }
    }
    return zero ? 0 : vertex;
}

}  // namespace

void readCorners(std::string_view text, std::int64_t verticesSoFar, bool skipLeadingBlanks,
                 Corners& corners) {
    corners.vertex.clear();
    corners.unreadable = false;
    std::size_t at = 0;
    while (skipLeadingBlanks && at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    while (at < text.size() && text[at] != '\r' && text[at] != '\n') {
        const std::int64_t index = readCorner(text, at);
        if (index == 0) corners.unreadable = true;
        // With 10 vertices so far, 1 becomes 0, -1 becomes 9 and -11 becomes -1, which allInRange
        // rejects. A 0 would become 10, a possible index, so only the `unreadable` flag marks it
        // as bad.
        corners.vertex.push_back(index > 0 ? index - 1 : verticesSoFar + index);
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r')) ++at;
    }
}

bool allInRange(const Corners& corners, std::uint64_t vertexCount) {
    if (corners.unreadable) return false;
    for (const std::int64_t index : corners.vertex)
        if (index < 0 || static_cast<std::uint64_t>(index) >= vertexCount) return false;
    return true;
}

}  // namespace meshfold::preview
