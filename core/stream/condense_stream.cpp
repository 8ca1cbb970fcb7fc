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
#include "core/stream/plain_run.h"
#include "core/stream/write_behind.h"
#include "core/text_model.h"

namespace meshfold {

namespace {

constexpr std::string_view kCrLf = "\r\n";
// The most LFs alone one scan keeps before the stream writes their lines.
constexpr std::size_t kLineFeedRoom = 256;

// Runs of at least this many bytes go out from where they lie (the source's view or block);
// shorter ones, and the bytes the stream makes itself, are copied into the side buffer, since
// a gathered write costs more per piece than a short copy.
constexpr std::size_t kByReference = 512;
// Bounds of one gathered write: the pieces a system call takes at most, and the side buffer.
constexpr std::size_t kMostPieces = 1024;
constexpr std::size_t kSideBytes = std::size_t{256} << 10;
// The step of the fast copy of lines, and the slack past the side buffer the fast copies may
// write into.
constexpr std::ptrdiff_t kStep = 16;
constexpr std::size_t kSlack = 64;
// Batches in turn: one being made while the others are written. Few enough that the side
// buffers stay in the processor's cache.
constexpr std::size_t kBatches = 4;
// The output is written in whole steps of this size but at the very end: the system writes a
// file far faster in such steps than in writes that end anywhere.
constexpr std::size_t kPage = std::size_t{64} << 10;
// The bytes past the last step wait in the next side buffer.
static_assert(kSideBytes >= kPage);

// Gathers the output as pieces for one gathered write, a batch: long runs of input bytes by
// reference, everything else copied into the batch's small side buffer. Full batches are
// written behind, on a thread of their own, while the next is made; the input bytes referred
// to must stay where they are until the batch that release() names is written.
class Output {
    struct Batch {
        std::unique_ptr<char[]> side{new char[kSideBytes + kSlack]};
        std::string_view pieces[kMostPieces + 1];  // one more for the open piece of the side
        WriteBehind::Ticket ticket = 0;            // the last time it was handed over
    };

public:
    explicit Output(LineWriter* writer) {
        if (writer == nullptr) return;
        // The others when they are first needed: a small model takes one.
        batches_[0] = std::make_unique<Batch>();
        side_ = batches_[0]->side.get();
        pieces_ = batches_[0]->pieces;
        behind_.emplace(*writer);
    }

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

