// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/save/held_folder.h"
#include "platform/save/save_method.h"

namespace meshfold::platform {

// The one decision of how a file is saved, taken from what is there now and changing nothing,
// so that the save and the dry run's account of it cannot disagree.
struct SavePlan {
    SaveMethod method = SaveMethod::Replace;
    bool scratchBeside = true;  // the folder takes new files: the new content is made there
    std::string why;            // for a person: "replaced: ...", "in place, guarded: ..."
    std::string refusal;        // set when the file cannot be saved, and why
    bool readOnly = false;      // the refusal is that the file or its folder may not be written
};

// `file` is what the held name is now (nothing for a new file).
SavePlan planSave(const HeldName& held, const std::optional<struct stat>& file);

}  // namespace meshfold::platform
