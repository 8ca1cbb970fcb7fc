#pragma once

#include <memory>
#include <string>

#include "core/byte_source.h"

namespace meshfold::platform {

// Opens a regular file for reading from its start. Folders, pipes and devices are refused
// before anything waits on them, so a name that is not a file cannot hang the caller.
std::unique_ptr<ByteSource> openFileByteSource(const std::string& path, std::string& error);

std::unique_ptr<ByteSource> standardInputByteSource();

// Whether `path` leads, through any of its links, into the process file system (/proc, which
// /dev/stdin and /dev/fd/N lead into): such a name stands for whatever the process has open,
// so reading or replacing "the file" by it would reach another file than the one meant.
bool isProcessStreamPath(const std::string& path);

}  // namespace meshfold::platform
