// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_reader.h"

#include <QFileInfo>

namespace meshfold::platform {

FolderEntries readFileNames(const QString& folder) {
    return readEntryNames(folder, EntryKind::Files);
}

FolderEntries readSubfolderNames(const QString& folder) {
    return readEntryNames(folder, EntryKind::Folders);
}

std::optional<std::uint64_t> regularFileSize(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    return static_cast<std::uint64_t>(info.size());
}

}  // namespace meshfold::platform
