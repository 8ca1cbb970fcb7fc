// SPDX-License-Identifier: GPL-3.0-or-later
// Models no exporter would write, and names no one should have to avoid, through the window
// and through meshfold-cli.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/text_model.h"
#include "platform/system_memory.h"
#include "tests/e2e/fault_window.h"
#include "ui/load_limit.h"

namespace meshfold::e2e {
namespace {

using ui::testing::writeFile;

// Random bytes where line ends, "#" and "g" come often, so every rule is met many times. Any
// byte text holds: NUL and the other control bytes but TAB, LF, VT, FF and CR make a file
// binary data that is refused (see RefusedFileTest).
std::string binaryModel(unsigned seed, std::size_t size) {
    static constexpr char kFrequent[] = {'\x0b', '\r', '\n', '#', 'g', 'G', ' ', '\t'};
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        const auto pick = static_cast<unsigned>(random());
        byte = pick % 3 == 0 ? kFrequent[(pick >> 8) % sizeof kFrequent]
                             : static_cast<char>((pick >> 8) % 0xff + 1);
        if (text_bytes::marksBinary(static_cast<unsigned char>(byte))) byte = '\x0c';
    }
    return bytes;
}

class BadInputTest : public FaultWindowTest {
protected:
    void setCleanFile(bool ticked) { control<QCheckBox>("Check1")->setChecked(ticked); }
    // Loads and converts `name` (in models/, holding `source`) and checks it by the rules.
    void convertAndCheck(const QString& name, const std::string& source, bool dropComments) {
        file1().reread(error_);
        setCleanFile(dropComments);
        load(name);
        clickConvert();
        EXPECT_EQ(newMessages(), QStringList());
        EXPECT_TRUE(holdsExpected(bytesOf(model(name)), expectedFor(source, dropComments)));
    }
    // meshfold-cli run by name on a copy beside it gives the same file but for the date.
    void expectCliAgrees(const QString& name, const std::string& source, bool dropComments) {
        const QString copy = path("cli/" + name);
        writeFile(copy, QByteArray::fromStdString(source));
        QStringList arguments;
        if (!dropComments) arguments << "--keep-comments";
        arguments << "--" << name;
        ASSERT_EQ(runCli(path("cli"), arguments), 0);
        const ExpectedFile expected = expectedFor(source, dropComments);
        EXPECT_TRUE(holdsExpected(bytesOf(copy), expected));
        EXPECT_TRUE(sameButTheDate(bytesOf(copy), bytesOf(model(name)), expected.dateLine));
    }
    QString error_;
};

class BinaryModelTest : public BadInputTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(BinaryModelTest, IsWrittenBackByTheRulesWithCommentsKeptOrDropped) {
    const std::string source = binaryModel(GetParam(), 64 * 1024);
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "Clean File ticked" : "Clean File unticked");
        writeFile(model("binary.obj"), QByteArray::fromStdString(source));
        convertAndCheck("binary.obj", source, drop);
        expectCliAgrees("binary.obj", source, drop);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BinaryModelTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

struct RefusedFile {
    const char* name;
    std::string bytes;
    const char* reason;
};

void PrintTo(const RefusedFile& row, std::ostream* out) { *out << row.name; }

class RefusedFileTest : public BadInputTest, public ::testing::WithParamInterface<RefusedFile> {};

// A file that is not a text model is refused by the window and by meshfold-cli alike, and
// neither writes a byte of it.
TEST_P(RefusedFileTest, IsLeftAsItWasByTheWindowAndTheCli) {
    const RefusedFile& row = GetParam();
    writeFile(model("refused.obj"), QByteArray::fromStdString(row.bytes));
    file1().reread(error_);
    load("refused.obj");
    const QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(model("refused.obj"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(row.reason)) << shown[0].toStdString();
    EXPECT_EQ(status(), "Idle");
    EXPECT_FALSE(command1Enabled());
    clickConvert();
    EXPECT_TRUE(bytesOf(model("refused.obj")) == row.bytes) << "the window wrote the file";

    writeFile(path("cli/refused.obj"), QByteArray::fromStdString(row.bytes));
    EXPECT_EQ(runCli(path("cli"), {"refused.obj"}), 1);
    EXPECT_TRUE(bytesOf(path("cli/refused.obj")) == row.bytes) << "meshfold-cli wrote the file";
    EXPECT_EQ(QDir(path("cli")).entryList(QDir::Files | QDir::Hidden), QStringList{"refused.obj"})
        << "a temporary file was left";
    expectStillWorks("b.obj", kModelB);
}

std::string withLateNul() {
    std::string bytes = "# model\r\ng one\r\n";
    while (bytes.size() < (5u << 20)) bytes += "v 1.0 2.0 3.0\r\n";
    return bytes + std::string("\0\r\n", 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedFileTest,
    ::testing::Values(
        RefusedFile{"Picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01", 19),
                    "not a text model: binary data (control byte 0x1A at offset 6)"},
        RefusedFile{"Utf16", std::string("\xff\xfe#\0 \0\r\0\n\0g\0\r\0\n\0", 16),
                    "not a text model: UTF-16 text; save it as UTF-8"},
        RefusedFile{"NulAfterFiveMegabytes", withLateNul(), "binary data (NUL byte at offset"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BadInputTest, AFileOfCarriageReturnsOnlyIsThatManyEmptyLines) {
    const std::string source(5000, '\r');
    writeFile(model("returns.obj"), QByteArray::fromStdString(source));
    convertAndCheck("returns.obj", source, true);
    std::string expected;
    for (int i = 0; i < 5000; ++i) expected += "\r\n";
    EXPECT_EQ(bytesOf(model("returns.obj")), expected + "# OBJ File End\r\n");
}

TEST_F(BadInputTest, ASingleLineOfAHundredMegabytesLoadsAndIsWrittenBack) {
    std::string line = "v ";
    line.resize(100u << 20, '7');
    writeFile(model("long.obj"), QByteArray::fromStdString(line + "\n"));
    file1().reread(error_);
    load("long.obj");
    EXPECT_EQ(newMessages(), QStringList());
    ASSERT_EQ(window_->outputListing().count(), 2u);
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList());
    EXPECT_TRUE(bytesOf(model("long.obj")) == line + "\r\n# OBJ File End\r\n")
        << "the written file is not the line and the end marker";
}

// A sparse file as large as the machine's memory takes no room on disk, yet by its size it is
// beyond what the window may hold: it must be refused before a byte is read.
TEST_F(BadInputTest, AFileBeyondTheWindowsMemoryIsRefusedBeforeLoading) {
    const std::uint64_t limit = ui::loadLimitFor(platform::physicalMemoryBytes());
    const auto size = static_cast<off_t>(limit + (limit / 2));
    const QByteArray name = QFile::encodeName(model("huge.obj"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const bool sized = ::ftruncate(fd, size) == 0;
    ::close(fd);
    if (!sized) GTEST_SKIP() << "this file system takes no sparse file of " << size << " bytes";
    file1().reread(error_);

    load("huge.obj");
    const QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(model("huge.obj"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("more than the")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("meshfold-cli")) << shown[0].toStdString();
    EXPECT_EQ(window_->outputListing().count(), 0u) << "nothing was read";
    EXPECT_EQ(status(), "Idle");
    EXPECT_FALSE(command1Enabled());
    clickConvert();
    struct stat info {};
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_size, size);
    EXPECT_EQ(info.st_blocks, 0) << "nothing was written";
    expectStillWorks("b.obj", kModelB);
}

struct OddName {
    const char* name;
    QByteArray bytes;  // the name on disk
};

class OddNameTest : public BadInputTest, public ::testing::WithParamInterface<OddName> {};

TEST_P(OddNameTest, IsListedLoadedAndWrittenByTheWindowAndTheCli) {
    const QString name = QFile::decodeName(GetParam().bytes);
    const std::string source = kModelA;
    writeFile(model(name), QByteArray::fromStdString(source));
    ASSERT_TRUE(QFile::exists(model(name)));
    file1().reread(error_);
    ASSERT_TRUE(file1Entries().contains(name)) << file1Entries().join(", ").toStdString();
    convertAndCheck(name, source, true);
    EXPECT_EQ(window_->summaryListing().at(0), model(name).toStdString());
    expectCliAgrees(name, source, true);
}

INSTANTIATE_TEST_SUITE_P(Names, OddNameTest,
                         ::testing::Values(OddName{"blanks", "my  model .obj"},
                                           OddName{"leading_blank", " x.obj"},
                                           OddName{"leading_dash", "-x.obj"},
                                           OddName{"option_like", "--help.obj"},
                                           OddName{"utf8",
                                                   "Gr\xc3\xbc\xc3\x9f"
                                                   "e \xe2\x9c\x93 \xe6\xa8\xa1.obj"},
                                           OddName{"quotes_and_glob", "it's \"*\" [1].obj"},
                                           OddName{"backslash", "a\\b.obj"}),
                         ByName());

}  // namespace
}  // namespace meshfold::e2e

namespace meshfold::e2e {
namespace {

// Linux names are bytes. One that is no UTF-8 cannot be named exactly by the window's text, so
// the lists leave it out rather than offer a file that every click would fail to find;
// meshfold-cli takes it by its bytes.
TEST_F(BadInputTest, ANameThatIsNotUtf8IsLeftOutOfTheListsAndTheCliCondensesIt) {
    const std::string name = "bad \xff\xfe name.obj";
    const std::string folder = QFile::encodeName(path("models")).toStdString();
    const std::string file = folder + "/" + name;
    const std::string subfolder = folder + "/bad \xff folder";
    const std::string source = kModelA;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(source.data(), 1, source.size(), out);
    std::fclose(out);
    ASSERT_EQ(::mkdir(subfolder.c_str(), 0755), 0);
    file1().reread(error_);
    browseTo("models");

    EXPECT_EQ(file1Entries(), QStringList({"a.obj", "b.obj"}));
    for (int row = 0; row < dir1().count(); ++row)
        EXPECT_FALSE(dir1().item(row)->text().contains(QChar::ReplacementCharacter));
    EXPECT_EQ(newMessages(), QStringList());

    const std::string command = "cd '" + folder + "' && '" MESHFOLD_CLI "' -- '" + name + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::string written(1 << 16, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), in));
    std::fclose(in);
    EXPECT_TRUE(holdsExpected(written, expectedFor(source, true)));
    // The temporary folder's own clean-up cannot name them either.
    EXPECT_EQ(::unlink(file.c_str()), 0);
    EXPECT_EQ(::rmdir(subfolder.c_str()), 0);
}

}  // namespace
}  // namespace meshfold::e2e
