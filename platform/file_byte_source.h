#pragma once

#include <memory>
#include <string>

#include "core/byte_source.h"

namespace meshfold::platform {

// Opens a regular file for reading from its start. Folders, pipes and devices are refused
// before anything waits on them, so a name that is not a file cannot hang the caller.
std::unique_ptr<ByteSource> openFileByteSource(const std::string& path, std::string& error);

std::unique_ptr<ByteSource> standardInputByteSource();

}  // namespace meshfold::platform

namespace meshfold::platform {

// Writes every byte to standard output; false when it could not.
bool writeStandardOutput(const char* data, std::size_t size);

}  // namespace meshfold::platform
