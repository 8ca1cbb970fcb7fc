// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stream/condense_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "core/condense_rules.h"
#include "core/line_end.h"
#include "core/stream/gathered_output.h"
#include "core/stream/plain_run.h"
#include "core/stream/write_behind.h"
#include "core/text_model.h"

namespace meshfold {

namespace {

// The most LFs alone one scan keeps before the stream writes their lines.
constexpr std::size_t kLineFeedRoom = 256;

class StreamCondenser {
public:
    StreamCondenser(ByteSource& source, Clock& clock, bool keepComments, bool foldObjects,
                    LineWriter* output, PieceSink& summary, std::size_t blockSize,
                    std::size_t viewSize)
        : source_(source),
          clock_(clock),
          keepComments_(keepComments),
          foldObjects_(foldObjects),
          out_(output),
          summary_(summary),
          block_(blockSize),
          view_(viewSize),
          buffer_(new char[blockSize + TextModelCheck::kMarkWindow]) {}

    StreamResult run() {
        // A model whose lines end in LF alone gets a CR copied in after each: nothing is left
        // to write from where it lies, and blocks read serve it faster.
        // A first view too short to judge the start of the text goes the way of blocks, which
        // are read on until it is judged.
        if (std::optional<std::string_view> first = source_.view(0, view_); first) {
            if (!mostlyLineFeedsAlone(*first) &&
                (first->empty() || TextModelCheck::judgesStart(*first)))
                return runOverViews(*first);
            source_.release(*first);
        }
        copyingLines_ = true;
        // Bytes read and not yet taken: a CR that ended the last block, read again with the
        // next, or a start not yet judged.
        std::size_t carried = 0;
        for (;;) {
            const std::ptrdiff_t got = source_.read(buffer_.get() + carried, block_);
            if (got < 0) return {StreamOutcome::ReadFailed, source_.error()};
            if (got == 0) break;
            const std::size_t size = static_cast<std::size_t>(got);
            // Checked before a byte of the block is written: what is out stays, nothing more.
            if (!check_.feed(buffer_.get() + carried, size))
                return {StreamOutcome::NotText, check_.problem()};
            carried += size;
            if (!check_.startJudged()) continue;  // fewer than the check's window: room left
            const char* end = buffer_.get() + carried;
            const char* stop = take(buffer_.get(), beforeMark(end), false);
            out_.release();  // the block is about to be reused
            carried = static_cast<std::size_t>(end - stop);
            if (carried > 0) std::memmove(buffer_.get(), stop, carried);
        }
        return finish(buffer_.get(), carried);
    }

private:
    // The same over views of the source: the bytes are scanned where they lie, and the long
    // runs go out from there in gathered writes. The next view starts at a carried CR, so
    // nothing is moved. A view is given back once the writes that refer to it are done; until
    // then the stream goes on with the next ones.
    StreamResult runOverViews(std::string_view view) {
        out_.referToInput();
        std::uint64_t offset = 0;  // where the view starts in the source
        std::size_t carried = 0;
        for (;;) {
            if (view.size() == carried) break;  // nothing new: the end
            const char* begin = view.data();
            const char* end = begin + view.size();
            const bool text = check_.feed(begin + carried, view.size() - carried);
            // Zeros in place of bytes the file lost are no reason to call it binary.
            if (!source_.viewsIntact()) return {StreamOutcome::ReadFailed, source_.error()};
            if (!text) return {StreamOutcome::NotText, check_.problem()};
            const char* stop = take(begin, beforeMark(end), false);
            // Nothing of a view goes out before it is known to hold the file's bytes.
            if (!source_.viewsIntact()) return {StreamOutcome::ReadFailed, source_.error()};
            held_.push_back({view, out_.release()});
            carried = static_cast<std::size_t>(end - stop);
            offset += static_cast<std::uint64_t>(stop - begin);
            giveBackViews();
            // Room for new bytes beyond those carried (a CR, and a ^Z after it), or a view
            // no longer than them would look like the end.
            std::optional<std::string_view> next = source_.view(offset, view_ + carried);
            if (!next) return {StreamOutcome::ReadFailed, source_.error()};
            view = *next;
        }
        // An empty view may point nowhere; the copy of its no bytes still needs a place.
        return finish(view.empty() ? buffer_.get() : view.data(), carried);
    }