    // The lines from `from` up to each LF alone in `lineFeeds`, each ended by CR LF: the bytes
    // of the model with LF line ends, copied in steps of 16 bytes instead of a call a line.
    // The steps read past a line's LF and write past its end, so this takes them only while
    // `end`, the end of readable input, is far enough and the side buffer has the room;
    // otherwise line by line. Returns the byte after the last LF.
    const char* copyLines(const char* from, const char* const* lineFeeds, std::size_t count,
                          const char* end) {
        std::size_t i = 0;
        if (sideOpen_) {
            char* out = side_ + sideUsed_;
            const char* const room = side_ + kSideBytes;
            for (; i < count; ++i) {
                const char* const lineFeed = lineFeeds[i];
                const auto size = static_cast<std::size_t>(lineFeed - from);
                if (end - lineFeed < kStep || room - out < static_cast<std::ptrdiff_t>(size) + 2)
                    break;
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
            write(kCrLf);
            from = lineFeeds[i] + 1;
        }
        return from;
    }

    // Writes [run, from), then copies on the ordinary lines from `from`, each LF alone written
    // as CR LF, as far as the fast copy takes them; returns where it stopped, all before it
    // written. For a model with LF line ends, whose every line is copied anyway.
    const char* copyPlainLines(const char* run, const char* from, const char* limit, bool objects) {
        write(run, static_cast<std::size_t>(from - run));
        if (!sideOpen_) return from;  // nothing is written at all
        const CopiedRun copied =
            copyPlainRun(from, limit, objects, side_ + sideUsed_, side_ + kSideBytes);
        sideUsed_ = static_cast<std::size_t>(copied.out - side_);
        return copied.stop;
    }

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
    void flush(bool all = false) {
        closeSide();
        if (count_ == 0) return;
        std::size_t total = 0;
        for (std::size_t i = 0; i < count_; ++i) total += pieces_[i].size();
        const std::size_t keep = all ? 0 : (written_ + total) % kPage;
        std::unique_ptr<Batch>& following = batches_[(current_ + 1) % kBatches];
        if (!following) following = std::make_unique<Batch>();
        Batch& next = *following;
        behind_->waitFor(next.ticket);
        std::size_t cut = count_;  // the pieces handed over: all but the kept bytes
        std::size_t kept = 0;
        while (kept < keep) {
            --cut;
            const std::size_t n = std::min(keep - kept, pieces_[cut].size());
            kept += n;
            std::memcpy(next.side.get() + keep - kept,
                        pieces_[cut].data() + pieces_[cut].size() - n, n);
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
        sideUsed_ = keep;
        sideStart_ = 0;
        sideOpen_ = keep > 0;
    }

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
    void copySlowly(const char* data, std::size_t size) {
        while (size > 0) {
            // The open piece takes its place among the pieces when it is closed.
            if (sideUsed_ == kSideBytes || (!sideOpen_ && count_ == kMostPieces)) flush();
            if (!sideOpen_) {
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

class Streamer {
public:
    Streamer(ByteSource& source, Clock& clock, bool keepComments, bool foldObjects,
             LineWriter* output, PieceSink& summary, std::size_t blockSize, std::size_t viewSize)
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
                startLine(p);
                atLineStart_ = false;
                // An ordinary line that does not open with its own end: skip what needs no look.
                if (plain() && *p != '\r' && *p != '\n' && end - p > 2) {
                    // LF alone, as most exporters on Linux end lines: the scan keeps the LFs
                    // of ordinary lines and goes on, and each gets its CR here.
                    const char* from = p + 1;
                    if (copyingLines_)
                        run_ = from = out_.copyPlainLines(run_, from, end - 1, foldObjects_);
                    const char* lineFeeds[kLineFeedRoom];
                    std::size_t found = 0;
                    const char* stop = plainRunEndKeepingLineFeeds(from, end - 1, foldObjects_,
                                                                   lineFeeds, kLineFeedRoom, found);
                    run_ = out_.copyLines(run_, lineFeeds, found, end);
                    // An LF alone the vector scan left (near the block's end): the same, one by
                    // one.
                    while (*stop == '\n' && stop[-1] != '\r' && stop + 2 < end &&
                           plainStart(stop + 1)) {
                        out_.write(run_, static_cast<std::size_t>(stop - run_));
                        out_.write(kCrLf);
                        run_ = stop + 1;
                        stop = plainRunEnd(stop + 2, end - 1, foldObjects_);
                    }
                    if (stop[-1] == '\r' && stop[0] == '\n') --stop;  // never inside a CR LF
                    p = stop;
                    if (p[-1] == '\n') {
                        atLineStart_ = true;
                        continue;
                    }
                }
            }
            const char* lineEnd = findLineEnd(p, end);
            if (lineEnd == end) {
                piece(p, end, false);
                p = end;
                break;
            }
            if (*lineEnd == '\r' && lineEnd + 1 == end && !last) {
                piece(p, lineEnd, false);
                p = lineEnd;
                break;
            }
            piece(p, lineEnd, true);
            p = endLine(lineEnd, lineEnd + 1, end);
            atLineStart_ = true;
        }
        if (copying_) out_.write(run_, static_cast<std::size_t>(p - run_));
        return p;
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
        out_.write(kCrLf);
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
            if (copying_) out_.write(kCrLf);
            return nullptr;
        }
        if (*at == '\r' && next < end && *next == '\n') {
            if (!copying_) run_ = next + 1;
            return next + 1;
        }
        if (copying_) {
            out_.write(run_, static_cast<std::size_t>(at - run_));
            out_.write(kCrLf);
        }
        run_ = next;
        return next;
    }

    ByteSource& source_;
    Clock& clock_;
    bool keepComments_;
    bool foldObjects_;
    Output out_;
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
    return Streamer(source, clock, keepComments, foldObjects, output, summary,
                    blockSize == 0 ? 1 : blockSize, viewSize < 2 ? 2 : viewSize)
        .run();
}

}  // namespace meshfold
