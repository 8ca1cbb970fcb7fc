// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells after a write-back, how its lists follow their folder, the type box
// taken as typed, drops of other types, the backup option and the visible focus.
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QUrl>
#include <chrono>

#include "tests/ui/window_fixture.h"
#include "widgets/drive_list.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

// Exercises how the main window keeps the user informed and its lists in step with the disk. The
// fixture opens a window on a folder with two small models, and the tests act mainly through
// mouse, keyboard and drop events, then read the status notice, the recorded messages and the
// lists. Loads, write-backs and folder reads may finish later than the event that starts them, so
// the helpers wait for them before returning; a check placed ahead of such a wait could see the
// old state. The refused-drop suite reuses the same fixture with file names as parameters.
class FollowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/a.obj"), "# a\ng one\nv 0 0 0\n");
        writeFile(path("models/c.obj"), "# c\ng two\nv 1 1 1\n");
        openWindow();
        browseTo("models");
    }
    QStatusBar& bar() const { return *control<QStatusBar>("sbStatusBar"); }
    QString notice() const { return widgets::statusNotice(bar()); }
    QString noticeTip() const {
        return bar().findChild<QWidget*>("notice", Qt::FindDirectChildrenOnly)->toolTip();
    }
    QString selected() const { return file1().entry(file1().listIndex()); }
    void loadAndConvert(const QString& name) {
        clickFile(name);
        // Waits out the load started by the selection, so that the second wait covers only the
        // write-back started by the button.
        ASSERT_TRUE(waitIdle());
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        ASSERT_TRUE(waitIdle());
    }
    void pressF5() {
        QTest::keyClick(window_.get(), Qt::Key_F5);
        // The key only starts the reread; the lists can be compared once the flag falls.
        ASSERT_TRUE(waitUntil([&] { return !frmMainTestPeer::rereadingFolder(*window_); }));
    }
    // Plays both halves of a drag by hand. sendEvent delivers synchronously, so the mime data on
    // the stack outlives both events; the wait at the end covers a load that the drop starts.
    void drop(const QString& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(window_.get(), &enter);
        ASSERT_TRUE(enter.isAccepted()) << "a single file is always taken, then told of";
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(window_.get(), &dropped);
        QApplication::processEvents();  // the drop is taken up once it has ended
        ASSERT_TRUE(waitIdle());
    }
};

TEST_F(FollowTest, TheNoticeTellsOfTheLastWriteBackAndALoadClearsIt) {
    EXPECT_EQ(notice(), "");
    loadAndConvert("a.obj");
    EXPECT_EQ(widgets::statusText(bar()), "Idle") << "the simple text stays as it is";
    // The system clock is in use here, so only the form of the time can be checked.
    EXPECT_TRUE(
        QRegularExpression("^Saved a\\.obj at \\d\\d:\\d\\d:\\d\\d$").match(notice()).hasMatch())
        << notice().toStdString();
    EXPECT_EQ(noticeTip(), path("models/a.obj"));

    // The time is the window's clock's, as a local time of day.
    const QDateTime shown(QDate(2001, 2, 3), QTime(4, 5, 6));
    // From here on the notice's time is fixed. The moment is built from a local date and time, so
    // the expected 04:05:06 does not depend on the machine's time zone.
    clock_.shown =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(shown.toMSecsSinceEpoch()));
    loadAndConvert("a.obj");
    EXPECT_EQ(notice(), "Saved a.obj at 04:05:06");

    clickFile("c.obj");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(notice(), "") << "a load leaves nothing there";

    // Selecting and then rereading the list directly, not with F5, drops the selection, which
    // leaves the button with nothing to convert.
    file1().selectEntry("c.obj");
    QString error;
    ASSERT_TRUE(file1().reread(error));  // no entry selected now
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(notice(), "Not saved: no file is selected");
    EXPECT_EQ(widgets::statusText(bar()), "Idle");
    EXPECT_EQ(messages_.messages.size(), 1) << "the message box still says it all";
}

TEST_F(FollowTest, ALongNoticeNeverWidensTheWindow) {
    const QString name = QString(120, QLatin1Char('n')) + ".obj";
    writeFile(path("models/" + name), "g x\n");
    pressF5();
    // Measured with the long name (120 + 4 = 124 characters) already listed, so a difference
    // afterwards comes from the load or the notice and not from the new list entry.
    const int minimum = window_->minimumSizeHint().width();
    loadAndConvert(name);
    EXPECT_TRUE(notice().startsWith("Saved nnnn"));
    EXPECT_EQ(window_->minimumSizeHint().width(), minimum);
}

