#include "platform/save/earlier_content.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_util.h"

namespace meshfold::platform {

namespace {

struct SplitPath {
    std::string folder;
    std::string name;
};

SplitPath split(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The folder the earlier content may be in, when its path is one a save would have given.
UniqueFd folderAllowedFor(const MarkedFile& marked, const SplitPath& where) {
    if (where.folder == marked.held.folderPath &&
        where.name.starts_with(earlierNamePrefixBeside(marked.held.name)))
        return UniqueFd(::fcntl(marked.held.folder.get(), F_DUPFD_CLOEXEC, 0));
    std::string statePath;
    UniqueFd state = openStateFolder(statePath, false);
    if (state && where.folder == statePath && where.name.starts_with(kEarlierNamePrefixInState))
        return state;
    return UniqueFd();
}

}  // namespace

std::optional<MarkedFile> openMarkedFile(const std::string& path, std::string& error, bool lock) {
    MarkedFile marked;
    if (!holdName(path, marked.held, error)) return std::nullopt;
    for (int attempt = 0; attempt < 3; ++attempt) {
        marked.file.reset(::openat(marked.held.folder.get(), marked.held.name.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!marked.file) {
            error = errnoText();
            return std::nullopt;
        }
        bool retry = false;
        const auto mark = stoppedSaveMark(marked.file.get(), retry);
        if (retry) continue;
        if (!mark) {
            error = "no save of it was stopped halfway; there is nothing to restore or keep";
            return std::nullopt;
        }
        if (lock && !lockWaiting(marked.file.get())) {
            error = "another save of this file is still running";
            return std::nullopt;
        }
        const auto stamp = stampOf(marked.file.get());
        if (!stamp) {
            error = errnoText();
            return std::nullopt;
        }
        marked.stamp = *stamp;
        marked.mark = *mark;
        return marked;
    }
    error = "another save of this file is still running";
    return std::nullopt;
}

std::optional<EarlierContent> openEarlierContent(const MarkedFile& marked, std::string& error) {
    const SplitPath where = split(marked.mark.earlierPath);
    EarlierContent earlier;
    earlier.folder = folderAllowedFor(marked, where);
    if (!earlier.folder) {
        error = "its mark names " + marked.mark.earlierPath +
                ", which is not where a save keeps earlier content";
        return std::nullopt;
    }
    earlier.fd.reset(::openat(earlier.folder.get(), where.name.c_str(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!earlier.fd || ::fstat(earlier.fd.get(), &info) != 0) {
        error =
            "its earlier content " + marked.mark.earlierPath + " cannot be read: " + errnoText();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || identityOf(info) != marked.mark.earlier ||
        static_cast<std::uint64_t>(info.st_size) != marked.mark.size) {
        error = "its earlier content " + marked.mark.earlierPath +
                " is not the copy the save kept (it has been changed or replaced)";
        return std::nullopt;
    }
    earlier.name = where.name;
    earlier.path = marked.mark.earlierPath;
    earlier.size = marked.mark.size;
    earlier.owner = info.st_uid;
    return earlier;
}

void EarlierContent::remove() {
    if (namesTheFile(folder.get(), name, fd.get())) {
        ::unlinkat(folder.get(), name.c_str(), 0);
        syncFolderAt(folder.get());
    }
}

std::string unfinishedSaveMessage(const SaveMark& mark) {
    return "a save of it was stopped halfway, so it may be incomplete; its content from before "
           "that save is kept in " +
           mark.earlierPath;
}

std::optional<SaveMark> stoppedSaveMark(int fd, bool& retry) {
    retry = false;
    auto mark = markOf(fd);
    if (!mark) return std::nullopt;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
        ::flock(fd, LOCK_UN);
        return mark;
    }
    // A save holds the file: it is running, not stopped.
    if (lockWaiting(fd, false)) ::flock(fd, LOCK_UN);
    retry = true;
    return std::nullopt;
}

}  // namespace meshfold::platform
