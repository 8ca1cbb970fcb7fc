// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/save/save_state.h"

namespace meshfold::platform {

// Everything a save does before the content comes, changing nothing the model's readers see:
// the path held, the way decided once (the dry run asks the same), the model opened and held
// to the file read, a stopped save refused until it is settled, the new content's file (and
// the backup) made, bound and given the model's access, and what stopped saves of the model
// left swept away. False with `s.result` saying why; what it made is then removed.
bool prepareSave(Saving& s);

// The way a save of `path` would go and why, for a person ("replaced: ..."), changing nothing.
std::string describePlan(SaveSystem& sys, const std::string& path);

}  // namespace meshfold::platform
