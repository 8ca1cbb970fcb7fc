// SPDX-License-Identifier: GPL-3.0-or-later
// A save replaces the very file it read, keeps what the file had (its links, owner, group,
// access list, attributes, older backup) and leaves nothing behind, whatever is done to the
// folder while it runs.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "platform/save/atomic_file.h"
#include "platform/save/save_marker.h"
#include "platform/unique_fd.h"
#include "tests/support/real_files.h"
#include "tests/support/tmpfs_mount.h"

namespace meshfold::testing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    bool saved = false;
    std::string error;
    std::string notice;
    bool leftAsItWas = true;
    SaveOutcome kind = SaveOutcome::Saved;
};

// A save in the order the CLI and the window take it: read the file, then replace it, with a
// step of the test's own between writing the lines and the commit.
Outcome save(const std::string& path, const std::vector<std::string>& lines, bool backup = false,
             const std::function<void()>& beforeCommit = {},
             const std::function<void()>& afterRead = {}) {
    platform::DiskFileSystem files;
    ReplaceOptions options;
    options.backup = backup;
    {
        auto read = files.openForReading(path);
        if (read.file) options.expected = read.stamp;
    }
    if (afterRead) afterRead();
    auto opened = files.openForSaving(path, options);
    if (!opened.file) return {false, opened.error, "", true, opened.outcome};
    for (const auto& line : lines) opened.file->writeLine(line);
    if (beforeCommit) beforeCommit();
    const bool saved = opened.file->commit();
    return {saved, opened.file->error(), opened.file->notice(), opened.file->leftAsItWas(),
            opened.file->outcome()};
}

std::string stateFolder() { return std::string(std::getenv("XDG_STATE_HOME")) + "/meshfold"; }

std::vector<std::string> stateLeftovers() {
    return fs::exists(stateFolder()) ? namesIn(stateFolder()) : std::vector<std::string>{};
}

ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// ---- The file read is the file replaced -------------------------------------------------

enum class Swap { ForALink, ForAnotherFile, ForNothing };
enum class When { AfterTheRead, BeforeTheRename };

struct SwapCase {
    const char* name;
    Swap swap;
    When when;
    bool backup;
    bool hardLinked = false;  // the model has a second name, so it is written in place
};

void PrintTo(const SwapCase& row, std::ostream* out) { *out << row.name; }

class NameSwapped : public ::testing::TestWithParam<SwapCase> {};

