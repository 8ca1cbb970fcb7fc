// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace meshfold {

// Which entries of a folder a listing holds; a link counts as what it leads to.
enum class FolderEntryKind { Files, Folders };

// The names of one kind of entry of a folder, unsorted. Hidden names and names that are not
// valid text are left out: no click could reach them.
struct FolderListing {
    bool ok = false;
    std::string error;  // why the folder could not be read, when !ok
    std::vector<std::string> names;
};

}  // namespace meshfold
