// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Convert All Listed Files: the models it takes, the words of its summary, and the
// window while a run goes on.
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTreeWidget>
#include <chrono>

#include "tests/ui/window_fixture.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/convert_all/convert_progress.h"
#include "ui/convert_all/convert_question.h"
#include "ui/convert_all/convert_summary.h"
#include "ui/convert_all/model_collection.h"
#include "ui/convert_all/run_report.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

using namespace std::chrono_literals;
using convert_all::ConvertQuestion;

// Holds two groups and two comments with CR LF line ends, so a converted copy differs from it and
// an untouched one can be recognised by comparing bytes.
const QByteArray kModel = "# model\r\nv 1 2 3\r\ng first\r\nf 1 1 1\r\n# later\r\nG second\r\n";

// The models a run takes: the ones listed, with sub-folders those below too, never a hidden
// file or one in a hidden folder, and a folder reached twice through a link only once.
TEST(CollectModels, TakesTheListedOnesAndWithSubfoldersThoseBelowButNoHiddenOne) {
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* name : {"a.obj", "b.obj", ".hidden.obj", "sub/c.obj", "sub/notes.txt",
                             "sub/deeper/d.OBJ", "sub/.secret/e.obj", ".cache/f.obj"})
        writeFile(root + "/" + name, kModel);
    // The link leads from "sub" back to the root. A walk that followed it without remembering
    // where it had been would list a.obj and b.obj again under sub/up and go round in circles.
    ASSERT_EQ(::symlink("..", (root + "/sub/up").toUtf8().constData()), 0);
    platform::DiskFileSystem files;
    const QStringList listed{"a.obj", "b.obj"};

    // Without sub-folders the result is just the names passed in. The checks on path and size show
    // that each name has been joined to the root and looked up on disk.
    const CollectedModels flat = collectModels(root, listed, "*.obj", false, files);
    EXPECT_EQ(flat.shownNames, listed);
    ASSERT_EQ(flat.files.size(), 2u);
    EXPECT_EQ(flat.files[0].path, (root + "/a.obj").toStdString());
    EXPECT_EQ(flat.files[0].size, static_cast<std::uint64_t>(kModel.size()));

    const CollectedModels deep = collectModels(root, listed, "*.obj", true, files);
    // The listed names come first and the found ones follow, given relative to the root. d.OBJ is
    // there because the pattern ignores case; the files in .secret and .cache are missing because
    // their folders are hidden.
    EXPECT_EQ(deep.shownNames, (QStringList{"a.obj", "b.obj", "sub/c.obj", "sub/deeper/d.OBJ"}));
    EXPECT_TRUE(deep.unreadableFolders.isEmpty());
}

// A model the run could not open is not counted among those it takes: another user's link to
// a file not theirs is never followed, so it is left out, and named with why.
TEST(CollectModels, LeavesOutWhatTheRunCannotOpen) {
    // Giving a link to another owner takes root's rights, so the test is skipped for ordinary
    // users.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    QTemporaryDir dir;
    const QString root = dir.path();
    writeFile(root + "/mine.obj", kModel);
    writeFile(root + "/elsewhere/secret.obj", kModel);
    const QByteArray link = QFile::encodeName(root + "/theirs.obj");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(root + "/elsewhere/secret.obj").constData(), link.constData()),
        0);
    // lchown() changes the owner of the link itself; chown() would follow it and change secret.obj
    // instead.
    ASSERT_EQ(::lchown(link.constData(), 65534, 65534), 0);
    platform::DiskFileSystem files;
    const CollectedModels found =
        collectModels(root, {"mine.obj", "theirs.obj"}, "*.obj", false, files);
    EXPECT_EQ(found.shownNames, QStringList{"mine.obj"});
    ASSERT_EQ(found.leftOut.size(), 1);
    EXPECT_TRUE(found.leftOut[0].startsWith("theirs.obj: it is a symbolic link of another user's"))
        << found.leftOut[0].toStdString();
    // The count comes from the files found and not from the two names passed in, so the model left
    // out does not show in the question. It also covers the singular, "1 model".
    EXPECT_EQ(convert_all::questionText(found.files.size(), root, "*.obj", false),
              "Convert the 1 model listed in " + QDir::toNativeSeparators(root) + " (*.obj)?");
}

