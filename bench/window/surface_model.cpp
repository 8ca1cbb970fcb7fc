// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window/surface_model.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace meshfold::bench {

namespace {

// Writes a torus of quads as a text model, of a size near the one asked for. The byte count is
// turned into a grid of rows and columns; all vertices are written row by row, then all faces,
// which refer to them by position in the file. Every line passes through a buffer that adds the
// line end, slips in group lines and hands the text to the file in blocks of about 1 MiB. A failed
// write is remembered there and reported at the end.
constexpr double kPi = 3.14159265358979323846;
constexpr std::uint64_t kBytesPerVertex = 170;  // its v, vt and vn lines and one face line
constexpr int kLinesPerGroup = 311;

// Borrows the file and does not close it. The destructor flushes what is left, so the object must
// be gone before the file is closed.
class ModelText {
public:
    explicit ModelText(std::FILE* file) : file_(file) {}
    ~ModelText() { flush(); }
    void line(const char* text) {
        block_ += text;
        block_ += "\r\n";
        if (++lines_ % kLinesPerGroup == 0) {
            char group[48];
            std::snprintf(group, sizeof group, "%c ring_%llu\r\n",
                          (lines_ / kLinesPerGroup) % 2 ? 'g' : 'G',
                          static_cast<unsigned long long>(lines_));
            block_ += group;
        }
        if (block_.size() >= (1u << 20)) flush();
    }
    bool flush() {
        // Once a write has failed, `ok_` stays false and nothing more is written. An empty block
        // passes, since 0 bytes written equals its size.
        ok_ = ok_ && std::fwrite(block_.data(), 1, block_.size(), file_) == block_.size();
        block_.clear();
        return ok_;
    }

private:
    std::FILE* file_;
    std::string block_;
    std::uint64_t lines_ = 0;
    bool ok_ = true;
};

void writeRow(ModelText& text, int row, int rows, int columns) {
    char line[160];
    const double u = 2 * kPi * row / rows;
    for (int column = 0; column < columns; ++column) {
        const double v = 2 * kPi * column / columns;
        // The distance from the axis runs from 2 to 4. Row 0, column 0 gives the point (4, 0, 0)
        // with normal (1, 0, 0).
        const double ring = 3 + std::cos(v);
        std::snprintf(line, sizeof line, "v %.6f %.6f %.6f", ring * std::cos(u), std::sin(v),
                      ring * std::sin(u));
        text.line(line);
        std::snprintf(line, sizeof line, "vt %.5f %.5f", double(row) / rows,
                      double(column) / columns);
        text.line(line);
        std::snprintf(line, sizeof line, "vn %.5f %.5f %.5f", std::cos(v) * std::cos(u),
                      std::sin(v), std::cos(v) * std::sin(u));
        text.line(line);
    }
}

void writeFaces(ModelText& text, int row, int rows, int columns) {
    char line[160];
    const auto index = [&](int r, int c) {
        // The remainders join the last row and column to the first, which closes the surface; the
        // 1 is added because indices in the format start at 1. With 4 rows of 3 columns, the quad
        // at row 3, column 2 is 12, 3, 1, 10.
        return static_cast<unsigned long long>((r % rows) * columns + (c % columns) + 1);
    };
    for (int column = 0; column < columns; ++column) {
        const unsigned long long a = index(row, column), b = index(row + 1, column),
                                 c = index(row + 1, column + 1), d = index(row, column + 1);
        std::snprintf(line, sizeof line,
                      "f %llu/%llu/%llu %llu/%llu/%llu %llu/%llu/%llu %llu/%llu/%llu", a, a, a, b,
                      b, b, c, c, c, d, d, d);
        text.line(line);
    }
}

}  // namespace

bool writeSurfaceModel(const std::string& path, std::uint64_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const double vertices = static_cast<double>(bytes / kBytesPerVertex);
    // Makes about four times as many rows as columns: 200,000,000 bytes give 1,176,470 vertices,
    // 542 columns and 2170 rows.
    const int columns = static_cast<int>(std::sqrt(vertices / 4));
    const int rows = static_cast<int>(vertices / columns);
    bool ok = true;
    {
        ModelText text(file);
        text.line("# a torus of quads, exported by the benchmark");
        // Every row's vertices first, then the faces: faces may name the rows after them.
        for (int row = 0; row < rows; ++row) writeRow(text, row, rows, columns);
        for (int row = 0; row < rows; ++row) writeFaces(text, row, rows, columns);
        // Flushed explicitly because the destructor cannot return a result.
        ok = text.flush();
    }
    // The file is closed first, so it is closed even when `ok` is already false.
    return std::fclose(file) == 0 && ok;
}

}  // namespace meshfold::bench
