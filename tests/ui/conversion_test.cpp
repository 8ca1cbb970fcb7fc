// SPDX-License-Identifier: GPL-3.0-or-later
// Loads and write-backs driven through the window: clicks, events during them, failures, drops.
#include <fcntl.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "platform/save/held_folder.h"
#include "platform/save/save_marker.h"
#include "tests/listing_lines.h"
#include "tests/ui/window_fixture.h"
#include "ui/frm_preview.h"
#include "ui/unfinished_save_texts.h"
#include "widgets/preview/preview_view.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

// About `megabytes` of model: vertices, with a group and a comment every thousand lines.
QByteArray bigModel(int megabytes, const char* tag) {
    // The tag goes into the first comment and tells one test's model from another's. A vertex line
    // is 29 bytes, so 40 megabytes come to about 1.4 million of them, enough for a load or a write
    // to be still running when the tests step in.
    QByteArray model = QByteArray("# big model ") + tag + "\n";
    const QByteArray vertex = "v 1.000000 2.000000 3.000000\n";
    for (int line = 0; model.size() < megabytes * (1 << 20); ++line) {
        if (line % 1000 == 0) model += "g part" + QByteArray::number(line) + "\n# note\n";
        model += vertex;
    }
    return model;
}

// The bytes a write-back of this listing should leave on disk: every line followed by CR LF, the
// last one included, whatever line ends the source had. The lines "g Main" and "v 1 1 1" give "g
// Main\r\nv 1 1 1\r\n".
QByteArray written(const Listing& listing) {
    QByteArray bytes;
    for (std::size_t i = 0; i < listing.count(); ++i) {
        const std::string_view line = listing.at(i);
        // The length is passed along because a string_view need not end in a null byte.
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

// Starts every test in the folder "models" with nothing loaded yet and two small files in the
// list: small.obj with CR LF line ends, comments and two groups, and other.obj with bare LF and a
// single group. Sorted, other.obj is row 0 and small.obj row 1.
class ConversionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/small.obj"),
                  "# a small model\r\nv 0 0 0\r\ng one\r\nf 1 1 1\r\n# later\r\nG two\r\n");
        writeFile(path("models/other.obj"), "g solo\nv 1 1 1\n");
        openWindow();
        browseTo("models");
        // The box is set by hand so that the tests start from one known state. The write-back test
        // switches it on in mid-write to show that this changes nothing in the bytes being
        // written.
        control<QCheckBox>("Check1")->setChecked(false);
    }
    QString status() const { return widgets::statusText(*control<QStatusBar>("sbStatusBar")); }
    // Counts the rows the view has been given, which can trail behind the listing itself. That is
    // why the tests wait for this number instead of comparing it at once.
    int shownRows(const char* list) const {
        return control<QAbstractItemView>(list)->model()->rowCount();
    }
    void clickConvert() { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }
};

// Follows one file the whole way. The summary has 8 lines after the load: path, blank, four
// comments and groups, blank, end line. Convert adds two more, the entry's index and the path,
// which makes the 10 rows awaited at the end. The output stays at 9 lines and is what the file
// must then hold.
TEST_F(ConversionTest, AClickFillsBothListingsAndConvertWritesTheFile) {
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    const std::string source = path("models/small.obj").toStdString();
    EXPECT_EQ(linesOf(window_->summaryListing()),
              std::vector<std::string>({source, " ", "# a small model", "g one", "# later", "G two",
                                        " ", "OBJ File Completed"}));
    const auto output = linesOf(window_->outputListing());
    ASSERT_EQ(output.size(), 9u);
    EXPECT_EQ(output[0], "# Wavefront OBJ file ");
    EXPECT_EQ(output[4], "v 0 0 0");
    EXPECT_EQ(output[5], "g Main");
    EXPECT_EQ(output[7], "# later");
    EXPECT_EQ(output[8], "# OBJ File End");
    ASSERT_TRUE(waitUntil([&] { return shownRows("List2") == 9 && shownRows("List1") == 8; }))
        << "both views show the whole listings";
    EXPECT_EQ(control<QAbstractItemView>("List2")->model()->index(5, 0).data().toString(),
              "g Main");
    EXPECT_EQ(status(), "Idle");

    clickConvert();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(path("models/small.obj")), written(window_->outputListing()));
    const auto summary = linesOf(window_->summaryListing());
    EXPECT_EQ(summary[summary.size() - 2], "1") << "small.obj is the second entry";
    EXPECT_EQ(summary.back(), source);
    EXPECT_EQ(status(), "Idle");
    ASSERT_TRUE(waitUntil([&] { return shownRows("List1") == 10; }));
}

