// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "tests/support/real_files.h"
#include "tests/support/tmpfs_mount.h"

namespace meshfold::testing {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;

// Runs saves through DiskFileSystem on real files and looks at what is left on disk. Two helpers
// open, write and commit, and reduce the outcome to an Attempt: saved, or the reason why not. The
// tests then compare the bytes of the file and often the names in its folder, so that a forgotten
// scratch file shows. Saves that might block, or that need an ordinary user, run in a child
// process that answers with a number. Tests that need a mount or a file attribute are skipped
// where the system does not grant it.
struct Attempt {
    bool saved = false;
    std::string error;
};

// Everything the write-back does: open the replacement, write every line, commit.
Attempt replace(const std::string& path, const std::vector<std::string>& lines) {
    platform::DiskFileSystem files;
    auto opened = files.openForSaving(path, {});
    // A refused open yields no file object, so its reason is in the open result; a failed commit
    // leaves the reason in the file object.
    if (!opened.file) return {false, opened.error};
    for (const auto& line : lines) opened.file->writeLine(line);
    if (!opened.file->commit()) return {false, opened.file->error()};
    return {true, {}};
}

// One row: the lines handed to the writer and the complete file they must produce.
struct BytesCase {
    const char* name;
    std::vector<std::string> lines;
    std::string bytes;
};

// Prints the name alone, since one row holds a line of three megabytes.
void PrintTo(const BytesCase& row, std::ostream* out) { *out << row.name; }

class WritesExactBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(WritesExactBytes, EachLineEndedByCrLf) {
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    // Longer than what the small rows write, so a save that wrote over the old file without
    // shortening it would leave a tail.
    writeBytes(path, "an older and much longer content\r\nthat must be gone entirely\r\n");
    const Attempt attempt = replace(path, GetParam().lines);
    ASSERT_TRUE(attempt.saved) << attempt.error;
    EXPECT_EQ(readBytes(path), GetParam().bytes);
    // The folder holds nothing but the model, so no scratch file outlived the save.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"model.obj"});
}

// No lines give a file of zero bytes, while one empty line gives two bytes, CR and LF. The s
// suffix keeps the NUL inside a string, which a plain literal would end there. The long line is 3
// << 20 = 3,145,728 bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, WritesExactBytes,
    ::testing::Values(BytesCase{"NoLines", {}, ""}, BytesCase{"OneEmptyLine", {""}, "\r\n"},
                      BytesCase{"Lines", {"g Main", "", "v 1 2 3"}, "g Main\r\n\r\nv 1 2 3\r\n"},
                      BytesCase{"RawBytes",
                                {"a\0b"s, "\xff\xfe", "\xef\xbb\xbf#"},
                                "a\0b\r\n\xff\xfe\r\n\xef\xbb\xbf#\r\n"s},
                      BytesCase{"LineLongerThanTheBuffer",
                                {std::string(3 << 20, 'x'), "end"},
                                std::string(3 << 20, 'x') + "\r\nend\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AtomicReplace, WritesManyLinesAcrossBufferFlushes) {
    TempFolder folder;
    const std::string path = folder.file("big.obj");
    std::vector<std::string> lines;
    std::string expected;
    // The number makes each line different, so a block that is lost, doubled or out of order
    // changes the result. The file comes to about 7.9 million bytes.
    for (int i = 0; i < 400000; ++i) {
        lines.push_back("v " + std::to_string(i) + " 0.5 -1.25");
        expected += lines.back() + "\r\n";
    }
    const Attempt attempt = replace(path, lines);
    ASSERT_TRUE(attempt.saved) << attempt.error;
    EXPECT_EQ(readBytes(path), expected);
}

// The temporary name beside it is longer than the file's own: a name near the length limit
// must still be saved.
TEST(AtomicReplace, SavesAFileWhoseNameIsNearTheLengthLimit) {
    TempFolder folder;
    // 251 + 4 = 255 bytes, the longest name common Linux file systems take; one more character for
    // a temporary name would not fit.
    const std::string name = std::string(251, 'n') + ".obj";
    const std::string path = folder.file(name);
    writeBytes(path, "old\r\n");
    const Attempt attempt = replace(path, {"new"});
    ASSERT_TRUE(attempt.saved) << attempt.error;
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
}

class KeepsPermissions : public ::testing::TestWithParam<unsigned> {};

TEST_P(KeepsPermissions, OfTheReplacedFile) {
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, "old\r\n");
    // chmod sets the mode exactly, whereas a mode given at creation would be cut by the umask.
    ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);
    const Attempt attempt = replace(path, {"new"});
    ASSERT_TRUE(attempt.saved) << attempt.error;
    EXPECT_EQ(permissionsOf(path), GetParam());
    EXPECT_EQ(readBytes(path), "new\r\n");
}

