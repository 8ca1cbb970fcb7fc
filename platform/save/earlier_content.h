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
};

// Opens the file `path` names with its mark, waiting for a save of it that is still running.
// With `lock`, keeps the file's lock, so no save starts meanwhile. Nothing with `error` set when
// it cannot be opened or has no mark.
std::optional<MarkedFile> openMarkedFile(const std::string& path, std::string& error,
                                         bool lock = false);

// The earlier content a mark names, opened and checked before a byte of it is used: under a
// name of the form only a save gives it, beside the file or in this user's state folder; a
// regular file with one name, of the identity and size the mark says. A mark that names
// anything else (another user's file, say) names nothing this program will read.
struct EarlierContent {
    UniqueFd folder;
    std::string name;
    std::string path;
    UniqueFd fd;
    std::uint64_t size = 0;
    uid_t owner = 0;
    // Removes its name, if the name still holds this very file.
    void remove();
};
std::optional<EarlierContent> openEarlierContent(const MarkedFile& marked, std::string& error);

// What a reader of a marked file is told, naming where the earlier content is.
std::string unfinishedSaveMessage(const SaveMark& mark);

// Whether the open file carries the mark of a save that was stopped: a save that is still
// running holds the file's lock and is waited for (`retry` is then set: the file has changed,
// and is to be opened again).
std::optional<SaveMark> stoppedSaveMark(int fd, bool& retry);

}  // namespace meshfold::platform
