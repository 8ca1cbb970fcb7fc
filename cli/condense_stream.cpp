#include "cli/condense_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/plain_run.h"
#include "core/condenser.h"
#include "core/line_end.h"
#include "core/text_model.h"

namespace meshfold::cli {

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
constexpr std::size_t kSideBytes = std::size_t{64} << 10;
// The output is written in whole steps of this size but at the very end: the system writes a
// file far faster in such steps than in writes that end anywhere.
constexpr std::size_t kPage = std::size_t{64} << 10;

// Gathers the output as pieces for one gathered write: long runs of input bytes by reference,
// everything else copied into a small side buffer. The input bytes referred to must stay
// where they are until release(), which the stream calls before it moves on from a view.
class Output {
public:
    explicit Output(LineWriter* writer)
        : writer_(writer),
          side_(writer ? new char[kSideBytes] : nullptr),
          stash_(writer ? new char[kPage] : nullptr) {}

    // From now on long runs are written from the input, which stays put until release().
    // Until then every byte is copied: for blocks read, that is no dearer than a gathered
    // write, and the writes stay whole blocks.
    void referToInput() { shortest_ = kByReference; }

    // `data` is input that stays put until the next release().
    [[gnu::always_inline]] void write(const char* data, std::size_t size) {
        if (size < shortest_) {
            copy(data, size);
            return;
        }
        if (writer_ == nullptr) return;
        // Room for the open piece of the side buffer and this one; a flush may leave kept bytes
        // there, which come first.
        if (count_ + 2 > kMostPieces) flush();
        closeSide();
        pieces_[count_++] = std::string_view(data, size);
        referring_ = true;
    }
    [[gnu::always_inline]] void write(std::string_view text) { copy(text.data(), text.size()); }

    // Bytes that may not stay put: always copied.
    [[gnu::always_inline]] void copy(const char* data, std::size_t size) {
        if (sideOpen_ && size <= kSideBytes - sideUsed_) {  // the common case: one more line
            std::memcpy(side_.get() + sideUsed_, data, size);
            sideUsed_ += size;
            return;
        }
        if (writer_ != nullptr) copySlowly(data, size);
    }

    // Writes everything gathered but the bytes past the last whole step of the output, which
    // are copied to the side buffer's start and wait for the next write; `all` writes those
    // too. Every write but the last thus ends on a step.
    void flush(bool all = false) {
        closeSide();
        if (count_ == 0) return;
        std::size_t total = 0;
        for (std::size_t i = 0; i < count_; ++i) total += pieces_[i].size();
        const std::size_t keep = all ? 0 : (written_ + total) % kPage;
        std::size_t cut = count_;  // the pieces written: all but the kept bytes
        std::size_t kept = 0;
        while (kept < keep) {
            --cut;
            const std::size_t n = std::min(keep - kept, pieces_[cut].size());
            kept += n;
            std::memcpy(stash_.get() + keep - kept, pieces_[cut].data() + pieces_[cut].size() - n,
                        n);
            pieces_[cut] = pieces_[cut].substr(0, pieces_[cut].size() - n);
            if (!pieces_[cut].empty()) ++cut;  // written in part
        }
        if (cut > 0) writer_->writeGathered(pieces_, cut);
        written_ += total - keep;
        count_ = 0;
        sideUsed_ = 0;
        referring_ = false;
        if (keep > 0) {
            std::memcpy(side_.get(), stash_.get(), keep);
            sideUsed_ = keep;
            sideStart_ = 0;
            sideOpen_ = true;
        }
    }

    // Called before the input bytes move on: writes what refers to them. Copied bytes alone
    // wait for a full side buffer, so the writes stay few and large.
    void release() {
        if (referring_) flush();
    }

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
            std::memcpy(side_.get() + sideUsed_, data, n);
            sideUsed_ += n;
            data += n;
            size -= n;
        }
    }

    void closeSide() {
        if (!sideOpen_) return;
        pieces_[count_++] = std::string_view(side_.get() + sideStart_, sideUsed_ - sideStart_);
        sideOpen_ = false;
    }

    LineWriter* writer_;
    std::unique_ptr<char[]> side_;
    std::size_t sideUsed_ = 0;
    std::size_t sideStart_ = 0;        // where the open piece starts in the side buffer
    bool sideOpen_ = false;            // the side buffer's last bytes form a piece not yet listed
    bool referring_ = false;           // some piece lies in the input
    std::uint64_t written_ = 0;        // bytes handed to the writer so far
    std::unique_ptr<char[]> stash_;    // the kept bytes on their way to the side buffer's start
    std::size_t shortest_ = SIZE_MAX;  // the shortest run written from where it lies
    std::string_view pieces_[kMostPieces + 1];  // one more for the open piece of the side buffer
    std::size_t count_ = 0;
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
          buffer_(new char[blockSize + 1]) {}

    StreamResult run() {
        // A model whose lines end in LF alone gets a CR copied in after each: nothing is left
        // to write from where it lies, and blocks read serve it faster.
        if (std::optional<std::string_view> first = source_.view(0, view_);
            first && !mostlyLineFeedsAlone(*first))
            return runOverViews(*first);
        std::size_t carried = 0;  // a CR that ended the last block, read again with the next
        for (;;) {
            const std::ptrdiff_t got = source_.read(buffer_.get() + carried, block_);
            if (got < 0) return {StreamOutcome::ReadFailed, source_.error()};
            if (got == 0) break;
            const std::size_t size = static_cast<std::size_t>(got);
            // Checked before a byte of the block is written: what is out stays, nothing more.
            if (!check_.feed(buffer_.get() + carried, size))
                return {StreamOutcome::NotText, check_.problem()};
            const char* end = buffer_.get() + carried + size;
            const char* stop = take(buffer_.get(), end, false);
            out_.release();  // the block is about to be reused
            carried = static_cast<std::size_t>(end - stop);
            if (carried > 0) std::memmove(buffer_.get(), stop, carried);
        }
        return finish(buffer_.get(), carried);
    }

