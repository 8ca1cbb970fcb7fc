// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "core/file_system.h"

namespace meshfold::widgets {

// A folder's entries of one kind, in the lists' text.
struct FolderEntries {
    bool ok = false;
    QString error;  // why the folder could not be read, when !ok
    QStringList names;
};

// The regular files or the sub-folders of `folder` that `files` lists, unsorted. A list not yet
// given its file system (null) reads nothing.
FolderEntries readEntries(FileSystem* files, const QString& folder, FolderEntryKind kind);

// Whether `folder` names a folder `files` can list; `error` says why not.
bool canListFolder(FileSystem* files, const QString& folder, QString& error);

}  // namespace meshfold::widgets
