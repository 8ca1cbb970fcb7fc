// SPDX-License-Identifier: GPL-3.0-or-later
// What the disk keeps for a window's run, through the kept-files seam.
#include "platform/disk_file_system.h"
#include "platform/kept_files.h"

namespace meshfold::platform {

std::string DiskFileSystem::keptFilesFolder() { return platform::keptFilesFolder(); }

Opened<LineWriter> DiskFileSystem::openForKeeping(const std::string& path) {
    Opened<LineWriter> opened;
    opened.file = openKeptFile(normalizedPath(path), opened.error);
    return opened;
}

bool DiskFileSystem::removeKept(const std::string& path) {
    return removeKeptFile(normalizedPath(path));
}

}  // namespace meshfold::platform
