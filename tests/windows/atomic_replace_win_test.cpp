// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <windows.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_byte_source.h"
#include "platform/file_identity.h"
#include "platform/folder_reader.h"
#include "platform/save/atomic_file.h"
#include "platform/win_util.h"
#include "tests/windows/win_files.h"

namespace meshfold::testing {
namespace {

using platform::AtomicFile;

// Saves small models through AtomicFile on Windows and checks what the folder holds afterwards:
// content, attributes, backup and leftover names. Successful saves go through save(), which
// creates, appends one line and commits. Failing saves are rows of a table: each row's hooks
// change a shared Scene before the create or before the commit, failedSave() runs the save and
// returns its error, and expectAsItWas() checks the target, the backup and the folder. The hooks
// must keep the scene's expectedContent in step with what they do to the target.
constexpr unsigned long kShownAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                           FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE;

// The line goes in without its ending: "new" is read back as "new" with CR LF. A failure reaches
// the caller through the same string from two places: create() fills it in directly, while a
// failed commit keeps its text in the file object, so it is copied out before that object goes.
bool save(const std::string& path, const std::string& line, std::string& error,
          const ReplaceOptions& options = {}) {
    auto file = AtomicFile::create(path, options, error);
    if (!file) return false;
    file->appendLine(line.data(), line.size());
    if (file->commit()) return true;
    error = file->error();
    return false;
}

// The mark is looked for anywhere in the name, as a scratch name starts with a dot and the model's
// name: in ".a.obj.meshfold-saving-abc123abc123" it is found at index 6.
bool hasScratchFiles(const std::string& folder) {
    for (const std::string& name : allNamesIn(folder))
        if (name.find(".meshfold-") != std::string::npos) return true;
    return false;
}

TEST(WinAtomicReplace, ReplacesTheContentAndLeavesNothingBeside) {
    WinTempFolder folder;
    writeFile(folder.file("a.obj"), "old\r\n");
    std::string error;
    ASSERT_TRUE(save(folder.file("a.obj"), "new", error)) << error;
    EXPECT_EQ(readFile(folder.file("a.obj")), "new\r\n");
    // Comparing the whole list, not just looking for a.obj, makes a leftover of any name fail the
    // test.
    EXPECT_EQ(allNamesIn(folder.path()), std::vector<std::string>{"a.obj"});
    EXPECT_EQ(attributesOf(folder.file("a.obj")) & FILE_ATTRIBUTE_HIDDEN, 0u)
        << "the temporary's hidden mark is not passed on";
}

TEST(WinAtomicReplace, CreatesAMissingFileUnderAWideName) {
    WinTempFolder folder;
    // The name is given as UTF-8 bytes. The last hex escape ends at the dot, which is no hex
    // digit, so ".obj" can follow in the same literal.
    const std::string path = folder.file("\xE8\x88\xB9.obj");  // 船.obj
    std::string error;
    ASSERT_TRUE(save(path, "v 1 2 3", error)) << error;
    EXPECT_EQ(readFile(path), "v 1 2 3\r\n");
    EXPECT_EQ(allNamesIn(folder.path()), std::vector<std::string>{"\xE8\x88\xB9.obj"});
}

// Past the old limit of 260 characters, as a model deep in a game's folders may be.
TEST(WinAtomicReplace, SavesAndReadsAModelWithALongPath) {
    WinTempFolder folder;
    std::string path = folder.path();
    for (const char* part : {"a", "b", "c"}) {
        // Each turn adds 91 characters, a separator and 90 letters, so the path as a whole grows
        // long while each single name stays within the 255 that a file system allows.
        path += "\\" + std::string(90, *part);
        ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + widePath(path)).c_str(), nullptr));
    }
    path += "\\model.obj";
    // Three levels of 91 and the 10 of "\model.obj" make 283 before the temporary folder's own
    // path is counted.
    ASSERT_GT(path.size(), 280u);
    std::string error;
    ASSERT_TRUE(save(path, "v 1 2 3", error)) << error;
    // The first save creates the file and the second replaces it, so both ways are taken with the
    // long path.
    ASSERT_TRUE(save(path, "v 4 5 6", error)) << error;
    const auto source = platform::openFileByteSource(path, error);
    ASSERT_TRUE(source) << error;
    std::string bytes(64, '\0');
    // Cut to the count that was read, so the comparison sees the 9 bytes of the line and not the
    // zeros that fill the rest of the 64.
    bytes.resize(static_cast<std::size_t>(source->read(bytes.data(), bytes.size())));
    EXPECT_EQ(bytes, "v 4 5 6\r\n");
    EXPECT_TRUE(platform::fileIdentity(path).has_value());
    // Taking 10 characters off the end removes "\model.obj", separator included, and leaves the
    // folder that holds the model.
    const auto names =
        platform::readFileNames(QString::fromStdString(path.substr(0, path.size() - 10)));
    ASSERT_TRUE(names.ok) << names.error.toStdString();
    EXPECT_EQ(names.names, QStringList{"model.obj"});
}