    // Gives back the views whose writes are done, waiting for the oldest when no other view
    // could be taken.
    void giveBackViews() {
        while (!held_.empty() &&
               (held_.size() >= ByteSource::kMostViews || out_.written(held_.front().lastWrite))) {
            out_.waitFor(held_.front().lastWrite);
            source_.release(held_.front().bytes);
            held_.pop_front();
        }
    }

    // Whether more than a quarter of the line ends in `bytes` are LFs alone.
    static bool mostlyLineFeedsAlone(std::string_view bytes) {
        std::size_t ends = 0, alone = 0;
        for (std::size_t at = bytes.find('\n'); at != std::string_view::npos;
             at = bytes.find('\n', at + 1)) {
            ++ends;
            if (at == 0 || bytes[at - 1] != '\r') ++alone;
        }
        return alone * 4 > ends;
    }

    // Where the lines of bytes that end at `end` stop: before a ^Z that ends them, which is
    // carried on. It is text only as the input's last byte, its end-of-file mark; were more to
    // follow, the check refuses them all.
    static const char* beforeMark(const char* end) {
        return end[-1] == text::kEndOfFileByte ? end - 1 : end;
    }

    // After the last block: `carried` bytes at `rest` are all that is left.
    StreamResult finish(const char* rest, std::size_t carried) {
        if (!check_.finish()) return {StreamOutcome::NotText, check_.problem()};
        const char* end = rest + carried;
        const bool mark = carried > 0 && beforeMark(end) != end;
        take(rest, mark ? end - 1 : end, true);
        if (!atLineStart_) endLine(nullptr, nullptr, nullptr);  // the last line had no end
        writeLine(text::kEndMarker);
        if (mark) out_.write(text::kEndOfFileMark);
        if (!source_.viewsIntact()) return {StreamOutcome::ReadFailed, source_.error()};
        out_.flush(true);
        out_.drain();
        return {};
    }

    // Handles [p, end) and returns where it stopped: `end`, or a CR that is the last byte of
    // a block that is not the last (its LF may open the next one).
    const char* take(const char* p, const char* end, bool last) {
        run_ = p;
        while (p < end) {
            if (atLineStart_) {
                p = beginLine(p, end);
                if (atLineStart_) continue;  // plain lines copied up to the start of another
            }
            p = takeLine(p, end, last);
            if (!atLineStart_) break;  // the bytes ended inside the line
        }
        if (copying_) out_.write(run_, static_cast<std::size_t>(p - run_));
        return p;
    }

    // Decides what becomes of the line that starts at `p`. An ordinary line that does not
    // open with its own end goes on as far as no line needs a look: returns where that is.
    const char* beginLine(const char* p, const char* end) {
        startLine(p);
        atLineStart_ = false;
        if (!plain() || *p == '\r' || *p == '\n' || end - p <= 2) return p;
        p = copyPlainLines(p + 1, end);
        atLineStart_ = p[-1] == '\n';
        return p;
    }

    // Copies the ordinary lines from `from` that need no look of their own, and returns where
    // the first line that does starts (or the place inside a line where the scan stopped).
    const char* copyPlainLines(const char* from, const char* end) {
        // LF alone, as most exporters on Linux end lines: the scan keeps the LFs of ordinary
        // lines and goes on, and each gets its CR here.
        if (copyingLines_) run_ = from = out_.copyPlainLines(run_, from, end - 1, foldObjects_);
        const char* lineFeeds[kLineFeedRoom];
        std::size_t found = 0;
        const char* stop = plainRunEndKeepingLineFeeds(from, end - 1, foldObjects_, lineFeeds,
                                                       kLineFeedRoom, found);
        run_ = out_.copyLines(run_, lineFeeds, found, end);
        // An LF alone the vector scan left (near the block's end): the same, one by one.
        while (*stop == '\n' && stop[-1] != '\r' && stop + 2 < end && plainStart(stop + 1)) {
            out_.write(run_, static_cast<std::size_t>(stop - run_));
            out_.writeCrLf();
            run_ = stop + 1;
            stop = plainRunEnd(stop + 2, end - 1, foldObjects_);
        }
        if (stop[-1] == '\r' && stop[0] == '\n') --stop;  // never inside a CR LF
        return stop;
    }