// Another user renames the model away and puts a link to a private file (or another file) in
// its place while the save runs: the private file and the model keep their bytes, the old
// backup stays, and the message says why.
TEST_P(NameSwapped, DuringTheSaveChangesNothing) {
    const SwapCase& row = GetParam();
    TempFolder folder;
    const std::string model = folder.file("model.obj");
    const std::string secret = folder.file("secret");
    writeBytes(model, "old model\r\n");
    writeBytes(model + ".bak", "older backup");
    writeBytes(secret, "private");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    TempFolder elsewhere;
    if (row.hardLinked) {
        ASSERT_EQ(::link(model.c_str(), elsewhere.file("other.obj").c_str()), 0);
    }
    const auto swapName = [&] {
        ASSERT_EQ(::rename(model.c_str(), folder.file("moved.obj").c_str()), 0);
        if (row.swap == Swap::ForALink) fs::create_symlink(secret, model);
        if (row.swap == Swap::ForAnotherFile) writeBytes(model, "someone else's\r\n");
    };
    const std::function<void()> none;
    const Outcome outcome =
        save(model, {"new"}, row.backup, row.when == When::BeforeTheRename ? swapName : none,
             row.when == When::AfterTheRead ? swapName : none);

    if (row.swap == Swap::ForNothing) {
        // A file removed meanwhile is written anew under its name, as a save always has; but
        // a name taken again before the rename is left to its new file.
        if (row.when == When::AfterTheRead) {
            EXPECT_TRUE(outcome.saved) << outcome.error;
            return;
        }
    }
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.kind, SaveOutcome::ChangedWhileRead) << outcome.error;
    EXPECT_TRUE(outcome.leftAsItWas);
    EXPECT_EQ(readBytes(secret), "private");
    EXPECT_EQ(permissionsOf(secret), 0600u);
    EXPECT_EQ(readBytes(folder.file("moved.obj")), "old model\r\n");
    if (row.hardLinked) {
        EXPECT_EQ(readBytes(elsewhere.file("other.obj")), "old model\r\n");
    }
    EXPECT_EQ(readBytes(model + ".bak"), "older backup");
    EXPECT_EQ(stateLeftovers(), std::vector<std::string>{});
    std::vector<std::string> expected{"model.obj.bak", "moved.obj", "secret"};
    if (fs::exists(fs::symlink_status(model))) expected.insert(expected.begin(), "model.obj");
    EXPECT_EQ(namesIn(folder.path()), expected) << "no temporary may be left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameSwapped,
    ::testing::Values(
        SwapCase{"ForALinkAfterTheRead", Swap::ForALink, When::AfterTheRead, false},
        SwapCase{"ForALinkBeforeTheRename", Swap::ForALink, When::BeforeTheRename, false},
        SwapCase{"ForALinkBeforeTheRenameWithBackup", Swap::ForALink, When::BeforeTheRename, true},
        SwapCase{"ForALinkAfterTheReadWithBackup", Swap::ForALink, When::AfterTheRead, true},
        SwapCase{"ForAnotherFileAfterTheRead", Swap::ForAnotherFile, When::AfterTheRead, false},
        SwapCase{"ForAnotherFileBeforeTheRename", Swap::ForAnotherFile, When::BeforeTheRename,
                 true},
        SwapCase{"RemovedAfterTheRead", Swap::ForNothing, When::AfterTheRead, false},
        SwapCase{"HardLinkedForALinkAfterTheRead", Swap::ForALink, When::AfterTheRead, false, true},
        SwapCase{"HardLinkedForALinkBeforeTheOverwrite", Swap::ForALink, When::BeforeTheRename,
                 true, true},
        SwapCase{"HardLinkedForAnotherFileBeforeTheOverwrite", Swap::ForAnotherFile,
                 When::BeforeTheRename, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// The attack itself, raced: another user (nobody) in a shared folder swaps the model for a link
// to a private file of root's and back, over and over, while root saves the model. The private
// file never receives a byte; each save either replaced the model or said why not.
TEST(NameSwappedInARace, NeverWritesThroughAnotherUsersLink) {
    if (!isRoot()) GTEST_SKIP() << "needs root to race a save against another user";
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const std::string model = folder.file("model.obj");
    const std::string secret = folder.file("secret");
    const std::string parked = folder.file("parked.obj");
    writeBytes(model, "old\r\n");
    writeBytes(secret, "private");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const pid_t swapper = ::fork();
    if (swapper == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(120);
        for (;;) {
            if (::rename(model.c_str(), parked.c_str()) != 0) continue;
            // Fails when a save has put a file there meanwhile; the race goes on either way.
            [[maybe_unused]] const int linked = ::symlink(secret.c_str(), model.c_str());
            ::unlink(model.c_str());
            ::rename(parked.c_str(), model.c_str());
        }
    }
    int saved = 0;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        const Outcome outcome = save(model, {"v " + std::to_string(i)}, i % 2 == 0);
        if (outcome.saved)
            ++saved;
        else
            ++refused;
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    EXPECT_EQ(readBytes(secret), "private");
    EXPECT_EQ(permissionsOf(secret), 0600u);
    std::printf("race: %d saved, %d refused\n", saved, refused);
}

// ---- The older backup -------------------------------------------------------------------

// A 256 KB disk holding a 100 KB model and an older backup: the save with a backup fails for
// want of room, and the older backup is the one still there.
TEST(BackupOnAFullDisk, KeepsTheOlderBackup) {
    TempFolder folder;
    const std::string mountPoint = folder.file("mnt");
    fs::create_directory(mountPoint);
    TmpfsMount mount(mountPoint, "size=256k");
    if (!mount.mounted()) GTEST_SKIP() << mount.error();
    const std::string model = mountPoint + "/m.obj";
    const std::string oldModel(100 * 1024, 'o');
    writeBytes(model, oldModel);
    writeBytes(model + ".bak", "older backup");

    const Outcome outcome =
        save(model, std::vector<std::string>(1000, std::string(100, 'v')), true);
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.error.find("No space left on device"), std::string::npos) << outcome.error;
    EXPECT_TRUE(outcome.leftAsItWas);
    EXPECT_EQ(readBytes(model), oldModel);
    EXPECT_EQ(readBytes(model + ".bak"), "older backup");
    EXPECT_EQ(namesIn(mountPoint), (std::vector<std::string>{"m.obj", "m.obj.bak"}));
}

// The same on a model with a second name, which is written in place: the guard copy fits, the
// room for the larger content does not; nothing is changed and no guard copy is left.
TEST(GuardedSaveOnAFullDisk, ChangesNothing) {
    TempFolder folder;
    const std::string mountPoint = folder.file("mnt");
    fs::create_directory(mountPoint);
    TmpfsMount mount(mountPoint, "size=256k");
    if (!mount.mounted()) GTEST_SKIP() << mount.error();
    const std::string model = mountPoint + "/m.obj";
    const std::string oldModel(100 * 1024, 'o');
    writeBytes(model, oldModel);
    ASSERT_EQ(::link(model.c_str(), (mountPoint + "/n.obj").c_str()), 0);
    for (const std::size_t lines : {std::size_t{1400}, std::size_t{4000}}) {
        const Outcome outcome = save(model, std::vector<std::string>(lines, std::string(98, 'v')));
        EXPECT_FALSE(outcome.saved) << lines;
        EXPECT_NE(outcome.error.find("No space left on device"), std::string::npos)
            << outcome.error;
        EXPECT_TRUE(outcome.leftAsItWas);
        EXPECT_EQ(readBytes(model), oldModel);
        EXPECT_EQ(readBytes(mountPoint + "/n.obj"), oldModel);
        EXPECT_EQ(namesIn(mountPoint), (std::vector<std::string>{"m.obj", "n.obj"}));
        EXPECT_EQ(stateLeftovers(), std::vector<std::string>{});
    }
}

// ---- Links and folders that take no new file: written in place ---------------------------

TEST(HardLinks, AllNamesGetTheNewContent) {
    TempFolder folder;
    const std::string a = folder.file("a.obj");
    const std::string b = folder.file("b.obj");
    fs::create_directory(folder.file("deploy"));
    const std::string c = folder.file("deploy/c.obj");
    writeBytes(a, "old, and longer than the new content\r\n");
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    ASSERT_EQ(::link(a.c_str(), c.c_str()), 0);
    const ino_t inode = inodeOf(a);
    EXPECT_EQ(platform::describeSave(a).rfind("in place, guarded", 0), 0u)
        << platform::describeSave(a);

    const Outcome outcome = save(a, {"new"}, true);
    ASSERT_TRUE(outcome.saved) << outcome.error;
    for (const std::string& name : {a, b, c}) {
        EXPECT_EQ(readBytes(name), "new\r\n") << name;
        EXPECT_EQ(inodeOf(name), inode) << name;
    }
    EXPECT_EQ(readBytes(a + ".bak"), "old, and longer than the new content\r\n");
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"a.obj", "a.obj.bak", "b.obj", "deploy"}));
    EXPECT_EQ(stateLeftovers(), std::vector<std::string>{});
}

