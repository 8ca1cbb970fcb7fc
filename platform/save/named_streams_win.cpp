// SPDX-License-Identifier: GPL-3.0-or-later
// Alone in its file: tests under wine, whose drives keep no streams, link a stand-in of their
// own in its place.
#include "platform/save/named_streams_win.h"

namespace meshfold::platform {

bool keepsNamedStreams(HANDLE file) {
    DWORD flags = 0;
    return ::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr,
                                           0) &&
           (flags & FILE_NAMED_STREAMS) != 0;
}

}  // namespace meshfold::platform