TEST_F(ConversionTest, AClickDuringALoadCancelsItAndTheListingsHoldOnlyTheNewFile) {
    writeFile(path("models/big.obj"), bigModel(40, "first"));
    QString error;
    // The big file was written after the list had read the folder, so without this second read
    // there would be no row for it to click.
    ASSERT_TRUE(file1().reread(error));
    bool wasLoading = false;
    // A zero timer fires when the event loop next runs, so it is set before the click on the big
    // file and goes off once that load gives way to events. If the load had already finished by
    // then, wasLoading would be false and the test would fail instead of passing without having
    // tested a cancel.
    QTimer::singleShot(0, [&] {
        wasLoading = frmMainTestPeer::converter(*window_).busy() && status() == "Reading File";
        clickFile("other.obj");
    });
    clickFile("big.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(wasLoading) << "the second click came while the first file loaded";
    const std::string other = path("models/other.obj").toStdString();
    // An exact match of the whole listing: one line left over from the big file's groups or
    // comments would break it.
    EXPECT_EQ(linesOf(window_->summaryListing()),
              std::vector<std::string>({other, " ", "g solo", " ", "OBJ File Completed"}));
    EXPECT_EQ(linesOf(window_->outputListing()),
              std::vector<std::string>({"g Main", "v 1 1 1", "# OBJ File End"}));
    ASSERT_TRUE(waitUntil([&] { return shownRows("List2") == 3; }));
    EXPECT_TRUE(control<QPushButton>("Command1")->isEnabled());
}

TEST_F(ConversionTest, TheListingsGrowOnScreenWhileALoadRuns) {
    writeFile(path("models/big.obj"), bigModel(40, "grow"));
    QString error;
    ASSERT_TRUE(file1().reread(error));
    QList<int> shownWhileLoading;
    QTimer sampler;
    sampler.setInterval(5);
    // Takes the number of rows on screen every 5 ms, but keeps it just while the converter is
    // busy, so samples from before and after the load cannot blur the result.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (frmMainTestPeer::converter(*window_).busy())
            shownWhileLoading.append(shownRows("List2"));
    });
    sampler.start();
    clickFile("big.obj");
    ASSERT_TRUE(waitIdle());
    sampler.stop();
    const int total = static_cast<int>(window_->outputListing().count());
    ASSERT_GE(shownWhileLoading.size(), 2) << "the load yielded to the event loop";
    // Sorted samples mean that the view did not shrink between two looks. With the two checks
    // below, this shows growth: something was on screen before the end, and the first sample was
    // short of the total.
    EXPECT_TRUE(std::is_sorted(shownWhileLoading.begin(), shownWhileLoading.end()));
    EXPECT_GT(shownWhileLoading.back(), 0);
    EXPECT_LT(shownWhileLoading.front(), total) << "rows came in batches, not all at the end";
    ASSERT_TRUE(waitUntil([&] { return shownRows("List2") == total; }));
}

TEST_F(ConversionTest, NothingDoneDuringAWriteBackChangesWhatIsWritten) {
    writeFile(path("models/big.obj"), bigModel(40, "write"));
    QString error;
    ASSERT_TRUE(file1().reread(error));
    clickFile("big.obj");
    ASSERT_TRUE(waitIdle());
    // Taken before the write starts, so whatever the events during it do to the listings cannot
    // reach the expected bytes.
    const QByteArray expected = written(window_->outputListing());
    bool wasWriting = false;
    QTimer::singleShot(0, [&] {
        // The converter is busy during loads as well as writes, so the status text is needed to
        // tell that this moment falls in the write.
        wasWriting = frmMainTestPeer::converter(*window_).busy() && status() == "Writing File";
        control<QCheckBox>("Check1")->setChecked(true);
        clickFile("other.obj");
        clickConvert();
    });
    clickConvert();
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(wasWriting) << "the events came while the write ran";
    EXPECT_EQ(readFile(path("models/big.obj")), expected);
    // The click on other.obj loaded it after the write; the second Convert, asked for meanwhile,
    // ran after that and wrote other.obj as its own load left it.
    EXPECT_EQ(window_->summaryListing().at(0), path("models/other.obj").toStdString());
    // The bare LF line ends of other.obj have become CR LF and its group "g solo" has become "g
    // Main", so the file was really rewritten and not just left alone.
    EXPECT_EQ(readFile(path("models/other.obj")), "g Main\r\nv 1 1 1\r\n# OBJ File End\r\n");
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join("; ").toStdString();
}

