// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stream/gathered_output.h"

#include <algorithm>

#include "core/stream/plain_run.h"

namespace meshfold {

// Builds the output in a ring of batches, each a list of pieces plus a side buffer for copied
// bytes. Short writes extend the one open piece at the side buffer's end, and closing it puts it
// on the list after the pieces before it. A flush submits the list to the writer behind and moves
// on to the next batch, carrying the tail over. With a null writer no batch exists and no piece is
// ever opened.
GatheredOutput::GatheredOutput(LineWriter* writer) {
    if (writer == nullptr) return;
    // The others when they are first needed: a small model takes one.
    batches_[0] = std::make_unique<Batch>();
    side_ = batches_[0]->side.get();
    pieces_ = batches_[0]->pieces;
    behind_.emplace(*writer);
}

const char* GatheredOutput::copyLines(const char* from, const char* const* lineFeeds,
                                      std::size_t count, const char* end) {
    std::size_t i = 0;
    if (sideOpen_) {
        char* out = side_ + sideUsed_;
        const char* const room = side_ + kSideBytes;
        for (; i < count; ++i) {
            const char* const lineFeed = lineFeeds[i];
            const auto size = static_cast<std::size_t>(lineFeed - from);
            if (end - lineFeed < kStep || room - out < static_cast<std::ptrdiff_t>(size) + 2) break;
            // A line of 20 bytes takes two steps and writes 32; the 12 extra are overwritten by
            // its CR LF and what follows, or fall in the slack.
            for (std::size_t at = 0; at < size; at += kStep)
                std::memcpy(out + at, from + at, kStep);
            out[size] = '\r';
            out[size + 1] = '\n';
            out += size + 2;
            from = lineFeed + 1;
        }
        sideUsed_ = static_cast<std::size_t>(out - side_);
    }
    for (; i < count; ++i) {
        write(from, static_cast<std::size_t>(lineFeeds[i] - from));
        writeCrLf();
        from = lineFeeds[i] + 1;
    }
    return from;
}

const char* GatheredOutput::copyPlainLines(const char* run, const char* from, const char* limit,
                                           bool objects) {
    // When these bytes are copied, they leave a piece open that the fast copy below extends in
    // place.
    write(run, static_cast<std::size_t>(from - run));
    if (!sideOpen_) return from;  // nothing is written at all
    const CopiedRun copied =
        copyPlainRun(from, limit, objects, side_ + sideUsed_, side_ + kSideBytes);
    sideUsed_ = static_cast<std::size_t>(copied.out - side_);
    return copied.stop;
}

void GatheredOutput::flush(bool all) {
    closeSide();
    if (count_ == 0) return;
    std::size_t total = 0;
    for (std::size_t i = 0; i < count_; ++i) total += pieces_[i].size();
    // With nothing written yet and 70000 bytes gathered, 4464 are kept and 65536 go out. Below one
    // step everything is kept and nothing is submitted.
    const std::size_t keep = all ? 0 : (written_ + total) % kPage;
    std::unique_ptr<Batch>& following = batches_[(current_ + 1) % kBatches];
    if (!following) following = std::make_unique<Batch>();
    Batch& next = *following;
    // The ring may have come round to a batch still being written, whose side buffer and pieces
    // must not change until then.
    behind_->waitFor(next.ticket);
    std::size_t cut = count_;  // the pieces handed over: all but the kept bytes
    std::size_t kept = 0;
    // Walks back from the last piece, filling the next side buffer from `keep` down to 0, so the
    // kept bytes stay in order.
    while (kept < keep) {
        --cut;
        const std::size_t n = std::min(keep - kept, pieces_[cut].size());
        kept += n;
        std::memcpy(next.side.get() + keep - kept, pieces_[cut].data() + pieces_[cut].size() - n,
                    n);
        pieces_[cut] = pieces_[cut].substr(0, pieces_[cut].size() - n);
        if (!pieces_[cut].empty()) ++cut;  // handed over in part
    }
    if (cut > 0) last_ = batches_[current_]->ticket = behind_->submit(pieces_, cut, all);
    written_ += total - keep;
    current_ = (current_ + 1) % kBatches;
    side_ = next.side.get();
    pieces_ = next.pieces;
    count_ = 0;
    referring_ = false;
    // The kept bytes become the open piece of the new batch, ahead of anything written later.
    sideUsed_ = keep;
    sideStart_ = 0;
    sideOpen_ = keep > 0;
}

void GatheredOutput::copySlowly(const char* data, std::size_t size) {
    while (size > 0) {
        // The open piece takes its place among the pieces when it is closed.
        if (sideUsed_ == kSideBytes || (!sideOpen_ && count_ == kMostPieces)) flush();
        if (!sideOpen_) {
            // Bytes before this belong to pieces already listed.
            sideStart_ = sideUsed_;
            sideOpen_ = true;
        }
        const std::size_t n = std::min(size, kSideBytes - sideUsed_);
        std::memcpy(side_ + sideUsed_, data, n);
        sideUsed_ += n;
        data += n;
        size -= n;
    }
}

}  // namespace meshfold
