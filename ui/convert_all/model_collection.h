// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/batch/batch_run.h"
#include "core/file_system.h"

namespace meshfold::ui {

// The models a Convert All run takes: each file's path and size, and its name as the user
// sees it (relative to the folder the run was asked for, "sub/ship.obj" in a sub-folder).
struct CollectedModels {
    std::vector<BatchFile> files;
    QStringList shownNames;
    // The sub-folders that could not be listed, with why, for the summary.
    QStringList unreadableFolders;
    // The files whose path the save refuses to take (another user's link), "NAME: why": left
    // out of the run and of its count, and named.
    QStringList leftOut;
};

// The models of `folder`: `listed`, the file list's entries as it shows them (regular files,
// hidden ones never among them), and with `subfolders` the files of every sub-folder below
// that match `pattern`, hidden files and folders left out, each folder once however many
// links lead to it. A file that is gone since it was listed is left out, and so is one whose
// path the save refuses to take (another user's link), as the run's own save would, so the
// count is of the models the run will take.
CollectedModels collectModels(const QString& folder, const QStringList& listed,
                              const QString& pattern, bool subfolders, FileSystem& files);

}  // namespace meshfold::ui
