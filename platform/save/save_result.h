// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "core/file_system.h"
#include "platform/save/save_method.h"

namespace meshfold::platform {

// What a save, a restore or a keep left on the disk, for the caller and for the words.
enum class SaveLeft {
    Nothing,          // nothing changed
    WhollyNew,        // the model holds the new content (or, for a settle, is settled)
    SameAndBackup,    // the model unchanged, NAME.bak now holds that same content
    Marked,           // the model marked (maybe part new), its bound copy whole
    MarkWithoutCopy,  // a settle that found no copy of the model's: only the mark removed
    CopyStays,        // done, but a copy or a leftover stays, named in the message
    Traces,           // the content as it was, but its time or the room past its end changed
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
