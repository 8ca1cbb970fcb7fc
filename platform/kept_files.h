// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "core/file_system.h"

namespace meshfold::platform {

// The files a window keeps for as long as it runs (the content its conversions replaced), in
// a folder of this run's own under the user's state folder: on Linux
// $XDG_STATE_HOME/meshfold/undo/PID (0700), on Windows %LOCALAPPDATA%\Meshfold II\Undo\PID.
// Made on the first call; the folders of runs that ended without removing theirs (a crash)
// are removed then. Empty when there is no such folder to be had.
std::string keptFilesFolder();
// A new file at `path`, readable and writable by this user alone, written as it comes and
// never flushed; null with `error` set when it cannot be made.
std::unique_ptr<LineWriter> openKeptFile(const std::string& path, std::string& error);
// Removes a kept file, or the emptied folder of them; false when it could not.
bool removeKeptFile(const std::string& path);

}  // namespace meshfold::platform
