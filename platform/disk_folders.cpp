// SPDX-License-Identifier: GPL-3.0-or-later
// The disk's folders, through the folder reader's seam.
#include <QString>

#include "platform/disk_file_system.h"
#include "platform/folder_reader.h"

namespace meshfold::platform {

// Answers questions about folders and file sizes through the folder reader, which speaks QString,
// so UTF-8 text is converted on the way in and back on the way out. A listing carries its ok flag
// and error together with whatever names were read.
FolderListing DiskFileSystem::listFolder(const std::string& folder, FolderEntryKind kind) {
    const FolderEntries entries =
        readEntryNames(QString::fromStdString(folder),
                       kind == FolderEntryKind::Files ? EntryKind::Files : EntryKind::Folders);
    FolderListing listing;
    listing.ok = entries.ok;
    listing.error = entries.error.toStdString();
    listing.names.reserve(static_cast<std::size_t>(entries.names.size()));
    for (const QString& name : entries.names) listing.names.push_back(name.toStdString());
    return listing;
}

bool DiskFileSystem::canListFolder(const std::string& folder, std::string& error) {
    QString why;
    const bool listable = platform::canListFolder(QString::fromStdString(folder), why);
    // Written on refusal only; otherwise the caller's text stays as it was.
    if (!listable) error = why.toStdString();
    return listable;
}

std::optional<std::uint64_t> DiskFileSystem::regularFileSize(const std::string& path) {
    return platform::regularFileSize(QString::fromStdString(path));
}

}  // namespace meshfold::platform