private:
    // The same over views of the source: the bytes are scanned where they lie, and the long
    // runs go out from there in one gathered write a view. The next view starts at a carried
    // CR, so nothing is moved.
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
            const char* stop = take(begin, end, false);
            // Nothing of a view goes out before it is known to hold the file's bytes.
            if (!source_.viewsIntact()) return {StreamOutcome::ReadFailed, source_.error()};
            out_.release();  // the view is about to go
            carried = static_cast<std::size_t>(end - stop);
            offset += static_cast<std::uint64_t>(stop - begin);
            std::optional<std::string_view> next = source_.view(offset, view_);
            if (!next) return {StreamOutcome::ReadFailed, source_.error()};
            view = *next;
        }
        // An empty view may point nowhere; the copy of its no bytes still needs a place.
        return finish(view.empty() ? buffer_.get() : view.data(), carried);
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

    // After the last block: `carried` bytes at `rest` are all that is left.
    StreamResult finish(const char* rest, std::size_t carried) {
        if (!check_.finish()) return {StreamOutcome::NotText, check_.problem()};
        take(rest, rest + carried, true);
        if (!atLineStart_) endLine(nullptr, nullptr, nullptr);  // the last line had no end
        out_.write(text::kEndMarker);
        out_.write(kCrLf);
        if (!source_.viewsIntact()) return {StreamOutcome::ReadFailed, source_.error()};
        out_.flush(true);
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
                    const char* lineFeeds[kLineFeedRoom];
                    std::size_t found = 0;
                    const char* stop = plainRunEndKeepingLineFeeds(p + 1, end - 1, foldObjects_,
                                                                   lineFeeds, kLineFeedRoom, found);
                    for (std::size_t i = 0; i < found; ++i) {
                        out_.write(run_, static_cast<std::size_t>(lineFeeds[i] - run_));
                        out_.write(kCrLf);
                        run_ = lineFeeds[i] + 1;
                    }
                    // An LF alone the vector scan left (near the block's end): the same, one by
                    // one.
                    while (*stop == '\n' && stop[-1] != '\r' && stop + 2 < end &&
                           plainStart(stop[1])) {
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

    // Whether a line that starts with `c` is an ordinary one with something before its end.
    bool plainStart(char c) const {
        return c != '\r' && c != '\n' && c != '#' && c != 'g' && c != 'G' &&
               !(foldObjects_ && c == 'o');
    }

    // Decides what becomes of the line that starts at `p`, by its first byte.
    void startLine(const char* p) {
        LineClass kind = classify(std::string_view(p, 1));
        if (kind == LineClass::Ordinary && foldObjects_ && *p == 'o') kind = LineClass::Group;
        if (kind == LineClass::Ordinary) {
            if (!copying_) run_ = p;
            copying_ = true;
            toSummary_ = false;
            return;
        }
        if (copying_) out_.write(run_, static_cast<std::size_t>(p - run_));
        toSummary_ = true;
        copying_ = false;
        if (kind == LineClass::Group) {
            if (!groupSeen_) {
                out_.write(*p == 'G' ? std::string_view("G Main\r\n") : "g Main\r\n");
                groupSeen_ = true;
            }
        } else if (!headerWritten_) {
            writeHeader();
            headerWritten_ = true;
        } else if (keepComments_) {
            copying_ = true;
        }
        run_ = p;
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

    void writeHeader() {
        for (const std::string_view line : {text::kHeader1, text::kHeader2, text::kHeader3}) {
            out_.write(line);
            out_.write(kCrLf);
        }
        // Two separate readings, the date first, as the window builds the date line.
        std::string dateLine = "# " + clock_.dateText();
        dateLine += ' ';
        dateLine += clock_.timeText();
        out_.write(dateLine);
        out_.write(kCrLf);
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
    std::unique_ptr<char[]> buffer_;
    const char* run_ = nullptr;  // start of the bytes to copy as they are, when copying_
    bool atLineStart_ = true;
    bool copying_ = true;     // the current line goes to the output as read
    bool toSummary_ = false;  // the current line goes to the summary
    bool groupSeen_ = false;
    bool headerWritten_ = false;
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

}  // namespace meshfold::cli