// Builds the result of a model that the run got to. A default BatchFileResult, used as it is in
// the tables below, stands for one that it did not get to.
BatchFileResult reached(JobOutcome outcome, std::string reason = {}, bool leftAsItWas = true) {
    BatchFileResult result;
    result.reached = true;
    // The values are matched to the job's fields by position, so a change in the order of those
    // fields has to be made here too.
    result.job = {outcome, std::move(reason), leftAsItWas, {}, {}, {}};
    return result;
}

// One line of the table below: a result, whether backups were asked for, and the words and the
// group that must come out.
struct RowCase {
    const char* name;
    BatchFileResult result;
    bool backup;
    const char* text;
    convert_all::ResultGroup group;
};

void PrintTo(const RowCase& row, std::ostream* out) { *out << row.name; }

class ResultRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ResultRowTest, SaysWhatBecameOfTheModel) {
    const RowCase& row = GetParam();
    // Results and names are matched by position, one row for each. The name includes a folder, so
    // the table also shows that the backup is called "ship.obj.bak" without "sub/".
    const auto rows = convert_all::resultRows({row.result}, {"sub/ship.obj"}, row.backup);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "sub/ship.obj");
    EXPECT_EQ(rows[0].result.toStdString(), row.text);
    EXPECT_EQ(rows[0].group, row.group);
}

// A file already done under another name in the same run. The path is given in full, while the
// expected text shows just "first.obj". The index of the first result is left at its default here,
// and the test that needs it sets it.
BatchFileResult sameFile() {
    BatchFileResult result = reached(JobOutcome::Done);
    result.sameFileAs = "/models/first.obj";
    return result;
}

// A second name of a file whose save under its first name was refused was not saved either.
TEST(RunReport, ASecondNameIsAsSavedAsItsFirst) {
    BatchFileResult second = sameFile();
    // Points at position 0 of the results passed below, the model met under its first name. The
    // second row takes its wording from what became of that one.
    second.sameFileIndex = 0;
    for (const bool firstSaved : {true, false}) {
        SCOPED_TRACE(firstSaved ? "first saved" : "first not saved");
        const BatchFileResult first = firstSaved
                                          ? reached(JobOutcome::Done)
                                          : reached(JobOutcome::Unfinished, "a save was stopped");
        const auto rows =
            convert_all::resultRows({first, second}, {"first.obj", "second.obj"}, false);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].result.toStdString(),
                  firstSaved ? "not saved again: the same file as first.obj"
                             : "not saved: the same file as first.obj, which was not saved");
        // The second name is counted with the first: 2 of 2 when the save went through, and 0 of 2
        // with 2 not saved when it was refused.
        EXPECT_EQ(convert_all::runNotice(convert_all::countRows(rows)),
                  firstSaved ? "Converted 2 of 2 models" : "Converted 0 of 2 models; 2 not saved");
    }
}

BatchFileResult savedWithNotice() {
    BatchFileResult result = reached(JobOutcome::Done);
    result.job.notice = "its attribute user.x could not be kept";
    return result;
}

