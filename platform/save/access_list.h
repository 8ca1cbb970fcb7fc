// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

namespace meshfold::platform {

// Gives the user `owner` the permissions `perms` (read 4, write 2) on the file `fd` by an entry
// of its access list, where `fd` belongs to another user: the copy one user's save keeps of a
// file another user owns stays readable by that file's owner. No one else gains anything: every
// other named entry is held to the mask the list had, and the mask grows by `perms` alone.
// False with errno; a file system without access lists is no failure (true).
bool letUserIn(int fd, uid_t owner, unsigned perms);

}  // namespace meshfold::platform