// The owner's write bit is set in these modes; a file without it is refused, as ReadOnlyModel
// expects.
INSTANTIATE_TEST_SUITE_P(Modes, KeepsPermissions, ::testing::Values(0600u, 0640u, 0644u, 0755u));

TEST(AtomicReplace, CreatesAMissingFileWithTheUsualPermissions) {
    TempFolder folder;
    const std::string path = folder.file("new.obj");
    // With this mask a new file asked for as 0666 ends up as 0644. The mask belongs to the whole
    // process, so it is put back before an assertion can leave the test.
    const mode_t mask = ::umask(022);
    const Attempt attempt = replace(path, {"v 1"});
    ::umask(mask);
    ASSERT_TRUE(attempt.saved) << attempt.error;
    EXPECT_EQ(readBytes(path), "v 1\r\n");
    EXPECT_EQ(permissionsOf(path), 0644u);
}

// One row: a link in the temporary folder that points to ship.obj in a folder beside it.
struct LinkCase {
    const char* name;
    std::string linkName;
    std::string folderName;  // where the linked file is
};

void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.name; }

class ThroughASymbolicLink : public ::testing::TestWithParam<LinkCase> {};

// Names are bytes: one in an 8-bit code page is no valid UTF-8 and must still be followed.
TEST_P(ThroughASymbolicLink, ReplacesTheTargetAndKeepsTheLink) {
    const LinkCase& row = GetParam();
    TempFolder folder;
    fs::create_directory(folder.file(row.folderName));
    // A relative target counts from the folder of the link, not from the working directory, so the
    // save has to resolve it from there.
    const std::string relativeTarget = row.folderName + "/ship.obj";
    const std::string target = folder.file(relativeTarget);
    writeBytes(target, "old\r\n");
    const std::string link = folder.file(row.linkName);
    fs::create_symlink(relativeTarget, link);

    const Attempt attempt = replace(link, {"new"});
    ASSERT_TRUE(attempt.saved) << attempt.error;
    // A rename onto the name of the link would turn it into an ordinary file, so both its kind and
    // its target are checked.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), relativeTarget);
    EXPECT_EQ(readBytes(target), "new\r\n");
    // The folder of the target is listed, since a replacement renamed into place has to be on the
    // same file system as the target.
    EXPECT_EQ(namesIn(folder.file(row.folderName)), std::vector<std::string>{"ship.obj"});
}

