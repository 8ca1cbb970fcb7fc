// SPDX-License-Identifier: GPL-3.0-or-later
// Exit > Undo Convert and Convert All's Undo All in the window: the bytes from before come back,
// a model changed since is left as it is with a message, and nothing is kept past the window.
#include <QAction>
#include <QDirIterator>
#include <QPushButton>
#include <QStatusBar>

#include "tests/ui/window_fixture.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/convert_all/convert_question.h"
#include "ui/convert_all/convert_summary.h"
#include "widgets/status_text.h"

namespace meshfold::ui::testing {
namespace {

const QByteArray kShip = "# ship\r\ng hull\nv 1 2 3\rf 1 1 1\r\n# end\r\n\x1a";
const QByteArray kBoat = "# boat\ng deck\nv 4 5 6\n";

class UndoWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile(path("models/ship.obj"), kShip);
        writeFile(path("models/boat.obj"), kBoat);
        openWindow();
        browseTo("models");
    }
    QAction& undoItem() const { return *control<QAction>("mnufileundo"); }
    void convert(const QString& name) {
        clickFile(name);
        ASSERT_TRUE(waitIdle());
        control<QPushButton>("Command1")->click();
        ASSERT_TRUE(waitIdle());
        ASSERT_NE(readFile(path("models/" + name)), name == "ship.obj" ? kShip : kBoat);
    }
    void undo() {
        ASSERT_TRUE(waitUntil([&] { return undoItem().isEnabled(); }));
        undoItem().trigger();
        ASSERT_TRUE(waitUntil([&] { return !frmMainTestPeer::undoing(*window_); }));
        ASSERT_TRUE(waitIdle());
    }
    QString notice() const { return widgets::statusNotice(*control<QStatusBar>("sbStatusBar")); }
    // The kept copies of every run, in the test's own state folder.
    static int keptCopies() {
        int count = 0;
        QDirIterator kept(qEnvironmentVariable("XDG_STATE_HOME") + "/meshfold/undo", QDir::Files,
                          QDirIterator::Subdirectories);
        while (kept.hasNext()) {
            kept.next();
            ++count;
        }
        return count;
    }
};

TEST_F(UndoWindow, UndoConvertPutsBackTheBytesAndTheListingFollows) {
    EXPECT_FALSE(undoItem().isEnabled()) << "nothing to undo yet";
    convert("ship.obj");
    convert("boat.obj");
    undo();
    EXPECT_EQ(readFile(path("models/boat.obj")), kBoat);
    EXPECT_EQ(notice(), "Undid the conversion of boat.obj");
    EXPECT_TRUE(messages_.messages.isEmpty()) << messages_.messages.join('\n').toStdString();
    // The listing shown is read again from the file put back.
    EXPECT_TRUE(waitUntil([&] { return window_->summaryListing().count() > 2; }));
    EXPECT_EQ(window_->summaryListing().at(2), "# boat");
    undo();
    EXPECT_EQ(readFile(path("models/ship.obj")), kShip);
    EXPECT_FALSE(waitUntil([&] { return undoItem().isEnabled(); }, 200)) << "both undone";
    EXPECT_EQ(keptCopies(), 0);
}

TEST_F(UndoWindow, AModelWrittenSinceIsLeftAsItIsAndTheUserIsTold) {
    convert("ship.obj");
    writeFile(path("models/ship.obj"), "theirs\r\n");
    undo();
    EXPECT_EQ(readFile(path("models/ship.obj")), "theirs\r\n");
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_EQ(messages_.messages[0],
              "ship.obj was not put back: it has changed since it was converted. It was left as "
              "it is.");
    EXPECT_EQ(notice(), "Nothing was undone");
}

TEST_F(UndoWindow, CtrlSConvertsTheSelectedFile) {
    clickFile("ship.obj");
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(control<QPushButton>("Command1")->toolTip().contains("Ctrl+S"));
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "Convert This File");
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(readFile(path("models/ship.obj")).startsWith("# Wavefront OBJ file "));
    ASSERT_TRUE(waitUntil([&] { return undoItem().isEnabled(); }));
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return readFile(path("models/ship.obj")) == kShip; }));
}

// Undo All on the word after a run puts back every model the run saved, and only once.
TEST_F(UndoWindow, UndoAllPutsBackEveryModelOfTheRun) {
    window_->findChild<QAction*>("mnuOptionsConvertAll")->trigger();
    convert_all::ConvertQuestion* question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return (question = window_->findChild<convert_all::ConvertQuestion*>()) != nullptr;
    }));
    question->control<QPushButton>("cmdConvert")->click();
    convert_all::ConvertAllSaved* saved = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (saved = window_->findChild<convert_all::ConvertAllSaved*>()) != nullptr; }));
    ASSERT_NE(readFile(path("models/ship.obj")), kShip);
    auto* undoAll = saved->control<QPushButton>("cmdUndoAll");
    ASSERT_TRUE(undoAll->isVisible());
    undoAll->click();
    ASSERT_TRUE(waitUntil([&] { return !frmMainTestPeer::undoing(*window_); }));
    EXPECT_EQ(readFile(path("models/ship.obj")), kShip);
    EXPECT_EQ(readFile(path("models/boat.obj")), kBoat);
    EXPECT_FALSE(undoAll->isEnabled()) << "a run is undone once";
    EXPECT_EQ(notice(), "Undid the conversion of 2 models");
    EXPECT_FALSE(undoItem().isEnabled());
}

// Undo All that could not run yet (another operation was going on) stays offered; once it
// ran, it is offered no more.
TEST_F(UndoWindow, UndoAllStaysOfferedUntilItRan) {
    std::vector<bool> answers{false, true};
    int asked = 0;
    convert_all::ConvertAllSaved saved(
        window_.get(), {{"ship.obj", "saved", convert_all::ResultGroup::Saved}}, "Converted",
        [&] { return answers.at(static_cast<std::size_t>(asked++)); });
    auto* undoAll = saved.control<QPushButton>("cmdUndoAll");
    undoAll->click();
    EXPECT_TRUE(undoAll->isEnabled()) << "it did not run";
    undoAll->click();
    EXPECT_FALSE(undoAll->isEnabled());
    EXPECT_EQ(asked, 2);
}

// Nothing of a run outlives its window.
TEST_F(UndoWindow, WhatWasKeptGoesWithTheWindow) {
    convert("ship.obj");
    EXPECT_EQ(keptCopies(), 1);
    closeWindow();
    EXPECT_EQ(keptCopies(), 0);
}

}  // namespace
}  // namespace meshfold::ui::testing