struct AttributeCase {
    const char* name;
    unsigned long before;
};

class WinAtomicReplaceAttributes : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(WinAtomicReplaceAttributes, AreKept) {
    WinTempFolder folder;
    const std::string path = folder.file("a.obj");
    writeFile(path, "old\r\n");
    // Set after the write, since the file must exist first and writing can itself set the archive
    // mark.
    setAttributes(path, GetParam().before);
    std::string error;
    ASSERT_TRUE(save(path, "new", error)) << error;
    EXPECT_EQ(readFile(path), "new\r\n");
    // Both sides are masked so that marks outside the four, which the system may set by itself, do
    // not matter. For HiddenAndArchive 0x22 is expected: a file with 0x2022 would still pass, one
    // with 0x20 would not.
    EXPECT_EQ(attributesOf(path) & kShownAttributes, GetParam().before & kShownAttributes);
}

// Read-only has no row here because such a save is refused; the ReadOnlyFile row of the failure
// table covers it. The row names become part of the test names, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WinAtomicReplaceAttributes,
    ::testing::Values(AttributeCase{"Archive", FILE_ATTRIBUTE_ARCHIVE},
                      AttributeCase{"HiddenAndArchive",
                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
                      AttributeCase{"System", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WinAtomicReplace, BackupHoldsTheOldContentOnceTheFileIsReplaced) {
    WinTempFolder folder;
    const std::string path = folder.file("a.obj");
    writeFile(path, "old\r\n");
    // An older backup is there from the start, so the test also shows that it is overwritten and
    // not kept in place of the newer content.
    writeFile(path + ".bak", "older\r\n");
    ReplaceOptions options;
    options.backup = true;
    std::string error;
    ASSERT_TRUE(save(path, "new", error, options)) << error;
    EXPECT_EQ(readFile(path), "new\r\n");
    EXPECT_EQ(readFile(path + ".bak"), "old\r\n");
    EXPECT_EQ(allNamesIn(folder.path()), (std::vector<std::string>{"a.obj", "a.obj.bak"}));
}

// A save removes only what it made: a name that looks like a scratch file of another save,
// whoever put it there, is left alone, and two saves at once keep apart.
TEST(WinAtomicReplace, LeavesOtherScratchNamesAloneAndKeepsApartFromASaveInUse) {
    WinTempFolder folder;
    const std::string path = folder.file("a.obj");
    writeFile(path, "old\r\n");
    const std::string stale = ".a.obj.meshfold-saving-abc123abc123";
    writeFile(folder.file(stale), "stale");
    std::string error;
    auto running = AtomicFile::create(path, {}, error);
    ASSERT_TRUE(running) << error;
    const std::vector<std::string> during = allNamesIn(folder.path());
    // The three are the model, the stale name and the scratch file of the running save. The loop
    // below finds the last by ruling out the other two.
    ASSERT_EQ(during.size(), 3u) << ::testing::PrintToString(during);
    std::string own;
    for (const std::string& name : during)
        if (name != "a.obj" && name != stale) own = name;
    ASSERT_FALSE(own.empty());

    // Started while the first save is still open on the same target, so creating it must neither
    // fail nor remove the first one's scratch file.
    auto second = AtomicFile::create(path, {}, error);
    ASSERT_TRUE(second) << error;
    const std::vector<std::string> names = allNamesIn(folder.path());
    EXPECT_NE(std::find(names.begin(), names.end(), own), names.end())
        << "a save in progress keeps its file";
    // Neither save was committed: dropping the objects has to remove their scratch files and leave
    // the target's old content.
    second.reset();
    running.reset();
    EXPECT_EQ(allNamesIn(folder.path()), (std::vector<std::string>{stale, "a.obj"}));
    EXPECT_EQ(readFile(folder.file(stale)), "stale");
    EXPECT_EQ(readFile(path), "old\r\n");
}

// One way a save can fail: what is done before the save starts and before it commits.
struct Scene {
    // Declared first and so destroyed last. The handle is closed in the destructor's body, before
    // any member goes, so it no longer holds a file open when the folder is destroyed.
    WinTempFolder folder;
    std::string target;
    std::string expectedContent;  // what the target holds afterwards; empty: no file
    ReplaceOptions options;       // with a backup asked for, a.obj.bak holds "older" before
    HANDLE held = INVALID_HANDLE_VALUE;
    ~Scene() {
        if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
    }
};

struct FailureCase {
    const char* name;
    // Either hook may be null, which leaves the function empty and the step skipped. A hook may
    // change the target, the options, the expected content and the held handle.
    std::function<void(Scene&)> beforeCreate;
    std::function<void(Scene&)> beforeCommit;
    const char* reason;  // part of the error text
};

// Found by GoogleTest through the row's namespace, so that a failing test prints the row's name
// instead of its raw bytes.
void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class WinAtomicReplaceFailure : public ::testing::TestWithParam<FailureCase> {};

// Saves "new" over the scene's target, which is to fail at its start, or at its commit for a
// case with something to do before it; the error it gave.
std::string failedSave(Scene& scene, const FailureCase& row) {
    std::string error;
    auto file = AtomicFile::create(scene.target, scene.options, error);
    if (!file) {
        EXPECT_FALSE(row.beforeCommit) << "the save was to fail at its commit: " << error;
        return error;
    }
    file->appendLine("new", 3);
    // Runs when the line is already appended but not committed, so the change falls in the middle
    // of the save.
    if (row.beforeCommit) row.beforeCommit(scene);
    EXPECT_FALSE(file->commit());
    EXPECT_TRUE(file->leftAsItWas());
    return file->error();
}

// The target (and an older .bak) as they were, once the other program let go, and no scratch
// file left.
void expectAsItWas(Scene& scene) {
    // Let go before anything is read: a handle opened without sharing would stop the test's own
    // read too. Resetting it keeps the scene's destructor from closing it a second time.
    if (scene.held != INVALID_HANDLE_VALUE) {
        ::CloseHandle(scene.held);
        scene.held = INVALID_HANDLE_VALUE;
    }
    // Rows that leave no file at the target clear the expected content, and then there is nothing
    // to read.
    if (!scene.expectedContent.empty()) EXPECT_EQ(readFile(scene.target), scene.expectedContent);
    if (scene.options.backup)
        EXPECT_EQ(readFile(scene.target + ".bak"), "older\r\n") << "the older .bak";
    EXPECT_FALSE(hasScratchFiles(scene.folder.path()));
}

TEST_P(WinAtomicReplaceFailure, ChangesNothingAndLeavesNothingBeside) {
    Scene scene;
    scene.target = scene.folder.file("a.obj");
    writeFile(scene.target, "old\r\n");
    scene.expectedContent = "old\r\n";
    if (GetParam().beforeCreate) GetParam().beforeCreate(scene);

    // Must come after the beforeCreate hook, since that hook is what asks for the backup.
    if (scene.options.backup) writeFile(scene.target + ".bak", "older\r\n");

    const std::string error = failedSave(scene, GetParam());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    expectAsItWas(scene);
}

// Others may still read the file, but without write or delete sharing they cannot open it for
// writing, rename it or delete it. It has the signature of a hook, so the table uses it both
// before the create and before the commit.
void holdWithReadSharing(Scene& s) {
    s.held = ::CreateFileW(widePath(s.target).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    // Ends only this helper, not the test that called it; the failure is still recorded.
    ASSERT_NE(s.held, INVALID_HANDLE_VALUE);
}

void askForABackup(Scene& s) { s.options.backup = true; }

INSTANTIATE_TEST_SUITE_P(
    Table, WinAtomicReplaceFailure,
    ::testing::Values(
        // Windows refuses this rename; wine does not, so the back end refuses it first.
        FailureCase{"ReadOnlyFile",
                    [](Scene& s) { setAttributes(s.target, FILE_ATTRIBUTE_READONLY); }, nullptr,
                    "read-only"},
        // Another program (a viewer, the game) holds the file open without letting it be
        // deleted or renamed: since the save began, from before it, or without any sharing.
        FailureCase{"HeldOpenByAnotherProgramDuringTheSave", nullptr, holdWithReadSharing,
                    platform::kOpenInAnotherProgram},
        FailureCase{"HeldOpenByAnotherProgramBeforeTheSave", holdWithReadSharing, nullptr,
                    platform::kOpenInAnotherProgram},
        FailureCase{"HeldOpenWithoutSharing",
                    [](Scene& s) {
                        // A share mode of 0 makes every other open fail while the handle lives,
                        // even one just for reading.
                        s.held = ::CreateFileW(widePath(s.target).c_str(), GENERIC_READ, 0, nullptr,
                                               OPEN_EXISTING, 0, nullptr);
                        ASSERT_NE(s.held, INVALID_HANDLE_VALUE);
                    },
                    nullptr, platform::kOpenInAnotherProgram},
        // With --backup, a save that fails leaves the older .bak as it was.
        FailureCase{"HeldOpenDuringASaveWithABackup", askForABackup, holdWithReadSharing,
                    platform::kOpenInAnotherProgram},
        FailureCase{"BackupHeldOpenByAnotherProgram", askForABackup,
                    [](Scene& s) {
                        // Holds the backup and not the target, so it is the backup step that
                        // fails. It has to be a beforeCommit hook, as the older .bak is written
                        // only after beforeCreate has run.
                        s.held = ::CreateFileW(widePath(s.target + ".bak").c_str(), GENERIC_READ,
                                               FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
                        ASSERT_NE(s.held, INVALID_HANDLE_VALUE);
                    },
                    "cannot keep the backup a.obj.bak: the file is open in another program"},
        FailureCase{"ChangedDuringASaveWithABackup", askForABackup,
                    [](Scene& s) {
                        ::Sleep(20);
                        // The new text is 11 bytes against the 5 of "old" with CR LF, and the
                        // pause before it sets the write times apart.
                        writeFile(s.target, "rewritten\r\n");
                        s.expectedContent = "rewritten\r\n";
                    },
                    kChangedWhileRead},
        FailureCase{"VanishedFolder",
                    [](Scene& s) {
                        ::DeleteFileW(widePath(s.target).c_str());
                        // Works only on an empty folder, which is why the target is deleted first.
                        ASSERT_TRUE(::RemoveDirectoryW(widePath(s.folder.path()).c_str()));
                        s.expectedContent.clear();
                    },
                    nullptr, ""},
        // A model with another name is never split from it: not replaced, not saved.
        FailureCase{"HardLinkedModel",
                    [](Scene& s) {
                        // The first argument is the new name, the second the existing file. Both
                        // then lead to one file with a link count of 2, the number in the expected
                        // error.
                        ASSERT_TRUE(::CreateHardLinkW(widePath(s.folder.file("b.obj")).c_str(),
                                                      widePath(s.target).c_str(), nullptr));
                    },
                    nullptr, "the file has 2 names (hard links)"},
        FailureCase{"FolderInItsPlace",
                    [](Scene& s) {
                        ::DeleteFileW(widePath(s.target).c_str());
                        ::CreateDirectoryW(widePath(s.target).c_str(), nullptr);
                        s.expectedContent.clear();
                    },
                    nullptr, "it is a folder, not a file"},
        FailureCase{"AnotherFileThanTheOneRead",
                    [](Scene& s) {
                        writeFile(s.folder.file("other.obj"), "other");
                        std::string error;
                        const auto other =
                            platform::openFileByteSource(s.folder.file("other.obj"), error);
                        ASSERT_TRUE(other) << error;
                        // The target itself is untouched here: the save is told to expect the
                        // stamp of other.obj, and a.obj does not match it.
                        s.options.expected = other->stamp();
                    },
                    nullptr, kChangedWhileRead},
        FailureCase{"ReplacedByAnotherFileDuringTheSave", nullptr,
                    [](Scene& s) {
                        // Made before the old one goes, so it cannot reuse its number.
                        writeFile(s.folder.file("b.obj"), "someone else's\r\n");
                        // Puts a different file under the target's name, where a write in place
                        // would keep the same one. Without the replace flag the move would fail,
                        // as the target exists.
                        ASSERT_TRUE(::MoveFileExW(widePath(s.folder.file("b.obj")).c_str(),
                                                  widePath(s.target).c_str(),
                                                  MOVEFILE_REPLACE_EXISTING));
                        // The other program's file is what must survive: the refused save may not
                        // put the old content back or its own in place.
                        s.expectedContent = "someone else's\r\n";
                    },
                    kChangedWhileRead},
        FailureCase{"WrittenToInPlaceDuringTheSave", nullptr,
                    [](Scene& s) {
                        // The same file, longer and with a later write time: another program
                        // wrote into it while the save ran.
                        ::Sleep(20);
                        writeFile(s.target, "rewritten by another program\r\n");
                        s.expectedContent = "rewritten by another program\r\n";
                    },
                    kChangedWhileRead},
        FailureCase{"WrittenToSinceItWasRead",
                    [](Scene& s) {
                        std::string error;
                        const auto read = platform::openFileByteSource(s.target, error);
                        ASSERT_TRUE(read) << error;
                        // The stamp is taken before the rewrite and handed to the save, so a
                        // change made before create() is noticed as well as one made during the
                        // save.
                        s.options.expected = read->stamp();
                        ::Sleep(20);
                        writeFile(s.target, "rewritten\r\n");
                        s.expectedContent = "rewritten\r\n";
                    },
                    nullptr, kChangedWhileRead}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::testing
