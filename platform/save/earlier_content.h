// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"
#include "platform/save/held_folder.h"
#include "platform/save/save_marker.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// Whether the open file carries the mark of a save that was stopped (`mark` is then set): a
// save that is still running holds the file's lock and is waited for; once it has ended, the
// file is to be opened again. A file without a mark is never locked nor waited for.
enum class MarkState { None, Stopped, SaveEnded, StillHeld };
MarkState stoppedSaveMark(int fd, const std::string& name, SaveMark& mark);

}  // namespace meshfold::platform
