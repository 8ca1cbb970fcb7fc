#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "core/file_system.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// A file named once: the symbolic links of its path followed a single time, its folder held
// open and its own name kept, so that every later step acts on that folder and that name
// whatever is done to the path meanwhile.
struct HeldName {
    UniqueFd folder;  // opened O_DIRECTORY
    std::string folderPath;
    std::string name;
    std::string path() const { return folderPath == "/" ? "/" + name : folderPath + "/" + name; }
};

// Follows the links of `path` once and opens the folder of the file it leads to. False with
// `error` when the link leads nowhere or the folder cannot be opened.
bool holdName(const std::string& path, HeldName& held, std::string& error);

// What `name` in `folder` is, without following a link: nothing when it is missing (errno
// ENOENT); otherwise `failed` is set when it could not be looked at.
std::optional<struct stat> statAt(int folder, const std::string& name, bool& failed);

FileIdentity identityOf(const struct stat& info);

// Takes the exclusive lock of `fd`, waiting a while for a save that holds it; false with errno
// EWOULDBLOCK when it stayed held. A file system without locks counts as locked.
bool lockWaiting(int fd);

// Opens the scratch file `name` in `folder` for this process alone: created when missing,
// locked (waiting a while for a save that holds it), then emptied. A file of that name that is not
// ours to reuse (a link, another user's, a file with other names) is removed and made anew,
// so a stale one is found by its name, never by reading the folder. Invalid with errno set
// when the folder refuses it, EWOULDBLOCK when another save keeps it.
UniqueFd openScratch(int folder, const std::string& name);

// Copies every extended attribute `from` holds (the access list among them) onto `to`. Gives
// a sentence naming those that could not be kept and why; empty when all were.
std::string copyAttributes(int from, int to);

// Gives `fd` what can be kept of the file `info` describes: its owner and group (else the
// group alone), the extended attributes of `from` (when it is open, -1 otherwise; `notice`
// names those refused), and then its permission bits, setuid and setgid included, which a
// change of owner would have cleared. False with errno when the permissions could not be set.
bool copyMetadata(int from, int fd, const struct stat& info, std::string& notice);

// Makes the renames and removals in a folder durable; best effort.
void syncFolderAt(int folder);

// Whether the folder takes new names but lets none be removed or renamed (chattr +a or +i).
bool folderIsAppendOnly(int folder);

}  // namespace meshfold::platform
