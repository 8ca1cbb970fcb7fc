#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"

namespace meshfold {

// A stream of bytes read front to back: a file, standard input, or memory in tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `capacity` bytes; 0 at the end, -1 on a failure (see error()).
    virtual std::ptrdiff_t read(char* buffer, std::size_t capacity) = 0;
    virtual std::string error() const = 0;
    // The total size when it is known in advance (a regular file), for reserving memory.
    virtual std::optional<std::uint64_t> sizeHint() const { return std::nullopt; }
    // The file read, when it is one, so that a save can be held to that very file.
    virtual std::optional<FileIdentity> identity() const { return std::nullopt; }
};

}  // namespace meshfold
