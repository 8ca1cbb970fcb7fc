// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace meshfold::platform {

struct FolderEntries {
    bool ok = false;
    QString error;      // why the folder could not be read, when !ok
    QStringList names;  // unsorted
};

// The names of the regular files of `folder` (links to regular files count), leaving out
// hidden ones (names starting with a dot), names that are not valid UTF-8, folders, pipes,
// sockets and devices.
FolderEntries readFileNames(const QString& folder);

// The names of the sub-folders of `folder` (links to folders count), hidden ones and those
// that are not valid UTF-8 left out.
FolderEntries readSubfolderNames(const QString& folder);

// The names of one kind of entry of `folder`, as the two above give them.
enum class EntryKind { Files, Folders };
FolderEntries readEntryNames(const QString& folder, EntryKind kind);

// Appends those names to `names`; why the folder could not be read to its end, if it could
// not. One file per platform.
std::optional<QString> appendEntryNames(const QString& folder, EntryKind kind, QStringList& names);

// The size of the regular file `path` names (through links), or nothing when it names none.
std::optional<std::uint64_t> regularFileSize(const QString& path);

// Whether `path` names a folder that can be listed; `error` says why not.
bool canListFolder(const QString& path, QString& error);

}  // namespace meshfold::platform
