// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_patterns.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/real_files.h"

namespace meshfold::platform {
namespace {

using meshfold::testing::TempFolder;
using meshfold::testing::writeBytes;

// Checks file name patterns on two levels: filesMatching runs against real files in a temporary
// folder, while holdsWildcard, matchesWildcard and patternProblem get strings alone. Rows for the
// first write DIR/ where the folder's path belongs, and the test puts the real path into both the
// pattern and the expected matches before it compares them.
struct PatternCase {
    const char* name;
    std::string pattern;  // "DIR/" stands for the test's folder
    std::vector<std::string> matches;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside PatternCase; a
// failing row is then shown by its name.
void PrintTo(const PatternCase& row, std::ostream* out) { *out << row.name; }

class MatchesFiles : public ::testing::TestWithParam<PatternCase> {};

TEST_P(MatchesFiles, OfItsFolderOnly) {
    TempFolder folder;
    for (const char* name :
         {"a.obj", "B.OBJ", "b2.obj", "c.txt", "a.obj.bak", ".hidden.obj", "x[1].obj"})
        writeBytes(folder.file(name), "v 1 2 3\n");
    // The folder's own name fits *.obj, so a search that went by names alone would list it.
    ASSERT_EQ(::mkdir(folder.file("sub.obj").c_str(), 0755), 0);
    // Would turn up if the search went down into subfolders.
    writeBytes(folder.file("sub.obj") + "/deep.obj", "v\n");

    std::string pattern = GetParam().pattern;
    const std::string dir = folder.path() + "/";
    // Cuts the four characters of DIR/, so "DIR/?.obj" becomes the folder's path followed by
    // "/?.obj".
    if (pattern.starts_with("DIR/")) pattern = dir + pattern.substr(4);
    std::vector<std::string> expected;
    for (const std::string& match : GetParam().matches)
        expected.push_back(match.starts_with("DIR/") ? dir + match.substr(4) : match);
    // Vectors compare in order, so rows list their matches as filesMatching sorts them: a.obj
    // comes before B.OBJ, which a plain byte comparison would put first.
    EXPECT_EQ(filesMatching(pattern), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchesFiles,
    ::testing::Values(
        // Regular files only: the folder sub.obj and the hidden file are left out.
        PatternCase{"StarIgnoringCase",
                    "DIR/*.obj",
                    {"DIR/a.obj", "DIR/B.OBJ", "DIR/b2.obj", "DIR/x[1].obj"}},
        PatternCase{"QuestionMarkIsOneCharacter", "DIR/?.obj", {"DIR/a.obj", "DIR/B.OBJ"}},
        PatternCase{"BracketsStandForThemselves", "DIR/x[1]*", {"DIR/x[1].obj"}},
        PatternCase{"StarInTheMiddle", "DIR/a*bak", {"DIR/a.obj.bak"}},
        PatternCase{
            "StarAlone",
            "DIR/*",
            {"DIR/a.obj", "DIR/a.obj.bak", "DIR/B.OBJ", "DIR/b2.obj", "DIR/c.txt", "DIR/x[1].obj"}},
        PatternCase{"NothingMatches", "DIR/*.3ds", {}},
        PatternCase{"AFolderThatIsMissing", "DIR/gone/*.obj", {}},
        PatternCase{"WildcardsInTheFolderPartAreNotExpanded", "DIR/s*/*.obj", {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HoldsWildcard, StarOrQuestionMark) {
    EXPECT_TRUE(holdsWildcard("*.obj"));
    EXPECT_TRUE(holdsWildcard("a?.obj"));
    EXPECT_FALSE(holdsWildcard("a[1].obj"));
}

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

void PrintTo(const WildcardCase& c, std::ostream* out) { *out << c.pattern << " ~ " << c.name; }

class WildcardTest : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardTest, MatchesWithoutRegardToCase) {
    const WildcardCase& c = GetParam();
    EXPECT_EQ(matchesWildcard(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.matches)
        << c.pattern << " against " << c.name;
}

// "*.t?t" refuses e.tt because the question mark must take exactly one character, and "*a*b*"
// refuses xxbxxaxx because no b follows its a.
INSTANTIATE_TEST_SUITE_P(
    Wildcards, WildcardTest,
    ::testing::Values(
        WildcardCase{"*.obj", "model.obj", true}, WildcardCase{"*.obj", "MODEL.OBJ", true},
        WildcardCase{"*.OBJ", "Model.Obj", true}, WildcardCase{"*.obj", "model.objx", false},
        WildcardCase{"*.obj", "model.3ds", false}, WildcardCase{"*.obj", "obj", false},
        WildcardCase{"*.obj", ".obj", true}, WildcardCase{"*.", "model", false},
        WildcardCase{"*.", "model.", true}, WildcardCase{"*.t?t", "e.txt", true},
        WildcardCase{"*.t?t", "e.tt", false}, WildcardCase{"*.[ab]", "x.a", false},
        WildcardCase{"*.[ab]", "x.[AB]", true}, WildcardCase{"*a*b*", "xxaxxbxx", true},
        WildcardCase{"*a*b*", "xxbxxaxx", false}, WildcardCase{"*", "", true},
        WildcardCase{"*.ÄRGER", "x.ärger", true}));

TEST(PatternProblem, RefusesWhatNoFileNameHolds) {
    // An empty result means the pattern can be used; otherwise it holds the problem.
    EXPECT_TRUE(patternProblem(QStringLiteral("*.obj")).isEmpty());
    EXPECT_TRUE(patternProblem(QStringLiteral("*.")).isEmpty());
    EXPECT_FALSE(patternProblem(QStringLiteral("*.o/bj")).isEmpty());
    // Joining the zero as a QChar keeps it inside the string, which runs on to six characters.
    EXPECT_FALSE(patternProblem(QStringLiteral("*.o") + QChar(0) + "bj").isEmpty());
}

}  // namespace
}  // namespace meshfold::platform