// A second name given to the model while it is saved: a rename would split it off, so the
// save is refused and both names keep the old model.
TEST(HardLinks, ALinkMadeDuringTheSaveIsNotSplitOff) {
    TempFolder folder;
    const std::string a = folder.file("a.obj");
    writeBytes(a, "old\r\n");
    const Outcome outcome = save(
        a, {"new"}, false, [&] { ASSERT_EQ(::link(a.c_str(), folder.file("b.obj").c_str()), 0); });
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.kind, SaveOutcome::ChangedWhileRead) << outcome.error;
    EXPECT_EQ(readBytes(a), "old\r\n");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a.obj", "b.obj"}));
}

// Saves through two names of one file at once: each either saves or is refused because the
// file changed while it was read (another of them saved it first); each name ends with one
// whole version, the same for both, and no copy of earlier content is left.
TEST(HardLinks, SavesThroughTwoNamesAtOnceTakeTurns) {
    TempFolder folder;
    const std::string a = folder.file("a.obj");
    const std::string b = folder.file("b.obj");
    writeBytes(a, "old\r\n");
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    const std::vector<std::string> versionA(20000, std::string(40, 'a'));
    const std::vector<std::string> versionB(30000, std::string(40, 'b'));
    std::vector<pid_t> savers;
    for (int round = 0; round < 6; ++round) {
        for (const auto& [name, lines] : {std::pair{a, &versionA}, std::pair{b, &versionB}}) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                const Outcome outcome = save(name, *lines);
                ::_exit(outcome.saved ? 0
                                      : (outcome.kind == SaveOutcome::ChangedWhileRead ? 1 : 2));
            }
            savers.push_back(pid);
        }
    }
    int saved = 0;
    for (const pid_t pid : savers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 2) << "refused for another reason";
        if (WEXITSTATUS(status) == 0) ++saved;
    }
    EXPECT_GE(saved, 1);
    std::string wholeA, wholeB;
    for (const auto& line : versionA) wholeA += line + "\r\n";
    for (const auto& line : versionB) wholeB += line + "\r\n";
    const std::string bytes = readBytes(a);
    EXPECT_TRUE(bytes == wholeA || bytes == wholeB) << bytes.size() << " bytes: a mix";
    EXPECT_EQ(readBytes(b), bytes);
    EXPECT_EQ(inodeOf(a), inodeOf(b));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a.obj", "b.obj"}));
    EXPECT_EQ(stateLeftovers(), std::vector<std::string>{});
}

