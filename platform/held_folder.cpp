#include "platform/held_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <chrono>
#include <thread>
#include <optional>
#include <vector>

#include "platform/posix_util.h"

namespace meshfold::platform {

namespace {

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Attribute names and values are read into a buffer sized by asking first; a list that grows
// in between is asked again.
std::vector<char> attributeNames(int fd) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0) return {};
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return names;
        }
        if (errno != ERANGE) return {};
    }
    return {};
}

bool attributeValue(int fd, const char* name, std::vector<char>& value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

// Follows the symbolic links at the end of `path`, each read through a descriptor of that very
// link, so the link whose owner is looked at is the link followed. Empty with `error` set when
// they lead nowhere, or through a link of another user's to a file that is not theirs: in a
// shared folder that user could otherwise have this program write where they may not.
std::string followLinks(const std::string& path, std::string& error) {
    std::string current = path;
    std::optional<uid_t> foreignOwner;
    for (int hops = 0; hops < 40; ++hops) {
        UniqueFd fd(::open(current.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!fd || ::fstat(fd.get(), &info) != 0) {
            if (errno != ENOENT) {
                error = errnoText();
                return {};
            }
            if (hops > 0) {
                error = "it is a symbolic link to a file that does not exist";
                return {};
            }
            return current;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (foreignOwner && *foreignOwner != info.st_uid) {
                error = "it is a symbolic link of another user's (" +
                        std::to_string(*foreignOwner) +
                        ") to a file that is not theirs; it is not followed";
                return {};
            }
            return current;
        }
        if (info.st_uid != ::geteuid() && info.st_uid != 0) foreignOwner = info.st_uid;
        std::string contents(static_cast<std::size_t>(info.st_size) + 256, '\0');
        const ssize_t got = ::readlinkat(fd.get(), "", contents.data(), contents.size());
        if (got <= 0 || static_cast<std::size_t>(got) >= contents.size()) {
            error = errnoText();
            return {};
        }
        contents.resize(static_cast<std::size_t>(got));
        current = contents.front() == '/' ? contents : folderOf(current) + "/" + contents;
    }
    error = errnoText(ELOOP);
    return {};
}

}  // namespace

bool holdName(const std::string& path, HeldName& held, std::string& error) {
    const std::string target = followLinks(path, error);
    if (target.empty()) return false;
    if (target.back() == '/') {
        error = "it is a folder, not a file";
        return false;
    }
    held.folderPath = folderOf(target);
    // Whole from the root, as the path is also written into a record that a later run, from
    // another working folder, reads.
    if (held.folderPath.front() != '/') {
        const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
        if (cwd) held.folderPath = std::string(cwd.get()) + "/" + held.folderPath;
    }
    held.name = nameOf(target);
    if (held.name.empty() || held.name == "." || held.name == "..") {
        error = "it is a folder, not a file";
        return false;
    }
    // A folder that may be searched but not listed is held by path alone; it still serves
    // every step taken by name inside it.
    int fd = ::open(held.folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(held.folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText();
        return false;
    }
    held.folder.reset(fd);
    return true;
}

// Looks at the entry itself, not at what a link points to. A missing name is an answer, not a
// failure: nothing is returned and `failed` stays false. For other errors `failed` is true and
// errno is left for the caller.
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

bool lockWaiting(int fd) {
    constexpr auto kPatience = std::chrono::seconds(20);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        // Where the file system has no locks the save goes on unlocked: it is then only less
        // guarded against a second save of the same file at the same moment.
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() >= deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

UniqueFd openScratch(int folder, const std::string& name) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        UniqueFd fd(::openat(folder, name.c_str(),
                             O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        if (!fd) {
            const int cause = errno;
            bool failed = false;
            // Not there: the folder itself refuses new files.
            if (!statAt(folder, name, failed) || ::unlinkat(folder, name.c_str(), 0) != 0) {
                errno = cause;
                return UniqueFd();
            }
            continue;
        }
        struct stat held {};
        if (::fstat(fd.get(), &held) != 0) return UniqueFd();
        if (!S_ISREG(held.st_mode) || held.st_nlink != 1 || held.st_uid != ::geteuid()) {
            ::unlinkat(folder, name.c_str(), 0);
            continue;
        }
        if (!lockWaiting(fd.get())) return UniqueFd();
        bool failed = false;
        const auto named = statAt(folder, name, failed);
        // Renamed into place or removed by the save that held it meanwhile: not ours to use.
        if (!named || identityOf(*named) != identityOf(held)) continue;
        if (::ftruncate(fd.get(), 0) != 0) return UniqueFd();
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    errno = EAGAIN;
    return UniqueFd();
}

std::string copyAttributes(int from, int to) {
    const std::vector<char> names = attributeNames(from);
    std::string refused;
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.data() + at;
        const std::string text = name;
        at += text.size() + 1;
        if (text.empty() || !attributeValue(from, name, value)) continue;
        if (::fsetxattr(to, name, value.data(), value.size(), 0) == 0) continue;
        if (!refused.empty()) refused += ", ";
        refused += text + " (" + errnoText() + ")";
    }
    return refused.empty() ? refused : "could not keep the extended attributes " + refused;
}

bool copyMetadata(int from, int fd, const struct stat& info, std::string& notice) {
    if (::fchown(fd, info.st_uid, info.st_gid) != 0) {
        // Not fatal: an ordinary user keeps the group where it is one of theirs.
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
    }
    // After the owner, whose change drops a file capability; before the mode, which would
    // otherwise be cut by a change of owner.
    if (from >= 0) notice = copyAttributes(from, fd);
    return ::fchmod(fd, info.st_mode & 07777) == 0;
}

void syncFolderAt(int folder) {
    // A folder held by path alone cannot be flushed; opened again, it can where it is readable.
    UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ::fsync(readable ? readable.get() : folder);
}

bool folderIsAppendOnly(int folder) {
    UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable) return false;
    int flags = 0;
    if (::ioctl(readable.get(), FS_IOC_GETFLAGS, &flags) != 0) return false;
    return (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

}  // namespace meshfold::platform
