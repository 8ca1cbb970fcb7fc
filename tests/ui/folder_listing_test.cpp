// SPDX-License-Identifier: GPL-3.0-or-later
// What the file list and Convert All's collection take of a folder, read through the file
// system the window is given: here one in memory, whose folders can vanish or refuse a read.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/memory_file_system.h"
#include "ui/convert_all/model_collection.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace meshfold::ui::testing {
namespace {

using meshfold::testing::MemoryFileSystem;

// Two tables of cases run over one fixed tree of in-memory files. The first drives collectModels
// on /m and compares names, paths, sizes and refused folders. The second puts the same question to
// listedFiles and listedSubfolders and then to the FileList and FolderList widgets, so functions
// and widgets must agree. Each case builds its own file system from the tree, so a file erased or
// a folder refused in one case does not reach the next. The names are picked to tell rules apart:
// b2 and b10 for natural order, d.OBJ for letter case, dotted names for hiding.
const std::vector<std::string> kTree = {
    "/m/a.obj",          "/m/b10.obj",           "/m/b2.obj",
    "/m/ship.3ds",       "/m/.hidden.obj",       "/m/notes.txt",
    "/m/sub/c.obj",      "/m/sub/notes.txt",     "/m/sub/deep/d.OBJ",
    "/m/sub/deep/e.3DS", "/m/sub/.secret/e.obj", "/m/.cache/f.obj",
    "/m/sub10/g.obj",    "/m/sub2/h.obj",
};

// Only files are entered; a folder exists through the paths below it, which is why /m/gone is
// missing. The text holds the path, so the size follows the path's length: "/m/a.obj" has 8
// characters and gives 12 bytes.
MemoryFileSystem filesOf(const std::vector<std::string>& paths) {
    MemoryFileSystem files;
    for (const std::string& path : paths) files.files[path] = "g " + path + "\r\n";
    return files;
}

// Keeps the order of the run, so comparing the result checks order as well as content.
std::vector<std::string> pathsOf(const CollectedModels& found) {
    std::vector<std::string> paths;
    for (const BatchFile& file : found.files) paths.push_back(file.path);
    return paths;
}

struct CollectCase {
    const char* name;
    QString pattern;
    QStringList listed;  // what the file list shows of /m
    bool subfolders;
    // Folder path to the error text its listing gives; the text comes back in unreadableShown
    // after the path, as "/m/sub: Permission denied".
    std::map<std::string, std::string> unreadable;
    std::string vanishesAfterListing;  // a file removed once its folder has been listed
    // Relative to /m and in the order of the run.
    QStringList shown;
    QStringList unreadableShown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const CollectCase& row, std::ostream* out) { *out << row.name; }

class CollectsFromMemory : public ::testing::TestWithParam<CollectCase> {};

// The models a run takes come from the file system the window is given, in the lists' order,
// each with its path and its size there.
TEST_P(CollectsFromMemory, TakesTheModelsTheFileSystemHolds) {
    const CollectCase& row = GetParam();
    MemoryFileSystem files = filesOf(kTree);
    files.unreadableFolders = row.unreadable;
    if (!row.vanishesAfterListing.empty())
        files.afterListing = [&files, gone = row.vanishesAfterListing](const std::string& folder) {
            if (gone.starts_with(folder + "/")) files.files.erase(gone);
        };

    // The files directly in /m come from row.listed, not from a fresh listing: in ListedOnly
    // b10.obj fits the pattern but is not taken, and with /m itself unreadable a.obj still is.
    // Only folders below /m are searched by pattern.
    const CollectedModels found =
        collectModels("/m", row.listed, row.pattern, row.subfolders, files);

    EXPECT_EQ(found.shownNames, row.shown);
    EXPECT_EQ(found.unreadableFolders, row.unreadableShown);
    // Holds for a listed file that is gone too: gone.obj is dropped without an entry here.
    EXPECT_TRUE(found.leftOut.isEmpty());
    // Stops the case on a wrong count; the cast is there because Qt's size is signed and the
    // vector's is not.
    ASSERT_EQ(found.files.size(), static_cast<std::size_t>(row.shown.size()));
    for (const BatchFile& file : found.files) {
        // Must be an ASSERT, since at() below throws for a path that is not in the map.
        ASSERT_TRUE(files.files.contains(file.path)) << file.path;
        EXPECT_EQ(file.size, files.files.at(file.path).size()) << file.path;
    }
    // Derived from the shown names, so the table needs no column for paths: "sub/c.obj" becomes
    // "/m/sub/c.obj".
    std::vector<std::string> expectedPaths;
    for (const QString& shown : row.shown) expectedPaths.push_back("/m/" + shown.toStdString());
    EXPECT_EQ(pathsOf(found), expectedPaths);
}

// The case name becomes part of the test name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Folders, CollectsFromMemory,
    ::testing::Values(
        CollectCase{
            "ListedOnly", "*.OBJ", {"a.obj", "b2.obj"}, false, {}, {}, {"a.obj", "b2.obj"}, {}},
        CollectCase{"NestedFoldersInNaturalOrderNoHiddenOne",
                    "*.OBJ",
                    {"a.obj"},
                    true,
                    {},
                    {},
                    {"a.obj", "sub/c.obj", "sub/deep/d.OBJ", "sub2/h.obj", "sub10/g.obj"},
                    {}},
        CollectCase{"TheThreeDsPattern",
                    "*.3DS",
                    {"ship.3ds"},
                    true,
                    {},
                    {},
                    {"ship.3ds", "sub/deep/e.3DS"},
                    {}},
        CollectCase{"AListedFileGoneSinceIsLeftOut",
                    "*.OBJ",
                    {"a.obj", "gone.obj"},
                    false,
                    {},
                    {},
                    {"a.obj"},
                    {}},
        CollectCase{"AFileGoneBetweenListingAndSizeIsLeftOut",
                    "*.OBJ",
                    {},
                    true,
                    {},
                    "/m/sub/c.obj",
                    {"sub/deep/d.OBJ", "sub2/h.obj", "sub10/g.obj"},
                    {}},
        CollectCase{"AnUnreadableFolderIsNamedAndNothingBelowItTaken",
                    "*.OBJ",
                    {"a.obj"},
                    true,
                    {{"/m/sub", "Permission denied"}},
                    {},
                    {"a.obj", "sub2/h.obj", "sub10/g.obj"},
                    {"/m/sub: Permission denied"}},
        CollectCase{"AnUnreadableRootTakesTheListedOnes",
                    "*.OBJ",
                    {"a.obj"},
                    true,
                    {{"/m", "Permission denied"}},
                    {},
                    {"a.obj"},
                    {"/m: Permission denied"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ListCase {
    const char* name;
    std::string folder;
    QString pattern;
    std::map<std::string, std::string> unreadable;
    // One flag for both functions and both widgets: files and subfolders of a folder are listed or
    // refused together.
    bool ok;
    QStringList files;       // listedFiles()
    // No pattern applies to these: /m gives the same three for *.OBJ and *.3DS.
    QStringList subfolders;  // listedSubfolders()
    QString error;
};

void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }

class ListsFromMemory : public ::testing::TestWithParam<ListCase> {};

// The file and folder lists show what the file system they are given holds, in natural order,
// hidden names and the other kind left out; a folder it cannot read shows empty, with why.
TEST_P(ListsFromMemory, ShowsTheFoldersEntries) {
    const ListCase& row = GetParam();
    MemoryFileSystem files = filesOf(kTree);
    files.unreadableFolders = row.unreadable;
    const QString folder = QString::fromStdString(row.folder);

    const widgets::FolderEntries listed = widgets::listedFiles(&files, folder, row.pattern);
    EXPECT_EQ(listed.ok, row.ok);
    EXPECT_EQ(listed.names, row.files);
    EXPECT_EQ(listed.error, row.error);
    const widgets::FolderEntries subfolders = widgets::listedSubfolders(&files, folder);
    EXPECT_EQ(subfolders.ok, row.ok);
    EXPECT_EQ(subfolders.names, row.subfolders);

    widgets::FileList list;
    // Has to come before setFolder, which fails on a list without a file system.
    list.useFileSystem(files);
    QString error;
    list.setPattern(row.pattern, error);
    // Drops whatever setPattern left, so the text compared below is setFolder's own.
    error.clear();
    EXPECT_EQ(list.setFolder(folder, error), row.ok);
    EXPECT_EQ(error, row.error);
    QStringList shown;
    for (int i = 0; i < list.listCount(); ++i) shown.append(list.entry(i));
    // For a refused folder row.files is empty, so this also checks that the list shows nothing.
    EXPECT_EQ(shown, row.files);

    widgets::FolderList folders;
    folders.useFileSystem(files);
    // Without this the file list's "Permission denied" would still be here and match even if
    // setPath wrote nothing.
    error.clear();
    EXPECT_EQ(folders.setPath(folder, error), row.ok);
    EXPECT_EQ(error, row.error);
    if (!row.ok) return;
    // The folder list begins with one row for each entry of ancestorsOf, and the subfolders
    // follow; for /m/sub the rows from this index on are just "deep".
    const auto above = static_cast<int>(widgets::ancestorsOf(folder).size());
    QStringList below;
    for (int i = above; i < folders.count(); ++i) below.append(folders.item(i)->text());
    EXPECT_EQ(below, row.subfolders);
}

// AFolderWithNoFolders uses "*" to show that d.OBJ and e.3DS both pass, while the missing folder
// differs from the unreadable one only in its error text.
INSTANTIATE_TEST_SUITE_P(
    Folders, ListsFromMemory,
    ::testing::Values(
        ListCase{"TheObjPattern",
                 "/m",
                 "*.OBJ",
                 {},
                 true,
                 {"a.obj", "b2.obj", "b10.obj"},
                 {"sub", "sub2", "sub10"},
                 {}},
        ListCase{"TheThreeDsPattern",
                 "/m",
                 "*.3DS",
                 {},
                 true,
                 {"ship.3ds"},
                 {"sub", "sub2", "sub10"},
                 {}},
        ListCase{"ANestedFolder", "/m/sub", "*.OBJ", {}, true, {"c.obj"}, {"deep"}, {}},
        ListCase{"AFolderWithNoFolders", "/m/sub/deep", "*", {}, true, {"d.OBJ", "e.3DS"}, {}, {}},
        ListCase{"AnUnreadableFolder",
                 "/m/sub",
                 "*.OBJ",
                 {{"/m/sub", "Permission denied"}},
                 false,
                 {},
                 {},
                 "Permission denied"},
        ListCase{
            "AMissingFolder", "/m/gone", "*.OBJ", {}, false, {}, {}, "No such file or directory"}),
    [](const auto& row) { return std::string(row.param.name); });

// A list given no file system reads nothing, and says so.
TEST(FileListWithoutFileSystem, ReadsNothing) {
    widgets::FileList list;
    QString error;
    EXPECT_FALSE(list.setFolder("/m", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(list.listCount(), 0);
    widgets::FolderList folders;
    // Cleared so that the message checked next can only come from the folder list.
    error.clear();
    EXPECT_FALSE(folders.setPath("/", error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace meshfold::ui::testing
