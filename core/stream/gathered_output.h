// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "core/file_system.h"
#include "core/stream/write_behind.h"

namespace meshfold {

// Gathers the streaming condenser's output as pieces for one gathered write, a batch: long
// runs of input bytes by reference, everything else copied into the batch's small side buffer.
// Full batches are written behind, on a thread of their own, while the next is made; the input
// bytes referred to must stay where they are until the batch that release() names is written.
class GatheredOutput {
public:
    // Runs of at least this many bytes go out from where they lie (the source's view or
    // block); shorter ones, and the bytes the stream makes itself, are copied into the side
    // buffer, since a gathered write costs more per piece than a short copy.
    static constexpr std::size_t kByReference = 512;
    // Bounds of one gathered write: the pieces a system call takes at most, and the side
    // buffer.
    static constexpr std::size_t kMostPieces = 1024;
    static constexpr std::size_t kSideBytes = std::size_t{256} << 10;
    // The step of the fast copy of lines, and the slack past the side buffer the fast copies
    // may write into.
    static constexpr std::ptrdiff_t kStep = 16;
    static constexpr std::size_t kSlack = 64;
    // Batches in turn: one being made while the others are written. Few enough that the side
    // buffers stay in the processor's cache.
    static constexpr std::size_t kBatches = 4;
    // The output is written in whole steps of this size but at the very end: the system writes
    // a file far faster in such steps than in writes that end anywhere.
    static constexpr std::size_t kPage = std::size_t{64} << 10;
    // The bytes past the last step wait in the next side buffer.
    static_assert(kSideBytes >= kPage);

    // Nothing is written when `writer` is null, as for a dry run.
    explicit GatheredOutput(LineWriter* writer);

    // From now on long runs are written from the input, which stays put until release().
    // Until then every byte is copied: for blocks read, that is no dearer than a gathered
    // write, and the writes stay whole blocks.
    void referToInput() { shortest_ = kByReference; }

    // `data` is input that stays put until the batch release() names is written.
    [[gnu::always_inline]] void write(const char* data, std::size_t size) {
        if (size < shortest_) {
            copy(data, size);
            return;
        }
        if (!behind_) return;
        // Room for the open piece of the side buffer and this one; a flush may leave kept bytes
        // there, which come first.
        if (count_ + 2 > kMostPieces) flush();
        closeSide();
        pieces_[count_++] = std::string_view(data, size);
        referring_ = true;
    }
    [[gnu::always_inline]] void write(std::string_view text) { copy(text.data(), text.size()); }
    // The line end every line of the output has.
    [[gnu::always_inline]] void writeCrLf() { copy("\r\n", 2); }

    // The lines from `from` up to each LF alone in `lineFeeds`, each ended by CR LF: the bytes
    // of the model with LF line ends, copied in steps of 16 bytes instead of a call a line.
    // The steps read past a line's LF and write past its end, so this takes them only while
    // `end`, the end of readable input, is far enough and the side buffer has the room;
    // otherwise line by line. Returns the byte after the last LF.
    const char* copyLines(const char* from, const char* const* lineFeeds, std::size_t count,
                          const char* end);

    // Writes [run, from), then copies on the ordinary lines from `from`, each LF alone written
    // as CR LF, as far as the fast copy takes them; returns where it stopped, all before it
    // written. For a model with LF line ends, whose every line is copied anyway.
    const char* copyPlainLines(const char* run, const char* from, const char* limit, bool objects);

    // Bytes that may not stay put: always copied.
    [[gnu::always_inline]] void copy(const char* data, std::size_t size) {
        if (sideOpen_ && size <= kSideBytes - sideUsed_) {  // the common case: one more line
            std::memcpy(side_ + sideUsed_, data, size);
            sideUsed_ += size;
            return;
        }
        if (behind_) copySlowly(data, size);
    }

    // Hands over everything gathered but the bytes past the last whole step of the output,
    // which are copied to the next batch's side buffer and wait for its write; `all` hands
    // those over too. Every write but the last thus ends on a step.
    void flush(bool all = false);

    // Called before the stream moves on from the input bytes it refers to: hands over what
    // refers to them, and names the batch after whose write they may go. Copied bytes alone
    // wait for a full side buffer, so the writes stay few and large.
    WriteBehind::Ticket release() {
        if (referring_) flush();
        return last_;
    }
    bool written(WriteBehind::Ticket ticket) { return !behind_ || behind_->written(ticket); }
    void waitFor(WriteBehind::Ticket ticket) {
        if (behind_) behind_->waitFor(ticket);
    }
    // After the last flush: returns once every byte is written.
    void drain() { waitFor(last_); }

private:
    struct Batch {
        std::unique_ptr<char[]> side{new char[kSideBytes + kSlack]};
        std::string_view pieces[kMostPieces + 1];  // one more for the open piece of the side
        WriteBehind::Ticket ticket = 0;            // the last time it was handed over
    };

    void copySlowly(const char* data, std::size_t size);

    void closeSide() {
        if (!sideOpen_) return;
        pieces_[count_++] = std::string_view(side_ + sideStart_, sideUsed_ - sideStart_);
        sideOpen_ = false;
    }

    std::unique_ptr<Batch> batches_[kBatches];
    std::size_t current_ = 0;             // the batch being made
    char* side_ = nullptr;                // its side buffer
    std::string_view* pieces_ = nullptr;  // and its pieces
    std::size_t count_ = 0;
    std::size_t sideUsed_ = 0;
    std::size_t sideStart_ = 0;          // where the open piece starts in the side buffer
    bool sideOpen_ = false;              // the side buffer's last bytes form a piece not yet listed
    bool referring_ = false;             // some piece lies in the input
    std::uint64_t written_ = 0;          // bytes handed over so far
    std::size_t shortest_ = SIZE_MAX;    // the shortest run written from where it lies
    WriteBehind::Ticket last_ = 0;       // the batch handed over last
    std::optional<WriteBehind> behind_;  // last: it stops, writing all, before the batches go
};

}  // namespace meshfold
