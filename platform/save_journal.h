#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_system.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// The record of a save that writes into the file itself: which file, the size of its new
// content, and where the complete new content waits (the guard copy). It exists from the
// moment the guard copy is on disk until the overwrite is on disk too, so a run that finds
// one knows the file may be part old, part new, and how to finish it.
struct SaveRecord {
    std::string target;  // the path the file had
    FileIdentity identity;
    std::uint64_t size = 0;
    std::string guard;  // the guard copy's path
};

// The per-user folder for guard copies and records: $XDG_STATE_HOME/meshfold, else
// ~/.local/state/meshfold; created (private) when missing and `create` is set. Invalid when
// there is none to use.
UniqueFd openStateFolder(std::string& path, bool create = true);

// Names in the state folder, by the file's identity, so that every link to it finds them.
std::string recordName(const FileIdentity& identity);
std::string guardName(const FileIdentity& identity);

// Writes and flushes the record as `name` in `folder`; false with errno set.
bool writeRecord(int folder, const std::string& name, const SaveRecord& record);
// A complete record of ours; nothing when there is none, or it is torn or someone else's.
std::optional<SaveRecord> readRecord(int folder, const std::string& name);

}  // namespace meshfold::platform
