// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/save/held_folder.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

namespace {

// Finds and deletes the files that stopped saves of one model left in a folder. Names that start
// with a save's scratch prefix are gathered first; each is then opened and tested by its metadata,
// binding and lock, and what passes is unlinked while its descriptor is still open. Gathering ends
// before the first unlink, so the folder is not changed by this sweep while it is being listed.
constexpr ScratchRole kRoles[] = {ScratchRole::Saving, ScratchRole::Backup, ScratchRole::Earlier};

std::vector<std::string> candidates(int folder, KeptIn keptIn, const std::string& fileName) {
    std::vector<std::string> prefixes;
    for (const ScratchRole role : kRoles) prefixes.push_back(scratchPrefix(role, fileName, keptIn));
    const auto namedAsOurs = [&prefixes](std::string_view name) {
        for (const std::string& prefix : prefixes)
            if (name.starts_with(prefix)) return true;
        return false;
    };
    std::vector<std::string> names;
    // Opening "." anew gives the listing its own read position, and closedir can close this
    // descriptor while the caller's `folder` stays open.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return names;
    const auto close = [](DIR* listing) { ::closedir(listing); };
    const std::unique_ptr<DIR, decltype(close)> entries(::fdopendir(listed), close);
    // A failed fdopendir does not take over the descriptor, so it is closed here.
    if (!entries) {
        ::close(listed);
        return names;
    }
    while (const struct dirent* entry = ::readdir(entries.get()))
        if (namedAsOurs(entry->d_name)) names.emplace_back(entry->d_name);
    return names;
}

// Opened as itself, when it is a leftover of the model's: its lock is then held, so no save
// that still runs has it.
UniqueFd leftoverOf(int folder, const std::string& name, const FileIdentity& model) {
    bool failed = false;
    const auto named = statAt(folder, name, failed);
    if (!named || !S_ISREG(named->st_mode) || named->st_nlink != 1 || named->st_uid != ::geteuid())
        return UniqueFd();
    // The name may have changed hands since the stat: O_NOFOLLOW refuses a symbolic link, and
    // O_NONBLOCK keeps a FIFO from blocking the open.
    UniqueFd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const auto binding = fd ? bindingOf(fd.get()) : std::nullopt;
    if (!binding || binding->model != model || !namesTheFile(folder, name, fd.get()) ||
        ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return UniqueFd();
    return fd;
}

}  // namespace

void sweepLeftovers(int folder, KeptIn keptIn, const std::string& fileName,
                    const FileIdentity& model, int modelFd) {
    bool removed = false;
    for (const std::string& name : candidates(folder, keptIn, fileName)) {
        const UniqueFd leftover = leftoverOf(folder, name, model);
        // A save that set its mark since holds its copy no longer but names it: asked last.
        if (!leftover || markOf(modelFd)) continue;
        // The unlink stands first in the condition so that it runs for each leftover, even once
        // `removed` is true.
        removed = ::unlinkat(folder, name.c_str(), 0) == 0 || removed;
    }
    if (removed) syncFolderAt(folder);
}

}  // namespace meshfold::platform
