// SPDX-License-Identifier: GPL-3.0-or-later
// What the window can hold: a model's lines count as well as its bytes, and running out of
// memory in the middle of a load or a save ends that operation with a message, not the window.
#include <gtest/gtest.h>

#include "core/converter.h"
#include "core/held_cost.h"
#include "tests/core/fakes.h"

namespace meshfold::testing {
namespace {

// A window whose file list shows /models/m.obj, selected.
class OneModel : public ::testing::Test {
protected:
    void SetUp() override {
        window.entries = {"m.obj"};
        window.selected = 0;
    }

    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
};

// A model of `size` bytes made of one line repeated.
std::string modelOf(const std::string& line, std::size_t size) {
    std::string model;
    model.reserve(size + line.size());
    while (model.size() + line.size() <= size) model += line;
    return model;
}

void expectLoaded(const FakeWindow& window) {
    EXPECT_EQ(window.errors.size(), 0u);
    EXPECT_GT(window.output.count(), 1000u);
}

// Refused once the first megabyte shows what is to come, and what was read is given back.
void expectRefused(const FakeWindow& window) {
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("Could not load \"/models/m.obj\": its lines need about"),
              std::string::npos)
        << window.errors[0];
    EXPECT_NE(window.errors[0].find("more than the 8 MB this window can hold"), std::string::npos)
        << window.errors[0];
    EXPECT_EQ(window.output.count(), 0u);
    EXPECT_LT(window.output.storageBytes(), 1024u);
}

struct LimitCase {
    const char* name;
    const char* line;  // repeated to 2 MB
    std::uint64_t limit;
    bool loads;
};

void PrintTo(const LimitCase& row, std::ostream* out) { *out << row.name; }

class HeldLimit : public OneModel, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HeldLimit, CountsTheLinesAsWellAsTheBytes) {
    files.reading.reads.tellsSize = true;
    files.files["/models/m.obj"] = modelOf(GetParam().line, std::size_t{2} << 20);
    converter.setHoldLimit(GetParam().limit);
    converter.load();
    EXPECT_EQ(window.status(), "Idle");
    EXPECT_EQ(window.writeEnabled, GetParam().loads);
    if (GetParam().loads)
        expectLoaded(window);
    else
        expectRefused(window);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeldLimit,
    ::testing::Values(
        // 2 MB of 4-byte lines: about 700,000 lines, 11 MB to hold with their offsets.
        LimitCase{"TinyLinesBeyondTheLimit", "f 1\r\n", 8u << 20, false},
        LimitCase{"TinyLinesWithinALargerLimit", "f 1\r\n", 16u << 20, true},
        // The same 2 MB in lines of 60 bytes: well within 8 MB.
        LimitCase{"LongerLinesOfTheSameSize",
                  "v 0.123456789 0.123456789 0.123456789 0.1234567890123456\r\n", 8u << 20, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HeldCost, ForeseesTheLinesToComeFromThoseReadSoFar) {
    HeldCost cost(std::uint64_t{100} << 20);
    LinePiece line{"f 1", true, true};
    std::size_t lines = 0;
    // Under a megabyte read, only the lines so far count.
    for (; lines < 1000; ++lines) cost.read(line);
    EXPECT_EQ(cost.foreseen(lines), (std::uint64_t{100} << 20) + lines * HeldCost::kBytesPerLine);
    // Past it, the lines of the whole file are foreseen: 5 bytes a line.
    for (; lines < 300000; ++lines) cost.read(line);
    const std::uint64_t expected =
        (std::uint64_t{100} << 20) + (std::uint64_t{100} << 20) / 5 * HeldCost::kBytesPerLine;
    EXPECT_NEAR(static_cast<double>(cost.foreseen(lines)), static_cast<double>(expected),
                static_cast<double>(expected) / 1000);
}

// An allocation that fails while a model loads or saves: the operation ends with the message
// and the window goes on, able to load and save again.
TEST_F(OneModel, OutOfMemoryInALoadIsAMessageAndTheWindowGoesOn) {
    files.files["/models/m.obj"] = modelOf("v 1 2 3\r\n", 1u << 20);
    files.reading.reads.failAt = 300000;
    files.reading.reads.outOfMemory = true;
    converter.load();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0],
              "Could not load \"/models/m.obj\": not enough memory to show this model; "
              "meshfold-cli condenses it in constant memory.");
    EXPECT_EQ(window.output.count(), 0u);
    EXPECT_FALSE(window.writeEnabled);
    EXPECT_EQ(window.status(), "Idle");

    files.reading.reads.failAt.reset();
    converter.load();
    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_TRUE(window.writeEnabled);
}

TEST_F(OneModel, OutOfMemoryInASaveIsAMessageAndTheFileStaysAsItWas) {
    const std::string model = "# m\r\ng one\r\nv 1 2 3\r\n";
    files.files["/models/m.obj"] = model;
    converter.load();
    files.commitRunsOutOfMemory = true;
    converter.write();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0],
              "Could not save \"/models/m.obj\": not enough memory to show this model; "
              "meshfold-cli condenses it in constant memory. The file was left as it was.");
    EXPECT_EQ(files.files["/models/m.obj"], model);
    EXPECT_EQ(window.status(), "Idle");

    files.commitRunsOutOfMemory = false;
    converter.write();
    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_NE(files.files["/models/m.obj"], model);
}

}  // namespace
}  // namespace meshfold::testing
