// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/converter.h"
#include "tests/core/fakes.h"
#include "tests/core/text_rule_cases.h"
#include "tests/listing_lines.h"

namespace meshfold::testing {
namespace {

using Lines = std::vector<std::string>;

// What the first comment of a model turns into. The blanks that end two of the lines are part of
// the expected bytes, and the date is the one FixedClock gives.
const Lines kHeader = {"# Wavefront OBJ file ", "# Converted by Quorvel's", "# Meshfold ",
                       "# 22/12/2026 01:02:03"};

// Lets a table row put the header between other lines: `{{"v 1", "v 2"}, kHeader}` becomes six
// lines, in that order.
Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Loads `source` as the selected file a.obj and returns nothing; the fixture holds the result.
class LoaderFixture {
public:
    LoaderFixture() {
        window.entries = {"a.obj"};
        window.selected = 0;
    }

    void load(const std::string& source, bool cleanFile = true) {
        // The key has to match the path the converter builds from the window's folder, a "/" and
        // the selected entry.
        files.files["/models/a.obj"] = source;
        window.cleanFile = cleanFile;
        converter.load();
    }

    // A test reads its results from these members and may change them between loads. The converter
    // works on the same objects, so it stays last, after everything it is built from.
    FakeWindow window;
    MemoryFileSystem files;
    FixedClock clock;
    Converter converter{window, files, clock};
};

// One source and the two listings it must give, without the lines that each load adds, which the
// test puts around them.
struct LoadCase {
    const char* name;
    std::string source;
    bool cleanFile;
    Lines output;   // the output listing before the end marker
    Lines summary;  // the summary listing between its opening and closing lines
};

// Keeps test listings readable: the case's name, not a dump of its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoaderCases : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoaderCases, FillsBothListings) {
    const LoadCase& c = GetParam();
    LoaderFixture f;
    f.load(c.source, c.cleanFile);

