// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>

#include "core/file_system.h"

namespace meshfold {

// Hands gathered writes to a thread of their own, in the order given, so that the stream
// makes its next batch while the system copies the last one out: the scan and the copy run
// side by side instead of one after the other. The thread starts with the first batch that is
// not the last: a small model, written in one batch, costs no thread and no waking of one.
// Where no thread can be started, each batch is written at once.
class WriteBehind {
public:
    // Batches are numbered from 1 in the order handed over; 0 stands for none.
    using Ticket = std::uint64_t;

    explicit WriteBehind(LineWriter& writer) : writer_(writer) {}
    // Writes what was handed over, then stops.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Queues `count` pieces for one gathered write. The pieces and the bytes they show must
    // stay as they are until the batch is written. `last`: no batch follows.
    Ticket submit(const std::string_view* pieces, std::size_t count, bool last = false);
    // Waits until the batch `ticket`, and so every one before it, is written. A write that
    // threw (out of memory) throws here, on the caller's thread, and nothing more is written.
    void waitFor(Ticket ticket);
    bool written(Ticket ticket);

private:
    struct Batch {
        const std::string_view* pieces;
        std::size_t count;
    };

    void writeQueued();
    bool startThread();

    LineWriter& writer_;
    std::mutex mutex_;
    std::condition_variable queued_;   // a batch was queued, or the end has come
    std::condition_variable written_;  // a batch was written
    std::deque<Batch> queue_;
    Ticket submitted_ = 0;
    Ticket done_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;  // what a write threw
    bool alone_ = false;          // no thread could be started: every batch is written at once
    std::thread thread_;          // last, so it starts with everything above in place
};

}  // namespace meshfold
