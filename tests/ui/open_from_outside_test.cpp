// SPDX-License-Identifier: GPL-3.0-or-later
// `meshfold FILE`: what the command line may hold, and the window opening the file it names
// as it opens a dropped one.
#include <QComboBox>

#include "tests/ui/window_fixture.h"
#include "ui/start_arguments.h"

namespace meshfold::ui::testing {
namespace {

struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    QString file;              // what is opened when taken
    const char* refusalNames;  // a part of the refusal; null when taken
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

class StartArgumentsTable : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArgumentsTable, TakeOneFileAndRefuseTheRest) {
    const ArgumentsCase& c = GetParam();
    const StartArguments start = readStartArguments(c.arguments);
    if (!c.refusalNames) {
        EXPECT_TRUE(start.refusal.isEmpty()) << start.refusal.toStdString();
        EXPECT_EQ(start.file, c.file);
        return;
    }
    EXPECT_TRUE(start.file.isEmpty());
    EXPECT_TRUE(start.refusal.contains(QString::fromUtf8(c.refusalNames)))
        << start.refusal.toStdString();
    EXPECT_TRUE(start.refusal.contains(QStringLiteral("usage: meshfold [FILE]")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartArgumentsTable,
    ::testing::Values(
        ArgumentsCase{"None", {}, {}, nullptr},
        ArgumentsCase{"OneFile", {"/m/ship.obj"}, "/m/ship.obj", nullptr},
        ArgumentsCase{"DashNameAfterTheEnd", {"--", "-x.obj"}, "-x.obj", nullptr},
        ArgumentsCase{"SpacesAndLetters", {"my Grüße.obj"}, "my Grüße.obj", nullptr},
        ArgumentsCase{"AnOption", {"--fold-objects", "a.obj"}, {}, "\"--fold-objects\""},
        ArgumentsCase{"AShortOption", {"a.obj", "-h"}, {}, "\"-h\""},
        ArgumentsCase{"TheStandardInput", {"-"}, {}, "\"-\""},
        ArgumentsCase{"TwoFiles", {"a.obj", "b.obj"}, {}, "\"b.obj\" is one too many"},
        ArgumentsCase{"TwoFilesAfterTheEnd", {"--", "a.obj", "-b.obj"}, {}, "\"-b.obj\""},
        ArgumentsCase{"AnEmptyName", {""}, {}, "empty"}),
    [](const auto& p) { return std::string(p.param.name); });

class OpenFromOutside : public WindowTest {};

// Opened at once, before the timer's first tick has put the type box's "*.OBJ" in place of the
// start's "*.obj": that tick must not take the selection away.
TEST_F(OpenFromOutside, TheFileStaysSelectedAfterTheFirstTicks) {
    writeFile(path("other place/ship.obj"), "g a\r\nv 1 1 1\r\n");
    window_ = std::make_unique<frmMain>(frmMainServices{&store_, &messages_, &files_, &clock_});
    window_->show();
    ASSERT_EQ(file1().pattern(), "*.obj") << "the first tick came already";
    window_->openFile(path("other place/ship.obj"));
    ASSERT_TRUE(waitIdle());
    QTest::qWait(50);
    EXPECT_EQ(file1().entry(file1().listIndex()), "ship.obj");
}

TEST_F(OpenFromOutside, TheListsMoveToTheFileAndItIsLoaded) {
    writeFile(path("elsewhere/deep/boat.3ds"), "g a\r\nv 1 1 1\r\n");
    writeFile(path("elsewhere/deep/ship.obj"), "g a\r\nv 1 1 1\r\n");
    frmMain& window = openWindow();
    window.openFile(path("elsewhere/deep/boat.3ds"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(dir1().path(), path("elsewhere/deep"));
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "3DS") << "the type follows the file";
    EXPECT_EQ(file1().entry(file1().listIndex()), "boat.3ds");
    EXPECT_EQ(window.summaryListing().at(0), path("elsewhere/deep/boat.3ds").toStdString());
    EXPECT_GT(window.outputListing().count(), 0u);
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join('\n').toStdString();
}

// Whatever is named, the lists open on its folder (a folder named is opened itself); a name
// that is no model, or no file at all, is not loaded, and a message says why.
TEST_F(OpenFromOutside, TheListsOpenOnTheFolderOfAnythingNamed) {
    writeFile(path("elsewhere/notes.txt"), "text\n");
    writeFile(path("elsewhere/.hidden.obj"), "v 1 1 1\n");
    writeFile(path("start/a.obj"), "v 1 1 1\n");
    frmMain& window = openWindow();
    for (const char* name :
         {"elsewhere/notes.txt", "elsewhere/.hidden.obj", "elsewhere", "elsewhere/missing.obj"}) {
        SCOPED_TRACE(name);
        browseTo("start");
        messages_.messages.clear();
        window.openFile(path(QString::fromLatin1(name)));
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(dir1().path(), path("elsewhere"));
        EXPECT_EQ(window.outputListing().count(), 0u);
        if (std::string_view(name) == "elsewhere") {
            EXPECT_TRUE(messages_.messages.isEmpty()) << "a folder is simply opened";
            continue;
        }
        ASSERT_EQ(messages_.messages.size(), 1);
        EXPECT_TRUE(messages_.messages.front().contains(path(QString::fromLatin1(name))))
            << messages_.messages.front().toStdString();
    }
}

// Help and the version are asked for before anything of a window is made.
TEST(StartInformation, AnswersHelpAndVersionBeforeTheEndOfOptions) {
    for (const char* asked : {"--help", "-h", "-?", "/?"}) {
        const auto answer = startInformation({"a.obj", asked});
        ASSERT_TRUE(answer) << asked;
        EXPECT_TRUE(answer->starts_with("Usage: meshfold [FILE]\n")) << asked;
    }
    const auto version = startInformation({"--version"});
    ASSERT_TRUE(version);
    EXPECT_TRUE(version->starts_with("meshfold (Meshfold II) 1.00\n"));
    EXPECT_FALSE(startInformation({"--", "--help"})) << "a file named --help";
    EXPECT_FALSE(startInformation({"ship.obj"}));
}

}  // namespace
}  // namespace meshfold::ui::testing
