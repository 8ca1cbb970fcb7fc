// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"
#include "platform/save/held_folder.h"
#include "platform/save/save_marker.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// A file that carries the mark of a save stopped halfway, opened through its held name.
struct MarkedFile {
    HeldName held;
    UniqueFd file;  // read-only; locked when asked for
    FileStamp stamp;
    SaveMark mark;
    std::string earlierPath() const { return earlierPathOf(mark, held.folderPath); }
};

// Opens the file `path` names with its mark, waiting for a save of it that is still running.
// With `lock`, keeps the file's lock, so no save starts meanwhile. Nothing with `error` set when
// it cannot be opened or has no mark.
std::optional<MarkedFile> openMarkedFile(const std::string& path, std::string& error,
                                         bool lock = false);

// The earlier content a mark names, opened and checked before a byte of it is used: a regular
// file with one name, of the size the mark says, in the marked file's folder or this user's
// state folder, whose binding names this very file and the mark's token. Anything else (another
// user's file renamed there, the copy of another model whose mark was copied, a copy made by
// `cp -a`) is no copy of this file: it is neither read nor removed.
struct EarlierContent {
    UniqueFd folder;
    std::string name;
    std::string path;
    UniqueFd fd;
    std::uint64_t size = 0;
    // Removes its name, if the name still holds this very file. Empty when it is gone; else
    // a sentence saying it is still there, and why.
    std::string remove();
};
std::optional<EarlierContent> openEarlierContent(const MarkedFile& marked, std::string& error);

// Whether the open file carries the mark of a save that was stopped (`mark` is then set): a
// save that is still running holds the file's lock and is waited for; once it has ended, the
// file is to be opened again. A file without a mark is never locked nor waited for.
enum class MarkState { None, Stopped, SaveEnded, StillHeld };
MarkState stoppedSaveMark(int fd, const std::string& name, SaveMark& mark);

}  // namespace meshfold::platform
