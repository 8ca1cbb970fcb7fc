#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/line_reader.h"

namespace meshfold {

// Receives the lines of a replacement file. Nothing reaches the target until commit() succeeds;
// a writer dropped without a commit leaves the target as it was and no temporary file behind.
class LineWriter {
public:
    virtual ~LineWriter() = default;
    // Writes the line followed by CR LF. A failure is remembered and reported by commit().
    virtual void writeLine(std::string_view line) = 0;
    // Writes the bytes as they are, line ends included: a copy of a stretch that needs no
    // change, for a caller that streams whole blocks.
    virtual void writeBytes(std::string_view bytes) = 0;
    // Flushes to disk and replaces the target in one step; false with error() on a failure.
    virtual bool commit() = 0;
    virtual std::string error() const = 0;
};

template <typename File>
struct Opened {
    std::unique_ptr<File> file;  // null on a failure
    std::string error;           // why, for a message naming the file
};

// The file operations the conversion needs; the platform layer provides the real ones.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The separator placed between a folder path and a file name.
    virtual std::string_view separator() const = 0;
    virtual Opened<LineReader> openForReading(const std::string& path) = 0;
    // Starts a replacement of the file at `path`: a new file beside it that commit() puts in
    // its place, keeping the original's permissions; through a symbolic link, the target is
    // replaced and the link kept.
    virtual Opened<LineWriter> openForReplacing(const std::string& path) = 0;
};

}  // namespace meshfold
