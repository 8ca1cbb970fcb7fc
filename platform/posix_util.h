// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_system.h"
#include "platform/error_text.h"

namespace meshfold::platform {

// Calls `call` again for as long as a signal interrupts it (-1 with errno EINTR): the one retry
// of an interrupted system call.
template <typename Call>
auto retryInterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

// Writes every byte, retrying short writes and interruptions; false with errno set.
bool posixWriteAll(int fd, const char* data, std::size_t size);
// Reads once, retrying interruptions: the byte count, 0 at the end, -1 with errno set.
long posixRead(int fd, char* buffer, std::size_t capacity);
// Writes the pieces one after another with gathered writes, through short writes and
// interruptions; false with errno set on a failure.
bool posixWriteGathered(int fd, const std::string_view* pieces, std::size_t count);
// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);
// The last name of a path: all of it for a bare name.
std::string nameOf(const std::string& path);
// Permissions for a newly created file: read and write for all, less the process's umask.
mode_t defaultFileMode();
// A time of the file system in nanoseconds since 1970.
std::int64_t nanosecondsOf(const struct timespec& time);
// The size and last modification a file's status gives.
FileFacts factsOf(const struct stat& info);

}  // namespace meshfold::platform
