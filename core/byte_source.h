// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    // The file's stamp when it was opened, when it is a file: a save held to it refuses a file
    // replaced or written to since.
    virtual std::optional<FileStamp> stamp() const { return std::nullopt; }
    // Its stamp now; nothing when it is no file or cannot be looked at.
    virtual std::optional<FileStamp> stampNow() const { return stamp(); }
    // Whether something wrote to the file since it was opened, so what was read may be a mix.
    bool changedSinceOpened() const { return stamp() && stampNow() != stamp(); }

    // The most views shown at once: a caller holds at most this many before it releases one.
    static constexpr std::size_t kMostViews = 4;

    // The bytes from `offset` on, at most `size` of them, shown where they lie instead of
    // copied (a mapped file); valid until release() of that view or the source's end, empty at
    // the end. Nothing when the source cannot show its bytes (a pipe, memory that is read in
    // pieces): read() serves instead. After one view, a later nothing is a failure (see
    // error()), as is one more than kMostViews held at once.
    virtual std::optional<std::string_view> view(std::uint64_t offset, std::size_t size) {
        static_cast<void>(offset);
        static_cast<void>(size);
        return std::nullopt;
    }
    // Gives back a view (as view() returned it) that nothing reads any more.
    virtual void release(std::string_view view) { static_cast<void>(view); }
    // Whether every byte shown so far was the file's: false when the file became shorter
    // under a view (the missing bytes read as zeros; error() says why). Asked before the bytes
    // of a view are written anywhere.
    virtual bool viewsIntact() { return true; }
};

}  // namespace meshfold
