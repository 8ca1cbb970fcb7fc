#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/error_text.h"

namespace meshfold::platform {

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
// Makes a finished rename durable; best effort, as not every file system allows it.
void syncFolder(const std::string& folder);
// The file a symbolic link leads to, through every link on the way; `path` itself when it is no
// link. Names are taken as bytes, whatever their encoding. Empty with `error` set when the
// link leads nowhere.
std::string resolveSymbolicLink(const std::string& path, std::string& error);
// Permissions for a newly created file: read and write for all, less the process's umask.
mode_t defaultFileMode();

}  // namespace meshfold::platform
