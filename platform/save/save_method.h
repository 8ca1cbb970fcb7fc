// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace meshfold::platform {

// How a save reaches its file.
enum class SaveMethod {
    // A new file is written beside it, flushed and renamed over it in one step.
    Replace,
    // Written into the file itself, which keeps every name, owner and attribute it has: the new
    // content is written and flushed first; then a flushed copy of the earlier content is kept
    // and the file marked unfinished until it is whole again. For a file with more than one
    // name (hard links), in a folder that takes no new file, or in a shared folder that lets
    // only the file's owner replace it.
    GuardedInPlace,
};

}  // namespace meshfold::platform
