// SPDX-License-Identifier: GPL-3.0-or-later
// The drive, folder and file lists in step, and the type filter.
#include <sys/stat.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>

#include "tests/listing_lines.h"
#include "tests/ui/window_fixture.h"
#include "widgets/drive_list.h"

namespace meshfold::ui::testing {
namespace {

// A fixture whose scratch folder holds two neighbours: "mixed", full of names the type filter must
// take or refuse, and "other", with one model and one sub-folder. The tests drive the window's own
// controls and then compare the file list, the folder list, the drive list and the recorded
// messages with each other.
class BrowseTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* name : {"a.obj", "B.OBJ", "d.3ds", "e.txt"})
            writeFile(path(QStringLiteral("mixed/") + name), "v 0 0 0\n");
        writeFile(path("mixed/.hidden.obj"), "v 0 0 0\n");
        // A folder and, next, a named pipe, both with names that end in .obj. The pattern alone
        // would let them through, so their absence from the list shows that the kind of entry is
        // checked too.
        QDir(folder_.path()).mkpath("mixed/folder.obj");
        ASSERT_EQ(mkfifo(path("mixed/pipe.obj").toLocal8Bit().constData(), 0600), 0);
        writeFile(path("mixed/readonly.obj"), "v 0 0 0\n");
        // Lack of write permission is no ground for leaving a file out: readonly.obj is expected
        // in the OBJ listings below.
        QFile::setPermissions(path("mixed/readonly.obj"), QFile::ReadOwner);
        writeFile(path("other/x.obj"), "v 0 0 0\n");
        writeFile(path("other/deeper/y.obj"), "v 0 0 0\n");
        openWindow();
    }
    QComboBox& combo1() const { return *control<QComboBox>("Combo1"); }
};

TEST_F(BrowseTest, ListsOnlyVisibleRegularFilesOfTheTypeWithoutRegardToCase) {
    browseTo("mixed");
    chooseType("OBJ");
    // The order is part of the check: a.obj comes before B.OBJ, which a plain byte order would
    // turn round, since capitals sort ahead of small letters there.
    EXPECT_EQ(file1Entries(), QStringList({"a.obj", "B.OBJ", "readonly.obj"}));
    chooseType("3DS");
    EXPECT_EQ(file1Entries(), QStringList({"d.3ds"}));
    chooseType("OBJ");
    EXPECT_EQ(file1Entries(), QStringList({"a.obj", "B.OBJ", "readonly.obj"}));
}

TEST_F(BrowseTest, PickingAnItemOfTheTypeBoxListsItsFilesAtTheNextTick) {
    browseTo("mixed");
    // Changes the box directly rather than through chooseType(), so the file list has to notice
    // the new text by itself within the 200 ms allowed.
    combo1().setCurrentIndex(1);
    EXPECT_EQ(combo1().currentText(), "3DS");
    ASSERT_TRUE(waitUntil([&] { return file1Entries() == QStringList({"d.3ds"}); }, 200));
}

TEST_F(BrowseTest, TypingTxtSetsThePatternLetterByLetter) {
    browseTo("mixed");
    combo1().lineEdit()->clear();
    ASSERT_TRUE(waitUntil([&] { return file1().pattern() == "*."; }));
    EXPECT_TRUE(file1Entries().isEmpty()) << "\"*.\" names no file here";
    const QStringList patterns = {"*.t", "*.tx", "*.txt"};
    // Runs parallel to `patterns`: after "t" and "tx" nothing matches, and the third letter
    // completes "*.txt", which brings in e.txt.
    const QList<QStringList> listed = {{}, {}, {"e.txt"}};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(combo1().lineEdit(), "txt"[i]);
        ASSERT_TRUE(waitUntil([&] { return file1().pattern() == patterns[i]; }, 500))
            << patterns[i].toStdString();
        EXPECT_EQ(file1Entries(), listed[i]) << patterns[i].toStdString();
    }
}

