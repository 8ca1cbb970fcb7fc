// SPDX-License-Identifier: GPL-3.0-or-later
// Linked in place of the program's own look at the drive (named_streams_win.cpp): wine's drives
// keep no named streams, but wine writes "a.obj:meshfold.unfinished-save" as a file of its own
// beside a.obj, which serves the save in place and its recovery as a stream would. What only
// real streams give is not tried here: such a "stream" is seen through the name it was set by
// alone, and stays when its file is removed.
#include "platform/save/named_streams_win.h"

namespace meshfold::platform {

bool keepsNamedStreams(HANDLE) { return true; }

}  // namespace meshfold::platform