    // Takes the line, or the part of it, from `p` to its end or to `end`; returns where it
    // stopped. A CR that is the last byte of bytes that are not the last is left for later.
    const char* takeLine(const char* p, const char* end, bool last) {
        const char* lineEnd = findLineEnd(p, end);
        if (lineEnd == end) {
            piece(p, end, false);
            return end;
        }
        if (*lineEnd == '\r' && lineEnd + 1 == end && !last) {
            piece(p, lineEnd, false);
            return lineEnd;
        }
        piece(p, lineEnd, true);
        atLineStart_ = true;
        return endLine(lineEnd, lineEnd + 1, end);
    }

    bool plain() const { return copying_ && !toSummary_; }

    LineClass classOf(const char* p) const {
        return classify(std::string_view(p, 1), [this] { return foldObjects_; });
    }

    // Whether the line that starts at `p` is an ordinary one with something before its end.
    bool plainStart(const char* p) const {
        return *p != '\r' && *p != '\n' && classOf(p) == LineClass::Ordinary;
    }

    // Decides what becomes of the line that starts at `p`, by its first byte.
    void startLine(const char* p) {
        const LineClass kind = classOf(p);
        const LineRules::Fate fate = rules_.take(kind);
        if (fate == LineRules::Fate::Copied) {
            if (!copying_) run_ = p;
            copying_ = true;
            toSummary_ = false;
            return;
        }
        if (copying_) out_.write(run_, static_cast<std::size_t>(p - run_));
        toSummary_ = inSummary(kind);
        copying_ = fate == LineRules::Fate::LaterComment && keepComments_;
        if (fate == LineRules::Fate::GroupLine) writeLine(groupLine(*p));
        if (fate == LineRules::Fate::Header)
            putHeader(clock_, [this](std::string_view line) { writeLine(line); });
        run_ = p;
    }

    void writeLine(std::string_view line) {
        out_.write(line);
        out_.writeCrLf();
    }

    void piece(const char* from, const char* to, bool endsLine) {
        if (toSummary_)
            summary_.put(std::string_view(from, static_cast<std::size_t>(to - from)), endsLine);
    }

    // Ends the current line at the terminator at `at` (null at the end of the input) and
    // returns where the next line starts. A CR LF stays in the run; any other end is written
    // as CR LF.
    const char* endLine(const char* at, const char* next, const char* end) {
        if (at == nullptr) {
            if (toSummary_) summary_.put({}, true);
            if (copying_) out_.writeCrLf();
            return nullptr;
        }
        if (*at == '\r' && next < end && *next == '\n') {
            if (!copying_) run_ = next + 1;
            return next + 1;
        }
        if (copying_) {
            out_.write(run_, static_cast<std::size_t>(at - run_));
            out_.writeCrLf();
        }
        run_ = next;
        return next;
    }

    ByteSource& source_;
    Clock& clock_;
    bool keepComments_;
    bool foldObjects_;
    GatheredOutput out_;
    PieceSink& summary_;
    TextModelCheck check_;
    std::size_t block_;
    std::size_t view_;
    // A block, after a carried CR or after a start the text check still waits on.
    std::unique_ptr<char[]> buffer_;
    struct HeldView {
        std::string_view bytes;
        WriteBehind::Ticket lastWrite;  // the write after which nothing refers to it
    };
    std::deque<HeldView> held_;
    const char* run_ = nullptr;  // start of the bytes to copy as they are, when copying_
    bool atLineStart_ = true;
    bool copying_ = true;        // the current line goes to the output as read
    bool toSummary_ = false;     // the current line goes to the summary
    bool copyingLines_ = false;  // every line is copied, so copying fast on the scan's way pays
    LineRules rules_;
};

}  // namespace

StreamResult condenseStream(ByteSource& source, Clock& clock, bool keepComments, bool foldObjects,
                            LineWriter* output, PieceSink& summary, std::size_t blockSize,
                            std::size_t viewSize) {
    // A view holds at least two bytes, so a CR carried to the next one leaves room for more.
    return StreamCondenser(source, clock, keepComments, foldObjects, output, summary,
                           blockSize == 0 ? 1 : blockSize, viewSize < 2 ? 2 : viewSize)
        .run();
}

}  // namespace meshfold