// The link name is split in two literals because a hex escape takes in the hex digits that follow
// it, and the e would become part of it.
INSTANTIATE_TEST_SUITE_P(Table, ThroughASymbolicLink,
                         ::testing::Values(LinkCase{"Utf8Names", "ship-link.obj", "models"},
                                           LinkCase{"EightBitLinkName",
                                                    "\xe9p\xe9"
                                                    "e.obj",
                                                    "models"},
                                           LinkCase{"EightBitFolderName", "ship-link.obj",
                                                    "mod\xe8les"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AtomicReplace, RefusesALinkToNothing) {
    TempFolder folder;
    const std::string link = folder.file("dangling.obj");
    // A symbolic link can be made without its target, so this one points to a name that does not
    // exist.
    fs::create_symlink("nowhere.obj", link);
    const Attempt attempt = replace(link, {"new"});
    EXPECT_FALSE(attempt.saved);
    EXPECT_FALSE(attempt.error.empty());
    EXPECT_TRUE(fs::is_symlink(link));
    // The list also shows that the save did not create nowhere.obj.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"dangling.obj"});
}

TEST(AtomicReplace, AWriterDroppedWithoutCommitLeavesTheFile) {
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, "original\r\n");
    {
        // The block ends the life of the writer before the checks, so what they see is the folder
        // after its destructor ran.
        platform::DiskFileSystem files;
        auto opened = files.openForSaving(path, {});
        ASSERT_TRUE(opened.file) << opened.error;
        opened.file->writeLine("half");
    }
    EXPECT_EQ(readBytes(path), "original\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"model.obj"});
}

// Each way a save can fail must leave the original byte for byte, leave nothing beside it, and
// say why.
class AtomicReplaceFailure : public ::testing::Test {
protected:
    // Holds a NUL, a byte that is not valid UTF-8 and no final line end, so handling it as text or
    // as lines would alter it.
    std::string original() const { return "# original\r\nv 1 2 3\r\n\xff\0end"s; }

    // The names are passed in because the folder that is checked may be a mount point or a
    // subfolder.
    void expectUntouched(const std::string& folder, const std::string& path,
                         const std::vector<std::string>& names) {
        EXPECT_EQ(readBytes(path), original());
        EXPECT_EQ(namesIn(folder), names) << "no temporary file may be left";
    }

    // GoogleTest builds a new fixture for each test, so the folder starts empty.
    TempFolder folder_;
};

TEST_F(AtomicReplaceFailure, ReadOnlyMount) {
    const std::string mountPoint = folder_.file("mnt");
    fs::create_directory(mountPoint);
    TmpfsMount mount(mountPoint, "size=1m");
    if (!mount.mounted()) GTEST_SKIP() << mount.error();
    const std::string path = mountPoint + "/model.obj";
    // The model has to be written while the mount still takes writes; the remount comes after it.
    writeBytes(path, original());
    if (!mount.remountReadOnly()) GTEST_SKIP() << mount.error();

    const Attempt attempt = replace(path, {"new"});
    EXPECT_FALSE(attempt.saved);
    // Looks for the system's own wording of the error, wherever it stands in the message.
    EXPECT_NE(attempt.error.find("Read-only file system"), std::string::npos) << attempt.error;
    expectUntouched(mountPoint, path, {"model.obj"});
}

TEST_F(AtomicReplaceFailure, FullDisk) {
    const std::string mountPoint = folder_.file("mnt");
    fs::create_directory(mountPoint);
    // 64 KiB hold the short original but not 4000 lines of 102 bytes, 408,000 in all, so the space
    // runs out during the save and not in the setup.
    TmpfsMount mount(mountPoint, "size=64k");
    if (!mount.mounted()) GTEST_SKIP() << mount.error();
    const std::string path = mountPoint + "/model.obj";
    writeBytes(path, original());

    const std::vector<std::string> lines(4000, std::string(100, 'v'));  // about 400 KB
    // writeLine returns nothing, so a write that failed has to come out at the commit, with its
    // reason.
    const Attempt attempt = replace(path, lines);
    EXPECT_FALSE(attempt.saved);
    EXPECT_NE(attempt.error.find("No space left on device"), std::string::npos) << attempt.error;
    expectUntouched(mountPoint, path, {"model.obj"});
}

// One row: the modes of the folder and of the model in it.
struct PermissionCase {
    const char* name;
    unsigned folderMode;
    unsigned fileMode;
};

void PrintTo(const PermissionCase& row, std::ostream* out) { *out << row.name; }

// Takes the folder and the checks from the failure fixture, and the interface adds the table
// parameter.
class RefusedWithoutPermission : public AtomicReplaceFailure,
                                 public ::testing::WithParamInterface<PermissionCase> {};

// Run as an ordinary user (nobody, when the tests run as root, whom permissions do not stop).
TEST_P(RefusedWithoutPermission, LeavesTheOriginal) {
    const PermissionCase& testCase = GetParam();
    const std::string models = folder_.file("models");
    fs::create_directory(models);
    const std::string path = models + "/model.obj";
    writeBytes(path, original());
    // The modes are set after the file exists, because an ordinary user could not create it in a
    // folder of mode 0555.
    ASSERT_EQ(::chmod(path.c_str(), testCase.fileMode), 0);
    ASSERT_EQ(::chmod(models.c_str(), testCase.folderMode), 0);
    if (isRoot()) {
        // nobody owns neither, so only the "other" permission bits apply to it.
        ASSERT_EQ(::chown(models.c_str(), 0, 0), 0);
    }
    // The result travels as a number, because an expectation that fails in a child process is not
    // counted in this one.
    const int outcome = runInChild(
        [&] {
            const Attempt attempt = replace(path, {"new"});
            if (attempt.saved) return 1;
            // The whole message is compared, so a general permission error from the system would
            // give 2.
            return attempt.error == "the file is read-only; make it writable first" ? 0 : 2;
        },
        true);
    EXPECT_EQ(outcome, 0) << "1: it was saved, 2: refused for another reason";
    expectUntouched(models, path, {"model.obj"});
    // Writable again, so that the temporary folder can be removed by a user who is not root.
    EXPECT_EQ(::chmod(models.c_str(), 0755), 0);
}

// A folder of mode 0777 would allow a rename, so in the first row the refusal has to come from the
// mode of the file. In the second row the folder forbids it as well, and the reason given must
// still be the file.
INSTANTIATE_TEST_SUITE_P(Table, RefusedWithoutPermission,
                         ::testing::Values(PermissionCase{"ReadOnlyFile", 0777, 0444},
                                           PermissionCase{"ReadOnlyFileAndFolder", 0555, 0444}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AtomicReplaceFailure, TheFolderPathAloneWhenNothingIsSelected) {
    const std::string models = folder_.file("models");
    fs::create_directory(models);
    writeBytes(models + "/model.obj", original());
    // The folder is spelled with one slash, with two and with none, and the refusal must mention a
    // folder for each spelling.
    for (const std::string& path : {models + "/", models + "//", models}) {
        const Attempt attempt = replace(path, {"new"});
        EXPECT_FALSE(attempt.saved) << path;
        EXPECT_NE(attempt.error.find("folder"), std::string::npos) << attempt.error;
    }
    expectUntouched(models, models + "/model.obj", {"model.obj"});
}

TEST_F(AtomicReplaceFailure, AVanishedFolder) {
    const std::string gone = folder_.file("gone");
    fs::create_directory(gone);
    // Made and removed again, so the parent exists and the last folder of the path does not.
    fs::remove(gone);
    const Attempt attempt = replace(gone + "/model.obj", {"new"});
    EXPECT_FALSE(attempt.saved);
    EXPECT_NE(attempt.error.find("No such file or directory"), std::string::npos) << attempt.error;
    // The save must not bring the folder back in order to write into it.
    EXPECT_EQ(namesIn(folder_.path()), std::vector<std::string>{});
}

TEST_F(AtomicReplaceFailure, AFifoIsRefusedWithoutWaiting) {
    const std::string fifo = folder_.file("pipe.obj");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO can block until something opens its other end. In a child with a time limit,
    // such a wait comes back as -1 instead of holding up the whole test run.
    const int outcome = runInChild(
        [&] {
            const Attempt attempt = replace(fifo, {"new"});
            if (attempt.saved) return 1;
            return attempt.error.find("not a regular file") != std::string::npos ? 0 : 2;
        },
        false, 10);
    EXPECT_EQ(outcome, 0) << "1: it was saved, 2: another reason, -1: it hung";
    // The FIFO keeps its name, and no regular file was put beside it.
    EXPECT_EQ(namesIn(folder_.path()), std::vector<std::string>{"pipe.obj"});
}

// Takes the same steps as replace, with a backup asked for at the open, so a refusal over the
// backup name can come before a line is written.
Attempt replaceKeepingBackup(const std::string& path, const std::vector<std::string>& lines) {
    platform::DiskFileSystem files;
    ReplaceOptions options;
    options.backup = true;
    auto opened = files.openForSaving(path, options);
    if (!opened.file) return {false, opened.error};
    for (const auto& line : lines) opened.file->writeLine(line);
    if (!opened.file->commit()) return {false, opened.file->error()};
    return {true, {}};
}

TEST(SaveWithBackup, KeepsTheOldBytesAndPermissionsBesideTheFile) {
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    // A NUL, a high byte and a lone LF would not survive a copy made line by line.
    const std::string bytes = "# model\r\n\xff\0v\n"s;
    writeBytes(path, bytes);
    // Differs from the usual 0644, so a backup made with default permissions would be noticed.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // A backup is already there, and the new one has to take its place.
    writeBytes(path + ".bak", "an older backup");
    const Attempt attempt = replaceKeepingBackup(path, {"new"});
    ASSERT_TRUE(attempt.saved) << attempt.error;
    EXPECT_EQ(readBytes(path + ".bak"), bytes);
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_EQ(permissionsOf(path + ".bak"), 0640u);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"model.obj", "model.obj.bak"}));
}