using convert_all::ResultGroup;
// Fixes the wording for each kind of ending. A refusal's reason follows "not saved: " directly,
// while a failed read puts "cannot read: " in between. A save that failed without leaving the file
// as it was gets a further clause, so that the user knows to look at it. A notice does not move a
// saved model out of the Saved group.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultRowTest,
    ::testing::Values(
        RowCase{"Saved", reached(JobOutcome::Done), false, "saved", ResultGroup::Saved},
        RowCase{"SavedWithBackup", reached(JobOutcome::Done), true,
                "saved, backup kept as ship.obj.bak", ResultGroup::Saved},
        RowCase{"SavedButANotice", savedWithNotice(), false,
                "saved, but its attribute user.x could not be kept", ResultGroup::Saved},
        RowCase{"NotReached", BatchFileResult{}, false, "not reached: cancelled",
                ResultGroup::NotReached},
        RowCase{"Cancelled", reached(JobOutcome::Cancelled), false, "cancelled, left as it was",
                ResultGroup::Cancelled},
        RowCase{"NotText", reached(JobOutcome::NotText, "not a text model: binary data"), false,
                "not saved: not a text model: binary data", ResultGroup::NotSaved},
        RowCase{"ReadFailed", reached(JobOutcome::ReadFailed, "Input/output error"), false,
                "not saved: cannot read: Input/output error", ResultGroup::NotSaved},
        RowCase{"Refused", reached(JobOutcome::CannotStartSave, "Read-only file system"), false,
                "not saved: Read-only file system", ResultGroup::NotSaved},
        RowCase{"SaveFailedNotAsItWas",
                reached(JobOutcome::SaveFailed, "No space left on device", false), false,
                "not saved: No space left on device; the file may not be as it was",
                ResultGroup::NotSaved},
        RowCase{"SecondName", sameFile(), false, "not saved again: the same file as first.obj",
                ResultGroup::Saved}),
    [](const ::testing::TestParamInfo<RowCase>& rowCase) {
        return std::string(rowCase.param.name);
    });

TEST(RunReport, CountsAndWordsTheRun) {
    // Five results in the order of their names: two done, one refused, one not reached and one
    // cancelled, so every part of the sentence has a number to show.
    const auto rows = convert_all::resultRows(
        {reached(JobOutcome::Done), reached(JobOutcome::NotText, "binary"), BatchFileResult{},
         reached(JobOutcome::Done), reached(JobOutcome::Cancelled)},
        {"a.obj", "b.obj", "c.obj", "d.obj", "e.obj"}, false);
    // The parts with a count of zero are left out in other runs, as in "Converted 2 of 2 models";
    // here all of them appear, in a fixed order that does not follow the order of the rows.
    EXPECT_EQ(convert_all::runNotice(convert_all::countRows(rows)),
              "Converted 2 of 5 models; 1 not saved; 1 cancelled; 1 not reached");
    EXPECT_EQ(convert_all::rowsAsText(rows),
              "a.obj: saved\nb.obj: not saved: binary\nc.obj: not reached: cancelled\n"
              "d.obj: saved\ne.obj: cancelled, left as it was\n");
    // The index counts from 0 and the text from 1, so index 11 reads as 12.
    EXPECT_EQ(convert_all::convertingLine(11, 37, "ship.obj"), "Converting 12 of 37: ship.obj");
}

TEST(RunReport, TellsTheTimeLeftOnlyOnceItCanBeTold) {
    // Half the bytes are done, but half a second is too short a time to estimate from. The next
    // line has time enough and no bytes, which gives no speed to reckon with.
    EXPECT_FALSE(convert_all::timeLeft(500ms, 50, 100)) << "before a second";
    EXPECT_FALSE(convert_all::timeLeft(3s, 0, 100)) << "before any byte";
    // 25 bytes in 10 s leave 75 bytes, or 30 s at that speed; the expected value is one second
    // above that.
    EXPECT_EQ(convert_all::timeLeft(10s, 25, 100), std::chrono::seconds(31));
    EXPECT_EQ(convert_all::timeLeftText(2s), "Less than 5 seconds left");
    // Seconds go up to the next step of five, so 31 becomes 35. Longer times are given in minutes:
    // 200 s is 3 minutes and 20 seconds and reads as 3.
    EXPECT_EQ(convert_all::timeLeftText(31s), "About 35 seconds left");
    EXPECT_EQ(convert_all::timeLeftText(200s), "About 3 minutes left");
    EXPECT_EQ(convert_all::timeLeftText(std::nullopt), "");
}

