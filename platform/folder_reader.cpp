// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_reader.h"

#include <QFileInfo>
#include <utility>

namespace meshfold::platform {

// Both name readers come through here, and the platform's appendEntryNames does the listing; the
// result is either ok with the names, or an error with none.
FolderEntries readEntryNames(const QString& folder, EntryKind kind) {
    FolderEntries result;
    if (auto error = appendEntryNames(folder, kind, result.names)) {
        // Part of a folder would look like all of it.
        result.names.clear();
        result.error = std::move(*error);
        return result;
    }
    result.ok = true;
    return result;
}

FolderEntries readFileNames(const QString& folder) {
    return readEntryNames(folder, EntryKind::Files);
}

FolderEntries readSubfolderNames(const QString& folder) {
    return readEntryNames(folder, EntryKind::Folders);
}

std::optional<std::uint64_t> regularFileSize(const QString& path) {
    const QFileInfo info(path);
    // A folder or a missing path gives nothing, which keeps it apart from an empty file, whose
    // size is 0.
    if (!info.isFile()) return std::nullopt;
    return static_cast<std::uint64_t>(info.size());
}

}  // namespace meshfold::platform
