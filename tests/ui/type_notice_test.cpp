// SPDX-License-Identifier: GPL-3.0-or-later
// The warning about a file type that cannot be used leaves the keyboard in the type box, so
// what the user types next is not lost.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include "tests/ui/window_fixture.h"

namespace meshfold::ui::testing {
namespace {

class TypeNoticeTest : public WindowTest {
protected:
    // A window whose messages go to real message boxes.
    frmMain& openWithBoxes() {
        closeWindow();
        window_ = std::make_unique<frmMain>(frmMainServices{&store_, &boxes_, &files_, &clock_});
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QApplication::setActiveWindow(window_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        EXPECT_TRUE(waitUntil([&] { return file1().pattern() == QStringLiteral("*.OBJ"); }));
        return *window_;
    }
    QMessageBox* notice() const { return window_->findChild<QMessageBox*>("notice"); }
    int visibleNotices() const {
        int shown = 0;
        for (QMessageBox* box : window_->findChildren<QMessageBox*>()) shown += box->isVisible();
        return shown;
    }
    MessageBoxSink boxes_;
};

// Whether the keyboard stays in the type box is up to the window system: the end-to-end case
// type-warning checks it under X. Here: the warning blocks nothing, keeps to one box and asks
// not to be activated.
TEST_F(TypeNoticeTest, TheWarningLeavesTheWindowOpenToTyping) {
    openWithBoxes();
    auto* combo = control<QComboBox>("Combo1");
    combo->setFocus();
    combo->lineEdit()->end(false);

    QTest::keyClicks(combo, "/");
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->isVisible(); }))
        << "no warning for a type with a slash";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the warning blocks the window";
    EXPECT_TRUE(notice()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(notice()->text().contains("\"OBJ/\"")) << notice()->text().toStdString();
    QTest::keyClicks(combo, "x");
    EXPECT_EQ(combo->currentText(), "OBJ/x");

    // The changed text is refused too: the one box says so, no second box stacks up.
    ASSERT_TRUE(waitUntil([&] { return notice()->text().contains("\"OBJ/x\""); }));
    EXPECT_EQ(visibleNotices(), 1);
    EXPECT_EQ(file1().pattern(), "*.OBJ") << "the list keeps its previous type";

    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClick(combo, Qt::Key_Backspace);
    EXPECT_EQ(combo->currentText(), "OBJ");
    notice()->close();
    EXPECT_TRUE(waitUntil([&] { return visibleNotices() == 0; }));
    QTest::keyClicks(combo, "/");
    EXPECT_TRUE(waitUntil([&] { return notice() && notice()->isVisible(); }))
        << "a later refusal shows a box again";
}

}  // namespace
}  // namespace meshfold::ui::testing
