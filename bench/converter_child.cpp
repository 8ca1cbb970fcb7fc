// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one file into the two listings and writes it back, through the window's own Converter
// with a window that shows nothing, and prints how long each step took:
//   "load SECONDS LINES" and "write SECONDS".
// The parent runs it as a child process, so its peak memory is the loader's.
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/headless_window.h"
#include "core/converter.h"
#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"

namespace {

template <typename Step>
double timed(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER NAME\n", argv[0]);
        return 2;
    }
    meshfold::bench::HeadlessWindow window(argv[1], argv[2]);
    meshfold::platform::DiskFileSystem files;
    meshfold::platform::QtClock clock;
    meshfold::Converter converter(window, files, clock);

    const double load = timed([&] { converter.load(); });
    if (window.failed()) return 1;
    std::printf("load %.6f %zu\n", load, window.outputListing().count());
    const double write = timed([&] { converter.write(); });
    if (window.failed()) return 1;
    std::printf("write %.6f\n", write);
    return 0;
}
