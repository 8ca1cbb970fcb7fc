#pragma once

#include <optional>
#include <string>

#include "core/file_system.h"

namespace meshfold::platform {

using meshfold::FileIdentity;

// The identity of the file `path` names, through symbolic links; nothing when it names none.
std::optional<FileIdentity> fileIdentity(const std::string& path);

}  // namespace meshfold::platform
