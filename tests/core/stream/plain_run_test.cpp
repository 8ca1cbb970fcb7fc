// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stream/plain_run.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/vector_unit.h"

namespace meshfold::stream::testing {
namespace {

bool mayStartSpecialLine(char c, bool objects) {
    const char folded = static_cast<char>(c | 0x20);
    return folded == '#' || folded == 'g' || (objects && folded == 'o');
}

// What the fast copy must not pass: a CR alone, or a byte after an LF that may open a comment
// or group line. (An LF alone it copies with a CR before it.)
bool needsALook(const char* p, bool objects) {
    if (p[0] == '\r') return p[1] != '\n';
    return p[-1] == '\n' && mayStartSpecialLine(p[0], objects);
}

std::string expanded(const char* from, const char* to) {
    std::string bytes;
    for (const char* p = from; p < to; ++p) {
        if (*p == '\n' && p[-1] != '\r') bytes += '\r';
        bytes += *p;
    }
    return bytes;
}

// The fast copy is built only with a vector unit; without one it copies nothing.
#ifdef MESHFOLD_HAVE_SSE2
constexpr bool kCopies = true;
#else
constexpr bool kCopies = false;
#endif

constexpr std::size_t kOverwrite = 31;  // what a step may write past its bytes
constexpr char kGuard = '\x55';

struct Copy {
    std::size_t stop;  // offset from the start of the input
    std::string written;
    bool guardIntact;
};

Copy copyOf(const std::string& input, std::size_t from, bool objects, std::size_t room) {
    std::vector<char> out(room + kOverwrite + 64, kGuard);
    const char* limit = input.data() + input.size() - 1;
    const CopiedRun copied =
        copyPlainRun(input.data() + from, limit, objects, out.data(), out.data() + room);
    bool intact = true;
    for (std::size_t i = room + kOverwrite; i < out.size(); ++i)
        intact = intact && out[i] == kGuard;
    return {static_cast<std::size_t>(copied.stop - input.data()),
            std::string(out.data(), copied.out), intact};
}

// Checks one copy against the rules above: it stops at the first byte that needs a look, or
// earlier only for want of input or room, never between a CR and its LF, and writes exactly
// the bytes it passed with a CR before each LF alone.
void expectSound(const std::string& input, std::size_t from, bool objects, std::size_t room) {
    const Copy copy = copyOf(input, from, objects, room);
    const char* const base = input.data();
    const std::size_t limit = input.size() - 1;
    ASSERT_GE(copy.stop, from);
    ASSERT_LE(copy.stop, limit);
    for (std::size_t at = from; at < copy.stop; ++at)
        ASSERT_FALSE(needsALook(base + at, objects)) << "passed offset " << at;
    EXPECT_EQ(copy.written, expanded(base + from, base + copy.stop));
    EXPECT_TRUE(copy.guardIntact);
    if (copy.stop > from) {
        EXPECT_FALSE(base[copy.stop - 1] == '\r' && base[copy.stop] == '\n') << "inside a CR LF";
    }
    const bool stoppedAtALook = copy.stop < limit && needsALook(base + copy.stop, objects);
    if (!kCopies) {
        EXPECT_EQ(copy.stop, from) << "without a vector unit it copies nothing";
    } else if (!stoppedAtALook) {
        // Only the end of the input or of the room stops it short.
        EXPECT_TRUE(limit - copy.stop < 128 + 1 || room - copy.written.size() < 128 + 64)
            << "stopped at " << copy.stop << " of " << limit << " with room " << room;
    }
}

struct CopyCase {
    const char* name;
    std::string input;
    std::size_t from;
    std::size_t room;
    std::size_t stop;  // where it must stop
};

void PrintTo(const CopyCase& row, std::ostream* out) { *out << row.name; }

std::string lines(const std::string& line, std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += line;
    return bytes;
}

const std::string kLf = lines("v 1.5 2.5\n", 40);      // 400 bytes
const std::string kCrLf = lines("v 1.5 2.5\r\n", 40);  // 440 bytes

class CopiesPlainLines : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopiesPlainLines, AndStopsWhereItMust) {
    const CopyCase& row = GetParam();
    const Copy copy = copyOf(row.input, row.from, false, row.room);
    EXPECT_EQ(copy.stop, kCopies ? row.stop : row.from);
    EXPECT_EQ(copy.written, expanded(row.input.data() + row.from, row.input.data() + copy.stop));
    EXPECT_TRUE(copy.guardIntact);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CopiesPlainLines,
    ::testing::Values(
        // The last steps' worth of input is left to the caller: 64-byte steps while 128 remain.
        CopyCase{"LfLines", kLf + "x", 1, 4096, 321},
        CopyCase{"CrLfLines", kCrLf + "x", 1, 4096, 321},
        CopyCase{"GroupLine", lines("v 1.5 2.5\n", 5) + "g hull\n" + kLf, 1, 4096, 50},
        CopyCase{"CommentAfterCrLf", lines("v 1.5 2.5\r\n", 5) + "# c\r\n" + kCrLf, 1, 4096, 55},
        CopyCase{"LoneCr", lines("v 1.5 2.5\n", 3) + "v 1\rv 2\n" + kLf, 1, 4096, 33},
        // A step edge falls between the CR and the LF: it stops before the CR.
        CopyCase{"CrLfOnTheEdge", std::string(64, 'v') + "\r\n" + std::string(124, 'v'), 1, 4096,
                 64},
        // Too little room for one step: nothing.
        CopyCase{"NoRoom", kLf, 1, 127, 1},
        CopyCase{"TooShort", std::string(120, 'v'), 1, 4096, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// Random lines of every kind, from random starts and with room to spare or not.
TEST(CopiesPlainLines, FollowTheRulesOnRandomInput) {
    std::mt19937 random(20261222);
    const std::string alphabet = "v v 1.5 2\n\n\n\r\r#gGoO\x03\x07 f";
    for (int round = 0; round < 3000; ++round) {
        std::string input(std::uniform_int_distribution<std::size_t>(2, 700)(random), 'v');
        const int lineLength = std::uniform_int_distribution<int>(1, 80)(random);
        for (std::size_t i = 0; i < input.size(); ++i) {
            const bool rare = std::uniform_int_distribution<int>(0, lineLength)(random) == 0;
            input[i] = rare ? alphabet[random() % alphabet.size()] : "v 1.5\n"[i % 6];
        }
        const std::size_t from = std::uniform_int_distribution<std::size_t>(1, 9)(random);
        if (from >= input.size()) continue;
        const std::size_t room =
            std::vector<std::size_t>{0, 127, 128, 200, 300, 100000}[random() % 6];
        SCOPED_TRACE("round " + std::to_string(round));
        expectSound(input, from, round % 2 == 1, room);
    }
}

}  // namespace
}  // namespace meshfold::stream::testing
