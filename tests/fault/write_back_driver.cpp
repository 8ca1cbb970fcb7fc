// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces one file through the platform's write-back path and reports each step on standard
// output as it is reached, so a test can kill it at a chosen moment.
// usage: meshfold_write_back_driver TARGET VERSION LINES

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/disk_file_system.h"
#include "tests/fault/fault_content.h"

namespace {

void report(const char* step) {
    const std::string line = std::string(step) + "\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDOUT_FILENO, line.data(), line.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TARGET VERSION LINES\n", argv[0]);
        return 2;
    }
    const std::string target = argv[1];
    const int version = std::atoi(argv[2]);
    const std::size_t lines = std::strtoull(argv[3], nullptr, 10);

    meshfold::platform::DiskFileSystem files;
    report("open");
    auto opened = files.openForSaving(target, {});
    if (!opened.file) {
        std::fprintf(stderr, "could not open: %s\n", opened.error.c_str());
        return 1;
    }
    report("writing");
    for (std::size_t i = 0; i < lines; ++i)
        opened.file->writeLine(meshfold::fault::modelLine(version, i));
    report("commit");
    if (!opened.file->commit()) {
        std::fprintf(stderr, "could not commit: %s\n", opened.file->error().c_str());
        return 1;
    }
    report("done");
    return 0;
}
