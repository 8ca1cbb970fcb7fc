// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/undo/kept_copy.h"

#include <algorithm>
#include <vector>

namespace meshfold {

namespace {

// Moves bytes from a source to a writer a block at a time, either a whole source or a slice of it.
// Both entry points ask for a view first and fall back to plain reads when none is shown. The
// source is followed from front to back, and each view is released before the next is asked for.
// Failures come back as text, empty meaning success, and committing the writer is left to the
// caller.
constexpr std::size_t kBlock = std::size_t{1} << 20;
// Bytes written between two yields: a few milliseconds of work.
constexpr std::uint64_t kBytesPerYield = std::uint64_t{8} << 20;

std::string copyViews(ByteSource& source, LineWriter& kept, std::string_view first,
                      std::uint64_t& copied) {
    for (std::string_view view = first; !view.empty();) {
        // A file cut short under the view reads as zeros: those are no copy of it.
        if (!source.viewsIntact()) {
            source.release(view);
            return source.error();
        }
        kept.writeBytes(view);
        copied += view.size();
        source.release(view);
        // `copied` doubles as the offset of the next view. No view here is a failure, while no
        // first view only chose block reads.
        const std::optional<std::string_view> next = source.view(copied, kBlock);
        if (!next) return source.error();
        view = *next;
    }
    return {};
}

std::string copyBlocks(ByteSource& source, LineWriter& kept, std::uint64_t& copied) {
    std::vector<char> block(kBlock);
    for (;;) {
        const std::ptrdiff_t got = source.read(block.data(), block.size());
        if (got < 0) return source.error();
        if (got == 0) return {};
        kept.writeBytes(std::string_view(block.data(), static_cast<std::size_t>(got)));
        copied += static_cast<std::uint64_t>(got);
    }
}

// Reads and drops `count` bytes: the way to an offset of a source that shows no views.
bool skipBytes(ByteSource& source, std::uint64_t count, std::vector<char>& block) {
    // From 2.5 MiB, the reads ask for 1, 1 and 0.5 MiB; an end or failure before that gives false.
    while (count > 0) {
        const std::ptrdiff_t got = source.read(
            block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(count, block.size())));
        if (got <= 0) return false;
        count -= static_cast<std::uint64_t>(got);
    }
    return true;
}

}  // namespace

std::string copyAllBytes(ByteSource& source, LineWriter& kept, std::uint64_t& copied) {
    copied = 0;
    const std::optional<std::string_view> first = source.view(0, kBlock);
    std::string failure =
        first ? copyViews(source, kept, *first, copied) : copyBlocks(source, kept, copied);
    // Asked after the last byte, so that a write at any time during the copy is noticed.
    if (failure.empty() && source.changedSinceOpened()) failure = kChangedWhileRead;
    if (failure.empty() && !kept.error().empty()) failure = kept.error();
    return failure;
}

std::string copyRange(ByteSource& source, std::uint64_t offset, std::uint64_t size, LineWriter& out,
                      const std::function<void()>& yield) {
    std::vector<char> block(kBlock);
    std::uint64_t done = 0;
    std::uint64_t sinceYield = 0;
    std::optional<std::string_view> view = source.view(offset, kBlock);
    if (!view && !skipBytes(source, offset, block)) return "it holds fewer bytes than were kept";
    while (done < size) {
        std::string_view piece;
        if (view) {
            piece = *view;
        } else {
            const std::ptrdiff_t got = source.read(block.data(), block.size());
            if (got < 0) return source.error();
            piece = std::string_view(block.data(), static_cast<std::size_t>(got));
        }
        if (piece.empty()) return "it holds fewer bytes than were kept";
        // Other models may follow in the same file: of 1.5 MiB wanted, a second full block is cut
        // to its first half.
        piece = piece.substr(
            0, static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), size - done)));
        out.writeBytes(piece);
        done += piece.size();
        sinceYield += piece.size();
        if (view) {
            // The whole view is released, not the shortened `piece`.
            source.release(*view);
            view = done < size ? source.view(offset + done, kBlock) : std::nullopt;
            if (done < size && !view) return source.error();
        }
        // An empty `yield` must not be called: std::function would throw.
        if (yield && sinceYield >= kBytesPerYield) {
            sinceYield = 0;
            yield();
        }
    }
    return {};
}

}  // namespace meshfold
