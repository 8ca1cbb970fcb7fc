#include "tests/fuzz/reader_check.h"

#include <memory>
#include <string>
#include <vector>

#include "tests/fuzz/condense_model.h"
#include "core/line_reader.h"
#include "tests/fuzz/memory_fakes.h"

namespace meshfold::fuzz {

namespace {

std::vector<std::string> readAll(LineReader& reader) {
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

// The terminator that follows a line ending at `at`: CR LF counts as one.
std::size_t terminatorSizeAt(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) return 0;
    if (bytes[at] == '\r') return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
    return bytes[at] == '\n' ? 1 : 0;
}

void checkRoundTrip(std::string_view bytes, const std::vector<std::string>& lines,
                    Findings& findings) {
    std::string rebuilt;
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "reader line " + std::to_string(i);
        if (at >= bytes.size()) return findings.fail(where + " begins past the last byte");
        if (bytes.substr(at, line.size()) != line)
            return findings.fail(where + " is not the bytes at offset " + std::to_string(at));
        at += line.size();
        const std::size_t terminator = terminatorSizeAt(bytes, at);
        const bool last = i + 1 == lines.size();
        if (terminator == 0 && !(last && at == bytes.size()))
            return findings.fail(where + " stops short of a line end, at offset " +
                                 std::to_string(at));
        rebuilt.append(line).append(bytes.substr(at, terminator));
        at += terminator;
    }
    findings.expectEqual("the lines joined with their terminators", rebuilt, bytes);
}

}  // namespace

void checkReader(const RunOptions& options, std::string_view bytes, Findings& findings) {
    const std::vector<SourceLine> model = splitLines(bytes);
    const std::vector<std::string_view> expected =
        options.failAt ? linesBeforeFailure(model, *options.failAt) : textsOf(model);

    BufferedLineReader reader(
        std::make_unique<MemoryByteSource>(std::string(bytes), options.readChunk, options.failAt,
                                           options.sizeHint),
        options.blockSize);
    const std::vector<std::string> lines = readAll(reader);
    findings.expectLines("reader lines", lines, {expected.begin(), expected.end()});
    findings.expectTrue(reader.failed() == options.failAt.has_value(),
                        "the reader's failed() does not match whether the read failed");
    std::string_view after;
    findings.expectTrue(!reader.next(after), "the reader gave a line after it had ended");
    if (!options.failAt) checkRoundTrip(bytes, lines, findings);
}

}  // namespace meshfold::fuzz
