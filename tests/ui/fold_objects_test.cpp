// SPDX-License-Identifier: GPL-3.0-or-later
// "Fold Objects" of the Options menu, through the real window: the same table of models as the
// loader's and meshfold-cli's tests, and the item's start state.
#include <QAction>
#include <QCheckBox>
#include <QSettings>

#include "tests/core/fold_cases.h"
#include "tests/listing_lines.h"
#include "tests/ui/window_fixture.h"

namespace meshfold::ui::testing {
namespace {

using meshfold::testing::FoldCase;
using meshfold::testing::foldCases;
using meshfold::testing::withHeader;

const std::string kDateMark = "<date line>";

class FoldObjectsWindow : public WindowTest, public ::testing::WithParamInterface<FoldCase> {
protected:
    QAction& foldObjects() const { return *control<QAction>("mnuOptionsFoldObjects"); }

    // Loads `source` with the menu item as `fold` says; the date line of the header, which the
    // real clock writes, is checked for its form and replaced by kDateMark.
    std::vector<std::string> load(const std::string& source, bool fold) {
        writeFile(path("models/model.obj"), QByteArray::fromStdString(source));
        if (!window_) openWindow();
        browseTo("models");
        foldObjects().setChecked(fold);
        clickFile("model.obj");
        EXPECT_TRUE(waitIdle());
        std::vector<std::string> output = linesOf(window_->list2());
        for (std::size_t i = 1; i < output.size(); ++i) {
            if (output[i - 1] != "# Meshfold ") continue;
            EXPECT_TRUE(output[i].starts_with("# ")) << output[i];
            output[i] = kDateMark;
        }
        return output;
    }
    std::vector<std::string> listingOf(const std::vector<std::string>& lines) const {
        std::vector<std::string> all = withHeader(lines, kDateMark);
        all.push_back("# OBJ File End");
        return all;
    }
    std::vector<std::string> summaryOf(const std::vector<std::string>& lines) const {
        std::vector<std::string> all{path("models/model.obj").toStdString(), " "};
        all.insert(all.end(), lines.begin(), lines.end());
        all.insert(all.end(), {" ", "OBJ File Completed"});
        return all;
    }
};

TEST_P(FoldObjectsWindow, TickedFoldsAsTheCommandLineDoes) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(load(c.source, true), listingOf(c.folded));
    EXPECT_EQ(linesOf(window_->list1()), summaryOf(c.foldedSummary));
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_P(FoldObjectsWindow, UntickedKeepsTheObjectLines) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(load(c.source, false), listingOf(c.unfolded));
    EXPECT_EQ(linesOf(window_->list1()), summaryOf(c.unfoldedSummary));
}

INSTANTIATE_TEST_SUITE_P(Table, FoldObjectsWindow, ::testing::ValuesIn(foldCases()),
                         [](const auto& p) { return std::string(p.param.name); });

class FoldObjectsItem : public WindowTest {};

// A choice beyond the usual rules is never carried into the next run: the item starts
// unticked, whatever it was at the last close, and nothing of it reaches the settings.
TEST_F(FoldObjectsItem, StartsUntickedAndIsNotStored) {
    frmMain& first = openWindow();
    auto* item = first.findChild<QAction*>("mnuOptionsFoldObjects");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    item->setChecked(true);
    closeWindow();

    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Meshfold", "Meshfold");
    QStringList keys = stored.allKeys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"Settings/MainHeight", "Settings/MainLeft", "Settings/MainTop",
                                 "Settings/MainWidth"}));

    frmMain& second = openWindow();
    EXPECT_FALSE(second.findChild<QAction*>("mnuOptionsFoldObjects")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked()) << "the rules' own default";
}

}  // namespace
}  // namespace meshfold::ui::testing