// Adds the steps from the menu to a running batch. The question and the run are looked up afresh
// from the window each time, because both go away when they are finished.
class ConvertAllWindowTest : public WindowTest {
protected:
    ConvertQuestion* askToConvertAll(frmMain& window) {
        window.findChild<QAction*>("mnuOptionsConvertAll")->trigger();
        ConvertQuestion* question = nullptr;
        // The question may appear some time after the menu action, so this polls for it. When the
        // time runs out the pointer is still null, and the callers check for that.
        waitUntil([&] { return (question = window.findChild<ConvertQuestion*>()) != nullptr; });
        return question;
    }
    // Answers the question with Convert and waits for the run to start.
    bool startConvertAll(frmMain& window) {
        ConvertQuestion* question = askToConvertAll(window);
        if (question == nullptr) return false;
        question->control<QPushButton>("cmdConvert")->click();
        // Succeeds once a run can be seen. One that began and ended between two looks would be
        // missed, so this helper is used with large models.
        return waitUntil([&] { return frmMainTestPeer::convertAllRun(window) != nullptr; });
    }
    // A model of at least `size` bytes: one group of vertices.
    static QByteArray largeModel(int size) {
        // One vertex line takes 30 bytes, so a model of 1 MiB has about 35,000 of them. The last
        // line is added whole, which may take the size slightly past the one asked for.
        QByteArray large = "# big\r\ng part\r\n";
        while (large.size() < size) large += "v 1.000000 2.000000 3.000000\r\n";
        return large;
    }
    QString notice() const {
        return widgets::statusNotice(*window_->findChild<QStatusBar*>("sbStatusBar"));
    }
};

// The question counts the models listed, Cancel is its default, and Include sub-folders is
// off at every start.
TEST_F(ConvertAllWindowTest, AsksAboutTheListedModelsWithCancelTheDefault) {
    for (const char* name : {"a.obj", "b.obj", "c.obj", "sub/d.obj"}) writeFile(path(name), kModel);
    frmMain& window = openWindow();
    browseTo(".");
    ConvertQuestion* question = askToConvertAll(window);
    ASSERT_TRUE(question);
    const QString folder = QDir::toNativeSeparators(file1().folder());
    // Three and not four: sub/d.obj lies below the folder and is not counted until the box for
    // sub-folders is ticked.
    EXPECT_EQ(question->control<QLabel>("lblQuestion")->text(),
              "Convert the 3 models listed in " + folder + " (*.OBJ)?");
    EXPECT_TRUE(question->control<QPushButton>("cmdCancel")->isDefault());
    EXPECT_FALSE(question->control<QPushButton>("cmdConvert")->isDefault());
    EXPECT_TRUE(question->control<QCheckBox>("chkCleanFile")->isChecked());
    auto* subfolders = question->control<QCheckBox>("chkSubfolders");
    EXPECT_FALSE(subfolders->isChecked());
    subfolders->click();
    // Read right after the click with no wait between, so the new count has to be in place when
    // the click returns.
    EXPECT_EQ(question->control<QLabel>("lblQuestion")->text(),
              "Convert the 4 models in " + folder + " and its sub-folders (*.OBJ)?");
    question->control<QPushButton>("cmdCancel")->click();
    EXPECT_TRUE(waitUntil([&] { return !window.findChild<ConvertQuestion*>(); }));
    EXPECT_EQ(readFile(path("a.obj")), kModel) << "Cancel converted something";

    question = askToConvertAll(window);
    ASSERT_TRUE(question);
    // The box was ticked in the question just cancelled, so finding it clear here shows that the
    // choice was not carried over.
    EXPECT_FALSE(question->control<QCheckBox>("chkSubfolders")->isChecked()) << "remembered";
    // Closes the second question so that none is left open when the fixture takes the window down.
    question->reject();
}

