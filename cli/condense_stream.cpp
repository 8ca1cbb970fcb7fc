#include "cli/condense_stream.h"

#include <cstring>
#include <memory>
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

// Gathers small writes into whole blocks, and hands a long run of input bytes on as it is.
class Output {
public:
    Output(LineWriter* writer, std::size_t blockSize)
        : writer_(writer), size_(blockSize), block_(writer ? new char[blockSize] : nullptr) {}

    void write(const char* data, std::size_t size) {
        if (size < size_ - used_) {
            if (writer_ != nullptr) std::memcpy(block_.get() + used_, data, size);
            used_ += size;
            return;
        }
        writeLong(data, size);
    }
    void write(std::string_view text) { write(text.data(), text.size()); }

    void flush() {
        if (used_ == 0) return;
        if (writer_ != nullptr) writer_->writeBytes(std::string_view(block_.get(), used_));
        used_ = 0;
    }

private:
    void writeLong(const char* data, std::size_t size) {
        if (writer_ == nullptr) {
            used_ = 0;
            return;
        }
        if (size >= size_) {
            flush();
            writer_->writeBytes(std::string_view(data, size));
            return;
        }
        // Filled to the last byte, so every block handed on is a whole one.
        while (size > 0) {
            const std::size_t room = size_ - used_;
            const std::size_t n = size < room ? size : room;
            std::memcpy(block_.get() + used_, data, n);
            used_ += n;
            data += n;
            size -= n;
            if (used_ == size_) flush();
        }
    }

    LineWriter* writer_;
    std::size_t size_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
};

class Streamer {
public:
    Streamer(ByteSource& source, Clock& clock, bool keepComments, bool foldObjects,
             LineWriter* output, PieceSink& summary, std::size_t blockSize)
        : source_(source),
          clock_(clock),
          keepComments_(keepComments),
          foldObjects_(foldObjects),
          out_(output, blockSize),
          summary_(summary),
          block_(blockSize),
          buffer_(new char[blockSize + 1]) {}

    StreamResult run() {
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
            carried = static_cast<std::size_t>(end - stop);
            if (carried > 0) std::memmove(buffer_.get(), stop, carried);
        }
        if (!check_.finish()) return {StreamOutcome::NotText, check_.problem()};
        take(buffer_.get(), buffer_.get() + carried, true);
        if (!atLineStart_) endLine(nullptr, nullptr, nullptr);  // the last line had no end
        out_.write(text::kEndMarker);
        out_.write(kCrLf);
        out_.flush();
        return {};
    }

private:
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
                            LineWriter* output, PieceSink& summary, std::size_t blockSize) {
    return Streamer(source, clock, keepComments, foldObjects, output, summary,
                    blockSize == 0 ? 1 : blockSize)
        .run();
}

}  // namespace meshfold::cli
