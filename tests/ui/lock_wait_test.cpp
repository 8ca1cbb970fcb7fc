// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's lock on a model: the window waits with its event loop running, says what
// it waits for, and gives up as soon as the user turns to something else.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "platform/save/save_marker.h"
#include "platform/unique_fd.h"
#include "tests/ui/window_fixture.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/convert_all/convert_progress.h"
#include "ui/convert_all/convert_question.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

constexpr const char* kWaiting = "Waiting for another program to release small.obj";

class LockWaitTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(model(), "g one\r\nv 1 1 1\r\ng two\r\nv 2 2 2\r\n");
        writeFile(path("models/other.obj"), "g solo\r\nv 3 3 3\r\n");
        openWindow();
        browseTo("models");
    }
    QString model() const { return path("models/small.obj"); }
    QString status() const { return widgets::statusText(*control<QStatusBar>("sbStatusBar")); }

    // Another open file of the model holds its lock, as another program's would: flock locks
    // of two open files conflict within one process too.
    void holdLock(int kind) {
        held_.reset(::open(QFile::encodeName(model()).constData(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(held_.valid());
        ASSERT_EQ(::flock(held_.get(), kind | LOCK_NB), 0);
    }
    void releaseLock() { ::flock(held_.get(), LOCK_UN); }

    // The model as a save stopped halfway leaves it: marked, with its bound copy beside it.
    void markAStoppedSave() {
        writeFile(path("models/.small.obj.meshfold-earlier-abcdef123456"), "g whole old\r\n");
        {
            platform::UniqueFd fd(
                ::open(QFile::encodeName(model()).constData(), O_RDWR | O_CLOEXEC));
            platform::UniqueFd copy(
                ::open(QFile::encodeName(path("models/.small.obj.meshfold-earlier-abcdef123456"))
                           .constData(),
                       O_RDWR | O_CLOEXEC));
            ASSERT_TRUE(platform::markStoppedSave(fd.get(), copy.get(),
                                                  ".small.obj.meshfold-earlier-abcdef123456",
                                                  platform::KeptIn::BesideTheFile));
        }
    }

    // The window said what it waited for, was served meanwhile, and is idle again.
    void expectWaitedAndIdle() const {
        EXPECT_EQ(seen_, kWaiting);
        EXPECT_GT(ticks_, 0) << "the event loop ran during the wait";
        EXPECT_EQ(status(), "Idle");
    }
    // The click elsewhere was served: the other model is the one loaded.
    void expectOtherLoaded() const {
        EXPECT_EQ(window_->summaryListing().at(0), path("models/other.obj").toStdString());
    }

    // Calls `act` once, from the event loop, when the status says the window waits; counts
    // the ticks it was served meanwhile.
    void onWaiting(const std::function<void()>& act) {
        QObject::connect(&ticker_, &QTimer::timeout, [this, act] {
            ++ticks_;
            if (seen_.isEmpty() && status().startsWith("Waiting")) {
                seen_ = status();
                act();
            }
        });
        ticker_.start(30);
    }

    platform::UniqueFd held_;
    QTimer ticker_;
    QString seen_;
    int ticks_ = 0;
};

TEST_F(LockWaitTest, ASaveWaitsWhileTheWindowIsServedAndGoesOnOnceReleased) {
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    const QByteArray before = readFile(model());
    holdLock(LOCK_SH);
    onWaiting([this] { releaseLock(); });
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    expectWaitedAndIdle();
    EXPECT_NE(readFile(model()), before) << "saved once the lock was released";
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join("\n").toStdString();
}

TEST_F(LockWaitTest, AClickElsewhereGivesTheSaveUpAndLeavesTheFileAsItWas) {
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    const QByteArray before = readFile(model());
    holdLock(LOCK_SH);
    onWaiting([this] { clickFile("other.obj"); });
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    expectWaitedAndIdle();
    EXPECT_EQ(readFile(model()), before);
    ASSERT_EQ(messages_.messages.size(), 1);
    const QString& message = messages_.messages[0];
    EXPECT_TRUE(message.contains("another program holds the file") &&
                message.contains("The file was left as it was."))
        << message.toStdString();
    expectOtherLoaded();
}

// A model whose save was stopped, held by another program: the load waits (a running save holds
// it so) and a click elsewhere ends the wait without a question.
TEST_F(LockWaitTest, ALoadOfAHeldMarkedModelWaitsUntilTheUserTurnsElsewhere) {
    markAStoppedSave();
    const QByteArray before = readFile(model());
    holdLock(LOCK_EX);
    onWaiting([this] { clickFile("other.obj"); });
    clickFile("small.obj");
    ASSERT_TRUE(waitIdle());
    expectWaitedAndIdle();
    EXPECT_TRUE(messages_.questions.isEmpty());
    EXPECT_EQ(readFile(model()), before);
    expectOtherLoaded();
}

// Convert All waits for the lock on its own thread: its progress window says what it waits for
// and promises no time meanwhile, the main window is left alone, and the model is saved once
// the lock is released.
TEST_F(LockWaitTest, ConvertAllSaysWhatItWaitsForAndPromisesNoTime) {
    const QByteArray before = readFile(model());
    holdLock(LOCK_SH);
    window_->findChild<QAction*>("mnuOptionsConvertAll")->trigger();
    convert_all::ConvertQuestion* question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return (question = window_->findChild<convert_all::ConvertQuestion*>()) != nullptr;
    }));
    question->control<QPushButton>("cmdConvert")->click();
    QLabel* timeLeft = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        convert_all::ConvertAllRun* run = frmMainTestPeer::convertAllRun(*window_);
        timeLeft = run && run->progressWindow()
                       ? run->progressWindow()->control<QLabel>("lblTimeLeft")
                       : nullptr;
        return timeLeft && timeLeft->text() == kWaiting;
    })) << "the progress did not say what the run waits for";
    EXPECT_EQ(status(), "Writing File") << "the main window's status is the run's own";
    releaseLock();
    ASSERT_TRUE(
        waitUntil([&] { return frmMainTestPeer::convertAllRun(*window_) == nullptr; }, 30000));
    EXPECT_NE(readFile(model()), before) << "saved once the lock was released";
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join("\n").toStdString();
}

}  // namespace
}  // namespace meshfold::ui::testing
