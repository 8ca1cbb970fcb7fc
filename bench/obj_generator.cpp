// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/obj_generator.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <random>

namespace meshfold::bench {

namespace {

// Writes a model line by line until it reaches the wanted size. After a fixed header,
// writeSyntheticObj calls writeGroup for as long as ObjWriter's byte count is below the limit. The
// count is checked between groups only, so the file ends with a whole group and may run past the
// limit. One random generator and one running vertex total pass through all groups, so adding or
// moving a draw changes everything after it.
class ObjWriter {
public:
    explicit ObjWriter(std::FILE* file) : file_(file) {}

    // One line from a printf format, checked against its arguments at every call; a line
    // longer than the buffer is written cut to it rather than read past its end.
    [[gnu::format(printf, 2, 3)]] void line(const char* format, ...) {
        char text[256];
        std::va_list args;
        va_start(args, format);
        const int formatted = std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        // vsnprintf returns the length of the uncut text: a line of 300 characters is written as
        // the 255 that fit before the terminating null. A formatting error leaves an empty line.
        const std::size_t size =
            formatted < 0 ? 0 : std::min(static_cast<std::size_t>(formatted), sizeof text - 1);
        std::fwrite(text, 1, size, file_);
        std::fwrite("\r\n", 1, 2, file_);
        // Grows whether or not the writes succeed, so the loop over the groups ends even on a full
        // disk.
        written_ += size + 2;
    }
    std::uint64_t written() const { return written_; }

private:
    std::FILE* file_;
    std::uint64_t written_ = 0;
};

// On entry `vertices` is the number written by earlier groups, needed because OBJ indices run
// through the whole file.
void writeGroup(ObjWriter& out, std::mt19937_64& random, int group, long& vertices) {
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> count(40, 160);
    if (group % 2 == 0) out.line("# part %d: exported from the modeller, scale 1.0", group);
    if (group % 3 == 0)
        out.line("%s part_%d hull_%d", group % 2 ? "G" : "g", group, group);
    else
        out.line("%s part_%d", group % 2 ? "G" : "g", group);
    out.line("usemtl mat_%d", group % 7);
    out.line("s %d", group % 2);
    const int n = count(random);
    for (int i = 0; i < n; ++i)
        out.line("v %.6f %.6f %.6f", coordinate(random), coordinate(random), coordinate(random));
    for (int i = 0; i < n; ++i) out.line("vt %.6f %.6f", unit(random), unit(random));
    for (int i = 0; i < n; ++i)
        out.line("vn %.4f %.4f %.4f", unit(random), unit(random), unit(random));
    // A fan of n - 2 triangles around the group's first vertex. With 50 vertices before this
    // group, i = 2 gives 51, 52, 53. One index serves position, texture coordinate and normal,
    // since each group writes n of each.
    for (int i = 2; i < n; ++i) {
        const long a = vertices + 1, b = vertices + i, c = vertices + i + 1;
        out.line("f %ld/%ld/%ld %ld/%ld/%ld %ld/%ld/%ld", a, a, a, b, b, b, c, c, c);
    }
    vertices += n;
}

}  // namespace

bool writeSyntheticObj(const std::string& path, std::uint64_t bytes, std::uint64_t seed) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                               &std::fclose);
    if (!file) return false;
    ObjWriter out(file.get());
    std::mt19937_64 random(seed);
    out.line("# Exported model");
    out.line("# Generated for the Meshfold benchmark, seed %llu",
             static_cast<unsigned long long>(seed));
    out.line("mtllib model.mtl");
    out.line("o Ship");
    long vertices = 0;
    for (int group = 1; out.written() < bytes; ++group) writeGroup(out, random, group, vertices);
    return std::ferror(file.get()) == 0;
}

}  // namespace meshfold::bench
