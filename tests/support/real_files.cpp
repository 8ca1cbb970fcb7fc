// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/real_files.h"

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace meshfold::testing {

// Gives tests real files on POSIX: a temporary folder that lives as long as its object, whole-file
// reads and writes that throw on failure, and work run in a child process. mkdtemp makes the
// folder for its owner alone, so it is opened up for a child that has dropped to kNobody. That
// child works on a copy of the parent's memory, so its results come back only as an exit status or
// through files.
TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "meshfold-test-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so path_ is taken only after the call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // Reachable by the unprivileged user of the permission tests.
    ::chmod(path_.c_str(), 0755);
}

TempFolder::~TempFolder() {
    // With an error code remove_all does not throw on a file it cannot remove; what is left simply
    // stays.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned permissionsOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    // Drops the file type bits: a regular file's 0100644 becomes 0644.
    return info.st_mode & 07777;
}

bool isRoot() { return ::geteuid() == 0; }

namespace {

bool dropToNobody() {
    // The user goes last: once root is given up, the groups can no longer be changed.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace

int runInChild(const std::function<int()>& work, bool unprivileged, int timeoutSeconds) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // _exit keeps the child from running the parent's exit handlers or flushing its copied
        // stream buffers.
        if (unprivileged && isRoot() && !dropToNobody()) ::_exit(120);
        ::_exit(work());
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace meshfold::testing
