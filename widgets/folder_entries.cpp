// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/folder_entries.h"

namespace meshfold::widgets {

namespace {

// Carries folder listings and checks from a FileSystem, which speaks std::string, to the lists,
// which use Qt's strings. A null `files` is never called: both functions answer with this message
// instead.
const char* const kNoFileSystem = "the list has no file system to read";

}  // namespace

FolderEntries readEntries(FileSystem* files, const QString& folder, FolderEntryKind kind) {
    if (!files) return {false, QString::fromLatin1(kNoFileSystem), {}};
    const FolderListing listing = files->listFolder(folder.toStdString(), kind);
    FolderEntries entries;
    entries.ok = listing.ok;
    entries.error = QString::fromStdString(listing.error);
    entries.names.reserve(static_cast<qsizetype>(listing.names.size()));
    for (const std::string& name : listing.names)
        entries.names.append(QString::fromStdString(name));
    return entries;
}

bool canListFolder(FileSystem* files, const QString& folder, QString& error) {
    // Preset for a null `files`; otherwise it starts empty and canListFolder() may fill it.
    std::string why = files ? std::string() : kNoFileSystem;
    const bool listable = files && files->canListFolder(folder.toStdString(), why);
    // On success the caller's `error` stays untouched.
    if (!listable) error = QString::fromStdString(why);
    return listable;
}

}  // namespace meshfold::widgets
