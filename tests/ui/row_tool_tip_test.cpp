// SPDX-License-Identifier: GPL-3.0-or-later
// Rows cut short by their list show their whole text as a tooltip; whole rows show none.
#include "widgets/row_tool_tip.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

#include "tests/ui/window_fixture.h"
#include "widgets/listing_view.h"

namespace meshfold::ui::testing {
namespace {

// Asks rows of the main window's lists for their tooltips and checks how long texts are broken up.
// RowToolTipTest sends a help event to a row in an open window and reads back what QToolTip shows,
// while ToolTipText calls widgets::toolTipFor directly with texts of set lengths. The tooltip is
// one state shared by the whole application, so it is hidden around each window test and before
// each question; otherwise the tip of an earlier row could pass for the answer.
const QString kLongA = QStringLiteral("cube_with_vertexcolors_and_normals_lod0.obj");
// Differs from kLongA only in the digit before the extension, so the two look alike once their
// ends are cut off.
const QString kLongB = QStringLiteral("cube_with_vertexcolors_and_normals_lod1.obj");
const QString kLongFolder = QStringLiteral("a_folder_with_a_name_far_too_long_for_the_list");
const std::string kLongLine = "g " + std::string(200, 'x') + "_the_end";

class RowToolTipTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/" + kLongA), "# a\n" + QByteArray::fromStdString(kLongLine) + "\n");
        writeFile(path("models/" + kLongB), "v 1 2 3\n");
        writeFile(path("models/a.obj"), "v 1 2 3\n");
        writeFile(path("models/" + kLongFolder + "/inside.obj"), "v 1\n");
        openWindow();
        browseTo("models");
        QToolTip::hideText();
    }
    void TearDown() override {
        QToolTip::hideText();
        WindowTest::TearDown();
    }

    // Asks `view` for a tooltip over the row `row` and gives the text shown, or "" for none.
    QString toolTipOver(QAbstractItemView& view, int row) {
        QToolTip::hideText();
        // Hiding may take effect a little later, and a tip still on screen would be read as this
        // row's answer.
        EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
        const QModelIndex index = view.model()->index(row, 0);
        // Scrolling comes before measuring, because visualRect depends on the scroll position and
        // a row out of view has no point to hover over.
        view.scrollTo(index);
        const QPoint at = view.visualRect(index).center();
        QHelpEvent event(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
        // A row without a tooltip can only be told by waiting in vain, so each "" result costs the
        // whole wait.
        if (!waitUntil([] { return QToolTip::isVisible(); }, 300)) return {};
        return QToolTip::text();
    }
    int rowOf(QAbstractItemView& view, const QString& text) const {
        for (int row = 0; row < view.model()->rowCount(); ++row)
            if (view.model()->index(row, 0).data().toString().trimmed() == text) return row;
        // The failure is recorded here; row 0 merely lets the caller run on to its end.
        ADD_FAILURE() << text.toStdString() << " is not listed";
        return 0;
    }
};

TEST_F(RowToolTipTest, TheFileListTellsApartNamesItShortens) {
    auto& list = file1();
    EXPECT_EQ(toolTipOver(list, rowOf(list, kLongA)), kLongA);
    EXPECT_EQ(toolTipOver(list, rowOf(list, kLongB)), kLongB);
    EXPECT_EQ(toolTipOver(list, rowOf(list, "a.obj")), "") << "a whole name needs no tooltip";
}

TEST_F(RowToolTipTest, TheFolderListShowsTheWholeFolderName) {
    auto& list = dir1();
    EXPECT_EQ(toolTipOver(list, rowOf(list, kLongFolder)), kLongFolder);
    EXPECT_EQ(toolTipOver(list, rowOf(list, "models")), "");
}

TEST_F(RowToolTipTest, BothListingsShowTheWholeLine) {
    clickFile(kLongA);
    ASSERT_TRUE(waitIdle());
    auto& summary = *control<widgets::ListingView>("List1");
    auto& output = *control<widgets::ListingView>("List2");
    ASSERT_TRUE(waitUntil([&] { return output.model()->rowCount() == 6; }));
    const QString line = QString::fromStdString(kLongLine);
    // The line has 2 + 200 + 8 = 210 characters, more than the 120 of one tooltip line, so the tip
    // holds a line break and must be compared with the broken text.
    EXPECT_EQ(toolTipOver(summary, rowOf(summary, line)), widgets::toolTipFor(line));
    EXPECT_EQ(toolTipOver(summary, rowOf(summary, "# a")), "");
    EXPECT_EQ(toolTipOver(output, rowOf(output, "g Main")), "");
    // The source path is the longest line of the summary.
    const QString source = path("models/" + kLongA);
    // Compared unbroken, which holds as long as the path has at most 120 characters.
    EXPECT_EQ(toolTipOver(summary, 0), source);
}

// A line of megabytes shows its start, broken into lines, not a window wider than any screen.
TEST_F(RowToolTipTest, AHugeLineShowsItsStartInScreenWideLines) {
    const std::string huge = "v " + std::string(2 << 20, '7');
    writeFile(path("models/huge.obj"), QByteArray::fromStdString(huge + "\n"));
    QString error;
    // The file was written after the window had listed the folder, so the list must be read again
    // before the file can be clicked.
    ASSERT_TRUE(file1().reread(error)) << error.toStdString();
    clickFile("huge.obj");
    ASSERT_TRUE(waitIdle());
    auto& output = *control<widgets::ListingView>("List2");
    ASSERT_TRUE(waitUntil([&] { return output.model()->rowCount() == 2; }));
    const QString tip = toolTipOver(output, 0);
    const QStringList lines = tip.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 16);
    EXPECT_TRUE(tip.startsWith("v 777")) << tip.left(20).toStdString();
    EXPECT_TRUE(tip.endsWith(QChar(0x2026)));
    // A line holds up to 120 characters, and the last one carries the ellipsis as well, which
    // makes 121.
    for (const QString& line : lines) EXPECT_LE(line.size(), 121);
}