struct FolderCase {
    const char* name;
    bool stateFolder;  // the user has a state folder for the guard copy
    bool saved;
};

void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }

class UnwritableFolder : public ::testing::TestWithParam<FolderCase> {};

// A model the user may write in a folder the user may not: written in place, with the guard
// copy in the user's state folder; without one, refused before anything is done.
TEST_P(UnwritableFolder, WritableModel) {
    const FolderCase& row = GetParam();
    TempFolder folder;
    const std::string models = folder.file("models");
    const std::string state = folder.file("state");
    fs::create_directory(models);
    fs::create_directory(state);
    const std::string model = models + "/model.obj";
    writeBytes(model, "old model content\r\n");
    ASSERT_EQ(::chmod(model.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(models.c_str(), 0555), 0);
    if (isRoot()) {
        ASSERT_EQ(::chown(state.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(models.c_str(), 0, 0), 0);
    }
    const int result = runInChild(
        [&] {
            if (row.stateFolder) {
                ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            } else {
                ::unsetenv("XDG_STATE_HOME");
                ::setenv("HOME", "/nonexistent", 1);
            }
            if (platform::describeSave(model).rfind("in place, guarded", 0) != 0) return 3;
            const Outcome outcome = save(model, {"new"});
            if (outcome.saved != row.saved) return 1;
            if (!outcome.saved && outcome.error.find("state folder") == std::string::npos) return 2;
            return 0;
        },
        true);
    ::chmod(models.c_str(), 0755);
    EXPECT_EQ(result, 0) << "1: saved or not against the table, 2: another reason, 3: not "
                            "planned in place";
    EXPECT_EQ(readBytes(model), row.saved ? "new\r\n" : "old model content\r\n");
    EXPECT_EQ(namesIn(models), std::vector<std::string>{"model.obj"});
    const std::string guards = state + "/meshfold";
    EXPECT_EQ(fs::exists(guards) ? namesIn(guards) : std::vector<std::string>{},
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, UnwritableFolder,
                         ::testing::Values(FolderCase{"WithAStateFolder", true, true},
                                           FolderCase{"WithoutAStateFolder", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- What the new file keeps --------------------------------------------------------------

bool toolWorks(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char block[4096];
        std::size_t got = 0;
        while ((got = std::fread(block, 1, sizeof block, pipe)) > 0) out.append(block, got);
        ::pclose(pipe);
    }
    return out;
}

TEST(Metadata, KeepsTheAccessListAndExtendedAttributes) {
    TempFolder folder;
    const std::string model = folder.file("model.obj");
    writeBytes(model, "old\r\n");
    ASSERT_EQ(::chmod(model.c_str(), 0640), 0);
    if (!toolWorks("setfacl -m u:1234:rw '" + model + "' 2>/dev/null") ||
        !toolWorks("setfattr -n user.tag -v k '" + model + "' 2>/dev/null"))
        GTEST_SKIP() << "setfacl or setfattr is missing or refused here (packages acl, attr)";
    const std::string before = commandOutput("getfacl -p '" + model + "' 2>/dev/null");
    ASSERT_NE(before.find("user:1234:rw-"), std::string::npos) << before;

    const Outcome outcome = save(model, {"new"});
    ASSERT_TRUE(outcome.saved) << outcome.error;
    EXPECT_EQ(outcome.notice, "");
    EXPECT_EQ(readBytes(model), "new\r\n");
    EXPECT_EQ(commandOutput("getfacl -p '" + model + "' 2>/dev/null"), before);
    EXPECT_EQ(commandOutput("getfattr --only-values -n user.tag '" + model + "' 2>/dev/null"), "k");
    EXPECT_EQ(permissionsOf(model), 0660u) << "the group class shows the access list's mask";
}

// An attribute the user may read but not give a new file is named, and the file still saved.
TEST(Metadata, SaysWhichAttributeCouldNotBeKept) {
    if (!isRoot()) GTEST_SKIP() << "needs root to give the file an attribute its owner cannot set";
    TempFolder folder;
    const std::string model = folder.file("model.obj");
    writeBytes(model, "old\r\n");
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    ASSERT_EQ(::chown(model.c_str(), kNobody, kNobody), 0);
    // A file capability (version 2, no capabilities): readable by all, set only with CAP_SETFCAP.
    const unsigned char capability[20] = {0, 0, 0, 2};
    if (::setxattr(model.c_str(), "security.capability", capability, sizeof capability, 0) != 0)
        GTEST_SKIP() << "this file system takes no file capabilities";
    const int result = runInChild(
        [&] {
            const Outcome outcome = save(model, {"new"});
            if (!outcome.saved) return 1;
            return outcome.notice.find("security.capability") != std::string::npos ? 0 : 2;
        },
        true);
    EXPECT_EQ(result, 0) << "1: not saved, 2: the attribute lost without a word";
    EXPECT_EQ(readBytes(model), "new\r\n");
}

// As root, the owner, group and setuid and setgid bits stay.
TEST(Metadata, KeepsOwnerAndSetIdBits) {
    if (!isRoot()) GTEST_SKIP() << "needs root to give the file another owner";
    TempFolder folder;
    const std::string model = folder.file("model.obj");
    writeBytes(model, "old\r\n");
    ASSERT_EQ(::chown(model.c_str(), 1234, 3000), 0);
    ASSERT_EQ(::chmod(model.c_str(), 06755), 0);
    const Outcome outcome = save(model, {"new"});
    ASSERT_TRUE(outcome.saved) << outcome.error;
    struct stat info {};
    ASSERT_EQ(::stat(model.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 3000u);
    EXPECT_EQ(info.st_mode & 07777, 06755u);
}

// An ordinary user in group 3000 saving another user's group-writable model: the owner cannot
// be kept, the group can.
TEST(Metadata, KeepsTheGroupWhenTheOwnerCannotBeKept) {
    if (!isRoot()) GTEST_SKIP() << "needs root to run as a user of a chosen group";
    TempFolder folder;
    const std::string model = folder.file("model.obj");
    writeBytes(model, "old\r\n");
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    ASSERT_EQ(::chown(model.c_str(), 1234, 3000), 0);
    ASSERT_EQ(::chmod(model.c_str(), 0664), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const gid_t groups[] = {3000};
        if (::setgroups(1, groups) != 0 || ::setgid(1235) != 0 || ::setuid(1235) != 0) ::_exit(120);
        ::_exit(save(model, {"new"}).saved ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat info {};
    ASSERT_EQ(::stat(model.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1235u);
    EXPECT_EQ(info.st_gid, 3000u);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
}

// ---- Nothing left behind -------------------------------------------------------------------

// The folder renamed while the save runs: the save stays in the folder it started in, and a
// save dropped there leaves nothing.
TEST(Leftovers, AFolderRenamedDuringTheSave) {
    for (const bool commit : {false, true}) {
        TempFolder folder;
        fs::create_directory(folder.file("models"));
        const std::string model = folder.file("models/model.obj");
        writeBytes(model, "old\r\n");
        {
            platform::DiskFileSystem files;
            auto opened = files.openForSaving(model, {});
            ASSERT_TRUE(opened.file) << opened.error;
            opened.file->writeLine("new");
            fs::rename(folder.file("models"), folder.file("renamed"));
            if (commit) {
                EXPECT_TRUE(opened.file->commit()) << opened.file->error();
            }
        }
        EXPECT_EQ(readBytes(folder.file("renamed/model.obj")), commit ? "new\r\n" : "old\r\n");
        EXPECT_EQ(namesIn(folder.file("renamed")), std::vector<std::string>{"model.obj"});
    }
}

// chattr +a: the folder takes new names but lets none go. An existing model is written in
// place; a new one is refused at once, truly with nothing changed.
TEST(Leftovers, AnAppendOnlyFolder) {
    if (!isRoot()) GTEST_SKIP() << "chattr +a needs root";
    TempFolder folder;
    const std::string models = folder.file("models");
    fs::create_directory(models);
    const std::string model = models + "/model.obj";
    writeBytes(model, "old\r\n");
    if (!toolWorks("chattr +a '" + models + "' 2>/dev/null"))
        GTEST_SKIP() << "this file system has no append-only folders";
    const Outcome existing = save(model, {"new"});
    const Outcome created = save(models + "/new.obj", {"new"});
    const auto names = namesIn(models);
    toolWorks("chattr -a '" + models + "'");
    EXPECT_TRUE(existing.saved) << existing.error;
    EXPECT_EQ(readBytes(model), "new\r\n");
    EXPECT_FALSE(created.saved);
    EXPECT_NE(created.error.find("append-only"), std::string::npos) << created.error;
    EXPECT_TRUE(created.leftAsItWas);
    EXPECT_EQ(names, std::vector<std::string>{"model.obj"});
    EXPECT_EQ(stateLeftovers(), std::vector<std::string>{});
}

// ---- Path lengths ---------------------------------------------------------------------------

// A path that can be read can be saved, up to the longest the system takes (4,095 bytes and
// the terminating NUL): the temporary is named inside the held folder, so its longer name
// never meets the limit on whole paths. The model's own name is short, as the temporary's
// name then adds the most.
TEST(PathLimit, AFileNearTheLongestPathIsSaved) {
    for (const std::size_t length : {std::size_t{4078}, std::size_t{4095}}) {
        TempFolder folder;
        const std::string name = "model.obj";
        std::string path = folder.path();
        while (path.size() + 201 + 201 + name.size() < length) {
            path += "/" + std::string(200, 'd');
            ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path.size();
        }
        path += "/" + std::string(length - path.size() - 2 - name.size(), 'e');
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path.size();
        path += "/" + name;
        ASSERT_EQ(path.size(), length);
        writeBytes(path, "old\r\n");
        const Outcome outcome = save(path, {"new"}, true);
        ASSERT_TRUE(outcome.saved) << length << ": " << outcome.error;
        EXPECT_EQ(readBytes(path), "new\r\n");
        const std::string folderPath = path.substr(0, path.size() - name.size() - 1);
        EXPECT_EQ(namesIn(folderPath), (std::vector<std::string>{name, name + ".bak"}));
    }
}

// ---- A mark set by someone else -----------------------------------------------------------

namespace forged {

constexpr const char* kCopy = ".m.obj.meshfold-earlier-abcdefabcdef";
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";
constexpr const char* kOtherToken = "fedcba9876543210fedcba9876543210";

std::string stamp(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return std::to_string(info.st_dev) + " " + std::to_string(info.st_ino);
}

void setAttribute(const std::string& path, const char* name, const std::string& value) {
    ASSERT_EQ(::setxattr(path.c_str(), name, value.data(), value.size(), 0), 0) << name;
}

std::string markText(const std::string& token, std::size_t size, const std::string& name) {
    return "meshfold unfinished save 2\n" + token + " " + std::to_string(size) + " beside\n" + name;
}

// The copy bound, as a save binds it, to the file named `model` in the folder with `token`.
void bindCopyTo(const TempFolder& f, const char* model, const char* token) {
    setAttribute(f.file(kCopy), platform::kBindingAttribute,
                 "meshfold save of 1\n" + stamp(f.file(model)) + " " + token);
}

}  // namespace forged

// What the hand that set the mark did to the folder: its mark, and the binding (if any) on the
// file the mark names.
struct ForgedCase {
    const char* name;
    std::function<std::string(const TempFolder&)> mark;
    std::function<void(const TempFolder&)> prepare = [](const TempFolder&) {};
};

void PrintTo(const ForgedCase& row, std::ostream* out) { *out << row.name; }

class ForgedMark : public ::testing::TestWithParam<ForgedCase> {};

// Whoever may write a model may set any mark on it. Unless the mark names, in the model's own
// folder, a file of one name and the mark's size that the model's own save bound to it with the
// mark's token, a restore reads nothing and deletes nothing, and keeping the file as it is
// removes the mark alone and says so.
TEST_P(ForgedMark, RestoresNothingAndDeletesNothing) {
    TempFolder folder;
    const std::string model = folder.file("m.obj");
    const std::string copy = folder.file(forged::kCopy);
    writeBytes(model, "half new\r\n");
    writeBytes(copy, "someone's private bytes\n");
    writeBytes(folder.file("other.obj"), "another model\r\n");
    GetParam().prepare(folder);
    forged::setAttribute(model, platform::kUnfinishedSaveAttribute, GetParam().mark(folder));

    // The window offers no Restore of it either.
    EXPECT_EQ(platform::boundEarlierContent(model), std::nullopt);
    const Settled restored = platform::restoreEarlierContent(model);
    EXPECT_FALSE(restored.done);
    EXPECT_NE(restored.error.find("no copy of this file"), std::string::npos) << restored.error;
    EXPECT_EQ(readBytes(model), "half new\r\n");
    EXPECT_EQ(readBytes(copy), "someone's private bytes\n");

    const Settled kept = platform::keepAsItIs(model);
    EXPECT_TRUE(kept.done) << kept.error;
    EXPECT_NE(kept.notice.find("only the mark was removed"), std::string::npos) << kept.notice;
    EXPECT_LT(::getxattr(model.c_str(), platform::kUnfinishedSaveAttribute, nullptr, 0), 0);
    EXPECT_EQ(readBytes(copy), "someone's private bytes\n");
    EXPECT_EQ(readBytes(model), "half new\r\n");
}

const std::size_t kCopySize = std::string("someone's private bytes\n").size();

// The copy a stopped save bound to its model is the one offered, with its own size and time.
TEST(BoundEarlierContent, IsTheCopyBoundToThatVeryModel) {
    TempFolder folder;
    const std::string model = folder.file("m.obj");
    const std::string copy = folder.file(".m.obj.meshfold-earlier-abcdef123456");
    writeBytes(model, "half new\r\n");
    writeBytes(copy, "the whole earlier model\r\n");
    {
        const platform::UniqueFd modelFd(::open(model.c_str(), O_RDWR | O_CLOEXEC));
        const platform::UniqueFd copyFd(::open(copy.c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_TRUE(platform::markStoppedSave(modelFd.get(), copyFd.get(),
                                              ".m.obj.meshfold-earlier-abcdef123456",
                                              platform::KeptIn::BesideTheFile));
    }
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    const std::optional<FileFacts> facts = platform::boundEarlierContent(model);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->size, std::string("the whole earlier model\r\n").size());
    EXPECT_EQ(facts->modifiedNs, static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                                     info.st_mtim.tv_nsec);

    // Another file put under the copy's name is no copy of the model.
    ASSERT_EQ(::unlink(copy.c_str()), 0);
    writeBytes(copy, "the whole earlier model\r\n");
    EXPECT_EQ(platform::boundEarlierContent(model), std::nullopt);
    EXPECT_EQ(platform::boundEarlierContent(folder.file("unmarked.obj")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForgedMark,
    ::testing::Values(
        ForgedCase{"LastRoundsFormWithAPath",
                   [](const TempFolder& f) {
                       return "meshfold unfinished save 1\n" +
                              forged::stamp(f.file(forged::kCopy)) + " " +
                              std::to_string(kCopySize) + "\n" + f.file(forged::kCopy);
                   }},
        ForgedCase{"APathForAName",
                   [](const TempFolder& f) {
                       return forged::markText(forged::kToken, kCopySize, f.file(forged::kCopy));
                   }},
        ForgedCase{"ANameInTheFolderAbove",
                   [](const TempFolder&) {
                       return forged::markText(forged::kToken, kCopySize,
                                               std::string("../") + forged::kCopy);
                   }},
        ForgedCase{
            "ATooShortToken",
            [](const TempFolder&) { return forged::markText("0123", kCopySize, forged::kCopy); }},
        ForgedCase{"ACopyThatIsNotBound",
                   [](const TempFolder&) {
                       return forged::markText(forged::kToken, kCopySize, forged::kCopy);
                   }},
        ForgedCase{"ACopyBoundToAnotherModel",
                   [](const TempFolder&) {
                       return forged::markText(forged::kToken, kCopySize, forged::kCopy);
                   },
                   [](const TempFolder& f) { forged::bindCopyTo(f, "other.obj", forged::kToken); }},
        ForgedCase{"ACopyBoundWithAnotherToken",
                   [](const TempFolder&) {
                       return forged::markText(forged::kOtherToken, kCopySize, forged::kCopy);
                   },
                   [](const TempFolder& f) { forged::bindCopyTo(f, "m.obj", forged::kToken); }},
        ForgedCase{"ABoundCopyWithASecondName",
                   [](const TempFolder&) {
                       return forged::markText(forged::kToken, kCopySize, forged::kCopy);
                   },
                   [](const TempFolder& f) {
                       forged::bindCopyTo(f, "m.obj", forged::kToken);
                       ASSERT_EQ(
                           ::link(f.file(forged::kCopy).c_str(), f.file("second-name").c_str()), 0);
                   }},
        ForgedCase{"ABoundCopyOfAnotherSize",
                   [](const TempFolder&) {
                       return forged::markText(forged::kToken, kCopySize + 1, forged::kCopy);
                   },
                   [](const TempFolder& f) { forged::bindCopyTo(f, "m.obj", forged::kToken); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::testing
