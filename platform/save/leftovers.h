// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/file_identity.h"
#include "platform/save/save_marker.h"

namespace meshfold::platform {

// Removes what stopped saves of one model by this user left in `folder` (one this user's save
// would have made them in): files named as a save names its files for `fileName`, this user's
// own, of one name, whose binding names the model `model` (open as `modelFd`), that no running
// save holds and that no mark names, since the model carries none. The binding, not the name,
// proves a file is one of the model's; nothing else is touched.
void sweepLeftovers(int folder, KeptIn keptIn, const std::string& fileName,
                    const FileIdentity& model, int modelFd);

}  // namespace meshfold::platform
