// The save in place of a file with more than one name (hard links), and the recovery of one that
// was stopped: the mark and every file it names are what another user, a copied file or a
// killed save may have left, and are used only when they are this very file's.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/unfinished_question.h"
#include "platform/disk_file_system.h"
#include "platform/file_byte_source.h"
#include "platform/file_identity.h"
#include "platform/save/atomic_file.h"
#include "platform/save/lock_wait.h"
#include "platform/save/random_text.h"
#include "platform/save/save_mark.h"
#include "platform/win_util.h"
#include "tests/windows/seam_tags.h"
#include "tests/windows/win_files.h"
#include "tests/windows/win_process.h"

namespace meshfold::testing {
namespace {

using platform::AtomicFile;

const char kOld[] = "# old\r\ng one\r\nv 1 2 3\r\n";

std::string markOf(const std::string& model) { return model + ":meshfold.unfinished-save"; }

bool exists(const std::string& path) {
    return ::GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// There and written: a save writes its mark whole before it writes into the file.
bool written(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return ::GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data) &&
           data.nFileSizeLow > 0;
}

FileIdentity identityOf(const std::string& path) {
    return platform::fileIdentity(path).value_or(FileIdentity{});
}

unsigned linksOf(const std::string& path) {
    const platform::UniqueHandle file(::CreateFileW(widePath(path).c_str(), FILE_READ_ATTRIBUTES, 7,
                                                    nullptr, OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    return file && ::GetFileInformationByHandle(file.get(), &info) ? info.nNumberOfLinks : 0;
}

// The files in this user's state folder bound to the file `model` is (tests run at once, each
// with models of its own, share the folder): the copies a save keeps, and the new content a
// save in place writes there.
std::vector<std::string> copiesBoundTo(const FileIdentity& model) {
    std::vector<std::string> copies;
    for (const std::string& name : allNamesIn(stateFolder())) {
        if (name.find(':') != std::string::npos) continue;
        const auto binding = bindingOf(stateFolder() + "\\" + name);
        if (binding && binding->number == model.inode) copies.push_back(name);
    }
    return copies;
}

// Whether a save in place of `model` is writing its new content (in the state folder, bound to
// the model) and has written more than 16 MB of it.
bool contentUnderWay(const FileIdentity& model) {
    for (const std::string& name : copiesBoundTo(model)) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (name.rfind("saving-", 0) == 0 &&
            ::GetFileAttributesExW(widePath(stateFolder() + "\\" + name).c_str(),
                                   GetFileExInfoStandard, &data) &&
            (data.nFileSizeHigh != 0 || data.nFileSizeLow > (16u << 20)))
            return true;
    }
    return false;
}

// A copy and its binding (which wine keeps as a file of its own beside it).
void removeCopy(const std::string& path) {
    ::DeleteFileW(widePath(path).c_str());
    ::DeleteFileW(widePath(path + ":meshfold.save-of").c_str());
}

bool hasScratchFiles(const std::string& folder) {
    for (const std::string& name : allNamesIn(folder))
        if (name.find(".meshfold-") != std::string::npos) return true;
    return false;
}

// a.obj, with b.obj a second name of it.
struct HardLinked {
    WinTempFolder folder;
    std::string a = folder.file("a.obj");
    std::string b = folder.file("b.obj");
    FileIdentity identity;
    HardLinked() {
        writeFile(a, kOld);
        ::CreateHardLinkW(widePath(b).c_str(), widePath(a).c_str(), nullptr);
        identity = identityOf(a);
    }
    ~HardLinked() {
        for (const std::string& copy : copiesBoundTo(identity))
            removeCopy(stateFolder() + "\\" + copy);
    }
};

bool save(const std::string& path, const std::string& line, std::string& error,
          const ReplaceOptions& options = {}) {
    auto file = AtomicFile::create(path, options, error);
    if (!file) return false;
    EXPECT_EQ(file->method(), platform::SaveMethod::GuardedInPlace);
    file->appendLine(line.data(), line.size());
    if (file->commit()) return true;
    error = file->error();
    return false;
}

class InPlaceSave : public ::testing::TestWithParam<bool> {};

TEST_P(InPlaceSave, WritesEveryNameAndLeavesNothing) {
    HardLinked model;
    ASSERT_EQ(linksOf(model.a), 2u);
    EXPECT_EQ(platform::describeSave(model.a).rfind("in place, guarded: the file has 2 names", 0),
              0u)
        << platform::describeSave(model.a);
    ReplaceOptions options;
    options.backup = GetParam();
    std::string error;
    ASSERT_TRUE(save(model.a, "g Main", error, options)) << error;
    EXPECT_EQ(readFile(model.a), "g Main\r\n");
    EXPECT_EQ(readFile(model.b), "g Main\r\n") << "the other name keeps the file";
    EXPECT_EQ(linksOf(model.a), 2u);
    EXPECT_EQ(identityOf(model.a), model.identity);
    if (GetParam()) {
        EXPECT_EQ(readFile(model.a + ".bak"), kOld);
    }
    EXPECT_FALSE(exists(markOf(model.a)));
    EXPECT_FALSE(hasScratchFiles(model.folder.path()));
    EXPECT_TRUE(copiesBoundTo(model.identity).empty());
}

// The window's next save is held to the file as this save left it.
TEST(InPlaceSave, LeavesTheStampOfTheFileAsSaved) {
    HardLinked model;
    std::string error;
    auto first = AtomicFile::create(model.a, {}, error);
    ASSERT_TRUE(first) << error;
    first->appendLine("g One", 5);
    ASSERT_TRUE(first->commit()) << first->error();
    ReplaceOptions options;
    options.expected = first->savedStamp();
    ASSERT_TRUE(options.expected);
    first.reset();
    ASSERT_TRUE(save(model.a, "g Two", error, options)) << error;
    EXPECT_EQ(readFile(model.b), "g Two\r\n");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutABackup, InPlaceSave, ::testing::Bool());

// A viewer or the game holding the file, letting others only read it: nothing is written.
TEST(InPlaceSaveRefused, WhileAnotherProgramHoldsTheFile) {
    HardLinked model;
    const platform::UniqueHandle held(::CreateFileW(widePath(model.a).c_str(), GENERIC_READ,
                                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                                    nullptr));
    ASSERT_TRUE(held);
    std::string error;
    SaveOutcome outcome = SaveOutcome::Saved;
    EXPECT_FALSE(AtomicFile::create(model.a, {}, error, outcome));
    EXPECT_EQ(outcome, SaveOutcome::Busy);
    EXPECT_NE(error.find(platform::kOpenInAnotherProgram), std::string::npos) << error;
    EXPECT_EQ(readFile(model.b), kOld);
}

// The mark cannot be set (here, where wine keeps a stream as a file, a folder in its place): the
// save fails before it writes into the file, and its copy goes with it.
TEST(InPlaceSaveRefused, WhenTheMarkCannotBeSet) {
    HardLinked model;
    ASSERT_TRUE(::CreateDirectoryW(widePath(markOf(model.a)).c_str(), nullptr));
    std::string error;
    EXPECT_FALSE(save(model.a, "g Main", error));
    EXPECT_NE(error.find("cannot mark the file while it is written"), std::string::npos) << error;
    EXPECT_EQ(readFile(model.b), kOld);
    EXPECT_TRUE(copiesBoundTo(model.identity).empty());
    EXPECT_FALSE(hasScratchFiles(model.folder.path()));
    ::RemoveDirectoryW(widePath(markOf(model.a)).c_str());
}

// What a save stopped halfway leaves: the earlier content in a copy of the state folder, bound
// to the file, and the file marked with it. Each part can be set otherwise, as a forger would.
struct StoppedSave {
    std::string copyName = "earlier-" + platform::randomLetters(12).value();
    std::string copyContent = kOld;
    platform::FileKey boundTo;
    std::string bindingToken = platform::randomToken().value();
    platform::SaveMark mark;

    explicit StoppedSave(const std::string& model) : boundTo(keyOf(model)) {
        mark.keptIn = platform::KeptIn::StateFolder;
        mark.earlierName = copyName;
        mark.token = bindingToken;
        mark.size = copyContent.size();
    }
    std::string copyPath() const { return stateFolder() + "\\" + copyName; }
    platform::Binding binding() const {
        return platform::Binding{boundTo.number, boundTo.bornNs, bindingToken};
    }
    void leaveOn(const std::string& model) const {
        writeFile(copyPath(), copyContent);
        ASSERT_TRUE(bindFile(copyPath(), binding()));
        ASSERT_TRUE(markFile(model, mark));
        ASSERT_TRUE(exists(markOf(model)));
    }
};

TEST(StoppedInPlaceSave, IsToldWhenReadRefusesASaveAndIsPutBack) {
    HardLinked model;
    writeFile(model.a, "half written");
    const StoppedSave stopped(model.a);
    stopped.leaveOn(model.a);

    std::string error;
    std::optional<UnfinishedSave> unfinished;
    EXPECT_FALSE(platform::openFileByteSource(model.a, error, &unfinished));
    EXPECT_EQ(error, platform::unfinishedSaveMessage(stopped.copyPath()));
    ASSERT_TRUE(unfinished);
    EXPECT_EQ(unfinished->earlier, stopped.copyPath());
    SaveOutcome outcome = SaveOutcome::Saved;
    EXPECT_FALSE(AtomicFile::create(model.a, {}, error, outcome));
    EXPECT_EQ(outcome, SaveOutcome::Refused);
    EXPECT_NE(error.find("--restore or --keep-as-is"), std::string::npos) << error;
    const auto facts = platform::boundEarlierContent(model.a);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->size, sizeof kOld - 1);

    const Settled restored = platform::restoreEarlierContent(model.a);
    ASSERT_TRUE(restored.done) << restored.error;
    EXPECT_EQ(readFile(model.a), kOld);
    EXPECT_EQ(readFile(model.b), kOld);
    EXPECT_FALSE(exists(markOf(model.a)));
    EXPECT_FALSE(exists(stopped.copyPath()));
    EXPECT_FALSE(exists(stopped.copyPath() + ":meshfold.save-of"));
    EXPECT_TRUE(platform::openFileByteSource(model.a, error)) << error;
}

// On NTFS the mark is the file's, not its name's: a stopped save is told, and its earlier content
// offered, through either name. (Where a stream is a file of its own, as on wine's own drives,
// there is no such file to share it: skipped there, run on NTFS by ntfs_wine_test.sh.)
TEST(StoppedInPlaceSave, IsToldThroughTheOtherName) {
    HardLinked model;
    writeFile(model.a, "half written");
    const StoppedSave stopped(model.a);
    stopped.leaveOn(model.a);
    if (!exists(markOf(model.b))) GTEST_SKIP() << "this drive keeps streams as files of their own";
    std::string error;
    std::optional<UnfinishedSave> unfinished;
    EXPECT_FALSE(platform::openFileByteSource(model.b, error, &unfinished));
    EXPECT_EQ(error, platform::unfinishedSaveMessage(stopped.copyPath()));
    ASSERT_TRUE(unfinished);
    platform::DiskFileSystem files;
    const auto before = usableEarlierContent(files, model.b, *unfinished);
    ASSERT_TRUE(before) << "Restore is offered through the other name";
    EXPECT_EQ(before->size, sizeof kOld - 1);
    ::DeleteFileW(widePath(markOf(model.a)).c_str());
    EXPECT_FALSE(exists(markOf(model.b))) << "one mark, removed through either name";
    EXPECT_TRUE(platform::openFileByteSource(model.b, error)) << error;
}

// What the window asks through the disk's file system: both versions, Restore offered only
// while the copy is the one bound to this very file; Show Both reads the marked file.
TEST(StoppedInPlaceSave, IsAskedAboutWithBothVersions) {
    HardLinked model;
    writeFile(model.a, "half written");
    StoppedSave stopped(model.a);
    stopped.leaveOn(model.a);
    platform::DiskFileSystem files;
    const Opened<LineReader> opened = files.openForReading(model.a);
    EXPECT_FALSE(opened.file);
    ASSERT_TRUE(opened.unfinished) << opened.error;
    const UnfinishedSaveQuestion question =
        askAboutUnfinishedSave(files, model.a, *opened.unfinished);
    ASSERT_TRUE(question.now);
    EXPECT_EQ(question.now->size, std::string("half written").size());
    ASSERT_TRUE(question.before) << "Restore is offered";
    EXPECT_EQ(question.before->size, sizeof kOld - 1);
    EXPECT_TRUE(files.openBytesForViewing(model.a).file);

    ASSERT_TRUE(bindFile(stopped.copyPath(), bindingTo(model.folder.path(), stopped.bindingToken)));
    EXPECT_FALSE(askAboutUnfinishedSave(files, model.a, *opened.unfinished).before)
        << "a copy bound to another file is never offered";
    EXPECT_TRUE(files.keepAsItIs(model.a).done);
    EXPECT_TRUE(files.openForReading(model.a).file);
    removeCopy(stopped.copyPath());
}

TEST(StoppedInPlaceSave, IsKeptAsItIs) {
    HardLinked model;
    writeFile(model.a, "half written");
    const StoppedSave stopped(model.a);
    stopped.leaveOn(model.a);
    const Settled kept = platform::keepAsItIs(model.a);
    ASSERT_TRUE(kept.done) << kept.error;
    EXPECT_TRUE(kept.notice.empty()) << kept.notice;
    EXPECT_EQ(readFile(model.b), "half written");
    EXPECT_FALSE(exists(markOf(model.a)));
    EXPECT_FALSE(exists(stopped.copyPath()));
    std::string error;
    EXPECT_TRUE(save(model.a, "g Main", error)) << error;
}

// A mark whose copy is not the one that save kept for this very file: restored from, it would
// hand the file another file's content; removed, it would take another file away.
struct ForgedCase {
    const char* name;
    std::function<void(StoppedSave&, const std::string& folder)> forge;
    const char* error;
};

class ForgedMark : public ::testing::TestWithParam<ForgedCase> {};

TEST_P(ForgedMark, RestoresNothingAndRemovesOnlyTheMark) {
    HardLinked model;
    writeFile(model.a, "as it is");
    StoppedSave forged(model.a);
    GetParam().forge(forged, model.folder.path());
    forged.leaveOn(model.a);
    const std::string named = readFile(forged.copyPath());

    const Settled restored = platform::restoreEarlierContent(model.a);
    EXPECT_FALSE(restored.done);
    EXPECT_NE(restored.error.find(GetParam().error), std::string::npos) << restored.error;
    EXPECT_FALSE(platform::boundEarlierContent(model.a));
    EXPECT_EQ(readFile(model.b), "as it is");
    EXPECT_TRUE(exists(markOf(model.a)));

    const Settled kept = platform::keepAsItIs(model.a);
    ASSERT_TRUE(kept.done) << kept.error;
    EXPECT_NE(kept.notice.find("only the mark was removed"), std::string::npos) << kept.notice;
    EXPECT_FALSE(exists(markOf(model.a)));
    EXPECT_EQ(readFile(forged.copyPath()), named) << "the file the mark named is left alone";
    EXPECT_EQ(readFile(model.b), "as it is");
    removeCopy(forged.copyPath());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForgedMark,
    ::testing::Values(
        // The mark copied with another model (copy keeps streams): its copy is that model's.
        ForgedCase{"CopiedFromAnotherModel",
                   [](StoppedSave& s, const std::string& folder) {
                       writeFile(folder + "\\x.obj", "x");
                       s.boundTo = keyOf(folder + "\\x.obj");
                   },
                   "was not kept for it by that save"},
        ForgedCase{"AnotherToken",
                   [](StoppedSave& s, const std::string&) {
                       s.mark.token = platform::randomToken().value();
                   },
                   "was not kept for it by that save"},
        ForgedCase{"AnotherSize", [](StoppedSave& s, const std::string&) { s.mark.size += 1; },
                   "was not kept for it by that save"},
        ForgedCase{"BesideTheFile",
                   [](StoppedSave& s, const std::string&) {
                       s.mark.keptIn = platform::KeptIn::BesideTheFile;
                   },
                   "is missing or is no regular file"},
        ForgedCase{"CopyWithASecondName",
                   [](StoppedSave& s, const std::string& folder) {
                       writeFile(s.copyPath(), s.copyContent);
                       ::CreateHardLinkW(widePath(folder + "\\elsewhere").c_str(),
                                         widePath(s.copyPath()).c_str(), nullptr);
                   },
                   "was not kept for it by that save"},
        ForgedCase{
            "NamingAPath",
            [](StoppedSave& s, const std::string&) { s.mark.earlierName = "..\\" + s.copyName; },
            "its mark of a stopped save cannot be read"}),
    [](const auto& row) { return std::string(row.param.name); });

// The model marked and locked by the save that set the mark: the save is running, not
// stopped, and nothing settles it from under that save.
TEST(RunningInPlaceSave, IsWaitedForAndNeverTakenForAStoppedOne) {
    HardLinked model;
    const StoppedSave running(model.a);
    writeFile(running.copyPath(), running.copyContent);
    ASSERT_TRUE(bindFile(running.copyPath(), running.binding()));
    int waits = 0;
    const LockWait giveUp = [&waits](const std::string&, bool) { return ++waits < 3; };
    {
        const RunningSave held(model.a, running.mark);
        ASSERT_TRUE(held.holds());
        platform::setLockWait(giveUp);
        std::string error;
        EXPECT_FALSE(platform::openFileByteSource(model.a, error));
        EXPECT_EQ(error, platform::kStillHeld);
        EXPECT_EQ(waits, 3) << "told of the wait until it gave up";
        platform::setLockWait({});
        for (const Settled& settled : {platform::restoreEarlierContent(model.a, giveUp),
                                       platform::keepAsItIs(model.a, giveUp)}) {
            EXPECT_FALSE(settled.done);
            EXPECT_EQ(settled.error, platform::kStillHeld);
        }
        EXPECT_TRUE(exists(running.copyPath()));
        EXPECT_EQ(readFile(model.b), kOld);
    }
    std::string error;
    EXPECT_TRUE(platform::openFileByteSource(model.a, error))
        << "read once the save ended: " << error;
    removeCopy(running.copyPath());
}

// What a save killed before it wrote its mark leaves: the copy, bound to the file and named by
// no mark, and the mark's stream empty. The file is whole: it is read, and its next save in
// place removes both; another file's copy stays.
TEST(InPlaceSaveLeftovers, OfThisFileAloneAreRemoved) {
    HardLinked model;
    writeFile(markOf(model.a), "");
    std::string error;
    EXPECT_TRUE(platform::openFileByteSource(model.a, error)) << error;
    const StoppedSave leftover(model.a);
    writeFile(leftover.copyPath(), kOld);
    ASSERT_TRUE(bindFile(leftover.copyPath(), leftover.binding()));
    writeFile(model.folder.file("x.obj"), "x");
    const StoppedSave another(model.folder.file("x.obj"));
    writeFile(another.copyPath(), kOld);
    ASSERT_TRUE(bindFile(another.copyPath(), another.binding()));
    ASSERT_TRUE(save(model.a, "g Main", error)) << error;
    EXPECT_FALSE(exists(markOf(model.a)));
    EXPECT_FALSE(exists(leftover.copyPath()));
    EXPECT_TRUE(exists(another.copyPath()));
    removeCopy(another.copyPath());
}

bool waitFor(const std::function<bool()>& seen, HANDLE process) {
    for (int i = 0; i < 60000; ++i) {
        if (seen()) return true;
        if (::WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return false;
        ::Sleep(1);
    }
    return false;
}

enum class KilledWhile { WritingTheNewContent, WritingTheFile };

struct KillCase {
    const char* name;
    KilledWhile moment;
    const wchar_t* settle;           // how the stopped save is settled afterwards
    const wchar_t* save = L"a.obj";  // the save that is killed, and the one after the settling
};

const char kOlderBackup[] = "# the backup of an earlier save\r\n";

class CliKilledInPlace : public ::testing::TestWithParam<KillCase> {};

// meshfold-cli ended from outside (Task Manager, a kill) during a save in place: before it
// writes into the file, the file is as it was with nothing beside it; while it writes, the file
// is marked, and its earlier content comes back whole, under both names. An older NAME.bak
// stays as it was until the file is saved.
TEST_P(CliKilledInPlace, LeavesTheFileWholeOrMarkedWithItsEarlierContent) {
    HardLinked model;
    writeLargeModel(model.a);
    const std::string before = readFile(model.a);
    ASSERT_GT(before.size(), 200u << 20);
    const std::string backup = model.a + ".bak";
    writeFile(backup, kOlderBackup);
    const auto lastWritten = platform::regularFileFacts(model.a);
    Running running = startIn(model.folder.path(), GetParam().save);
    ASSERT_TRUE(running.started);
    const std::string folder = model.folder.path();
    const std::string mark = markOf(model.a);
    const FileIdentity identity = model.identity;
    const bool seen =
        GetParam().moment == KilledWhile::WritingTheNewContent
            ? waitFor([&identity] { return contentUnderWay(identity); }, running.process.hProcess)
            : waitFor([&mark] { return written(mark); }, running.process.hProcess);
    ASSERT_TRUE(seen) << "the save ended before it could be stopped";
    ::TerminateProcess(running.process.hProcess, 9);
    const Started ended = finish(running);
    EXPECT_EQ(ended.exitCode, 9u) << ended.err;
    EXPECT_FALSE(hasScratchFiles(folder));
    EXPECT_EQ(readFile(backup), kOlderBackup) << "the older backup went before the file was saved";

    if (GetParam().moment == KilledWhile::WritingTheNewContent) {
        EXPECT_FALSE(exists(mark));
        EXPECT_TRUE(readFile(model.b) == before) << "the file changed";
        EXPECT_TRUE(copiesBoundTo(model.identity).empty());
        return;
    }
    ASSERT_TRUE(exists(mark)) << "the save ended before it was stopped";
    EXPECT_EQ(platform::boundEarlierContent(model.a), lastWritten)
        << "the earlier content is offered with the time it was written";
    const Started read = runIn(folder, L"--dry-run a.obj");
    EXPECT_NE(read.exitCode, 0u);
    EXPECT_NE(read.err.find("a save of it was stopped halfway"), std::string::npos) << read.err;
    EXPECT_EQ(read.err.find("--restore"), read.err.rfind("--restore")) << "one hint: " << read.err;
    const Started settled = runIn(folder, GetParam().settle);
    EXPECT_EQ(settled.exitCode, 0u) << settled.err;
    EXPECT_FALSE(exists(mark));
    EXPECT_TRUE(copiesBoundTo(model.identity).empty()) << settled.err;
    EXPECT_EQ(readFile(backup), kOlderBackup) << "settling the stopped save moved the backup";
    const bool restored = std::wstring(GetParam().settle).find(L"--restore") == 0;
    if (restored) {
        EXPECT_TRUE(readFile(model.a) == before) << "not put back";
        EXPECT_TRUE(readFile(model.b) == before) << "not put back under the other name";
    }
    const std::string settledContent = readFile(model.a);
    const Started saved = runIn(folder, GetParam().save);
    EXPECT_EQ(saved.exitCode, 0u) << saved.err;
    EXPECT_NE(readFile(model.b).find("g Main\r\n"), std::string::npos) << saved.err;
    EXPECT_EQ(linksOf(model.a), 2u);
    const bool backedUp = std::wstring(GetParam().save).find(L"--backup") == 0;
    EXPECT_TRUE(readFile(backup) == (backedUp ? settledContent : std::string(kOlderBackup)))
        << "the backup is not the file as the save found it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliKilledInPlace,
    ::testing::Values(
        KillCase{"WritingTheNewContent", KilledWhile::WritingTheNewContent, L"a.obj"},
        KillCase{"WritingTheFileThenRestored", KilledWhile::WritingTheFile, L"--restore a.obj"},
        KillCase{"WritingTheFileThenKept", KilledWhile::WritingTheFile, L"--keep-as-is a.obj"},
        KillCase{"WritingTheFileWithABackupThenRestored", KilledWhile::WritingTheFile,
                 L"--restore a.obj", L"--backup a.obj"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CliInPlace, DryRunNamesTheWay) {
    HardLinked model;
    const Started dry = runIn(model.folder.path(), L"--dry-run a.obj");
    EXPECT_EQ(dry.exitCode, 0u) << dry.err;
    EXPECT_NE(dry.err.find("in place, guarded"), std::string::npos) << dry.err;
    EXPECT_EQ(readFile(model.b), kOld);
}

}  // namespace
}  // namespace meshfold::testing