TEST_F(FollowTest, F5ReadsTheFolderAgainAndKeepsTheSelectedEntry) {
    clickFile("c.obj");
    ASSERT_TRUE(waitIdle());
    // b.obj sorts ahead of the selected c.obj and moves it from row 1 to row 2, so keeping the row
    // number instead of the name would select b.obj.
    writeFile(path("models/b.obj"), "g b\n");
    QDir().mkpath(path("models/newsub"));
    pressF5();
    EXPECT_EQ(file1Entries(), QStringList({"a.obj", "b.obj", "c.obj"}));
    EXPECT_EQ(selected(), "c.obj");
    EXPECT_EQ(dir1().item(dir1().count() - 1)->text(), "newsub");
    EXPECT_EQ(dir1().path(), path("models")) << "the current folder stays current";

    ASSERT_TRUE(QFile::remove(path("models/c.obj")));
    pressF5();
    EXPECT_EQ(file1().listIndex(), -1) << "a vanished entry is no longer selected";
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_F(FollowTest, AModelSavedIntoTheFolderByAnotherProgramAppearsByItself) {
    clickFile("c.obj");
    ASSERT_TRUE(waitIdle());
    writeFile(path("models/b.obj"), "g b\n");
    // No F5 here: the entry has to come in through the watch on the folder, within waitUntil's
    // default 5000 ms.
    ASSERT_TRUE(waitUntil([&] { return file1Entries().contains("b.obj"); }))
        << "the folder is watched";
    EXPECT_EQ(selected(), "c.obj");
    EXPECT_EQ(window_->outputListing().count() > 0, true) << "the loaded listing stays";
}

TEST_F(FollowTest, AVanishedFolderLeavesTheListsInStepOnItsNearestParent) {
    writeFile(path("models/deep/er/m.obj"), "g m\n");
    browseTo("models/deep/er");
    clickFile("m.obj");
    ASSERT_TRUE(waitIdle());
    // Removes two levels at once: er and its parent deep both vanish, so the nearest folder left
    // is models, not the direct parent.
    ASSERT_TRUE(QDir(path("models/deep")).removeRecursively());
    ASSERT_TRUE(waitUntil([&] { return dir1().path() == path("models"); }))
        << "the folder list is at " << dir1().path().toStdString();
    EXPECT_EQ(file1().folder(), path("models"));
    EXPECT_EQ(file1Entries(), QStringList({"a.obj", "c.obj"}));
    EXPECT_EQ(file1().listIndex(), -1);
    EXPECT_EQ(dir1().currentItem()->text(), "models");
    ASSERT_EQ(messages_.messages.size(), 1) << messages_.messages.join("; ").toStdString();
    EXPECT_TRUE(messages_.messages[0].contains(path("models/deep/er")));
    pressF5();
    EXPECT_EQ(messages_.messages.size(), 1) << "said once";
}

TEST_F(FollowTest, FolderNamesCarryNoIndentAndTypingMovesToTheNextMatch) {
    QDir().mkpath(path("models/beta"));
    QDir().mkpath(path("models/bravo"));
    QDir().mkpath(path("models/charlie"));
    pressF5();
    for (int row = 0; row < dir1().count(); ++row)
        EXPECT_FALSE(dir1().item(row)->text().startsWith(QLatin1Char(' ')))
            << dir1().item(row)->text().toStdString();
    dir1().setFocus();
    // Types the keys and returns the entry that is then current. The wait outlasts Qt's keyboard
    // input interval; without it, "b" followed by "br" would be searched as "bbr".
    const auto typed = [&](const char* keys) {
        QTest::keyClicks(&dir1(), keys);
        const QString standing = dir1().currentItem()->text();
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // the next keys start anew
        return standing.toStdString();
    };
    EXPECT_EQ(typed("b"), "beta");
    EXPECT_EQ(typed("br"), "bravo");
    EXPECT_EQ(typed("C"), "charlie") << "in any letter case, as the file list";
    EXPECT_EQ(dir1().path(), path("models")) << "typing moves, Enter opens";
    // The deeper rows are drawn further right: the indent is in the drawing, not the name.
    EXPECT_GT(dir1()
                  .itemDelegate()
                  ->sizeHint(QStyleOptionViewItem(), dir1().model()->index(dir1().count() - 1, 0))
                  .width(),
              dir1().itemDelegate()
                      ->sizeHint(QStyleOptionViewItem(), dir1().model()->index(0, 0))
                      .width() -
                  dir1().fontMetrics().horizontalAdvance("/"));
}

TEST_F(FollowTest, TheTypeIsExactlyWhatWasTyped) {
    writeFile(path("models/lower.obj"), "g l\n");
    auto* combo = control<QComboBox>("Combo1");
    combo->setFocus();
    combo->lineEdit()->selectAll();
    // One letter first, since a completing box would fill in the rest right away.
    QTest::keyClicks(combo->lineEdit(), "o");
    EXPECT_EQ(combo->currentText(), "o") << "no completion";
    QTest::keyClicks(combo->lineEdit(), "bj");
    ASSERT_TRUE(waitUntil([&] { return file1().pattern() == "*.obj"; }));
    clickFile("lower.obj");
    ASSERT_TRUE(waitIdle());
    control<QPushButton>("Command1")->setFocus();  // the type box loses the focus
    // Return and the loss of focus are both moments when an editable combo box could replace the
    // text with a stored item that differs only in case, such as OBJ.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(combo->currentText(), "obj") << "no change of letter case";
    EXPECT_EQ(file1().pattern(), "*.obj");
    EXPECT_EQ(selected(), "lower.obj") << "the selection stays";
}

TEST_F(FollowTest, AModelOfTheOtherTypeIsLoadedWithTheTypeSwitched) {
    writeFile(path("elsewhere/boat.3ds"), "g hull\nv 1 1 1\n");
    drop(path("elsewhere/boat.3ds"));
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "3DS");
    EXPECT_EQ(file1().pattern(), "*.3DS");
    EXPECT_EQ(dir1().path(), path("elsewhere"));
    EXPECT_EQ(selected(), "boat.3ds");
    EXPECT_EQ(window_->outputListing().at(0), "g Main");
    EXPECT_TRUE(messages_.messages.isEmpty());
}