TEST(SaveWithBackup, RefusesWhatIsNoFile) {
    TempFolder folder;
    const std::string fifo = folder.file("pipe.obj");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // A FIFO could make the copy for the backup wait, and a folder has no bytes to copy; both need
    // a reason, whatever its words.
    for (const std::string& path : {fifo, folder.path()}) {
        const int outcome = runInChild(
            [&] {
                const Attempt attempt = replaceKeepingBackup(path, {"new"});
                if (attempt.saved) return 1;
                return attempt.error.empty() ? 2 : 0;
            },
            false, 10);
        EXPECT_EQ(outcome, 0) << path << " (1: saved, 2: no reason given, -1: it hung)";
    }
    // No .bak name may appear for a path that was refused.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"pipe.obj"});
}

// A folder named NAME.bak would only be met after the model was replaced: refused first.
TEST(SaveWithBackup, RefusedBeforeAnythingWhenAFolderHoldsTheBackupName) {
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, "old\r\n");
    fs::create_directory(path + ".bak");
    const Attempt attempt = replaceKeepingBackup(path, {"new"});
    EXPECT_FALSE(attempt.saved);
    EXPECT_NE(attempt.error.find("it is a folder"), std::string::npos) << attempt.error;
    // The old bytes show that the refusal came before the model was replaced.
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"model.obj", "model.obj.bak"}));
}

