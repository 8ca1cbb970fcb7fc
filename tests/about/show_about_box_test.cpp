// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "ui/about/frm_about.h"
#include "ui/about/frm_about_dialog.h"

namespace meshfold::ui {
namespace {

// A shown owner window with a button of its own, and a way to act on the about box while
// showAboutBox has it open.
class ShowAboutBox : public testing::Test {
protected:
    QWidget owner;
    // Deleted by owner as its child; owner has to be declared first because it is passed as the
    // parent here.
    QPushButton* ownerButton = new QPushButton("Owner", &owner);
    int ownerClicks = 0;
    int okClicks = 0;

    void SetUp() override {
        owner.setGeometry(300, 200, 500, 450);
        QObject::connect(ownerButton, &QPushButton::clicked, [this] { ++ownerClicks; });
        owner.show();
    }

    // Runs showAboutBox(&owner) with `whileOpen` called once the box is up. A box the action
    // leaves open is closed after a while so that a failing test reports instead of hanging.
    void openAndDo(const std::function<void(frmAbout&)>& whileOpen) {
        // showAboutBox does not return while the box is open, so the action is queued beforehand
        // and runs from the event loop that keeps the box up.
        QTimer::singleShot(0, [this, whileOpen] {
            auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no about box is open";
            QObject::connect(box, &frmAbout::cmdOKClicked, [this] { ++okClicks; });
            // With the box as context, the timeout is dropped when the box is destroyed, so a box
            // closed in time reports no failure.
            QTimer::singleShot(5000, box, [] {
                ADD_FAILURE() << "the about box was left open";
                unloadAboutBox();
            });
            whileOpen(*box);
        });
        // Returns once the box has closed, so callers can check the outcome right after openAndDo,
        // and locals captured by reference outlive the action.
        showAboutBox(&owner);
    }
};

struct CloseWay {
    const char* name;
    std::function<void(frmAbout&)> close;
};

// Lets GoogleTest show the way's name in failure messages instead of the raw bytes of the struct.
void PrintTo(const CloseWay& way, std::ostream* os) { *os << way.name; }

class ShowAboutBoxClosing : public ShowAboutBox, public testing::WithParamInterface<CloseWay> {};

TEST_P(ShowAboutBoxClosing, ClosesThroughCmdOKClickAndIsGoneAfterwards) {
    // A QPointer turns null when its object is destroyed, which lets the test detect the deletion
    // without touching the dead box.
    QPointer<frmAbout> seen;
    openAndDo([&](frmAbout& box) {
        seen = &box;
        EXPECT_TRUE(isAboutBoxLoaded());
        GetParam().close(box);
    });
    // Exactly one: a way of closing that bypasses the OK signal gives 0, and one that raises it
    // twice gives 2.
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(seen.isNull()) << "the closed box still exists";
    EXPECT_FALSE(isAboutBoxLoaded());
}

// Sends keys to the focused child, as real typing would, or to the box itself when nothing in it
// has focus.
QWidget* keyTarget(frmAbout& box) { return box.focusWidget() ? box.focusWidget() : &box; }

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ShowAboutBoxClosing,
    testing::Values(
        CloseWay{"Enter", [](frmAbout& box) { QTest::keyClick(keyTarget(box), Qt::Key_Return); }},
        CloseWay{"KeypadEnter",
                 [](frmAbout& box) { QTest::keyClick(keyTarget(box), Qt::Key_Enter); }},
        CloseWay{"Esc", [](frmAbout& box) { QTest::keyClick(keyTarget(box), Qt::Key_Escape); }},
        CloseWay{"ClickOnOK",
                 [](frmAbout& box) { QTest::mouseClick(box.control("cmdOK"), Qt::LeftButton); }},
        CloseWay{"CloseButton", [](frmAbout& box) { box.windowHandle()->close(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShowAboutBox, StandsCentredOnTheOwnerAfterItWasMovedAndResized) {
    owner.setGeometry(40, 420, 640, 300);
    // Lets the pending move and resize events be handled before the box is placed against the
    // owner.
    QApplication::processEvents();
    QPoint boxCentre;
    openAndDo([&](frmAbout& box) {
        boxCentre = box.frameGeometry().center();
        box.cmdOK_Click();
    });
    const QPoint ownerCentre = owner.frameGeometry().center();
    // Allows one pixel of rounding in total, since manhattanLength adds both axes: an offset of
    // (1, 0) passes and (1, 1) fails.
    EXPECT_LE((boxCentre - ownerCentre).manhattanLength(), 1)
        << "box centre " << boxCentre.x() << "," << boxCentre.y() << " owner centre "
        << ownerCentre.x() << "," << ownerCentre.y();
}

TEST_F(ShowAboutBox, OwnerTakesNoInputWhileItIsOpen) {
    // Clicks go in through the owner's window, as the window system delivers them, so that
    // the application's modality rules apply to them.
    const auto clickOwnerButton = [this] {
        // A click on a QWindow takes window coordinates, so the button's centre is mapped into the
        // owner first.
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {},
                          ownerButton->mapTo(&owner, ownerButton->rect().center()));
    };
    openAndDo([&](frmAbout& box) {
        EXPECT_EQ(QGuiApplication::modalWindow(), box.windowHandle());
        clickOwnerButton();
        box.cmdOK_Click();
    });
    EXPECT_EQ(ownerClicks, 0);
    // Repeats the same click after closing, which shows that the earlier one was held back by the
    // open box and did not simply miss the button.
    clickOwnerButton();
    EXPECT_EQ(ownerClicks, 1) << "the owner takes input again once the box has closed";
}

TEST_F(ShowAboutBox, EveryOpenBuildsTheBoxAnew) {
    QPointer<frmAbout> first;
    openAndDo([&](frmAbout& box) {
        first = &box;
        // Leaves a changed text and a disabled button behind; a box that was hidden and reused
        // would still show both at the second opening.
        qobject_cast<QLabel*>(box.control("Label1"))->setText("changed while open");
        box.control("cmdOK")->setEnabled(false);
        box.cmdOK_Click();
    });
    EXPECT_TRUE(first.isNull());
    openAndDo([&](frmAbout& box) {
        EXPECT_TRUE(qobject_cast<QLabel*>(box.control("Label1"))->text().startsWith("This small"));
        EXPECT_TRUE(box.control("cmdOK")->isEnabled());
        EXPECT_EQ(box.focusWidget(), box.control("cmdOK"));
        QTest::keyClick(keyTarget(box), Qt::Key_Return);
    });
    // One from cmdOK_Click in the first box and one from the Return key in the second.
    EXPECT_EQ(okClicks, 2);
}

TEST_F(ShowAboutBox, UnloadClosesAnOpenBoxAndReturnsToTheCaller) {
    // Runs inside the box's own event loop. The action ignores its box argument, and the zero
    // okClicks below shows that unloading does not pass through the OK button.
    openAndDo([&](frmAbout&) { unloadAboutBox(); });
    EXPECT_FALSE(isAboutBoxLoaded());
    EXPECT_EQ(okClicks, 0);
    unloadAboutBox();  // nothing open: no effect
}

// Uses a heap-allocated owner instead of the fixture, whose owner is a member and cannot be
// deleted early. The queued deletion runs while showAboutBox is still waiting, so the call has to
// come back without its owner.
TEST(ShowAboutBoxOwnerGone, ReturnsWhenTheOwnerIsDestroyedWhileTheBoxIsOpen) {
    auto* owner = new QWidget;
    owner->show();
    QTimer::singleShot(0, [owner] { delete owner; });
    showAboutBox(owner);
    EXPECT_FALSE(isAboutBoxLoaded());
}

}  // namespace
}  // namespace meshfold::ui
