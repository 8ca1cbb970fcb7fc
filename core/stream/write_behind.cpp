// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stream/write_behind.h"

#include <system_error>

namespace meshfold {

bool WriteBehind::startThread() {
    try {
        thread_ = std::thread([this] { writeQueued(); });
        return true;
    } catch (const std::system_error&) {
        alone_ = true;  // no thread to be had: submit() writes each batch itself
        return false;
    }
}

WriteBehind::~WriteBehind() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, or the thread could find it false and go to sleep just after the
        // notify, leaving join() waiting forever.
        stopping_ = true;
    }
    queued_.notify_one();
    thread_.join();
}

WriteBehind::Ticket WriteBehind::submit(const std::string_view* pieces, std::size_t count,
                                        bool last) {
    // With no thread yet, a batch is written here when starting one failed before, when it is the
    // last, or when starting one fails now; a lone batch marked `last` gets ticket 1 with done_
    // already 1. No other thread runs then, so the counters need no lock.
    if (!thread_.joinable() && (alone_ || last || !startThread())) {
        writer_.writeGathered(pieces, count);
        return done_ = ++submitted_;
    }
    Ticket ticket = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back({pieces, count});
        ticket = ++submitted_;
    }
    queued_.notify_one();
    return ticket;
}

void WriteBehind::waitFor(Ticket ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Writes finish in ticket order, so with done_ at 3 a wait for 2 returns at once.
    written_.wait(lock, [&] { return done_ >= ticket || failure_; });
    if (failure_) std::rethrow_exception(failure_);
}

bool WriteBehind::written(Ticket ticket) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (failure_) std::rethrow_exception(failure_);
    return done_ >= ticket;
}

void WriteBehind::writeQueued() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;  // stopping, with everything written
        // The batch stays queued while it is written with the mutex free, so submit() can add more
        // meanwhile; it is popped and counted only after the write returns.
        const Batch batch = queue_.front();
        lock.unlock();
        try {
            writer_.writeGathered(batch.pieces, batch.count);
        } catch (...) {
            lock.lock();
            failure_ = std::current_exception();
            written_.notify_all();
            return;
        }
        lock.lock();
        queue_.pop_front();
        ++done_;
        written_.notify_all();
    }
}

}  // namespace meshfold
