#include "tests/fuzz/stream_check.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/stream/condense_stream.h"
#include "tests/cli/piece_lines.h"
#include "tests/fuzz/condense_model.h"
#include "tests/fuzz/memory_fakes.h"
#include "tests/fuzz/reader_check.h"

namespace meshfold::fuzz {

namespace {

// What the condenser wrote, in the pieces it wrote them.
class BytesWriter final : public LineWriter {
public:
    void writeLine(std::string_view line) override { bytes.append(line).append("\r\n"); }
    void writeBytes(std::string_view more) override { bytes.append(more); }
    bool commit() override { return true; }
    std::string error() const override { return {}; }
    std::string bytes;
};

// The bytes shown in views, as a mapped file shows them: each a fresh copy, overwritten when
// it is given back, so bytes written from a view after its release show as garbage. A
// stream that holds more views than a source shows at once is a finding.
class ViewingSource final : public ByteSource {
public:
    ViewingSource(std::string_view bytes, Findings& findings)
        : bytes_(bytes), findings_(findings) {}
    // Read instead when the first view holds LF line ends.
    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        const std::size_t n = std::min(capacity, bytes_.size() - position_);
        std::copy_n(bytes_.data() + position_, n, buffer);
        position_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }
    std::string error() const override { return {}; }
    std::optional<std::string_view> view(std::uint64_t offset, std::size_t size) override {
        const std::string_view bytes = bytes_.substr(static_cast<std::size_t>(offset), size);
        if (bytes.empty()) return std::string_view();
        findings_.expectTrue(held_ < kMostViews, "the stream held more views than shown at once");
        shown_.push_back(std::make_unique<std::string>(bytes));
        ++held_;
        return std::string_view(*shown_.back());
    }
    void release(std::string_view view) override {
        for (const auto& shown : shown_)
            if (view.data() == shown->data()) {
                std::fill(shown->begin(), shown->end(), '\x7f');
                --held_;
                return;
            }
        findings_.expectTrue(false, "the stream gave back a view it was never shown");
    }

private:
    std::string_view bytes_;
    Findings& findings_;
    std::size_t position_ = 0;
    std::vector<std::unique_ptr<std::string>> shown_;  // kept, so a stale view shows garbage
    std::size_t held_ = 0;
};

void checkStreamIn(const RunOptions& options, std::string_view bytes, std::size_t blockSize,
                   bool views, Findings& findings);

}  // namespace

// In the fuzzer's small blocks, which put every line end on a block edge somewhere, and in the
// tool's own, where the scan takes sixty-four bytes a step.
void checkStream(const RunOptions& options, std::string_view bytes, Findings& findings) {
    checkStreamIn(options, bytes, options.blockSize, false, findings);
    if (findings.clean()) checkStreamIn(options, bytes, kStreamBlock, false, findings);
    // Shown in views of the fuzzer's small size, as a mapped file is streamed.
    if (findings.clean() && !options.failAt)
        checkStreamIn(options, bytes, options.blockSize, true, findings);
}

namespace {

void checkStreamIn(const RunOptions& options, std::string_view bytes, std::size_t blockSize,
                   bool views, Findings& findings) {
    const std::string date = "2026-12-22", time = "01:02:03";
    FixedClock clock(date, time);
    MemoryByteSource memory(std::string(bytes), options.readChunk, options.failAt, false);
    ViewingSource viewing(bytes, findings);
    ByteSource& source = views ? static_cast<ByteSource&>(viewing) : memory;
    BytesWriter output;
    cli::testing::PieceLines summary;
    const bool keepComments = !options.ticked;
    const StreamResult result = condenseStream(
        source, clock, keepComments, options.foldObjects, &output, summary, blockSize, blockSize);

    const std::optional<TextProblem> problem = expectedProblem(options, bytes);
    if (problem) {
        findings.expectTrue(result.outcome == StreamOutcome::NotText,
                            "the stream did not refuse bytes that are not a text model");
        findings.expectEqual("the stream's reason", result.error, problem->message);
        return;
    }
    if (options.failAt) {
        findings.expectTrue(result.outcome == StreamOutcome::ReadFailed,
                            "the stream did not report the failed read");
        return;
    }
    findings.expectTrue(result.outcome == StreamOutcome::Done,
                        "the stream failed on a text model: " + result.error);
    const ModelListings model = condenseModel(
        textsOf(splitLines(withoutMark(bytes))),
        {"", date, time, [&](std::size_t) { return !keepComments; }, true, options.foldObjects});
    std::string expected;
    for (const std::string& line : model.output) expected.append(line).append("\r\n");
    if (endsWithMark(bytes)) expected += kEndOfFileMark;
    findings.expectEqual("the streamed output", output.bytes, expected);
    // The model's summary also holds the path and the lines around the found ones.
    const std::vector<std::string> found(model.summary.begin() + 2, model.summary.end() - 2);
    findings.expectLines("the streamed summary", summary.lines, found);
}

}  // namespace

}  // namespace meshfold::fuzz
