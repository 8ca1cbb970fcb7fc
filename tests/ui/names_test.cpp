// SPDX-License-Identifier: GPL-3.0-or-later
// Natural order, stored numbers, the load limit.
#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

#include "ui/load_limit.h"
#include "ui/setting_value.h"
#include "widgets/natural_order.h"

namespace meshfold {
namespace {

// Digit runs compare by value, so part2 precedes part10, and case does not split names apart. The
// input lists part02.obj before part2.obj but the result reverses them, so this tie does not keep
// input order.
TEST(NaturalOrder, SortsAsAUserExpects) {
    QStringList names = {"part10.obj", "Part2.obj", "part1.obj", "b.obj", "A.obj",
                         "part02.obj", "a.obj",     "part2.obj", "z.obj"};
    widgets::sortNaturally(names);
    const QStringList expected = {"A.obj",     "a.obj",      "b.obj",      "part1.obj", "Part2.obj",
                                  "part2.obj", "part02.obj", "part10.obj", "z.obj"};
    EXPECT_EQ(names, expected);
}

struct NumberCase {
    const char* text;
    float value;
};

// GoogleTest finds this by argument-dependent lookup; the quotes make blanks and the empty text
// visible in a failure.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class StoredNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StoredNumberTest, ReadsNumbersAndFallsBackOnAnythingElse) {
    // No valid case equals the fallback -7, so a rejected text cannot pass for a parsed one.
    EXPECT_EQ(ui::numberFrom(GetParam().text, -7.0F), GetParam().value) << GetParam().text;
}

// Outer blanks are accepted, but a numeric prefix as in "12abc" is not enough, and 1e30 falls back
// although a float can hold it.
INSTANTIATE_TEST_SUITE_P(Texts, StoredNumberTest,
                         ::testing::Values(NumberCase{"1000", 1000.0F},
                                           NumberCase{" 1005 ", 1005.0F},
                                           NumberCase{"-300", -300.0F}, NumberCase{"+12", 12.0F},
                                           NumberCase{"1000.5", 1000.5F}, NumberCase{"", -7.0F},
                                           NumberCase{"abc", -7.0F}, NumberCase{"12abc", -7.0F},
                                           NumberCase{"nan", -7.0F}, NumberCase{"inf", -7.0F},
                                           NumberCase{"1e30", -7.0F}, NumberCase{"1,5", -7.0F}),
                         [](const ::testing::TestParamInfo<NumberCase>& param) {
                             // Test names allow no signs, points or blanks, so the index is used.
                             return "case" + std::to_string(param.index);
                         });

TEST(StoredNumber, WholeNumbersAreWrittenWithoutAPoint) {
    EXPECT_EQ(ui::numberText(1000.0F), "1000");
    EXPECT_EQ(ui::numberText(-15.0F), "-15");
    EXPECT_EQ(ui::numberText(1000.5F), "1000.5");
    // 1234.25 is exact in binary, so the round trip can be compared exactly.
    EXPECT_EQ(ui::numberFrom(ui::numberText(1234.25F), 0), 1234.25F);
}

TEST(LoadLimit, IsAQuarterOfMemoryOrOneGibibyteWhenUnknown) {
    // The 64-bit operand matters: 16 << 30 would overflow a 32-bit int.
    EXPECT_EQ(ui::loadLimitFor(std::uint64_t{16} << 30), std::uint64_t{4} << 30);
    EXPECT_EQ(ui::loadLimitFor(0), std::uint64_t{1} << 30);
    EXPECT_EQ(ui::holdLimitFor(std::uint64_t{16} << 30), std::uint64_t{8} << 30);
}

}  // namespace
}  // namespace meshfold
