// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/expected_output.h"

#include <cstdio>

namespace meshfold::e2e {

namespace {

// A line ends at CR LF, LF or a lone CR, so "a\r\nb\rc" gives "a", "b" and "c". Blank lines are
// kept as empty strings.
std::vector<std::string> sourceLines(const std::string& source) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // Steps over the LF of a CR LF pair; otherwise each pair would add an empty line.
        if (c == '\r' && i + 1 < source.size() && source[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    // Text after the last line end still counts as a line, while a source that ends with a line
    // end gets no extra empty one.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Split at CR LF only: what a write-back wrote holds no other line end.
std::vector<std::string> writtenLines(const std::string& bytes, bool& wellEnded) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // `start` stands just past the last CR LF, so any text left after it makes this false. Empty
    // input gives no lines and counts as well ended.
    wellEnded = start == bytes.size();
    return lines;
}

// Quotes a line for a failure message: at most its first 60 bytes, with "..." when cut, and bytes
// outside printable ASCII as hex, so a tab shows as \x09.
std::string shown(const std::string& line) {
    std::string text;
    // Unsigned, so that a byte of 128 or more is not sign-extended when it is formatted as hex.
    for (const unsigned char c : line.substr(0, 60)) {
        if (c >= 32 && c < 127) {
            text += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            text += escaped;
        }
    }
    return "\"" + text + (line.size() > 60 ? "...\"" : "\"");
}

}  // namespace

ExpectedFile expectedFor(const std::string& source, bool dropLaterComments) {
    ExpectedFile expected;
    bool groupSeen = false;
    bool headerWritten = false;
    for (const std::string& line : sourceLines(source)) {
        // The null character stands in for an empty line, which then reaches the last branch and
        // is kept.
        const char first = line.empty() ? '\0' : line[0];
        if (first == 'g' || first == 'G') {
            if (!groupSeen) expected.lines.push_back(std::string(1, first) + " Main");
            // Later group lines enter this branch too and add nothing.
            groupSeen = true;
        } else if (first == '#' && !headerWritten) {
            expected.lines.insert(
                expected.lines.end(),
                {"# Wavefront OBJ file ", "# Converted by Quorvel's", "# Meshfold "});
            // Taken between the three fixed lines and the "# " line, so it is that line's index: 3
            // when the source opens with a comment. Without any comment in the source it stays
            // npos.
            expected.dateLine = expected.lines.size();
            expected.lines.push_back("# ");
            headerWritten = true;
        } else if (first != '#' || !dropLaterComments) {
            expected.lines.push_back(line);
        }
    }
    expected.lines.push_back("# OBJ File End");
    return expected;
}

::testing::AssertionResult holdsExpected(const std::string& fileBytes,
                                         const ExpectedFile& expected) {
    bool wellEnded = false;
    const std::vector<std::string> lines = writtenLines(fileBytes, wellEnded);
    if (!wellEnded) return ::testing::AssertionFailure() << "the file does not end with CR LF";
    // Equal counts keep `expected.lines[i]` within range in the loop below.
    if (lines.size() != expected.lines.size())
        return ::testing::AssertionFailure()
               << lines.size() << " lines written, " << expected.lines.size() << " expected";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The date line passes with "# " and at least one character after it; a bare "# " fails.
        const bool same = i == expected.dateLine
                              ? lines[i].size() > 2 && lines[i].rfind("# ", 0) == 0
                              : lines[i] == expected.lines[i];
        if (!same)
            return ::testing::AssertionFailure() << "line " << i << ": " << shown(lines[i])
                                                 << ", expected " << shown(expected.lines[i]);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameButTheDate(const std::string& actual, const std::string& other,
                                          std::size_t dateLine) {
    bool actualEnded = false;
    bool otherEnded = false;
    std::vector<std::string> a = writtenLines(actual, actualEnded);
    std::vector<std::string> b = writtenLines(other, otherEnded);
    const auto dropDate = [dateLine](std::vector<std::string>& lines) {
        // With npos, or an index past the end, nothing is removed and the files are compared
        // whole.
        if (dateLine < lines.size()) lines.erase(lines.begin() + static_cast<long>(dateLine));
    };
    dropDate(a);
    dropDate(b);
    // The lines leave out text after the last CR LF, so the two flags are compared as well.
    if (a == b && actualEnded == otherEnded) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the files differ beyond the date line (" << a.size()
                                         << " and " << b.size() << " lines)";
}

}  // namespace meshfold::e2e
