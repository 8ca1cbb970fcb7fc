// SPDX-License-Identifier: GPL-3.0-or-later
// The main window when its file or folder changes under it: between the listing and the click,
// between the load and Convert, a folder deleted and a drive unmounted while shown, and names
// that are no regular file.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/e2e/fault_window.h"

namespace meshfold::e2e {
namespace {

using ui::testing::writeFile;

// What takes the place of a listed model.
struct StandIn {
    const char* name;
    bool (*make)(const QString& path);  // false: the system refuses to make it
    const char* reason;                 // part of the message
};

bool replaceWith(const QString& path, bool (*make)(const char* target)) {
    const QByteArray target = QFile::encodeName(path);
    return ::unlink(target.constData()) == 0 && make(target.constData());
}

bool makeFifo(const QString& path) {
    return replaceWith(path, [](const char* target) { return ::mkfifo(target, 0644) == 0; });
}
bool makeLinkToDevZero(const QString& path) {
    return replaceWith(path,
                       [](const char* target) { return ::symlink("/dev/zero", target) == 0; });
}
// /dev/zero's numbers; on a nodev mount opening it is refused instead.
bool makeCharDevice(const QString& path) {
    return replaceWith(path, [](const char* target) {
        return ::mknod(target, S_IFCHR | 0644, makedev(1, 5)) == 0;
    });
}
bool makeFolder(const QString& path) { return QFile::remove(path) && QDir().mkdir(path); }
bool makeDanglingLink(const QString& path) {
    return replaceWith(path,
                       [](const char* target) { return ::symlink("nowhere.obj", target) == 0; });
}

const StandIn kStandIns[] = {
    {"fifo", makeFifo, "not a regular file"},
    {"link_to_dev_zero", makeLinkToDevZero, "not a regular file"},
    {"char_device", makeCharDevice, ""},
    {"folder", makeFolder, "it is a folder, not a file"},
    {"dangling_link", makeDanglingLink, "No such file or directory"},
};

class StandInTest : public FaultWindowTest, public ::testing::WithParamInterface<StandIn> {};

// Listed as a model, the name is something else by the time it is clicked: the loader returns
// at once with a message, reads nothing, and the window goes on working.
TEST_P(StandInTest, ClickedAfterListingIsRefusedAtOnce) {
    const StandIn& standIn = GetParam();
    if (!standIn.make(model("a.obj"))) GTEST_SKIP() << "cannot make a " << standIn.name << " here";
    const QFileInfo before(model("a.obj"));

    load("a.obj");
    const QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(model("a.obj"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(standIn.reason)) << shown[0].toStdString();
    EXPECT_EQ(status(), "Idle");
    EXPECT_FALSE(command1Enabled()) << "nothing complete to write";

    clickConvert();
    EXPECT_EQ(newMessages(), QStringList()) << "a disabled button does nothing";
    const QFileInfo after(model("a.obj"));
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isFile(), before.isFile());
    expectStillWorks("b.obj", kModelB);
}

INSTANTIATE_TEST_SUITE_P(Names, StandInTest, ::testing::ValuesIn(kStandIns), ByName());

TEST_F(FaultWindowTest, AFileDeletedAfterListingGivesAMessageAndIsNotMadeAgain) {
    ASSERT_TRUE(QFile::remove(model("a.obj")));
    load("a.obj");
    const QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("No such file or directory")) << shown[0].toStdString();
    EXPECT_FALSE(command1Enabled());
    clickConvert();
    EXPECT_FALSE(QFile::exists(model("a.obj"))) << "nothing was loaded, so nothing is written";
    expectStillWorks("b.obj", kModelB);
}

TEST_F(FaultWindowTest, AFileReplacedAfterListingLoadsItsNewContent) {
    const std::string replacement = "# replaced\ng new\nv 7 7 7\n";
    writeFile(path("staging.obj"), QByteArray::fromStdString(replacement));
    ASSERT_EQ(::rename(QFile::encodeName(path("staging.obj")).constData(),
                       QFile::encodeName(model("a.obj")).constData()),
              0);
    load("a.obj");
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList());
    EXPECT_TRUE(holdsExpected(bytesOf(model("a.obj")), expectedFor(replacement, true)));
}

