// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window/synthetic_model.h"

#include <cstdio>
#include <random>

namespace meshfold::bench {

namespace {

// Writes a reproducible stream of random model lines until a wanted size is reached. The line
// number decides where comments and group lines fall; a seeded generator picks the kind and the
// numbers of the other lines. The lines gather in a block of about 1 MiB, and the size is checked
// against whole blocks.
std::string nextLine(std::mt19937_64& random, std::uint64_t line) {
    char text[128];
    // Gives -100.000 to 99.999 in steps of 0.001.
    const auto coordinate = [&] { return static_cast<double>(random() % 200000) / 1000.0 - 100.0; };
    if (line % 997 == 0) {
        std::snprintf(text, sizeof text, "# part %llu exported by the benchmark",
                      static_cast<unsigned long long>(line));
    } else if (line % 311 == 0) {
        std::snprintf(text, sizeof text, "%c group_%llu", (line / 311) % 2 ? 'g' : 'G',
                      static_cast<unsigned long long>(line));
    } else {
        switch (random() % 4) {
            case 0:
                std::snprintf(text, sizeof text, "vt %.4f %.4f", coordinate() / 100,
                              coordinate() / 100);
                break;
            case 1:
                std::snprintf(text, sizeof text, "vn %.4f %.4f %.4f", coordinate() / 100,
                              coordinate() / 100, coordinate() / 100);
                break;
            case 2: {
                // Picks 1 to 100000 without regard to the vertices written so far, so a face may
                // name one that comes later.
                const auto index = [&] { return static_cast<unsigned>(random() % 100000 + 1); };
                std::snprintf(text, sizeof text, "f %u/%u/%u %u/%u/%u %u/%u/%u", index(), index(),
                              index(), index(), index(), index(), index(), index(), index());
                break;
            }
            default:
                std::snprintf(text, sizeof text, "v %.6f %.6f %.6f", coordinate(), coordinate(),
                              coordinate());
        }
    }
    return std::string(text) + "\r\n";
}

}  // namespace

bool writeModel(const std::string& path, std::uint64_t bytes, std::uint64_t seed) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::mt19937_64 random(seed);
    std::string block;
    std::uint64_t written = 0;
    // `written` grows only when a block is handed over, so the file overshoots: 200,000,000 bytes
    // take 191 blocks, a little over 200,278,000 bytes.
    for (std::uint64_t line = 0; written < bytes; ++line) {
        block += nextLine(random, line);
        if (block.size() >= (1u << 20)) {
            written += block.size();
            if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) break;
            block.clear();
        }
    }
    written += block.size();
    const bool ok = std::fwrite(block.data(), 1, block.size(), file) == block.size();
    // Closing comes first in the test so that it happens whatever `ok` holds; it also writes out
    // what stdio still buffers, which can fail.
    return std::fclose(file) == 0 && ok;
}

}  // namespace meshfold::bench