TEST_F(ConversionTest, ACloseDuringALoadEndsItAndThenCloses) {
    writeFile(path("models/big.obj"), bigModel(40, "close"));
    QString error;
    ASSERT_TRUE(file1().reread(error));
    bool heldBack = false;
    QTimer::singleShot(0, [&] {
        window_->close();
        // Read straight after close() returns: a window still visible here has put the request
        // off. The test then waits for it to go without asking a second time.
        heldBack = window_->isVisible();
    });
    clickFile("big.obj");
    ASSERT_TRUE(waitUntil([&] { return !window_->isVisible(); }));
    EXPECT_TRUE(heldBack) << "the window stayed until the load had ended";
    EXPECT_FALSE(frmMainTestPeer::converter(*window_).busy());
    // The setting is looked for as a sign that the delayed close went through the window's normal
    // closing steps.
    EXPECT_FALSE(storedSetting("MainLeft").isEmpty()) << "closed the ordinary way";
}

TEST_F(ConversionTest, FailuresAreShownNamingTheFileAndTheWindowGoesBackToIdle) {
    // With no selection the file name is empty, so the path in the message is the folder followed
    // by a bare "/".
    clickConvert();  // nothing selected, nothing loaded
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_TRUE(messages_.messages[0].contains(path("models") + "/"))
        << messages_.messages[0].toStdString();
    EXPECT_EQ(status(), "Idle");

    // Deleted behind the list's back. The row is still there to be clicked, and the failure shows
    // up when the file is read.
    QFile::remove(path("models/other.obj"));
    clickFile("other.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(messages_.messages.size(), 2);
    EXPECT_TRUE(messages_.messages[1].contains(path("models/other.obj")))
        << messages_.messages[1].toStdString();
    EXPECT_EQ(status(), "Idle");
}

TEST_F(ConversionTest, AFileInTheRootFolderIsReadAndWrittenThroughTheDoubledSeparator) {
    // The process id in the name keeps two test runs on one machine from using the same file in
    // the shared root folder.
    const QString name =
        QStringLiteral("meshfold-root-test-%1.obj").arg(QCoreApplication::applicationPid());
    const QString file = QStringLiteral("/") + name;
    QFile probe(file);
    // Opening for writing creates the file, so this is both the test for permission and the first
    // step of the setup. When it fails there is nothing to delete, which is why the skip may come
    // before the clean-up object.
    if (!probe.open(QIODevice::WriteOnly)) GTEST_SKIP() << "the root folder is not writable here";
    // Deletes the file from a destructor, because a failing ASSERT returns from the test at once
    // and would pass over a removal written at the end.
    struct RemoveAtEnd {
        QString file;
        ~RemoveAtEnd() { QFile::remove(file); }
    } removeAtEnd{file};
    probe.write("# at the root\ng top\nv 0 0 0\n");
    // Closing flushes the buffered text to disk before the window reads the file.
    probe.close();
    QString error;
    ASSERT_TRUE(dir1().setPath(QStringLiteral("/"), error));
    EXPECT_EQ(dir1().path(), "/");
    clickFile(name);
    ASSERT_TRUE(waitIdle());
    // The folder "/" plus the separator "/" plus the name gives "//name". The file is later read
    // back through the path with one slash, which shows that both spellings reach the same file.
    EXPECT_EQ(window_->summaryListing().at(0), "//" + name.toStdString())
        << "the separator doubles";
    EXPECT_EQ(window_->outputListing().at(4), "g Main");
    clickConvert();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(file), written(window_->outputListing()));
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join("; ").toStdString();
}

TEST_F(ConversionTest, DroppingAModelMovesTheListsToItAndLoadsIt) {
    writeFile(path("elsewhere/dropped.obj"), "g x\nv 2 2 2\n");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path("elsewhere/dropped.obj"))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
    // sendEvent() delivers the event before it returns, so the answer can be read from it on the
    // next line. The event keeps a pointer to `mime`, which therefore has to outlive both the
    // enter and the drop.
    QApplication::sendEvent(window_.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(window_.get(), &drop);
    QApplication::processEvents();  // the drop is taken up once it has ended
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(dir1().path(), path("elsewhere"));
    EXPECT_EQ(file1().entry(file1().listIndex()), "dropped.obj");
    EXPECT_EQ(window_->summaryListing().at(0), path("elsewhere/dropped.obj").toStdString());
    EXPECT_EQ(window_->outputListing().at(0), "g Main");

    QMimeData folder;
    folder.setUrls({QUrl::fromLocalFile(path("elsewhere"))});
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &folder, Qt::LeftButton, {});
    QApplication::sendEvent(window_.get(), &refused);
    EXPECT_FALSE(refused.isAccepted()) << "a folder is no model";
}