struct TipCase {
    const char* name;
    qsizetype length;
    qsizetype lines;
    bool ellipsis;
};

class ToolTipText : public ::testing::TestWithParam<TipCase> {};

TEST_P(ToolTipText, BreaksLongTextIntoAtMostSixteenLines) {
    const TipCase& c = GetParam();
    QString text;
    // The text holds no line break and no ellipsis, so removing both from the tip below takes away
    // only what toolTipFor added. Neighbouring letters differ, so a letter lost or doubled at a
    // break shows.
    for (qsizetype i = 0; i < c.length; ++i) text += QLatin1Char(char('a' + i % 26));
    const QString tip = widgets::toolTipFor(text);
    EXPECT_EQ(tip.split(QLatin1Char('\n')).size(), c.lines);
    EXPECT_EQ(tip.endsWith(QChar(0x2026)), c.ellipsis);
    QString joined = tip;
    joined.remove(QLatin1Char('\n')).remove(QChar(0x2026));
    EXPECT_TRUE(text.startsWith(joined)) << "the tip is the text's start, nothing else";
    EXPECT_EQ(joined.size(), std::min<qsizetype>(c.length, 16 * 120));
}

// The lengths sit on both sides of each limit: 120 characters fill one line and 121 need two; 1920
// fill sixteen lines without an ellipsis, and 1921 still give sixteen but end in one.
INSTANTIATE_TEST_SUITE_P(Lengths, ToolTipText,
                         ::testing::Values(TipCase{"Short", 40, 1, false},
                                           TipCase{"OneFullLine", 120, 1, false},
                                           TipCase{"JustOver", 121, 2, false},
                                           TipCase{"SixteenFullLines", 16 * 120, 16, false},
                                           TipCase{"MoreThanSixteen", 16 * 120 + 1, 16, true},
                                           TipCase{"Megabytes", 3 << 20, 16, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace meshfold::ui::testing
