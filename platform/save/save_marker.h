#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// The extended attribute a save sets on a file before it writes into the file itself, and
// clears once the file is whole again. It travels with the file, not with its number, so a
// file made later under a reused number never looks unfinished, and every user who can read
// the file sees it.
inline constexpr const char* kUnfinishedSaveAttribute = "user.meshfold.unfinished-save";

// What the mark says: where the file's whole content from before that save is kept.
struct SaveMark {
    std::string earlierPath;
    FileIdentity earlier;
    std::uint64_t size = 0;
};

// Sets the mark on `fd` and flushes the file; false with errno.
bool setMark(int fd, const SaveMark& mark);
// The mark `fd` carries; nothing when it has none, or its file system keeps no marks.
std::optional<SaveMark> markOf(int fd);
// Removes the mark and flushes the file; false with errno.
bool clearMark(int fd);
// Whether the file system of `fd` keeps the user's extended attributes, and so the mark.
bool keepsMarks(int fd);

// The names the earlier content of a file is kept under: beside the file, hidden, or in the
// user's state folder. A name of this form is the only kind a restore will read from.
std::string earlierNamePrefixBeside(const std::string& fileName);
inline constexpr const char* kEarlierNamePrefixInState = "earlier-";

// The per-user folder for copies that cannot be kept beside their file:
// $XDG_STATE_HOME/meshfold, else ~/.local/state/meshfold; created (private) when missing and
// `create` is set. Invalid when there is none of this user's to use.
UniqueFd openStateFolder(std::string& path, bool create = true);

}  // namespace meshfold::platform
