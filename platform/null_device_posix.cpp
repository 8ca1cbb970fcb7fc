// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include "platform/null_device.h"

namespace meshfold::platform {

// Any name of the device itself counts, a link to /dev/null or another node of it as well.
bool isNullDevice(const std::string& path) {
    struct stat target {};
    struct stat null {};
    if (::stat(path.c_str(), &target) != 0 || ::stat("/dev/null", &null) != 0) return false;
    return S_ISCHR(target.st_mode) && S_ISCHR(null.st_mode) && target.st_rdev == null.st_rdev;
}

}  // namespace meshfold::platform