// A run of 100 models of 1 MB each: the window's event loop never waits 50 ms on it, a
// click on a file waits for the run to end, and every model is condensed.
TEST_F(ConvertAllWindowTest, TheWindowStaysResponsiveAndItsClicksWaitForTheEnd) {
    const QByteArray large = largeModel(1024 * 1024);
    for (int i = 0; i < 100; ++i) writeFile(path(QString("m%1.obj").arg(i)), large);
    frmMain& window = openWindow();
    browseTo(".");
    ASSERT_TRUE(startConvertAll(window));
    QString noticeAtEnd;
    // The notice is taken at the moment the run ends. The click put off during the run starts a
    // load afterwards, and the check should not depend on what that does to the status bar.
    QObject::connect(frmMainTestPeer::convertAllRun(window), &convert_all::ConvertAllRun::ended,
                     [&] { noticeAtEnd = notice(); });

    QElapsedTimer sinceLast;
    sinceLast.start();
    QElapsedTimer run;
    run.start();
    qint64 longestPause = 0;
    QTimer ticks;
    ticks.setInterval(1);
    // restart() gives the milliseconds since the previous tick, so the largest value is the
    // longest stretch in which the event loop did not get round to a timer due every millisecond.
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestPause = std::max(longestPause, sinceLast.restart()); });
    ticks.start();
    // The lines below use the run through its pointer, so it has to be still there.
    ASSERT_TRUE(frmMainTestPeer::convertAllRun(window))
        << "the run ended too soon to be clicked during";
    const QString converting = frmMainTestPeer::convertAllRun(window)
                                   ->progressWindow()
                                   ->control<QLabel>("lblConverting")
                                   ->text();
    // How far the run has come by now depends on the machine, so the pattern fixes the form of the
    // line and leaves the numbers open.
    EXPECT_TRUE(QRegularExpression("^Converting [0-9]+ of 100: m[0-9]+\\.obj$")
                    .match(converting)
                    .hasMatch())
        << converting.toStdString();
    clickFile("m50.obj");
    EXPECT_EQ(window.outputListing().count(), 0u) << "a file click loaded during the run";
    const bool ended =
        waitUntil([&] { return frmMainTestPeer::convertAllRun(window) == nullptr; }, 120000);
    // Stopped before the put-off load starts, so the pauses measured belong to the run and not to
    // the load after it.
    ticks.stop();
    ASSERT_TRUE(ended);
    std::cout << "longest pause of the event loop during a run of " << run.elapsed()
              << " ms: " << longestPause << " ms\n";
    EXPECT_LT(longestPause, 50);

    EXPECT_EQ(noticeAtEnd, "Converted 100 of 100 models");
    const QByteArray condensed = readFile(path("m7.obj"));
    EXPECT_TRUE(condensed.startsWith("# Wavefront OBJ file \r\n"));
    EXPECT_TRUE(condensed.contains("\r\ng Main\r\n"));
    EXPECT_TRUE(waitUntil([&] { return window.findChild<convert_all::ConvertAllSaved*>(); }));
    // The click put off loads once the run has ended: the converted file.
    EXPECT_TRUE(waitIdle());
    EXPECT_TRUE(waitUntil([&] { return window.outputListing().count() > 0; }));
    EXPECT_EQ(window.outputListing().at(0), "# Wavefront OBJ file ");
}

