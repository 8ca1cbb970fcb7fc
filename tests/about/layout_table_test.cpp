// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRect>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "ui/about/about_layout.h"

namespace meshfold::ui::about {
namespace {

using widgets::ControlKind;
using widgets::ControlRow;

// Gives a copy of the first row with that name, or nullopt, so a test can assert that the row
// exists before it reads from it.
std::optional<ControlRow> rowNamed(std::string_view name) {
    for (const auto& row : layout())
        if (row.name == name) return row;
    return std::nullopt;
}

QRect rectOf(const ControlRow& row) { return {row.left, row.top, row.width, row.height}; }

TEST(AboutLayoutTable, NamesAreUnique) {
    std::set<std::string_view> seen;
    for (const auto& row : layout()) {
        EXPECT_FALSE(seen.contains(row.name)) << row.name;
        seen.insert(row.name);
    }
}

TEST(AboutLayoutTable, RowsRunInTabOrderFromZeroWithoutGaps) {
    int expected = 0;
    // Comparing each tabIndex with the row's position catches gaps, duplicates and swapped rows
    // alike.
    for (const auto& row : layout()) EXPECT_EQ(row.tabIndex, expected++) << row.name;
}

TEST(AboutLayoutTable, EveryParentIsAnEarlierFrameAndHoldsItsChild) {
    std::set<std::string_view> framesSoFar;
    for (const auto& row : layout()) {
        if (!row.parent.empty()) {
            // Fatal on purpose: once the parent is known to be an earlier row, the optional from
            // rowNamed can be dereferenced below.
            ASSERT_TRUE(framesSoFar.contains(row.parent)) << row.name << " in " << row.parent;
            // A child's position is relative to its frame, so the frame's size is placed at the
            // origin and its own left and top are left out.
            const QRect frameArea(QPoint(0, 0), rectOf(*rowNamed(row.parent)).size());
            EXPECT_TRUE(frameArea.contains(rectOf(row))) << row.name;
        }
        // Added only after the row's own parent check, so a frame that names itself as parent
        // fails.
        if (row.kind == ControlKind::Frame) framesSoFar.insert(row.name);
    }
}

TEST(AboutLayoutTable, WindowLevelControlsFitTheClientAreaWithoutOverlapping) {
    const QRect client(0, 0, kClientWidthTwips, kClientHeightTwips);
    std::vector<ControlRow> windowLevel;
    for (const auto& row : layout())
        if (row.parent.empty()) windowLevel.push_back(row);
    for (std::size_t i = 0; i < windowLevel.size(); ++i) {
        EXPECT_TRUE(client.contains(rectOf(windowLevel[i]))) << windowLevel[i].name;
        // Starting at i + 1 tests each pair once. Rectangles that merely touch pass: one at left 0
        // with width 100 does not intersect one at left 100.
        for (std::size_t j = i + 1; j < windowLevel.size(); ++j)
            EXPECT_FALSE(rectOf(windowLevel[i]).intersects(rectOf(windowLevel[j])))
                << windowLevel[i].name << " and " << windowLevel[j].name;
    }
}

TEST(AboutLayoutTable, CreditSitsAboveTheContactAtTheLowerLeftLevelWithTheButton) {
    const auto credit = rowNamed("Label3");
    const auto contact = rowNamed("Label4");
    const auto ok = rowNamed("cmdOK");
    const auto frame = rowNamed("Frame1");
    ASSERT_TRUE(credit && contact && ok && frame);
    EXPECT_EQ(credit->left, contact->left);
    EXPECT_EQ(credit->top + credit->height, contact->top);
    EXPECT_GE(credit->top, frame->top + frame->height);
    EXPECT_LT(credit->left + credit->width, ok->left);
    // Contact starts where credit ends, so this line and the next make the button span at least
    // contact's full height.
    EXPECT_LE(ok->top, credit->top + credit->height);
    EXPECT_GE(ok->top + ok->height, contact->top + contact->height);
}

}  // namespace
}  // namespace meshfold::ui::about
