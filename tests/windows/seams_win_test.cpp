// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <QStringList>
#include <string>

#include "core/undo/undo_store.h"
#include "platform/disk_file_system.h"
#include "platform/file_byte_source.h"
#include "platform/file_identity.h"
#include "platform/folder_reader.h"
#include "platform/settings_store.h"
#include "platform/system_memory.h"
#include "platform/volumes.h"
#include "platform/win_util.h"
#include "tests/windows/win_files.h"

namespace meshfold::testing {
namespace {

// Checks the program's Windows platform layer against the real system: path spelling, file
// identity, reading bytes, listing folders, drives, memory, the registry, and the copies kept for
// undo. Tests that touch the disk work in a WinTempFolder of their own and set the scene with
// plain system calls, so the code under test is compared with what Windows itself reports. The
// path and refusal tests are driven by tables whose rows name the test. This file name, outside
// ASCII, recurs where a path must survive the step from UTF-8 to wide characters.
const char* const kShipName = "\xE8\x88\xB9.obj";  // 船.obj

// One row of the table: the lambda at the end of the instantiation turns `name` into the test's
// suffix, so names must be unique and hold only letters, digits or underscores.
struct PathCase {
    const char* name;
    const char* path;
    const char* normalized;
};

// googletest finds this by argument lookup and prints the row's name in its output; without it a
// row would show as the raw bytes of its pointers.
void PrintTo(const PathCase& row, std::ostream* out) { *out << row.name; }

class WinNormalizedPath : public ::testing::TestWithParam<PathCase> {};

// The source path at the root of a drive holds two backslashes in a row, taken as one.
TEST_P(WinNormalizedPath, TakesDoubledSeparatorsAsOne) {
    EXPECT_EQ(platform::normalizedPath(GetParam().path), GetParam().normalized);
}

// Doubled separators shrink to one everywhere but at the start of a share: in
// "\\server\share\\a.obj" the leading pair stays and only the later pair is folded. Forward
// slashes become backslashes, and a single trailing separator is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, WinNormalizedPath,
    ::testing::Values(PathCase{"DriveRoot", "C:\\\\ship.obj", "C:\\ship.obj"},
                      PathCase{"Folder", "C:\\models\\ship.obj", "C:\\models\\ship.obj"},
                      PathCase{"Doubled", "C:\\models\\\\ship.obj", "C:\\models\\ship.obj"},
                      PathCase{"ForwardSlashes", "C:/models//ship.obj", "C:\\models\\ship.obj"},
                      PathCase{"Share", "\\\\server\\share\\\\a.obj", "\\\\server\\share\\a.obj"},
                      PathCase{"FolderAlone", "C:\\models\\", "C:\\models\\"}),
    [](const auto& row) { return std::string(row.param.name); });

// a.obj and b.obj hold the same bytes on purpose, so an identity drawn from content or size would
// wrongly make them equal.
TEST(WinFileIdentity, TellsOneFileUnderTwoNamesFromTwoFiles) {
    WinTempFolder folder;
    writeFile(folder.file("a.obj"), "same");
    writeFile(folder.file("b.obj"), "same");
    // A hard link is a second name for the same file, not a copy, so both names must give one
    // identity. The drive has to support hard links, or the test stops here.
    ASSERT_TRUE(::CreateHardLinkW(widePath(folder.file("link.obj")).c_str(),
                                  widePath(folder.file("a.obj")).c_str(), nullptr));
    // Required to hold a value before it is compared: two empty results would also be equal and
    // the checks below would prove nothing.
    const auto a = platform::fileIdentity(folder.file("a.obj"));
    ASSERT_TRUE(a.has_value());
    // Spells the same file with two backslashes before its name; the identity must not depend on
    // the spelling.
    EXPECT_EQ(platform::fileIdentity(folder.path() + "\\\\a.obj"), a);
    EXPECT_EQ(platform::fileIdentity(folder.file("link.obj")), a);
    EXPECT_NE(platform::fileIdentity(folder.file("b.obj")), a)
        << "the C runtime's stat numbers every file 0; the handle's index tells them apart";
    EXPECT_FALSE(platform::fileIdentity(folder.file("missing.obj")).has_value());
}

TEST(WinFileByteSource, ReadsAFileUnderAWideNameWithItsSizeAndIdentity) {
    WinTempFolder folder;
    const std::string path = folder.file(kShipName);
    const std::string bytes = std::string("g a\r\nv 1\x1A 2\0 3\n", 17);
    writeFile(path, bytes);
    std::string error;
    const auto source = platform::openFileByteSource(path, error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(source->sizeHint(), bytes.size());
    ASSERT_TRUE(source->stamp().has_value());
    // The stamp must carry the same identity that fileIdentity finds by path, so that a stamp
    // taken at opening can be matched with a later look at the file.
    EXPECT_EQ(source->stamp()->identity, platform::fileIdentity(path));
    EXPECT_EQ(source->stamp()->size, bytes.size());
    EXPECT_FALSE(source->changedSinceOpened());
    // The buffer is larger than the file, so one read can return everything; it is then cut to the
    // count returned, which makes the comparison cover the length too.
    std::string read(64, '\0');
    const auto got = source->read(read.data(), read.size());
    ASSERT_EQ(got, static_cast<std::ptrdiff_t>(bytes.size()));
    read.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(read, bytes) << "every byte as it is: no CR LF change, no stop at ^Z";
    // A second read at the end gives 0. The buffer still has room here, so 0 means the end of the
    // file and not a request for nothing.
    EXPECT_EQ(source->read(read.data(), read.size()), 0);
}

struct RefusedCase {
    const char* name;
    const char* path;  // relative to a fresh folder; an absolute device name as it is
    const char* reason;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class WinFileByteSourceRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WinFileByteSourceRefuses, WhatIsNoDiskFile) {
    WinTempFolder folder;
    ::CreateDirectoryW(widePath(folder.file("sub")).c_str(), nullptr);
    // A path holding a colon or starting with a backslash is used as it stands, and the others go
    // under the fresh folder: "\\.\NUL" stays, while "gone\missing.obj" becomes a path inside the
    // folder whose parent does not exist.
    const std::string path =
        std::string(GetParam().path).find(':') != std::string::npos || GetParam().path[0] == '\\'
            ? GetParam().path
            : folder.file(GetParam().path);
    std::string error;
    EXPECT_FALSE(platform::openFileByteSource(path, error));
    // Looks for the reason anywhere in the message, so other words around it, such as the path, do
    // not matter.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WinFileByteSourceRefuses,
    ::testing::Values(RefusedCase{"Folder", "sub", "it is a folder, not a file"},
                      RefusedCase{"NullDevice", "\\\\.\\NUL", "it is not a regular file"},
                      // The same words as on other systems, and as for a pattern that
                      // matched nothing.
                      RefusedCase{"Missing", "missing.obj", "No such file or directory"},
                      RefusedCase{"MissingFolder", "gone\\missing.obj",
                                  "No such file or directory"}),
    [](const auto& row) { return std::string(row.param.name); });

// A model another program holds without sharing (a game writing it): it says so, not
// "Sharing violation".
TEST(WinFileByteSource, SaysAFileHeldByAnotherProgramIsOpenThere) {
    WinTempFolder folder;
    writeFile(folder.file("a.obj"), "v 1 2 3\r\n");
    // Share mode 0 makes any further open fail with a sharing violation, even one from this same
    // process, so no second program is needed to play the other side.
    const HANDLE held = ::CreateFileW(widePath(folder.file("a.obj")).c_str(), GENERIC_WRITE, 0,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string error;
    // An EXPECT and not an ASSERT: leaving the test here would skip CloseHandle, and the temporary
    // folder could not delete a file that is still held.
    EXPECT_FALSE(platform::openFileByteSource(folder.file("a.obj"), error));
    ::CloseHandle(held);
    EXPECT_EQ(error, std::string(platform::kOpenInAnotherProgram) + "; nothing was changed");
}

TEST(WinFolderReader, LeavesOutHiddenAndSystemFilesAndListsWideNames) {
    WinTempFolder folder;
    for (const char* name : {"a.obj", "hidden.obj", "system.obj", ".dotted.obj", kShipName})
        writeFile(folder.file(name), "x");
    // The attributes are set after the files are written, since each call replaces the file's
    // whole set of attributes.
    setAttributes(folder.file("hidden.obj"), FILE_ATTRIBUTE_HIDDEN);
    setAttributes(folder.file("system.obj"), FILE_ATTRIBUTE_SYSTEM);
    setAttributes(folder.file("a.obj"), FILE_ATTRIBUTE_READONLY);
    ::CreateDirectoryW(widePath(folder.file("models")).c_str(), nullptr);
    ::CreateDirectoryW(widePath(folder.file("secret")).c_str(), nullptr);
    setAttributes(folder.file("secret"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY);

    const auto files = platform::readFileNames(QString::fromStdString(folder.path()));
    ASSERT_TRUE(files.ok) << files.error.toStdString();
    // Sorted here so that the test does not rest on the order in which the reader returns names.
    QStringList names = files.names;
    names.sort();
    // A leading dot hides nothing on Windows itself, but wine marks such names hidden: the
    // attribute decides. Read-only files are listed.
    QStringList expected{"a.obj", QString::fromUtf8(kShipName)};
    // Put in front because a dot sorts before "a"; the wide name comes last, its first character
    // lying far above the ASCII letters.
    if (!(attributesOf(folder.file(".dotted.obj")) & FILE_ATTRIBUTE_HIDDEN))
        expected.prepend(".dotted.obj");
    EXPECT_EQ(names, expected);

    const auto folders = platform::readSubfolderNames(QString::fromStdString(folder.path()));
    ASSERT_TRUE(folders.ok);
    // Only "models" is left: "secret" is a folder too but hidden, and the plain files do not
    // belong in this list.
    EXPECT_EQ(folders.names, QStringList{"models"});
    // Windows refuses to delete a read-only file, so the attribute is lifted before the folder is
    // cleaned up.
    setAttributes(folder.file("a.obj"), FILE_ATTRIBUTE_NORMAL);
}

TEST(WinFolderReader, TellsWhatCannotBeListed) {
    WinTempFolder folder;
    writeFile(folder.file("a.obj"), "x");
    QString error;
    EXPECT_TRUE(platform::canListFolder(QString::fromStdString(folder.path()), error));
    // The path exists but names a file, which is a different failure from the missing folder tried
    // next; both must leave a message.
    EXPECT_FALSE(platform::canListFolder(QString::fromStdString(folder.file("a.obj")), error));
    EXPECT_FALSE(error.isEmpty());
    // Emptied so that the next check sees a message set by its own call and not the one left from
    // the call before.
    error.clear();
    EXPECT_FALSE(platform::canListFolder(QString::fromStdString(folder.file("gone")), error));
    EXPECT_FALSE(error.isEmpty());
    const auto missing = platform::readFileNames(QString::fromStdString(folder.file("gone")));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(WinVolumes, AreTheDriveLettersWithTheirRootsAndHoldTheirPaths) {
    const auto volumes = platform::browsableVolumes();
    ASSERT_FALSE(volumes.isEmpty());
    bool hasC = false;
    for (const auto& volume : volumes) {
        // "C:\": a drive letter, a colon and a backslash.
        EXPECT_EQ(volume.rootPath.size(), 3) << volume.rootPath.toStdString();
        EXPECT_TRUE(volume.rootPath[0].isLetter());
        EXPECT_EQ(volume.rootPath.mid(1), QStringLiteral(":\\"));
        // Compared without regard to case, as Windows takes drive letters in either case.
        if (volume.rootPath.compare(QStringLiteral("C:\\"), Qt::CaseInsensitive) == 0) hasC = true;
    }
    EXPECT_TRUE(hasC);
    // The path is in lower case on purpose: the drive must be found although its root may be
    // listed as "C:\". The result is an index into `volumes`, so it is checked for being negative
    // before it is used.
    const int c = platform::volumeHolding(volumes, QStringLiteral("c:\\windows\\system32"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(volumes[c].rootPath.toUpper(), QStringLiteral("C:\\"));
    EXPECT_TRUE(platform::isBrowsableVolume(QStringLiteral("C:\\"), {}, {}));
}

TEST(WinSystemMemory, IsNoMoreThanA32BitProcessCanAddress) {
    const std::uint64_t bytes = platform::physicalMemoryBytes();
    // 64 << 20 is 67,108,864 bytes, a floor that catches a figure of zero or one given in the
    // wrong unit.
    EXPECT_GT(bytes, std::uint64_t{64} << 20);
    // 4 << 30 is 4,294,967,296 bytes, the whole range of a 32-bit address. The shift is done in 64
    // bits, since the result does not fit in 32.
    EXPECT_LE(bytes, std::uint64_t{4} << 30);
}

// The per-user store is the registry: HKEY_CURRENT_USER\Software\<application>\<application>.
TEST(WinSettingsStore, WritesTheRegistryOfTheCurrentUser) {
    // The process number keeps runs at the same time apart and gives the test a key of its own,
    // which can be deleted whole at the end.
    const std::string application = "MeshfoldTest" + std::to_string(::GetCurrentProcessId());
    platform::QtSettingsStore store;
    std::string error;
    ASSERT_TRUE(store.write(application, "Settings", "MainLeft", "1234", error)) << error;
    EXPECT_EQ(store.read(application, "Settings", "MainLeft", "1000"), "1234");
    // Nothing was written under MainTop, so the fallback passed in must come back.
    EXPECT_EQ(store.read(application, "Settings", "MainTop", "1000"), "1000");

    // For process 42 this is Software\MeshfoldTest42\MeshfoldTest42\Settings: the application's
    // name stands twice, then the section is a key and MainLeft a value in it.
    const std::wstring key =
        L"Software\\" + widePath(application) + L"\\" + widePath(application) + L"\\Settings";
    wchar_t value[64] = {};
    // The size is counted in bytes and not in characters: 64 wide characters of 2 bytes make 128.
    DWORD size = sizeof value;
    // Read past the store, straight from the registry, so a store that merely remembered its own
    // values would fail. RRF_RT_REG_SZ accepts a string value alone.
    EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"MainLeft", RRF_RT_REG_SZ, nullptr,
                             value, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(value), L"1234");
    ::RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\" + widePath(application)).c_str());
}

// What a window keeps to undo its conversions, on a Windows disk: a small model's copy in its
// conversion's file, a large one's in a file of its own made on a thread, both put back byte
// for byte through the save; the kept folder gone with the store.
TEST(WinKeptFiles, KeepAndPutBackSmallAndLargeModels) {
    WinTempFolder folder;
    platform::DiskFileSystem files;
    const std::string small = folder.file(kShipName);
    const std::string large = folder.file("large.obj");
    const std::string smallBytes = "# ship\r\ng hull\nv 1 2 3\r\n";
    // 3 << 20 is 3,145,728 bytes, the model meant to get a kept file of its own.
    const std::string largeBytes(std::size_t{3} << 20, 'v');
    writeFile(small, smallBytes);
    writeFile(large, largeBytes);
    // Declared outside the block because the folder is looked for after the store is gone.
    std::string kept;
    {
        UndoStore store(files);
        // Both models are kept under this one number, so a single undo puts the two of them back.
        const std::uint64_t conversion = store.beginConversion();
        for (const std::string& model : {small, large}) {
            // The copy is started while the model still has its old bytes, before a save is opened
            // on it.
            KeptCopy copy = store.keepBefore(conversion, model);
            ASSERT_TRUE(copy.kept()) << copy.failure;
            Opened<LineWriter> save = files.openForSaving(model, heldTo(copy.read));
            ASSERT_TRUE(save.file) << save.error;
            save.file->writeBytes("g Main\r\n");
            // The copy must be complete before commit puts the new content in place; after that
            // the old bytes could no longer be read from the model.
            ASSERT_TRUE(store.finishCopy(copy)) << copy.failure;
            ASSERT_TRUE(save.file->commit()) << save.file->error();
            // Gives the store the stamps from before and after the save. savedStamp is read after
            // commit has succeeded, as it describes the file that was saved.
            store.saved(copy, *copy.read, *save.file->savedStamp());
        }
        kept = files.keptFilesFolder();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(allNamesIn(kept).size(), 2u) << "one file for the small model, one for the large";
        EXPECT_EQ(readFile(small), "g Main\r\n");
        // Each model must report that it was put back; the bytes are then compared as well, so a
        // good report alone is not enough.
        for (const UndoStore::Undone& undone : store.undo(conversion))
            EXPECT_EQ(undone.result.outcome, PutBackOutcome::PutBack) << undone.result.reason;
        EXPECT_EQ(readFile(small), smallBytes);
        EXPECT_EQ(readFile(large), largeBytes);
    }
    // INVALID_FILE_ATTRIBUTES is what Windows returns when the path cannot be found, so the folder
    // itself has to be gone and not merely empty.
    EXPECT_EQ(::GetFileAttributesW(widePath(kept).c_str()), INVALID_FILE_ATTRIBUTES)
        << "the run's kept folder outlived its store";
}

}  // namespace
}  // namespace meshfold::testing
