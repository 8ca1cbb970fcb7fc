// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace meshfold::platform {

// The files a save makes beside a model (its new content, the backup, the earlier content) are
// hidden and named after it: "." + the model's name + ".meshfold-" + their role. The model's
// name is cut to this many characters, so that a name near the system's limit leaves room.
inline constexpr std::size_t kLongestNamePart = 200;

}  // namespace meshfold::platform