// A model whose save in place was stopped halfway: the window asks before it reads a line,
// and does what the user chose; closed without a choice, it reads and writes nothing.
struct QuestionCase {
    // Also becomes the last part of the test's name, where GoogleTest takes only letters, digits
    // and underscores.
    const char* name;
    int answer;               // the button, -1 for none
    std::size_t outputLines;  // "g Main", the lines of the content kept, the end marker
    bool loads;
    const char* notice;  // the status bar's, with %1 for the earlier content's time
    // Has a default so that the rows in which the copy still exists can leave it out.
    bool copyGone = false;
};

// GoogleTest finds this by argument type and prints the row's name in failures. Without it a
// struct like this one is shown as raw bytes.
void PrintTo(const QuestionCase& row, std::ostream* out) { *out << row.name; }

class StoppedSaveQuestion : public ConversionTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(StoppedSaveQuestion, IsAskedAndAnswered) {
    const QString model = path("models/small.obj");
    const QString earlier = path("models/.small.obj.meshfold-earlier-abcdef123456");
    // The sizes are chosen to be told apart in the question: 12 bytes here, and 13 + 9 = 22 bytes
    // in the earlier content. A change to either text must be carried over to the expectations
    // below.
    writeFile(model, "g half new\r\n");
    writeFile(earlier, "g whole old\r\nv 1 1 1\r\n");
    {
        // The block limits the two descriptors to the marking step, so they are out of scope
        // before the window opens the same files.
        platform::UniqueFd fd(::open(QFile::encodeName(model).constData(), O_RDWR | O_CLOEXEC));
        platform::UniqueFd copy(::open(QFile::encodeName(earlier).constData(), O_RDWR | O_CLOEXEC));
        ASSERT_TRUE(platform::markStoppedSave(fd.get(), copy.get(),
                                              ".small.obj.meshfold-earlier-abcdef123456",
                                              platform::KeptIn::BesideTheFile));
    }
    // Both times are read before the copy may be removed and before the click, since the answer
    // may replace the model or delete the copy.
    const QString earlierTime = QFileInfo(earlier).lastModified().toString("HH:mm:ss");
    const QString nowTime = QFileInfo(model).lastModified().toString("HH:mm:ss");
    if (GetParam().copyGone) {
        ASSERT_TRUE(QFile::remove(earlier));
    }
    // Has to be set before the click, because the question comes up while the load that the click
    // starts is under way.
    messages_.answer = GetParam().answer;
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(messages_.questions.size(), 1);
    const QString& asked = messages_.questions[0];
    EXPECT_TRUE(asked.contains("stopped halfway")) << asked.toStdString();
    EXPECT_TRUE(asked.contains(earlier));
    EXPECT_TRUE(asked.contains("As it is now: 12 bytes, " + nowTime)) << asked.toStdString();
    if (GetParam().copyGone) {
        EXPECT_TRUE(asked.contains("which is gone, so it cannot be put back"))
            << asked.toStdString();
        EXPECT_EQ(messages_.offered, QStringList{"&Keep As It Is"}) << "and Cancel";
    } else {
        EXPECT_TRUE(asked.contains("before the stopped save: 22 bytes, " + earlierTime))
            << asked.toStdString();
        EXPECT_EQ(messages_.offered,
                  QStringList({"&Restore Earlier Content", "&Keep As It Is", "Show &Both"}));
    }
    EXPECT_EQ(widgets::statusNotice(*control<QStatusBar>("sbStatusBar")),
              QString::fromUtf8(GetParam().notice).arg(earlierTime));
    EXPECT_EQ(control<QPushButton>("Command1")->isEnabled(), GetParam().loads);
    if (GetParam().loads) {
        // Restore gives 3 lines: "g Main", "v 1 1 1" and the end marker. Keep gives 2, since the
        // half-written file holds nothing but its group line.
        EXPECT_EQ(window_->outputListing().count(), GetParam().outputLines);
        EXPECT_FALSE(QFile::exists(earlier)) << "the earlier content is settled";
    } else {
        EXPECT_EQ(readFile(model), "g half new\r\n");
        // After Cancel the copy must still be there, so that the same question can be put next
        // time. In the rows where the test itself removed it, it must not have come back.
        EXPECT_EQ(QFile::exists(earlier), !GetParam().copyGone);
        EXPECT_TRUE(messages_.messages.isEmpty()) << "Cancel shows no second message";
    }
    EXPECT_EQ(status(), "Idle");
}