TEST_F(BrowseTest, TheSelectionAndScrollSurviveUnchangedTicks) {
    for (int i = 0; i < 60; ++i) writeFile(path(QStringLiteral("many/m%1.obj").arg(i)), "v\n");
    browseTo("many");
    ASSERT_TRUE(waitUntil([&] { return file1().listCount() == 60; }));
    clickFile("m40.obj");
    ASSERT_TRUE(waitIdle());
    const int scroll = file1().verticalScrollBar()->value();
    // A scroll position of 0 would make the later comparison pass even if the list had jumped back
    // to the top, so the test insists on a scrolled list first.
    ASSERT_GT(scroll, 0);
    // The spy is attached after the click and its load have settled, so it counts resets from the
    // idle ticks alone.
    QSignalSpy resets(file1().model(), &QAbstractItemModel::modelReset);
    QTest::qWait(200);  // twenty ticks
    EXPECT_EQ(file1().entry(file1().listIndex()), "m40.obj");
    EXPECT_EQ(file1().verticalScrollBar()->value(), scroll);
    EXPECT_EQ(resets.count(), 0) << "an unchanged pattern reads nothing";
}

TEST_F(BrowseTest, AChangeOfFolderOrTypeLeavesNothingSelected) {
    browseTo("mixed");
    clickFile("a.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(file1().listIndex(), 0);
    browseTo("other");
    EXPECT_EQ(file1().listIndex(), -1);
    EXPECT_EQ(window_->listedFile(file1().listIndex()), "");
    // Index -1 gives an empty name, so folder, separator and name join to a path that ends in "/".
    // The conversion tests look for that same form in the message for a Convert with nothing
    // selected.
    EXPECT_EQ(window_->sourceFolder() + "/" + window_->listedFile(-1),
              path("other").toStdString() + "/");

    clickFile("x.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(file1().listIndex(), 0);
    // The detour through 3DS makes "obj" a real change of pattern. The same x.obj comes back at
    // row 0, yet the earlier selection must not come back with it.
    chooseType("3DS");
    chooseType("obj");
    EXPECT_EQ(file1Entries(), QStringList({"x.obj"}));
    EXPECT_EQ(file1().listIndex(), -1) << "a new pattern clears the selection";
}

TEST_F(BrowseTest, OpeningAFolderMovesTheFileListAndRaisesTheChange) {
    browseTo("other");
    QListWidget& dir = dir1();
    // Ancestors from the root down, then the sub-folders.
    const QStringList ancestors = widgets::ancestorsOf(path("other"));
    // The extra row is "deeper", the one sub-folder of "other". That is why the open folder itself
    // sits at count - 2 in the checks below.
    ASSERT_EQ(dir.count(), ancestors.size() + 1);
    EXPECT_EQ(dir.item(0)->text().trimmed(), "/");
    EXPECT_EQ(dir.item(dir.count() - 2)->text().trimmed(), "other");
    EXPECT_EQ(dir.item(dir.count() - 1)->text().trimmed(), "deeper");

    QSignalSpy changes(&dir1(), &widgets::FolderList::changed);
    doubleClickFolder(dir.count() - 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(dir1().path(), path("other/deeper"));
    EXPECT_EQ(file1().folder(), path("other/deeper"));
    EXPECT_EQ(file1Entries(), QStringList({"y.obj"}));
    EXPECT_EQ(combo1().currentText(), "OBJ");

    // Up again by keyboard: the parent entry, then Enter.
    dir.setFocus();
    // The rows have changed since the double click: "deeper" is now the open folder and has no
    // sub-folders, so it is the last row and count - 2 is its parent, "other".
    dir.setCurrentRow(dir.count() - 2);
    QTest::keyClick(&dir, Qt::Key_Return);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(dir1().path(), path("other"));
    EXPECT_EQ(file1Entries(), QStringList({"x.obj"}));
}

TEST_F(BrowseTest, BrowsingChangesNoListingStatusOrButton) {
    browseTo("mixed");
    clickFile("a.obj");
    ASSERT_TRUE(waitIdle());
    const auto list1 = linesOf(window_->summaryListing());
    const auto list2 = linesOf(window_->outputListing());
    browseTo("other");
    chooseType("3DS");
    // Sets the text of the edit line without choosing an item, and the wait after it gives the
    // ticks time to take the half-typed type up. The listings must still equal the copies taken
    // after the load.
    combo1().lineEdit()->setText("tx");
    QTest::qWait(50);
    EXPECT_EQ(linesOf(window_->summaryListing()), list1);
    EXPECT_EQ(linesOf(window_->outputListing()), list2);
    EXPECT_TRUE(control<QWidget>("Command1")->isEnabled());
}

TEST_F(BrowseTest, PickingADriveMovesTheFolderListToItsRoot) {
    auto& drives = *control<widgets::DriveList>("Drive1");
    // Made-up volumes: a plain folder of the fixture plays the second drive, so the test needs no
    // real mount.
    drives.setVolumes({{"/", {}}, {path("other"), "OTHER"}});
    browseTo("mixed");
    drives.showDriveOf(dir1().path());
    ASSERT_EQ(drives.currentIndex(), 0);
    drives.setCurrentIndex(1);  // as the user picks it
    // QComboBox does not emit activated() when its index is set from code, so the test emits it to
    // stand for the user's choice.
    emit drives.activated(1);
    EXPECT_EQ(dir1().path(), path("other"));
    EXPECT_EQ(file1Entries(), QStringList({"x.obj"}));
    EXPECT_EQ(drives.drive(), path("other"));
    // Going up out of the volume shows the drive that holds the folder.
    browseTo("mixed");
    EXPECT_EQ(drives.currentIndex(), 0);
}

TEST_F(BrowseTest, FailuresGiveOneMessageAndTheListsStayInStep) {
    auto& drives = *control<widgets::DriveList>("Drive1");
    // The folder "gone" is not created by the fixture, so the move to this volume has to fail.
    drives.setVolumes({{"/", {}}, {path("gone"), "GONE"}});
    browseTo("mixed");
    drives.showDriveOf(dir1().path());
    drives.setCurrentIndex(1);
    emit drives.activated(1);
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_TRUE(messages_.messages[0].contains(path("gone")))
        << messages_.messages[0].toStdString();
    EXPECT_EQ(dir1().path(), path("mixed"));
    EXPECT_EQ(drives.currentIndex(), 0) << "the drive list goes back to the folder's drive";

    // A pattern no file name can hold: one message however many ticks pass.
    combo1().setEditText("o/bj");
    QTest::qWait(150);
    ASSERT_EQ(messages_.messages.size(), 2);
    EXPECT_TRUE(messages_.messages[1].contains("o/bj")) << messages_.messages[1].toStdString();
    // The refused pattern leaves the last good one and its entries in place. Putting "OBJ" back
    // afterwards adds no message either, so the count stays at 2.
    EXPECT_EQ(file1().pattern(), "*.OBJ");
    EXPECT_EQ(file1Entries(), QStringList({"a.obj", "B.OBJ", "readonly.obj"}));
    combo1().setEditText("OBJ");
    QTest::qWait(50);
    EXPECT_EQ(messages_.messages.size(), 2);

    // A folder removed while it is shown: one message when the list re-reads it.
    QDir(path("other")).removeRecursively();
    browseTo("mixed");
    QDir(path("mixed")).removeRecursively();
    // An unchanged pattern reads nothing, so a change of type is what makes the list go back to
    // the removed folder and find it missing.
    chooseType("3DS");
    QTest::qWait(50);
    ASSERT_EQ(messages_.messages.size(), 3);
    EXPECT_TRUE(messages_.messages[2].contains(path("mixed")));
    EXPECT_EQ(file1().folder(), dir1().path());
    EXPECT_EQ(file1().listCount(), 0);
}

TEST_F(BrowseTest, OpeningAFolderThatCannotBeListedSaysSoOnce) {
    browseTo("other");
    QListWidget& dir = dir1();
    // The folder list still has its row for "deeper", because it was filled before the removal.
    // The double click therefore reaches a folder that no longer exists.
    QDir(path("other/deeper")).removeRecursively();
    doubleClickFolder(dir.count() - 1);
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_TRUE(messages_.messages[0].contains(path("other/deeper")));
    EXPECT_EQ(dir1().path(), path("other"));
    EXPECT_EQ(file1().folder(), path("other"));
}

TEST_F(BrowseTest, KeyboardSelectionLoadsLikeAClick) {
    browseTo("mixed");
    file1().setFocus();
    clickFile("a.obj");
    ASSERT_TRUE(waitIdle());
    QTest::keyClick(&file1(), Qt::Key_Down);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(file1().listIndex(), 1);
    // The first summary line is the path of the loaded file, so this shows that the Down key
    // loaded B.OBJ and did not merely move the selection from row 0 to row 1.
    EXPECT_EQ(window_->summaryListing().at(0), path("mixed").toStdString() + "/B.OBJ");
}

}  // namespace
}  // namespace meshfold::ui::testing
