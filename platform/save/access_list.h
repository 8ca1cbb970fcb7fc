// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/save/access_rule.h"

namespace meshfold::platform {

// The access list of the file `fd`: its POSIX access list where it has one, else the one its
// mode stands for (`namedEntries` false where the file system keeps no lists).
AccessList accessListOf(int fd);

// Sets `list` as the file's access list. True when the list with its named entries and mask
// was set; false where there is nothing to set beyond the mode (a list of three entries on a
// file with none) or the file system keeps no lists: the mode then says all that is kept.
bool setAccessList(int fd, const AccessList& list);

}  // namespace meshfold::platform
