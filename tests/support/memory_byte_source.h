// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bytes from memory for the tests of every layer: read in pieces, failing on purpose, or shown
// in views as a mapped file shows them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_source.h"

namespace meshfold::testing {

// How a MemoryByteSource hands out its bytes.
struct MemoryReads {
    std::size_t chunk = 0;              // the most bytes a read gives; 0: as many as asked
    std::optional<std::size_t> failAt;  // from this byte on, every read fails
    bool tellsSize = false;             // whether sizeHint() gives the size
    bool outOfMemory = false;           // the read at failAt throws std::bad_alloc instead
};

// Bytes from memory, read front to back as `reads` say.
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::string bytes, MemoryReads reads = {});

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;
    std::string error() const override { return error_; }
    std::optional<std::uint64_t> sizeHint() const override;

private:
    std::string bytes_;
    MemoryReads reads_;
    std::size_t position_ = 0;
    std::string error_;
};

// The same bytes shown in views, as a mapped file shows them. Each view is a fresh copy,
// overwritten when it is given back, so bytes used after their release show as garbage. A
// stream that holds more views at once than a source shows, asks beyond the end or gives back
// a view twice (or one never shown) is reported to `problem`. From `shrinkAt` on, the "file"
// has lost its bytes: they read as zeros, as under the fault handling, and viewsIntact() says
// so. Reads (a stream that finds the first view holds LF line ends reads instead) give the
// bytes as they are.
class ViewedByteSource final : public ByteSource {
public:
    ViewedByteSource(std::string bytes, std::function<void(std::string_view)> problem,
                     std::optional<std::size_t> shrinkAt = {});

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;
    std::string error() const override { return error_; }
    std::optional<std::string_view> view(std::uint64_t offset, std::size_t size) override;
    void release(std::string_view view) override;
    bool viewsIntact() override;

    int views = 0;             // views asked for
    std::size_t mostHeld = 0;  // the most held at once

private:
    struct Shown {
        std::unique_ptr<std::string> bytes;  // kept, so a stale view shows garbage
        bool released = false;
    };

    std::string bytes_;
    std::function<void(std::string_view)> problem_;
    std::optional<std::size_t> shrinkAt_;
    std::size_t position_ = 0;
    std::vector<Shown> shown_;
    std::size_t held_ = 0;
    bool shrunk_ = false;
    std::string error_;
};

}  // namespace meshfold::testing
