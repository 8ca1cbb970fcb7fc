// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/held_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <thread>

#include "core/translation.h"
#include "platform/posix_util.h"
#include "platform/save/lock_wait.h"

namespace meshfold::platform {

namespace {

constexpr int kMostLinks = 40;

std::deque<std::string> namesOf(const std::string& path) {
    std::deque<std::string> names;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > at) names.push_back(path.substr(at, end - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return names;
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string workingFolder() {
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string(".");
}

// The walk so far: the folder reached, its path for messages and marks, and the owner of a
// foreign link followed on the way.
struct Walk {
    UniqueFd folder;
    std::string folderPath;
    std::deque<std::string> left;
    std::optional<uid_t> foreignOwner;
    int links = 0;
};

bool startAt(Walk& walk, bool fromRoot) {
    walk.folder.reset(::open(fromRoot ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    walk.folderPath = fromRoot ? "/" : workingFolder();
    return walk.folder.valid();
}

// Takes the link `node` stands for into the walk: its text is walked on from here.
bool followLink(Walk& walk, int node, const struct stat& info, std::string& error) {
    if (++walk.links > kMostLinks) {
        error = errnoText(ELOOP);
        return false;
    }
    if (info.st_uid != ::geteuid() && info.st_uid != 0) {
        if (walk.foreignOwner && *walk.foreignOwner != info.st_uid) {
            error =
                text::translated("Save",
                                 "it is reached through symbolic links of two other users; it is "
                                 "not followed");
            return false;
        }
        walk.foreignOwner = info.st_uid;
    }
    std::string text(static_cast<std::size_t>(info.st_size) + 256, '\0');
    const ssize_t got = ::readlinkat(node, "", text.data(), text.size());
    if (got <= 0 || static_cast<std::size_t>(got) >= text.size()) {
        error =
            got == 0 ? text::translated("Save", "it is a symbolic link to nothing") : errnoText();
        return false;
    }
    text.resize(static_cast<std::size_t>(got));
    if (text.back() == '/' && walk.left.empty()) {
        error = text::translated("Save", "it is a folder, not a file");
        return false;
    }
    std::deque<std::string> names = namesOf(text);
    names.insert(names.end(), walk.left.begin(), walk.left.end());
    walk.left = std::move(names);
    if (text.front() == '/' && !startAt(walk, true)) {
        error = errnoText();
        return false;
    }
    return true;
}

bool stepInto(Walk& walk, const std::string& name, std::string& error) {
    if (name == ".") return true;
    if (name == "..") {
        walk.folder.reset(::openat(walk.folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        // The walk's path is whole from the root, so its folder part is its parent.
        walk.folderPath = folderOf(walk.folderPath);
        if (!walk.folder) error = errnoText();
        return walk.folder.valid();
    }
    UniqueFd node(::openat(walk.folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!node || ::fstat(node.get(), &info) != 0) {
        error = errnoText();
        return false;
    }
    if (S_ISLNK(info.st_mode)) return followLink(walk, node.get(), info, error);
    if (!S_ISDIR(info.st_mode)) {
        error = errnoText(ENOTDIR);
        return false;
    }
    walk.folder = std::move(node);
    walk.folderPath = joined(walk.folderPath, name);
    return true;
}

// The owner the walk's foreign link allows: the file's, or the folder's for a new file.
bool ownedAsTheLinkAllows(const Walk& walk, const std::optional<struct stat>& file) {
    if (!walk.foreignOwner) return true;
    struct stat folder {};
    const uid_t owner =
        file ? file->st_uid
             : (::fstat(walk.folder.get(), &folder) == 0 ? folder.st_uid : ::geteuid());
    return owner == *walk.foreignOwner;
}

}  // namespace

namespace {

// The last name of the walk: a file (or nothing, for a new one) ends it; a link is followed.
// False with `error` when the walk cannot go on.
bool reachLastName(Walk& walk, const std::string& name, std::optional<struct stat>& file,
                   std::string& error) {
    if (name == "." || name == "..") {
        error = text::translated("Save", "it is a folder, not a file");
        return false;
    }
    bool failed = false;
    file = statAt(walk.folder.get(), name, failed);
    if (failed) {
        error = errnoText();
        return false;
    }
    if (file && S_ISLNK(file->st_mode)) {
        file.reset();
        UniqueFd node(::openat(walk.folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!node || ::fstat(node.get(), &info) != 0) {
            error = errnoText();
            return false;
        }
        return followLink(walk, node.get(), info, error);
    }
    if (!file && walk.links > 0) {
        error = text::translated("Save", "it is a symbolic link to a file that does not exist");
        return false;
    }
    return true;
}

std::optional<std::string> refusalOfThePath(const std::string& path) {
    if (path.empty()) return errnoText(ENOENT);
    if (path.back() == '/') return text::translated("Save", "it is a folder, not a file");
    return std::nullopt;
}

}  // namespace

bool holdName(const std::string& path, HeldName& held, std::string& error) {
    if (const auto refusal = refusalOfThePath(path)) {
        error = *refusal;
        return false;
    }
    Walk walk;
    walk.left = namesOf(path);
    if (!startAt(walk, path.front() == '/')) {
        error = errnoText();
        return false;
    }
    std::optional<struct stat> file;
    while (!walk.left.empty()) {
        const std::string name = walk.left.front();
        walk.left.pop_front();
        const bool last = walk.left.empty();
        if (!(last ? reachLastName(walk, name, file, error) : stepInto(walk, name, error)))
            return false;
        // A link followed at the end puts its own names in the walk.
        if (last && walk.left.empty()) held.name = name;
    }
    if (!ownedAsTheLinkAllows(walk, file)) {
        error = text::arg(text::translated("Save",
                                           "it is a symbolic link of another user's (%1) to a file "
                                           "that is not theirs; it is not followed"),
                          {std::to_string(*walk.foreignOwner)});
        return false;
    }
    // Opened again from the very folder walked to, readable where it may be read, so it can be
    // flushed; a folder that may be searched but not listed stays held as the walk left it.
    UniqueFd readable(::openat(walk.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    held.folder = readable ? std::move(readable) : std::move(walk.folder);
    held.folderPath = walk.folderPath;
    return true;
}

std::optional<struct stat> statAt(int folder, const std::string& name, bool& failed) {
    struct stat info {};
    failed = false;
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return info;
    failed = errno != ENOENT;
    return std::nullopt;
}

FileIdentity identityOf(const struct stat& info) {
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino)};
}

bool namesTheFile(int folder, const std::string& name, int fd) {
    struct stat open {};
    bool failed = false;
    const auto named = statAt(folder, name, failed);
    return named && ::fstat(fd, &open) == 0 && identityOf(*named) == identityOf(open);
}

FileStamp stampOf(const struct stat& info) {
    return FileStamp{identityOf(info), static_cast<std::uint64_t>(info.st_size),
                     nanosecondsOf(info.st_mtim), nanosecondsOf(info.st_ctim), std::nullopt};
}

std::optional<FileStamp> stampOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return stampOf(info);
}

bool lockWaiting(int fd, const std::string& name, bool exclusive) {
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    const int kind = exclusive ? LOCK_EX : LOCK_SH;
    for (bool first = true;; first = false) {
        if (::flock(fd, kind | LOCK_NB) == 0) return true;
        // Where the file system has no locks the save goes on unlocked: it is then only less
        // guarded against a second save of the same file at the same moment.
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        if (errno == EWOULDBLOCK &&
            (std::chrono::steady_clock::now() >= deadline || !goOnWaiting(name, first))) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void syncFolderAt(int folder) {
    // A folder held by path alone cannot be flushed; opened again, it can where it is readable.
    UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ::fsync(readable ? readable.get() : folder);
}

namespace {

int inodeFlags(int fd) {
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0;
}

}  // namespace

bool folderIsAppendOnly(int folder) {
    UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return readable && (inodeFlags(readable.get()) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

bool fileIsImmutable(int folder, const std::string& name) {
    UniqueFd file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file && (inodeFlags(file.get()) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

}  // namespace meshfold::platform