// Written to by another program after the load, the model is not overwritten with the listing
// of what it was: the message says to load it again, and a load and Convert then save it. A
// second Convert of the window's own write writes again.
TEST_F(FaultWindowTest, AFileChangedBetweenLoadAndConvertIsLeftForAReload) {
    load("a.obj");
    writeFile(model("a.obj"), "g changed meanwhile\n");
    clickConvert();
    const QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("has changed since it was loaded")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("Click it in the file list")) << shown[0].toStdString();
    EXPECT_EQ(bytesOf(model("a.obj")), "g changed meanwhile\n");
    load("a.obj");
    clickConvert();
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList()) << "the window knows the file it wrote";
    EXPECT_TRUE(holdsExpected(bytesOf(model("a.obj")), expectedFor("g changed meanwhile\n", true)));

    load("b.obj");
    ASSERT_TRUE(QFile::remove(model("b.obj")));
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList()) << "a missing file is created";
    EXPECT_TRUE(holdsExpected(bytesOf(model("b.obj")), expectedFor(kModelB, true)));
}

// Between the load and Convert another user renames the model away and puts a link to a
// private file, or another file, in its place: neither is written, and the message says why.
TEST_F(FaultWindowTest, AFileSwappedBetweenLoadAndConvertIsLeftToItsNewOwner) {
    const auto encoded = [](const QString& name) { return QFile::encodeName(name); };
    const std::string secret = "private\n";
    writeFile(path("secret"), QByteArray::fromStdString(secret));
    load("a.obj");
    ASSERT_EQ(::rename(encoded(model("a.obj")).constData(), encoded(path("moved.obj")).constData()),
              0);
    ASSERT_EQ(::symlink(encoded(path("secret")).constData(), encoded(model("a.obj")).constData()),
              0);
    clickConvert();
    QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("has changed since it was loaded")) << shown[0].toStdString();
    EXPECT_EQ(bytesOf(path("secret")), secret);
    EXPECT_EQ(bytesOf(path("moved.obj")), kModelA);

    const std::string theirs = "g someone else's\n";
    load("b.obj");
    ASSERT_TRUE(QFile::rename(model("b.obj"), path("moved-b.obj")));
    writeFile(model("b.obj"), QByteArray::fromStdString(theirs));
    clickConvert();
    shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("has changed since it was loaded")) << shown[0].toStdString();
    EXPECT_EQ(bytesOf(model("b.obj")), theirs);
    EXPECT_EQ(status(), "Idle");
}

// A model with a second name is written in place: both names show the new model.
TEST_F(FaultWindowTest, AHardLinkedModelKeepsItsOtherName) {
    ASSERT_EQ(::link(QFile::encodeName(model("a.obj")).constData(),
                     QFile::encodeName(path("deployed.obj")).constData()),
              0);
    load("a.obj");
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList());
    EXPECT_TRUE(holdsExpected(bytesOf(model("a.obj")), expectedFor(kModelA, true)));
    EXPECT_EQ(bytesOf(path("deployed.obj")), bytesOf(model("a.obj")));
}

TEST_F(FaultWindowTest, AFileTurnedIntoAFolderOrPipeBeforeConvertIsLeftAsItIs) {
    load("a.obj");
    ASSERT_TRUE(QFile::remove(model("a.obj")));
    ASSERT_TRUE(QDir().mkpath(model("a.obj/inside")));
    clickConvert();
    ASSERT_EQ(newMessages().size(), 1);
    EXPECT_TRUE(QFileInfo(model("a.obj/inside")).isDir());

    load("b.obj");
    ASSERT_TRUE(QFile::remove(model("b.obj")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(model("b.obj")).constData(), 0644), 0);
    clickConvert();
    const QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1) << "a pipe is not a model to replace";
    EXPECT_TRUE(shown[0].contains(model("b.obj"))) << shown[0].toStdString();
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(model("b.obj")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(status(), "Idle");
}

