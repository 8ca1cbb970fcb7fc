// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kept_file.h"
#include "platform/kept_files.h"
#include "platform/posix_util.h"
#include "platform/save/save_marker.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

namespace {

struct KeptFd {
    UniqueFd fd;

    std::string writeAll(std::string_view bytes) {
        return posixWriteAll(fd.get(), bytes.data(), bytes.size()) ? std::string() : errnoText();
    }
    std::string close() { return ::close(fd.release()) == 0 ? std::string() : errnoText(); }
};

bool isNumber(const char* name) {
    if (*name == '\0') return false;
    for (const char* c = name; *c != '\0'; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

// Whether the run that made the folder `name` has ended: no process has its number now.
bool runEnded(const char* name) {
    const long pid = std::strtol(name, nullptr, 10);
    return pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
           errno == ESRCH;
}

// Runs `onEntry(folderFd, entry)` for each entry of the folder `name` in `parent`, not
// following a link there; false when it cannot be opened.
template <typename OnEntry>
bool forEachEntry(int parent, const char* name, OnEntry onEntry) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const UniqueDir folder(::fdopendir(fd));
    if (!folder) {
        ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(folder.get())) onEntry(fd, entry);
    return true;
}

// Removes the files of a folder a run left behind, then the folder.
void removeLeftFolder(int parent, const char* name) {
    const bool opened = forEachEntry(parent, name, [](int fd, const dirent* entry) {
        if (std::string_view(entry->d_name).starts_with("kept-")) ::unlinkat(fd, entry->d_name, 0);
    });
    if (opened) ::unlinkat(parent, name, AT_REMOVEDIR);
}

void removeLeftovers(const std::string& undo) {
    forEachEntry(AT_FDCWD, undo.c_str(), [](int fd, const dirent* entry) {
        if (isNumber(entry->d_name) && runEnded(entry->d_name)) removeLeftFolder(fd, entry->d_name);
    });
}

// A folder of this user's at `path`, made 0700 when missing; false for anything else there.
bool ownFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

}  // namespace

std::string keptFilesFolder() {
    std::string state;
    if (!openStateFolder(state, true)) return {};
    const std::string undo = state + "/undo";
    if (!ownFolder(undo)) return {};
    removeLeftovers(undo);
    const std::string run = undo + "/" + std::to_string(::getpid());
    return ownFolder(run) ? run : std::string();
}

std::unique_ptr<LineWriter> openKeptFile(const std::string& path, std::string& error) {
    UniqueFd fd(retryInterrupted([&] {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }));
    if (!fd) {
        error = errnoText();
        return nullptr;
    }
    return std::make_unique<KeptFile<KeptFd>>(KeptFd{std::move(fd)});
}

bool removeKeptFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace meshfold::platform