    Lines output = c.output;
    // The end marker written by this load. Where a row itself holds "# OBJ File End", that line
    // was read from the source and kept as a comment.
    output.push_back("# OBJ File End");
    Lines summary = join({{"/models/a.obj", " "}, c.summary, {" ", "OBJ File Completed"}});
    EXPECT_EQ(linesOf(f.window.output), output);
    EXPECT_EQ(linesOf(f.window.summary), summary);
    EXPECT_EQ(f.window.status(), "Idle");
    EXPECT_TRUE(f.window.writeEnabled);
    EXPECT_TRUE(f.window.errors.empty());
}

// Holds a first and a later comment, and a first and a later group in different case. The first
// comment becomes the header and "g hull" becomes "g Main"; "G deck" is always dropped, while "#
// second note" stays only when the box is unticked. All four appear in the summary.
const std::string kExample =
    "# made by hand\r\nv 1 2 3\r\ng hull\r\nf 1 2 3\r\n# second note\r\nG deck\r\nf 3 2 1\r\n";

// A line end is CR LF, LF or CR, so in "v 1\n\rv 2" the LF ends one line and the CR ends an empty
// one. Only the first byte of a line decides whether it is a comment or a group, hence " # not"
// passes through. Reloading a written file unticked replaces just its first header line by the
// four new ones and keeps the other three old ones, so the listing starts with seven comment
// lines; ticked, those later ones go.
INSTANTIATE_TEST_SUITE_P(
    Rules, LoaderCases,
    ::testing::Values(
        LoadCase{"EmptySource", "", 1, {}, {}},
        LoadCase{"ExampleUnticked",
                 kExample,
                 0,
                 join({kHeader, {"v 1 2 3", "g Main", "f 1 2 3", "# second note", "f 3 2 1"}}),
                 {"# made by hand", "g hull", "# second note", "G deck"}},
        LoadCase{"ExampleTickedDropsLaterComments",
                 kExample,
                 1,
                 join({kHeader, {"v 1 2 3", "g Main", "f 1 2 3", "f 3 2 1"}}),
                 {"# made by hand", "g hull", "# second note", "G deck"}},
        LoadCase{"NoCommentsNoGroups", "v 0 0 0\r\nf 1 1 1\r\n", 1, {"v 0 0 0", "f 1 1 1"}, {}},
        LoadCase{"HeaderAtThePlaceOfTheFirstComment",
                 "v 1\r\nv 2\r\n# late\r\n",
                 1,
                 join({{"v 1", "v 2"}, kHeader}),
                 {"# late"}},
        LoadCase{"GroupBeforeFirstCommentComesFirst",
                 "g a\r\n# note\r\n",
                 1,
                 join({{"g Main"}, kHeader}),
                 {"g a", "# note"}},
        LoadCase{"UpperCaseFirstGroupGivesUpperMain",
                 "G one\r\ng two\r\nG three\r\n",
                 1,
                 {"G Main"},
                 {"G one", "g two", "G three"}},
        LoadCase{"LeadingBlankOrTabMakesAnOrdinaryLine",
                 " # not\r\n\tg not\r\n\r\n",
                 1,
                 {" # not", "\tg not", ""},
                 {}},
        LoadCase{"BareHashAndBareG", "#\r\ng\r\n", 1, join({kHeader, {"g Main"}}), {"#", "g"}},
        LoadCase{"OtherStatementsPassThrough",
                 "mtllib m.mtl\r\no Ship\r\nvt 0 1\r\nvn 0 0 1\r\nusemtl red\r\ns 1\r\n",
                 1,
                 {"mtllib m.mtl", "o Ship", "vt 0 1", "vn 0 0 1", "usemtl red", "s 1"},
                 {}},
        LoadCase{
            "LfAlone", "# a\nv 1\ng x\n", 1, join({kHeader, {"v 1", "g Main"}}), {"# a", "g x"}},
        LoadCase{"CrAlone", "v 1\rv 2\r", 1, {"v 1", "v 2"}, {}},
        LoadCase{"MixedLineEnds", "v 1\r\nv 2\nv 3\rv 4", 1, {"v 1", "v 2", "v 3", "v 4"}, {}},
        LoadCase{"NoFinalTerminator", "v 1\r\nv 2", 1, {"v 1", "v 2"}, {}},
        LoadCase{"EmptyLinesBetweenTerminators", "\r\n\r\n\n\r", 1, {"", "", "", ""}, {}},
        LoadCase{"LfCrIsTwoLineEnds", "v 1\n\rv 2", 1, {"v 1", "", "v 2"}, {}},
        LoadCase{"EightBitBytesAndUtf8MarkUntouched",
                 "\xef\xbb\xbfv 1\r\nv \x0b\x7f\xa0\r\n# caf\xe9\r\ng \xff\xfe\r\n",
                 0,
                 join({{"\xef\xbb\xbfv 1", "v \x0b\x7f\xa0"}, kHeader, {"g Main"}}),
                 {"# caf\xe9", "g \xff\xfe"}},
        LoadCase{"ReloadOfAWrittenFileUnticked",
                 "# Wavefront OBJ file \r\n# Converted by Quorvel's\r\n# Meshfold \r\n"
                 "# 01/01/2026 10:00:00\r\ng Main\r\nv 1\r\n# OBJ File End\r\n",
                 0,
                 join({kHeader,
                       {"# Converted by Quorvel's", "# Meshfold ", "# 01/01/2026 10:00:00",
                        "g Main", "v 1", "# OBJ File End"}}),
                 {"# Wavefront OBJ file ", "# Converted by Quorvel's", "# Meshfold ",
                  "# 01/01/2026 10:00:00", "g Main", "# OBJ File End"}},
        LoadCase{
            "ReloadOfAWrittenFileTicked",
            "# Wavefront OBJ file \r\n# Converted by Quorvel's\r\ng Main\r\nv 1\r\n"
            "# OBJ File End\r\n",
            1,
            join({kHeader, {"g Main", "v 1"}}),
            {"# Wavefront OBJ file ", "# Converted by Quorvel's", "g Main", "# OBJ File End"}}),
    [](const ::testing::TestParamInfo<LoadCase>& p) { return std::string(p.param.name); });

struct RefusedCase {
    const char* name;
    std::string source;
    std::string reason;  // the end of the message
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusesWhatIsNoTextModel : public ::testing::TestWithParam<RefusedCase> {};

// Rewriting the line ends of a picture or of UTF-16 text ruins it: such a file is refused with
// the reason, the window goes back to idle and nothing can be written over the file.
TEST_P(RefusesWhatIsNoTextModel, WithTheReasonAndConvertDisabled) {
    const RefusedCase& c = GetParam();
    LoaderFixture f;
    f.load(c.source);
    // Indexing the errors below is valid only when there is one, so a wrong count ends the test
    // here.
    ASSERT_EQ(f.window.errors.size(), 1u);
    EXPECT_EQ(f.window.errors[0], "Could not load \"/models/a.obj\": not a text model: " +
                                      c.reason + ". It was left as it was.");
    EXPECT_EQ(f.window.status(), "Idle");
    EXPECT_FALSE(f.window.writeEnabled);
    // Called directly, past the disabled button: the converter itself must refuse to save after a
    // refused load, leaving the bytes as they were and committing nothing.
    f.converter.write();
    EXPECT_EQ(f.files.files["/models/a.obj"], c.source);
    EXPECT_EQ(f.files.commits, 0);
}

// Puts a NUL behind more than three megabytes of good lines, so a check of just the beginning
// would miss it. The loop stops at 349,526 lines of 9 bytes, or 3,145,734 bytes, and the NUL, as
// the last of the four bytes added, stands at offset 3,145,737. The explicit length keeps it in
// the string.
std::string lateNul() {
    std::string source;
    while (source.size() < (3u << 20)) source += "v 1 2 3\r\n";
    return source + std::string("f 1\0", 4);
}

// Each source is given its length because it holds NUL bytes. In the picture the 0x1A at offset 6
// is reported, since it comes before the first NUL at offset 8. The UTF-16 and UTF-32 rows hold
// NULs too, yet must be named by their encoding, so the byte order mark has to be judged before
// the NULs. The little-endian UTF-32 mark begins with the whole UTF-16 one, FF FE, so the longer
// mark must win.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusesWhatIsNoTextModel,
    ::testing::Values(RefusedCase{"Picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                  "binary data (control byte 0x1A at offset 6)"},
                      RefusedCase{"NulInTheFirstLine", std::string("v 1 2\0", 6),
                                  "binary data (NUL byte at offset 5)"},
                      RefusedCase{"NulAfterThreeMegabytes", lateNul(),
                                  "binary data (NUL byte at offset " +
                                      std::to_string(lateNul().size() - 1) + ")"},
                      RefusedCase{"Utf16LittleEndian", std::string("\xff\xfe#\0 \0\r\0\n\0", 10),
                                  "UTF-16 text; save it as UTF-8"},
                      RefusedCase{"Utf16BigEndian", std::string("\xfe\xff\0#\0\r\0\n", 8),
                                  "UTF-16 text; save it as UTF-8"},
                      RefusedCase{"Utf32LittleEndian", std::string("\xff\xfe\0\0#\0\0\0", 8),
                                  "UTF-32 text; save it as UTF-8"},
                      RefusedCase{"Utf32BigEndian", std::string("\0\0\xfe\xff\0\0\0#", 8),
                                  "UTF-32 text; save it as UTF-8"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Loader, ReadsFarMoreThanTenThousandLinesAndAVeryLongLine) {
    LoaderFixture f;
    std::string source = "g first\r\n";
    for (int i = 0; i < 25000; ++i) source += "v " + std::to_string(i) + "\r\n";
    const std::string longLine = "f " + std::string(5 * 1024 * 1024, '7');
    source += longLine + "\r\ng last\r\n";
    f.load(source);

    // One line for the group, 25,000 vertices, the long line and the end marker; "g last" adds
    // nothing to the output.
    ASSERT_EQ(f.window.output.count(), 1u + 25000u + 1u + 1u);
    EXPECT_EQ(f.window.output.at(0), "g Main");
    // "g Main" takes index 0, so vertex i stands at i + 1.
    EXPECT_EQ(f.window.output.at(25000), "v 24999");
    EXPECT_EQ(f.window.output.at(25001), longLine);
    EXPECT_EQ(linesOf(f.window.summary),
              (Lines{"/models/a.obj", " ", "g first", "g last", " ", "OBJ File Completed"}));
}

TEST(Loader, RootFolderGivesADoubledSeparatorInTheSummary) {
    LoaderFixture f;
    f.window.dir = "/";
    // The folder "/" and the separator give "//a.obj", so the model must be stored under that very
    // name to be found.
    f.files.files["//a.obj"] = "v 1\r\n";
    f.converter.load();
    EXPECT_EQ(f.window.summary.at(0), "//a.obj");
    EXPECT_EQ(f.window.output.at(0), "v 1");
}

TEST(Loader, ShowsProgressThroughStatusAndCommand1) {
    LoaderFixture f;
    f.load("v 1\r\n");
    // The histories show the states passed through, which the values at the end would hide: the
    // status ends as "Idle" just as it began, and writing is switched off before it is switched on
    // again.
    EXPECT_EQ(f.window.statusHistory, (Lines{"Idle", "Reading File", "Idle"}));
    EXPECT_EQ(f.window.starts, std::vector<OperationKind>{OperationKind::Load});
    EXPECT_EQ(f.window.writeEnabledHistory, (std::vector<bool>{false, true}));
}

TEST(Loader, SecondLoadOfTheSameFileStartsAfresh) {
    LoaderFixture f;
    f.load("# one\r\ng a\r\n");
    // The file is replaced directly and loaded by the same converter, so any line left over from
    // the first model would show in a listing. The new model has no comment or group, which leaves
    // nothing between the two blanks of the summary.
    f.files.files["/models/a.obj"] = "v 9\r\n";
    f.converter.load();
    EXPECT_EQ(linesOf(f.window.output), (Lines{"v 9", "# OBJ File End"}));
    EXPECT_EQ(linesOf(f.window.summary), (Lines{"/models/a.obj", " ", " ", "OBJ File Completed"}));
}

// Long loads must let the window breathe, but on a time slice, never line by line.
TEST(Loader, YieldsOnATimeSliceNotPerLine) {
    LoaderFixture f;
    f.clock.step = std::chrono::milliseconds(1);  // each reading of the clock: 1 ms later
    std::string source;
    for (int i = 0; i < 100000; ++i) source += "v 1 2 3\r\n";
    f.load(source);
    EXPECT_GT(f.window.yields, 0);
    // At most one yield per hundred lines is allowed. The lower bound above catches the opposite
    // mistake, a long load that never yields.
    EXPECT_LT(f.window.yields, 100000 / 100);
}

// The box is read afresh for each later comment, so a change during a load takes effect.
TEST(Loader, JudgesEachCommentByTheBoxAsItStandsThen) {
    LoaderFixture f;
    f.clock.step = std::chrono::milliseconds(20);
    // The first comment becomes the header whatever the box says, so a second one is needed to
    // show that an early comment is kept while the box is unticked.
    std::string source = "# first\r\n# early\r\n";
    for (int i = 0; i < 2000; ++i) source += "v 1\r\n";
    source += "# late\r\n";
    // Ticks the box at the first chance the window gets during the load. The lines between the
    // comments make sure that this falls after "# early" and before "# late".
    f.window.onProcessEvents = [&] { f.window.cleanFile = true; };
    f.load(source, 0);
    const Lines out = linesOf(f.window.output);
    EXPECT_NE(std::find(out.begin(), out.end(), "# early"), out.end());
    EXPECT_EQ(std::find(out.begin(), out.end(), "# late"), out.end());
}

// A file whose save was stopped halfway is read only once the user has chosen what to keep.
struct UnfinishedCase {
    const char* name;
    // What the window answers when the converter asks; the same value is expected back in
    // `settled`.
    UnfinishedSaveChoice choice;
    bool loads;
    const char* firstOutputLine;  // of the listing, when it loads
    bool earlierKept;             // the earlier content is still there afterwards
};

class UnfinishedSaveOnLoad : public ::testing::TestWithParam<UnfinishedCase> {};

TEST_P(UnfinishedSaveOnLoad, AsksAndDoesWhatTheUserChose) {
    LoaderFixture f;
    f.files.files["/models/a.obj"] = "v 9 part new\r\n";
    // An entry here is what marks the save of a.obj as unfinished, with the older bytes still to
    // be had.
    f.files.earlierContent["/models/a.obj"] = "v 1 whole old\r\n";
    f.window.unfinishedChoice = GetParam().choice;
    f.converter.load();

    // Exactly one question per load, and it must exist before its fields are looked at.
    ASSERT_EQ(f.window.questions.size(), 1u);
    const UnfinishedSaveQuestion& asked = f.window.questions[0];
    EXPECT_EQ(asked.path, "/models/a.obj");
    EXPECT_EQ(asked.earlier, "/models/a.obj.earlier");
    // The first number is the size with its line end: "v 9 part new" is 12 bytes and CR LF makes
    // 14, while the earlier content has 13 and 2, making 15.
    EXPECT_EQ(asked.now, (FileFacts{14, 0}));
    EXPECT_EQ(asked.before, (FileFacts{15, 0}));
    EXPECT_EQ(f.window.writeEnabled, GetParam().loads);
    EXPECT_TRUE(f.window.errors.empty()) << "the question was the one message";
    // With LeaveAlone nothing is loaded, so there is no first line to compare.
    if (GetParam().loads) {
        EXPECT_EQ(f.window.output.at(0), GetParam().firstOutputLine);
    }
    EXPECT_EQ(f.files.earlierContent.contains("/models/a.obj"), GetParam().earlierKept);
    EXPECT_EQ(f.window.status(), "Idle");
    // LeaveAlone is passed on as well, although it changes nothing on either side.
    EXPECT_EQ(f.window.settled, std::vector<UnfinishedSaveChoice>{GetParam().choice});
}

// With the copy of the earlier content gone, nothing can be restored: the question says so
// (no facts of it), and a Restore asked for all the same changes nothing.
TEST(UnfinishedSaveGoneCopy, IsToldAndNothingIsRestored) {
    LoaderFixture f;
    f.files.files["/models/a.obj"] = "v 9 part new\r\n";
    f.files.earlierContent["/models/a.obj"] = "v 1 whole old\r\n";
    // The record of the unfinished save stays in `earlierContent`, so the question is still asked;
    // only the content behind it cannot be had.
    f.files.earlierGone["/models/a.obj"] = true;
    f.window.unfinishedChoice = UnfinishedSaveChoice::Restore;
    f.converter.load();
    ASSERT_EQ(f.window.questions.size(), 1u);
    EXPECT_FALSE(f.window.questions[0].before.has_value());
    EXPECT_TRUE(f.window.questions[0].now.has_value());
    // The failed Restore is told as an error, unlike the choices that work, where the question is
    // the one message.
    ASSERT_EQ(f.window.errors.size(), 1u);
    EXPECT_NE(f.window.errors[0].find("its earlier content is gone"), std::string::npos);
    EXPECT_EQ(f.files.files["/models/a.obj"], "v 9 part new\r\n");
    // A choice that could not be carried out does not count as settled, and the half-new file is
    // neither loaded nor opened for writing.
    EXPECT_TRUE(f.window.settled.empty());
    EXPECT_FALSE(f.window.writeEnabled);
}

// Restore and KeepAsItIs both load the file and use up the earlier content, differing in which
// bytes are shown. LeaveAlone loads nothing and keeps both contents.
INSTANTIATE_TEST_SUITE_P(
    Choices, UnfinishedSaveOnLoad,
    ::testing::Values(
        UnfinishedCase{"Restore", UnfinishedSaveChoice::Restore, true, "v 1 whole old", false},
        UnfinishedCase{"KeepAsItIs", UnfinishedSaveChoice::KeepAsItIs, true, "v 9 part new", false},
        UnfinishedCase{"LeaveAlone", UnfinishedSaveChoice::LeaveAlone, false, "", true}),
    [](const auto& p) { return std::string(p.param.name); });

class TextRule : public ::testing::TestWithParam<TextRuleCase> {};

// A text model is loaded and written back byte for byte but its line ends, a ^Z that ends it
// last again; anything else is refused with the reason and left as it was.
TEST_P(TextRule, DecidesWhatTheLoaderTakes) {
    const TextRuleCase& c = GetParam();
    LoaderFixture f;
    f.load(c.bytes);
    // An empty reason in the table means that the bytes must be accepted; any other text is the
    // exact wording expected in the message.
    if (!c.reason.empty()) {
        ASSERT_EQ(f.window.errors.size(), 1u);
        EXPECT_EQ(f.window.errors[0], "Could not load \"/models/a.obj\": not a text model: " +
                                          c.reason + ". It was left as it was.");
        EXPECT_FALSE(f.window.writeEnabled);
        return;
    }
    EXPECT_EQ(f.window.errors, Lines{});
    // The load runs with the box ticked, the default of `load`, so the rows list their lines as
    // they come out in that state.
    Lines output = c.lines;
    output.push_back("# OBJ File End");
    EXPECT_EQ(linesOf(f.window.output), output);
    f.converter.write();
    std::string written;
    // Every line is saved with CR LF, whichever line end it was read with, and that includes the
    // end marker.
    for (const std::string& line : output) written += line + "\r\n";
    // The tail goes behind the end marker and has no line end added, so a final ^Z is still the
    // last byte of the file.
    EXPECT_EQ(f.files.files["/models/a.obj"], written + c.tail);
}

INSTANTIATE_TEST_SUITE_P(Table, TextRule, ::testing::ValuesIn(textRuleCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace meshfold::testing
