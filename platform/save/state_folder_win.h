// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::platform {

// The folder of this user's own, %LOCALAPPDATA%\Meshfold II\Unfinished saves, where a save in
// place keeps its files: no other user may read or write there. Made when missing and
// `create` is set; empty when there is none (or a link stands in its place).
std::wstring stateFolderPath(bool create);

}  // namespace meshfold::platform
