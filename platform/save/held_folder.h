// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "core/file_system.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// A file named once: its path walked a single time from the root (or the working folder), the
// folder it ends in held open and its own name kept, so that every later step acts on that
// folder and that name whatever is done to the path meanwhile.
struct HeldName {
    UniqueFd folder;  // opened O_DIRECTORY where it may be read, else O_PATH
    std::string folderPath;
    std::string name;
    std::string path() const { return folderPath == "/" ? "/" + name : folderPath + "/" + name; }
};

// Walks `path` one name at a time, each opened without following a link through the folder
// reached so far; a symbolic link met on the way is read through the descriptor that was
// looked at, and its text walked on from its own folder. A link of another user's that leads
// to a file (or, for a new file, a folder) not theirs is not followed: in a shared folder
// that user could otherwise have this program write where they may not. False with `error`
// when the path leads nowhere or its folder cannot be opened.
bool holdName(const std::string& path, HeldName& held, std::string& error);

// What `name` in `folder` is, without following a link: nothing when it is missing (errno
// ENOENT); otherwise `failed` is set when it could not be looked at.
std::optional<struct stat> statAt(int folder, const std::string& name, bool& failed);

FileIdentity identityOf(const struct stat& info);

// Whether `name` in `folder` still names the very file open as `fd`: the check made before a
// file of this run is renamed or removed, so that nothing put in its place is touched.
bool namesTheFile(int folder, const std::string& name, int fd);
FileStamp stampOf(const struct stat& info);
// The stamp of an open file; nothing when it cannot be looked at.
std::optional<FileStamp> stampOf(int fd);

// Makes the renames and removals in a folder durable; best effort.
void syncFolderAt(int folder);

// Whether the folder takes new names but lets none be removed or renamed (chattr +a or +i).
bool folderIsAppendOnly(int folder);
// Whether the file is marked immutable or append-only (chattr +i, +a).
bool fileIsImmutable(int folder, const std::string& name);

}  // namespace meshfold::platform
