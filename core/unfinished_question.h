// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "core/file_system.h"

namespace meshfold {

// What the user is asked about a file whose save was stopped halfway: both versions, as far as
// they can be told.
struct UnfinishedSaveQuestion {
    std::string path;     // the file
    std::string earlier;  // where the stopped save said it kept the earlier content
    std::optional<FileFacts> now;
    // The earlier content, when it can be put back; none when it cannot (its copy is gone).
    std::optional<FileFacts> before;
    // Both versions hold the same bytes, by their checksums: nothing of the stopped save
    // reached the file. False when they differ or cannot be told apart.
    bool sameBytes = false;
    // The file changed while the user was asked: this is the question again, of the file as it
    // now is.
    bool changedMeanwhile = false;
};

// The earlier content of the unfinished save `save` of `path` when it can be put back: while
// its copy is there and is the one that save kept for this file. The one place that
// decides whether Restore is offered.
std::optional<FileFacts> usableEarlierContent(FileSystem& files, const std::string& path,
                                              const UnfinishedSave& save);

UnfinishedSaveQuestion askAboutUnfinishedSave(FileSystem& files, const std::string& path,
                                              const UnfinishedSave& save);

// Whether the file is still as the question showed it: a choice made on what it showed is
// carried out only then.
bool stillAsAsked(const UnfinishedSaveQuestion& asked, const UnfinishedSaveQuestion& now);

}  // namespace meshfold