// Files the window cannot list under any of its types: refused, with a message, nothing moved.
class RefusedDropTest : public FollowTest, public ::testing::WithParamInterface<const char*> {};

// The file really exists, so the refusal is due to its name and not to a missing file. The
// unchanged folder and the empty listing show that nothing moved or loaded.
TEST_P(RefusedDropTest, IsRefusedWithAMessage) {
    writeFile(path(QString("elsewhere/") + GetParam()), "hello\n");
    drop(path(QString("elsewhere/") + GetParam()));
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_TRUE(messages_.messages[0].contains(GetParam()));
    EXPECT_EQ(dir1().path(), path("models"));
    EXPECT_EQ(window_->summaryListing().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedDropTest, ::testing::Values("notes.txt", ".hidden.obj"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // Test names may hold only letters, digits and underscores, which
                             // rules out the file names with their dots. A third value would be
                             // named Hidden again, and GoogleTest rejects duplicate names.
                             return param.index == 0 ? std::string("OtherType")
                                                     : std::string("Hidden");
                         });

TEST_F(FollowTest, KeepABackupTickedKeepsTheOldContentAsBak) {
    // Read before converting, since the write-back replaces this content.
    const QByteArray before = readFile(path("models/a.obj"));
    window_->findChild<QAction*>("mnuOptionsKeepBackup")->setChecked(true);
    loadAndConvert("a.obj");
    EXPECT_EQ(readFile(path("models/a.obj.bak")), before);
    EXPECT_NE(readFile(path("models/a.obj")), before);

    window_->findChild<QAction*>("mnuOptionsKeepBackup")->setChecked(false);
    // A different model, because a.obj.bak from the first half is still there.
    loadAndConvert("c.obj");
    EXPECT_FALSE(QFile::exists(path("models/c.obj.bak"))) << "unticked, no backup";
    EXPECT_FALSE(file1Entries().contains("a.obj.bak"));
}

TEST_F(FollowTest, TheFocusedControlShowsAFocusFrameDrive1AtStart) {
    QApplication::setActiveWindow(window_.get());
    // hasFocus holds only in the active window, so the focus checks below depend on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    auto* drive1 = control<widgets::DriveList>("Drive1");
    ASSERT_TRUE(waitUntil([&] { return drive1->hasFocus(); })) << "Drive1 has the focus at start";
    const QImage focused = drive1->grab().toImage();
    control<QPushButton>("Command1")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitUntil([&] { return !drive1->hasFocus(); }));
    // Taken only after the focus has left; grabbed any earlier, the picture could still show the
    // focused state and match the first.
    const QImage unfocused = drive1->grab().toImage();
    EXPECT_NE(focused, unfocused) << "the focus shows";
}

}  // namespace
}  // namespace meshfold::ui::testing
