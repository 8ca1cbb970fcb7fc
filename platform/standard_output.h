#pragma once

#include <cstddef>

namespace meshfold::platform {

// Writes every byte to standard output; false when it could not.
bool writeStandardOutput(const char* data, std::size_t size);

// Makes a write into a pipe nobody reads fail with an error the caller reports, instead of
// ending the process without a word.
void reportBrokenPipes();

}  // namespace meshfold::platform
