// SPDX-License-Identifier: GPL-3.0-or-later
// "Fold Objects" of the Options menu, through the real window: the same table of models as the
// loader's and meshfold-cli's tests, and the item's start state.
#include <QAction>
#include <QCheckBox>
#include <QSettings>
#include <QStatusBar>

#include "tests/core/fold_cases.h"
#include "tests/listing_lines.h"
#include "tests/ui/window_fixture.h"
#include "widgets/status_text.h"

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
        std::vector<std::string> output = linesOf(window_->outputListing());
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
    EXPECT_EQ(linesOf(window_->summaryListing()), summaryOf(c.foldedSummary));
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_P(FoldObjectsWindow, UntickedKeepsTheObjectLines) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(load(c.source, false), listingOf(c.unfolded));
    EXPECT_EQ(linesOf(window_->summaryListing()), summaryOf(c.unfoldedSummary));
}

INSTANTIATE_TEST_SUITE_P(Table, FoldObjectsWindow, ::testing::ValuesIn(foldCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// A model whose object lines leave it several parts says so, and the way out, while Fold
// Objects is off; ticking it makes it one part and the word goes. A model of one part, or
// one without object lines, says nothing.
struct PartsCase {
    const char* name;
    int objects;         // object lines, each with a face
    bool faceBefore;     // a face before the first object line
    const char* notice;  // empty: none
};

void PrintTo(const PartsCase& c, std::ostream* out) { *out << c.name; }

class ObjectPartsNotice : public WindowTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(ObjectPartsNotice, TellsOfThePartsWhileFoldObjectsIsOff) {
    QByteArray model = "# ship\r\ng hull\r\nv 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\n";
    if (GetParam().faceBefore) model += "f 1 2 3\r\n";
    for (int i = 0; i < GetParam().objects; ++i)
        model += "o part" + QByteArray::number(i) + "\r\nf 1 2 3\r\n";
    writeFile(path("models/ship.obj"), model);
    openWindow();
    browseTo("models");
    clickFile("ship.obj");
    ASSERT_TRUE(waitIdle());
    auto* bar = control<QStatusBar>("sbStatusBar");
    EXPECT_EQ(widgets::statusNotice(*bar).toStdString(), GetParam().notice);
    control<QAction>("mnuOptionsFoldObjects")->setChecked(true);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(widgets::statusNotice(*bar), "") << "folded, it is one part";
}

INSTANTIATE_TEST_SUITE_P(
    Models, ObjectPartsNotice,
    ::testing::Values(
        PartsCase{"SixteenAndOneBefore", 16, true,
                  "ship.obj has 16 object lines: most readers see 17 parts; Options > Fold "
                  "Objects makes it one"},
        PartsCase{"Two", 2, false,
                  "ship.obj has 2 object lines: most readers see 2 parts; Options > Fold Objects "
                  "makes it one"},
        PartsCase{"OneObjectOnePart", 1, false, ""}, PartsCase{"NoObjectLines", 0, true, ""}),
    [](const auto& p) { return std::string(p.param.name); });

class FoldObjectsItem : public WindowTest {};

// The item starts unticked on a first start and then as the last run left it; Clean File,
// whatever it was left as, is ticked at every start and never stored.
TEST_F(FoldObjectsItem, StartsAsTheLastRunLeftItButCleanFileTicked) {
    frmMain& first = openWindow();
    auto* item = first.findChild<QAction*>("mnuOptionsFoldObjects");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    item->setChecked(true);
    control<QCheckBox>("Check1")->setChecked(false);
    closeWindow();

    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Meshfold", "Meshfold");
    QStringList keys = stored.allKeys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"Options/FoldObjects", "Options/IncludeSubfolders",
                                 "Options/KeepBackup", "Options/Preview", "Settings/MainHeight",
                                 "Settings/MainLeft", "Settings/MainTop", "Settings/MainWidth"}));
    EXPECT_EQ(stored.value("Options/FoldObjects").toString(), "1");

    frmMain& second = openWindow();
    EXPECT_TRUE(second.findChild<QAction*>("mnuOptionsFoldObjects")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked()) << "the rules' own default";
}

}  // namespace
}  // namespace meshfold::ui::testing
