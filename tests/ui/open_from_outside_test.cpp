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
    EXPECT_EQ(window.list1().at(0), path("elsewhere/deep/boat.3ds").toStdString());
    EXPECT_GT(window.list2().count(), 0u);
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join('\n').toStdString();
}

// A name that is no model, or no file at all, is refused with a message and nothing moves.
TEST_F(OpenFromOutside, AnythingElseIsRefusedWithAMessage) {
    writeFile(path("elsewhere/notes.txt"), "text\n");
    writeFile(path("elsewhere/.hidden.obj"), "v 1 1 1\n");
    frmMain& window = openWindow();
    const QString start = dir1().path();
    for (const char* name :
         {"elsewhere/notes.txt", "elsewhere/.hidden.obj", "elsewhere", "elsewhere/missing.obj"}) {
        messages_.messages.clear();
        window.openFile(path(QString::fromLatin1(name)));
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(messages_.messages.size(), 1) << name;
        EXPECT_TRUE(messages_.messages.front().contains(path(QString::fromLatin1(name))))
            << messages_.messages.front().toStdString();
        EXPECT_EQ(dir1().path(), start) << name;
        EXPECT_EQ(window.list2().count(), 0u) << name;
    }
}

}  // namespace
}  // namespace meshfold::ui::testing
