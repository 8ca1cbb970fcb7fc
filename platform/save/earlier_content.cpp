// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/earlier_content.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_util.h"
#include "platform/save/lock_wait.h"

namespace meshfold::platform {

namespace {

UniqueFd folderOfTheCopy(const MarkedFile& marked) {
    if (marked.mark.keptIn == KeptIn::BesideTheFile)
        return UniqueFd(::fcntl(marked.held.folder.get(), F_DUPFD_CLOEXEC, 0));
    std::string statePath;
    return openStateFolder(statePath, false);
}

// The copy named, looked at before it is opened (a FIFO or a device is never opened) and
// opened as that very file.
UniqueFd openRegularCopy(int folder, const std::string& name, struct stat& info) {
    bool failed = false;
    const auto named = statAt(folder, name, failed);
    if (!named || !S_ISREG(named->st_mode)) return UniqueFd();
    UniqueFd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), &info) != 0 || identityOf(info) != identityOf(*named))
        return UniqueFd();
    return fd;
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
        const MarkState state = stoppedSaveMark(marked.file.get(), marked.held.name, marked.mark);
        if (state == MarkState::SaveEnded) continue;
        if (state == MarkState::StillHeld) break;
        if (state == MarkState::None) {
            error = "no save of it was stopped halfway; there is nothing to restore or keep";
            return std::nullopt;
        }
        if (lock && !lockWaiting(marked.file.get(), marked.held.name)) {
            error = kStillHeld;
            return std::nullopt;
        }
        const auto stamp = stampOf(marked.file.get());
        if (!stamp) {
            error = errnoText();
            return std::nullopt;
        }
        marked.stamp = *stamp;
        return marked;
    }
    error = kStillHeld;
    return std::nullopt;
}

std::optional<EarlierContent> openEarlierContent(const MarkedFile& marked, std::string& error) {
    const std::string path = marked.earlierPath();
    const std::string noCopy =
        "its mark names no copy of this file's earlier content (" + path + " ";
    if (!marked.mark.readable()) {
        error = "its mark of a stopped save cannot be read, so it names no copy of this file";
        return std::nullopt;
    }
    EarlierContent earlier;
    earlier.folder = folderOfTheCopy(marked);
    struct stat info {};
    if (earlier.folder)
        earlier.fd = openRegularCopy(earlier.folder.get(), marked.mark.earlierName, info);
    if (!earlier.fd) {
        error = noCopy + "is missing or is no regular file)";
        return std::nullopt;
    }
    const auto binding = bindingOf(earlier.fd.get());
    if (info.st_nlink != 1 || static_cast<std::uint64_t>(info.st_size) != marked.mark.size ||
        !binding || *binding != Binding{marked.stamp.identity, marked.mark.token}) {
        error = noCopy + "was not kept for it by that save)";
        return std::nullopt;
    }
    earlier.name = marked.mark.earlierName;
    earlier.path = path;
    earlier.size = marked.mark.size;
    return earlier;
}

std::string EarlierContent::remove() {
    if (!namesTheFile(folder.get(), name, fd.get())) return {};
    if (::unlinkat(folder.get(), name.c_str(), 0) != 0)
        return "its copy from before the stopped save, " + path + ", could not be removed (" +
               errnoText() + "); a later save of it by that copy's owner removes it";
    syncFolderAt(folder.get());
    return {};
}

MarkState stoppedSaveMark(int fd, const std::string& name, SaveMark& mark) {
    const auto found = markOf(fd);
    if (!found) return MarkState::None;
    mark = *found;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
        ::flock(fd, LOCK_UN);
        return MarkState::Stopped;
    }
    // A save holds the file: it is running, not stopped.
    if (!lockWaiting(fd, name, false)) return MarkState::StillHeld;
    ::flock(fd, LOCK_UN);
    return MarkState::SaveEnded;
}

}  // namespace meshfold::platform
