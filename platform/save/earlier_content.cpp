// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/earlier_content.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_util.h"
#include "platform/save/lock_wait.h"

namespace meshfold::platform {

// Reads the mark, then tries a shared lock without waiting to tell a stopped save from a running
// one; a lock it gains is given up before it returns.
MarkState stoppedSaveMark(int fd, const std::string& name, SaveMark& mark) {
    const auto found = markOf(fd);
    if (!found) return MarkState::None;
    mark = *found;
    // A lock that fails for any reason but another holder also counts as stopped.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
        ::flock(fd, LOCK_UN);
        return MarkState::Stopped;
    }
    // A save holds the file: it is running, not stopped.
    if (!lockWaiting(fd, name, false)) return MarkState::StillHeld;
    ::flock(fd, LOCK_UN);
    return MarkState::SaveEnded;
}

}  // namespace meshfold::platform
