// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/stream_check.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/stream/condense_stream.h"
#include "tests/core/stream/piece_lines.h"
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
    FixedClock clock(date, time, std::chrono::seconds(1));
    MemoryByteSource memory(std::string(bytes), {options.readChunk, options.failAt, false});
    testing::ViewedByteSource viewing(
        std::string(bytes), [&](std::string_view problem) { findings.expectTrue(false, problem); });
    ByteSource& source = views ? static_cast<ByteSource&>(viewing) : memory;
    BytesWriter output;
    stream::testing::PieceLines summary;
    const bool keepComments = !options.ticked;
    const StreamResult result = condenseStream(source, clock, keepComments, options.foldObjects,
                                               &output, summary, blockSize, blockSize);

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
