// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for tests that need real files on POSIX: a temporary folder, whole files read and
// written, the names in a folder, and work done as another user. (tmpfs_mount.h mounts a small
// file system; tests/windows/win_files.h holds the Windows back end's own.)

#include <functional>
#include <string>
#include <vector>

namespace meshfold::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
// The names in a folder, sorted, hidden ones included.
std::vector<std::string> namesIn(const std::string& folder);
unsigned permissionsOf(const std::string& path);

// Runs `work` in a child process, as the user nobody when this process is root (so file
// permissions apply), and gives its exit status; -1 when it did not finish within the time.
int runInChild(const std::function<int()>& work, bool unprivileged, int timeoutSeconds = 20);

bool isRoot();
constexpr unsigned kNobody = 65534;

}  // namespace meshfold::testing
