// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "core/file_system.h"

namespace meshfold::platform {

using meshfold::FileIdentity;

// The identity of the file `path` names, through symbolic links; nothing when it names none.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// The size and last modification of the regular file `path` names, through symbolic links;
// nothing for a folder, a device or no file at all.
std::optional<FileFacts> regularFileFacts(const std::string& path);

}  // namespace meshfold::platform
