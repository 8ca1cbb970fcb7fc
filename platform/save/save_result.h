#pragma once

#include <optional>
#include <string>

#include "core/file_system.h"

namespace meshfold::platform {

// How a save reaches its file.
enum class SaveWay {
    // A new file is written beside it, flushed and renamed over it in one step.
    Replace,
    // Written into the file itself, which keeps every name, owner and attribute it has: the new
    // content is written and flushed first; then a flushed copy of the earlier content is kept
    // and the file marked unfinished until it is whole again. For a file with more than one
    // name (hard links), in a folder that takes no new file, or in a shared folder that lets
    // only the file's owner replace it.
    GuardedInPlace,
};

// What a save, a restore or a keep left on the disk, for the caller and for the words.
enum class SaveLeft {
    Nothing,         // nothing changed
    WhollyNew,       // the model holds the new content (or, for a settle, is settled)
    SameAndBackup,   // the model unchanged, NAME.bak now holds that same content
    Marked,          // the model marked (maybe part new), its bound copy whole
    MarkWithoutCopy, // a settle that found no copy of the model's: only the mark removed
    CopyStays,       // done, but a copy or a leftover stays, named in the message
};

// What became of it: one value, read once.
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    SaveLeft left = SaveLeft::Nothing;
    std::string message;  // why it failed, in words true of what was left
    std::string notice;   // what the user should still hear of a success
    std::optional<FileStamp> saved;
    bool ok() const { return outcome == SaveOutcome::Saved; }
};

}  // namespace meshfold::platform
