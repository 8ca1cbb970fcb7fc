// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/save/atomic_file.h"
#include "platform/save/save_files_win.h"

namespace meshfold::platform {

// The save of a file with more than one name (hard links) on Windows, written into the file
// itself so that every name keeps it: the new content is written and flushed beside it first;
// then a flushed copy of the earlier content, bound to the file, is kept in this user's state
// folder and the file marked unfinished (a named stream) until it is whole again. Killed at
// any moment, the file is old, new, or marked with its earlier content kept whole.
std::unique_ptr<AtomicFile> makeInPlaceSave(SaveSetup setup);

}  // namespace meshfold::platform