TEST_F(FaultWindowTest, AFolderDeletedWhileShownGivesMessagesAndTheListsRecover) {
    writeFile(path("elsewhere/c.obj"), "g c\n");
    load("a.obj");
    ASSERT_TRUE(QDir(path("models")).removeRecursively());

    clickConvert();
    QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(model("a.obj"))) << shown[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("models"))) << "the folder is not made again";

    load("b.obj");
    shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("No such file or directory")) << shown[0].toStdString();

    // Opening the vanished folder's entry in the folder list again fails and says so; the lists
    // stay in step.
    const int current = dir1().currentRow();
    ASSERT_GE(current, 0);
    doubleClickFolder(current);
    EXPECT_EQ(file1().folder(), dir1().path());

    browseTo("elsewhere");
    EXPECT_EQ(file1Entries(), QStringList({"c.obj"}));
    newMessages();
    load("c.obj");
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList());
    EXPECT_TRUE(holdsExpected(bytesOf(path("elsewhere/c.obj")), expectedFor("g c\n", true)));
}

// A drive pulled while its folder is shown. The drive is a folder mounted over another; its
// model must come back untouched.
TEST_F(FaultWindowTest, ADriveUnmountedWhileShownLeavesItsFilesUntouched) {
    writeFile(path("disk/m.obj"), kModelA);
    ASSERT_TRUE(QDir().mkpath(path("drive")));
    BindMount drive(QFile::encodeName(path("disk")).toStdString(),
                    QFile::encodeName(path("drive")).toStdString());
    if (!drive.mounted()) GTEST_SKIP() << drive.error();
    browseTo("drive");
    load("m.obj");
    ASSERT_TRUE(drive.unmount());

    load("m.obj");
    QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(path("drive/m.obj"))) << shown[0].toStdString();
    EXPECT_FALSE(command1Enabled()) << "nothing complete to write";
    clickConvert();
    EXPECT_FALSE(QFileInfo::exists(path("drive/m.obj")));
    EXPECT_EQ(bytesOf(path("disk/m.obj")), kModelA);

    browseTo("models");
    expectStillWorks("b.obj", kModelB);
}

// Pulled between the load and Convert, the drive keeps its model; the write goes where the
// name now leads, the bare folder the drive was mounted on, as for any file gone meanwhile.
TEST_F(FaultWindowTest, ADriveUnmountedBeforeConvertKeepsItsModel) {
    writeFile(path("disk/m.obj"), kModelA);
    ASSERT_TRUE(QDir().mkpath(path("drive")));
    BindMount drive(QFile::encodeName(path("disk")).toStdString(),
                    QFile::encodeName(path("drive")).toStdString());
    if (!drive.mounted()) GTEST_SKIP() << drive.error();
    browseTo("drive");
    load("m.obj");
    ASSERT_TRUE(drive.unmount());
    clickConvert();
    EXPECT_EQ(newMessages(), QStringList());
    EXPECT_EQ(bytesOf(path("disk/m.obj")), kModelA);
    EXPECT_TRUE(holdsExpected(bytesOf(path("drive/m.obj")), expectedFor(kModelA, true)));
}

TEST_F(FaultWindowTest, AReadOnlyDriveRefusesTheWriteAndKeepsTheFile) {
    writeFile(path("disk/m.obj"), kModelA);
    ASSERT_TRUE(QDir().mkpath(path("drive")));
    BindMount drive(QFile::encodeName(path("disk")).toStdString(),
                    QFile::encodeName(path("drive")).toStdString());
    if (!drive.mounted()) GTEST_SKIP() << drive.error();
    if (!drive.makeReadOnly()) GTEST_SKIP() << "a read-only remount is refused";
    browseTo("drive");
    load("m.obj");
    clickConvert();
    const QStringList shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("left as it was")) << shown[0].toStdString();
    EXPECT_EQ(bytesOf(path("disk/m.obj")), kModelA);
    EXPECT_EQ(QDir(path("disk")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"m.obj"}));
    EXPECT_EQ(status(), "Idle");
}

}  // namespace
}  // namespace meshfold::e2e