// Several files dropped together: Convert All is offered for the models among them, and the
// run converts those alone.
TEST_F(ConvertAllWindowTest, DroppingSeveralModelsOffersToConvertThose) {
    // Two files are there to be left alone for different reasons: notes.txt is dropped but is no
    // model, and there/c.obj is a model but is not dropped.
    for (const char* name : {"here/a.obj", "there/b.3ds", "there/notes.txt", "there/c.obj"})
        writeFile(path(name), kModel);
    frmMain& window = openWindow();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path("here/a.obj")), QUrl::fromLocalFile(path("there/b.3ds")),
                  QUrl::fromLocalFile(path("there/notes.txt"))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    ConvertQuestion* question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = window.findChild<ConvertQuestion*>()); }));
    // Three files are dropped and two are counted. They come from two folders and have two types,
    // so the question names neither a folder nor a pattern.
    EXPECT_EQ(question->control<QLabel>("lblQuestion")->text(),
              "Convert the 2 models dropped on the window?");
    EXPECT_FALSE(question->control<QCheckBox>("chkSubfolders")->isVisible());
    question->control<QPushButton>("cmdConvert")->click();
    ASSERT_TRUE(waitUntil([&] { return frmMainTestPeer::convertAllRun(window) == nullptr; }));
    for (const char* name : {"here/a.obj", "there/b.3ds"})
        EXPECT_TRUE(readFile(path(name)).startsWith("# Wavefront OBJ file ")) << name;
    EXPECT_EQ(readFile(path("there/notes.txt")), kModel);
    EXPECT_EQ(readFile(path("there/c.obj")), kModel) << "not dropped";
    EXPECT_EQ(notice(), "Converted 2 of 2 models");
}

// The word on the last run is gone once a new run starts, and the new run's comes at its end.
TEST_F(ConvertAllWindowTest, ARunStartsWithTheStatusBarsNoticeCleared) {
    for (const char* name : {"a.obj", "b.obj"}) writeFile(path(name), kModel);
    frmMain& window = openWindow();
    browseTo(".");
    // Plants the words of an earlier run that did not take place, with numbers that this run of
    // two models cannot produce.
    widgets::setStatusNotice(*window.findChild<QStatusBar*>("sbStatusBar"),
                             "Converted 7 of 9 models; 2 not saved", {});
    ConvertQuestion* question = askToConvertAll(window);
    ASSERT_TRUE(question);
    question->control<QPushButton>("cmdConvert")->click();
    // Checked straight after the click without waiting, so the old words must be gone by the time
    // the click has been handled.
    EXPECT_EQ(notice(), "") << "the last run's word still stood as this one began";
    ASSERT_TRUE(waitUntil([&] { return frmMainTestPeer::convertAllRun(window) == nullptr; }));
    EXPECT_EQ(notice(), "Converted 2 of 2 models");
}

// Closing the main window during a run cancels it; the window closes once the model being
// converted is saved whole or left as it was, and the models after it are as they were.
TEST_F(ConvertAllWindowTest, ClosingDuringARunCancelsItThenCloses) {
    // Forty models of 4 MiB make 160 MiB of work, so that the run is still going when the window
    // is told to close.
    const QByteArray large = largeModel(4 * 1024 * 1024);
    for (int i = 0; i < 40; ++i)
        writeFile(path(QString("m%1.obj").arg(i, 2, 10, QChar('0'))), large);
    frmMain& window = openWindow();
    browseTo(".");
    ASSERT_TRUE(startConvertAll(window));
    window.close();
    EXPECT_TRUE(window.isVisible()) << "closed with the run still going";
    // The limit is a full minute because the model in hand is finished or given up before the
    // window goes.
    ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); }, 60000));
    EXPECT_EQ(frmMainTestPeer::convertAllRun(window), nullptr);
    int untouched = 0;
    for (int i = 0; i < 40; ++i) {
        const QByteArray now = readFile(path(QString("m%1.obj").arg(i, 2, 10, QChar('0'))));
        // Two states are allowed: byte for byte as before, or beginning with the header of a
        // converted file. A file cut short or emptied by the cancel would match neither.
        if (now == large)
            ++untouched;
        else
            EXPECT_TRUE(now.startsWith("# Wavefront OBJ file \r\n")) << "m" << i << " half saved";
    }
    EXPECT_GT(untouched, 0) << "the run was not cancelled";
    // Hidden files are counted as well, so a temporary file or an earlier copy left behind by the
    // cancelled save would raise the number above 40.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 40);
}

}  // namespace
}  // namespace meshfold::ui::testing
