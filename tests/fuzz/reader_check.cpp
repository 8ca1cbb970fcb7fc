// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/reader_check.h"

#include <memory>
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "tests/fuzz/condense_model.h"
#include "tests/fuzz/memory_fakes.h"
#include "tests/support/read_lines.h"

namespace meshfold::fuzz {

namespace {

// The terminator that follows a line ending at `at`: CR LF counts as one.
std::size_t terminatorSizeAt(std::string_view bytes, std::size_t at) {
    // Zero means no terminator here, either at the end of the bytes or at a byte that ends no
    // line; the caller tells the two apart.
    if (at >= bytes.size()) return 0;
    // At offset 1, "a\r\nb" gives 2 and "a\rb" gives 1. The bounds test comes first, so a CR in
    // last place does not read past the end.
    if (bytes[at] == '\r') return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
    return bytes[at] == '\n' ? 1 : 0;
}

// Walks the bytes with one offset, matching a line and then its terminator, and stops at the first
// mismatch, since later offsets would mean nothing.
void checkRoundTrip(std::string_view bytes, const std::vector<std::string>& lines,
                    Findings& findings) {
    std::string rebuilt;
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "reader line " + std::to_string(i);
        // Even an empty line needs a byte of its own: "a\n" is one line, not two.
        if (at >= bytes.size()) return findings.fail(where + " begins past the last byte");
        if (bytes.substr(at, line.size()) != line)
            return findings.fail(where + " is not the bytes at offset " + std::to_string(at));
        at += line.size();
        const std::size_t terminator = terminatorSizeAt(bytes, at);
        const bool last = i + 1 == lines.size();
        // Just the last line may lack a terminator, and then it must reach the last byte.
        if (terminator == 0 && !(last && at == bytes.size()))
            return findings.fail(where + " stops short of a line end, at offset " +
                                 std::to_string(at));
        rebuilt.append(line).append(bytes.substr(at, terminator));
        at += terminator;
    }
    // The loop sees no further than the lines it was given; bytes left over after them show up
    // here.
    findings.expectEqual("the lines joined with their terminators", rebuilt, bytes);
}

}  // namespace

void checkReader(const RunOptions& options, std::string_view bytes, Findings& findings) {
    const std::vector<SourceLine> model = splitLines(withoutMark(bytes));
    const std::optional<TextProblem> problem = expectedProblem(options, bytes);
    std::vector<std::string_view> expected = textsOf(model);
    // A refusal comes before a planned failure, because the problem was already looked for in the
    // bytes ahead of that failure alone.
    if (problem)
        expected = linesBeforeFailure(model, refusingReadAt(options, bytes, *problem));
    else if (options.failAt && startUndecided(bytes.substr(0, *options.failAt)))
        expected.clear();  // a start held until judged: nothing of it is out
    else if (options.failAt)
        expected = linesBeforeFailure(model, *options.failAt);

    BufferedLineReader reader(
        std::make_unique<MemoryByteSource>(
            std::string(bytes),
            testing::MemoryReads{options.readChunk, options.failAt, options.sizeHint}),
        options.blockSize);
    const std::vector<std::string> lines = testing::readLines(reader);
    findings.expectLines("reader lines", lines, {expected.begin(), expected.end()});
    // A refusal counts as a failed read too, so failed() covers both cases and refused() tells
    // them apart.
    findings.expectTrue(reader.failed() == (problem || options.failAt),
                        "the reader's failed() does not match whether the read failed");
    findings.expectTrue(reader.refused() == problem.has_value(),
                        problem ? "the reader took bytes that are not a text model"
                                : "the reader refused a text model");
    if (problem) findings.expectEqual("the reader's reason", reader.error(), problem->message);
    LinePiece after;
    findings.expectTrue(!reader.nextPiece(after), "the reader gave a piece after it had ended");
    // A reading cut short cannot give back the whole text, so the last two checks need a complete
    // one.
    if (!options.failAt && !problem) checkRoundTrip(withoutMark(bytes), lines, findings);
    if (!options.failAt && !problem)
        findings.expectTrue(reader.endOfFileMark() == endsWithMark(bytes),
                            "the reader's endOfFileMark() does not match the last byte");
}

std::optional<TextProblem> expectedProblem(const RunOptions& options, std::string_view bytes) {
    if (options.failAt) return textProblem(bytes.substr(0, *options.failAt), false);
    return textProblem(bytes, true);
}

std::size_t refusingReadAt(const RunOptions& options, std::string_view bytes,
                           const TextProblem& problem) {
    // The start is held until judged: nothing of the reads up to that byte is out.
    static_cast<void>(bytes);
    // A read chunk of 0 sets no cap: block 16 with chunk 4 reads 4 bytes at a time, with chunk 0
    // or 20 it reads 16.
    const std::size_t read = options.readChunk != 0 && options.readChunk < options.blockSize
                                 ? options.readChunk
                                 : options.blockSize;
    // Division gives the number of the read an offset falls in. With reads of 16, a problem at 40
    // judged at 10 lies in read 2 against read 0, so 32 bytes are out; a problem at 12 shares read
    // 0 and nothing is.
    if (problem.offset / read <= problem.judgedAt / read) return 0;
    return problem.offset / read * read;
}

}  // namespace meshfold::fuzz