// Show Both: the preview shows the file as it is now and its earlier content side by side,
// counts under each, and the question comes again; the answer then given is carried out.
TEST_F(ConversionTest, ShowBothComparesTheVersionsAndAsksAgain) {
    const QString model = path("models/small.obj");
    const QString earlier = path("models/.small.obj.meshfold-earlier-abcdef123456");
    // Two groups with one face each, against one group and one face in the current file. The
    // different numbers show which content stands under which heading.
    const QByteArray before =
        "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\ng a\r\nf 1 2 3\r\ng b\r\nf 3 2 1\r\n";
    writeFile(model, "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\ng half\r\nf 1 2 3\r\n");
    writeFile(earlier, before);
    {
        platform::UniqueFd fd(::open(QFile::encodeName(model).constData(), O_RDWR | O_CLOEXEC));
        platform::UniqueFd copy(::open(QFile::encodeName(earlier).constData(), O_RDWR | O_CLOEXEC));
        ASSERT_TRUE(platform::markStoppedSave(fd.get(), copy.get(),
                                              ".small.obj.meshfold-earlier-abcdef123456",
                                              platform::KeptIn::BesideTheFile));
    }
    // Answers are positions among the offered buttons, used up one per question: 2 is the third
    // button and 0 the first.
    messages_.answers = {2, 0};  // Show Both, then Restore
    QStringList headings, counts;
    // Runs at each question. At the first one no comparison is showing yet, so it returns early;
    // the second one finds the preview open and records. The lists must end with exactly two texts
    // each, which also shows that the recording ran once.
    messages_.onAsked = [&] {
        frmPreview* preview = frmMainTestPeer::preview(*window_);
        if (!preview || !frmPreviewTestPeer::comparing(*preview)) return;
        for (const char* name : {"lblAsReadHeading", "lblAsWrittenHeading"})
            headings << preview->findChild<QLabel*>(name)->text();
        for (const char* name : {"lblAsReadCount", "lblAsWrittenCount"})
            counts << preview->findChild<QLabel*>(name)->text();
        EXPECT_TRUE(preview->isVisible());
        EXPECT_FALSE(preview->view(preview::AsRead)->image().isNull());
    };
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(messages_.questions.size(), 2) << "asked again after Show Both";
    EXPECT_EQ(headings, QStringList({"As it is now", "Before the stopped save"}));
    EXPECT_EQ(counts, QStringList({"1 part, 1 face", "2 parts, 2 faces"}));
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join('\n').toStdString();
    EXPECT_EQ(readFile(model), before) << "restored";
    EXPECT_FALSE(QFile::exists(earlier));
    // The comparison is a passing state of the preview: once an answer has been carried out, the
    // loaded model has to take its place.
    EXPECT_FALSE(frmPreviewTestPeer::comparing(*frmMainTestPeer::preview(*window_)))
        << "the load shows its listings again";
}

// A model and its earlier content marked as a stopped save beside it; the copy's time is set
// to `earlierTime` (seconds since 1970) when given.
void markStopped(const QString& model, const QString& earlier, const QByteArray& now,
                 const QByteArray& before, std::optional<std::int64_t> earlierTime = {}) {
    writeFile(model, now);
    writeFile(earlier, before);
    if (earlierTime) {
        // Access time and modification time, both in whole seconds. They are set after the file
        // has been written, because writing would put the current time back.
        const struct timespec times[2] = {{*earlierTime, 0}, {*earlierTime, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(earlier).constData(), times, 0), 0);
    }
    platform::UniqueFd fd(::open(QFile::encodeName(model).constData(), O_RDWR | O_CLOEXEC));
    platform::UniqueFd copy(::open(QFile::encodeName(earlier).constData(), O_RDWR | O_CLOEXEC));
    // A failing ASSERT leaves just this helper, not the test that called it, so the caller goes on
    // and fails at its own checks. These macros also need the function to return void.
    ASSERT_TRUE(platform::markStoppedSave(fd.get(), copy.get(),
                                          QFileInfo(earlier).fileName().toStdString(),
                                          platform::KeptIn::BesideTheFile));
}

