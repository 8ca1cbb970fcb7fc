// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/batch/job.h"
#include "core/byte_source.h"

namespace meshfold {

// A job's input seen through its watch: every read and view tells the watch how far the
// input has been read, and once the watch is cancelled the next read or view fails, so the
// stream stops before it saves anything.
class WatchedByteSource final : public ByteSource {
public:
    WatchedByteSource(ByteSource& source, JobWatch* watch) : source_(source), watch_(watch) {}

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;
    std::string error() const override;
    std::optional<std::uint64_t> sizeHint() const override { return source_.sizeHint(); }
    std::optional<FileStamp> stamp() const override { return source_.stamp(); }
    std::optional<FileStamp> stampNow() const override { return source_.stampNow(); }
    std::optional<std::string_view> view(std::uint64_t offset, std::size_t size) override;
    void release(std::string_view view) override { source_.release(view); }
    bool viewsIntact() override { return !stopped() && source_.viewsIntact(); }

private:
    bool stopped();
    void tell(std::uint64_t reached);

    ByteSource& source_;
    JobWatch* watch_;
    std::uint64_t read_ = 0;      // by read()
    std::uint64_t furthest_ = 0;  // told to the watch
    bool stopped_ = false;
};

}  // namespace meshfold