// A save makes its scratch files without names and removes only what it made: names that look
// like them, whoever put them there, neither stop it nor are touched.
TEST(AtomicReplace, LeavesNamesThatLookLikeItsScratchFilesAlone) {
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, "old\r\n");
    const std::string killedSave = ".model.obj.meshfold-saving";
    const std::string killedBackup = ".model.obj.meshfold-backup";
    const std::string otherFile = ".other.obj.meshfold-saving";
    const std::string notOurs = ".model.obj.meshfold-Ab12Cd";
    // The content is longer than the new model, so writing into one of these files would be
    // visible in the result.
    for (const std::string& name : {killedSave, killedBackup, otherFile, notOurs})
        writeBytes(folder.file(name), "partial content, longer than the new one");

    const Attempt attempt = replace(path, {"new"});
    ASSERT_TRUE(attempt.saved) << attempt.error;
    EXPECT_EQ(readBytes(path), "new\r\n");
    // The expected names are in byte order: the capital A sorts before b and s, and the names with
    // a leading dot before model.obj.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{notOurs, killedBackup, killedSave,
                                                                otherFile, "model.obj"}));
    EXPECT_EQ(readBytes(folder.file(killedSave)), "partial content, longer than the new one");
}

// One row: the mode, an optional attribute and the exact message. The attribute is an empty string
// where there is none; it must not be null, because the test reads its first character.
struct ReadOnlyCase {
    const char* name;
    unsigned mode;
    const char* attribute;  // chattr flag, or nothing
    const char* error;
};

void PrintTo(const ReadOnlyCase& row, std::ostream* out) { *out << row.name; }

class ReadOnlyModel : public ::testing::TestWithParam<ReadOnlyCase> {};

// A model its owner made read-only is one to keep: refused even where the rename (a writable
// folder) or root's privilege would let the save through.
TEST_P(ReadOnlyModel, IsRefusedEvenWhereItCouldBeReplaced) {
    const ReadOnlyCase& row = GetParam();
    TempFolder folder;
    const std::string path = folder.file("model.obj");
    writeBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
    // The attribute goes on last, since an immutable file can no longer be written or given
    // another mode. Without one the first condition is false and no command is run.
    if (*row.attribute != '\0' &&
        std::system(
            ("chattr +" + std::string(row.attribute) + " '" + path + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr +" << row.attribute << " does not work here (needs root, ext4)";
    const Attempt attempt = replace(path, {"new"});
    // Taken off right after the attempt, before the checks. It is an expectation and not an
    // assertion, so the checks below still run if it fails.
    if (*row.attribute != '\0') {
        EXPECT_EQ(
            std::system(("chattr -" + std::string(row.attribute) + " '" + path + "'").c_str()), 0)
            << "the file stays immutable, and its folder cannot be removed";
    }
    EXPECT_FALSE(attempt.saved);
    EXPECT_EQ(attempt.error, row.error);
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"model.obj"});
}

// Mode 0466 lets group and others write but not the owner, and the owner's bit decides. The
// immutable row has the ordinary mode 0644, so its refusal can come from the attribute alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadOnlyModel,
    ::testing::Values(ReadOnlyCase{"NoWriteBitForItsOwner", 0444, "",
                                   "the file is read-only; make it writable first"},
                      ReadOnlyCase{"WritableForOthersOnly", 0466, "",
                                   "the file is read-only; make it writable first"},
                      ReadOnlyCase{
                          "Immutable", 0644, "i",
                          "the file is marked immutable or append-only (chattr); make it writable "
                          "first"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::testing