// A save stopped before it wrote a byte leaves two versions of one content: the question says
// so. An earlier content of another day is given with its date, there and in the status bar.
TEST_F(ConversionTest, TheQuestionTellsTheSameBytesAndADayThatIsNotToday) {
    const QString model = path("models/small.obj");
    const QString earlier = path("models/.small.obj.meshfold-earlier-abcdef123456");
    // The 30th of December of last year differs from today in its date and its year whatever day
    // the test runs, so the text has to carry a date.
    const std::int64_t lastYear =
        QDateTime(QDate(QDate::currentDate().year() - 1, 12, 30), QTime(8, 0)).toSecsSinceEpoch();
    markStopped(model, earlier, "g same\r\n", "g same\r\n", lastYear);
    messages_.answer = 0;  // Restore
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(messages_.questions.size(), 1);
    // The conversion goes from seconds to nanoseconds. The product is worked out in 64 bits, where
    // present-day times still fit.
    const QString when = fileTimeText(lastYear * 1'000'000'000, true);
    EXPECT_TRUE(when.contains(QString::number(QDate::currentDate().year() - 1)));
    EXPECT_TRUE(messages_.questions[0].contains("before the stopped save: 8 bytes, " + when))
        << messages_.questions[0].toStdString();
    EXPECT_TRUE(messages_.questions[0].contains(
        "Both hold the same bytes: nothing of the stopped save reached the file."))
        << messages_.questions[0].toStdString();
    EXPECT_EQ(widgets::statusNotice(*control<QStatusBar>("sbStatusBar")),
              "Restored small.obj to its content of " + when);
}

TEST_F(ConversionTest, VersionsOfOneSizeButOtherBytesAreNotCalledTheSame) {
    // Both texts are 8 bytes long, so a comparison of sizes alone would call them equal; the bytes
    // themselves have to be compared.
    markStopped(path("models/small.obj"), path("models/.small.obj.meshfold-earlier-abcdef123456"),
                "g new!\r\n", "g old!\r\n");
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(messages_.questions.size(), 1);
    EXPECT_FALSE(messages_.questions[0].contains("same bytes"))
        << messages_.questions[0].toStdString();
}

// Another program writes the model while the question is open: the answer is not carried out
// on what the question no longer shows; it is asked again, of the file as it now is.
TEST_F(ConversionTest, AModelChangedWhileAskedIsAskedAboutAgain) {
    const QString model = path("models/small.obj");
    markStopped(model, path("models/.small.obj.meshfold-earlier-abcdef123456"), "g new\r\n",
                "g whole old\r\n");
    messages_.answers = {1, 1};  // Keep As It Is, twice
    messages_.onAsked = [&] {
        // Writes during the first question only. Without this condition the second question would
        // be overtaken by a change as well, and the answer to it could not be carried out. The
        // file grows from 7 to 16 bytes, the size that the second question must show.
        if (messages_.questions.size() == 1) writeFile(model, "g new\r\nv 9 9 9\r\n");
    };
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(messages_.questions.size(), 2);
    EXPECT_TRUE(messages_.questions[1].startsWith("The file changed while you were asked"))
        << messages_.questions[1].toStdString();
    EXPECT_TRUE(messages_.questions[1].contains("As it is now: 16 bytes"))
        << messages_.questions[1].toStdString();
    EXPECT_EQ(readFile(model), "g new\r\nv 9 9 9\r\n") << "kept as it now is";
}

// The same choice has different numbers: Keep is answer 1 when Restore is offered before it, but 0
// in CopyGoneKeep, where the earlier content is gone and Keep is the first button. A change in the
// order of the buttons has to be followed here.
INSTANTIATE_TEST_SUITE_P(
    Answers, StoppedSaveQuestion,
    ::testing::Values(
        QuestionCase{"Restore", 0, 3, true, "Restored small.obj to its content of %1"},
        QuestionCase{"KeepAsItIs", 1, 2, true, "Kept small.obj as it is"},
        QuestionCase{"Cancel", -1, 0, false, "Did not load small.obj: it was left as it was"},
        QuestionCase{"CopyGoneKeep", 0, 2, true, "Kept small.obj as it is", true},
        QuestionCase{"CopyGoneCancel", -1, 0, false,
                     "Did not load small.obj: it was left as it was", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace meshfold::ui::testing
