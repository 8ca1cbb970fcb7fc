// SPDX-License-Identifier: GPL-3.0-or-later
// The menu tree, its access keys and what its items run.
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <vector>

#include "tests/ui/window_fixture.h"

namespace meshfold::ui::testing {
namespace {

class MenuTest : public WindowTest {
protected:
    // Needs a window already opened by openWindow(). It returns void because a fatal gtest
    // assertion can stand only in a void function. Access keys reach a window's menu bar while
    // that window is active, so the tests that type them call this first.
    void activate() {
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // Alt + `menuKey` opens a drop-down; `itemKey` then picks an item, as a user types it.
    void typeMenuKeys(Qt::Key menuKey, Qt::Key itemKey) {
        QTest::keyClick(window_.get(), menuKey, Qt::AltModifier);
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
            << "no drop-down opened";
        // The second key goes to the popup and not to the window, because the open drop-down is
        // what handles its items' access keys. The wait above makes sure that there is a popup to
        // send it to.
        QTest::keyClick(QApplication::activePopupWidget(), itemKey);
    }
};

// The menu bar as a user sees it: three menus, Options between Exit and Help, each with its
// items in order; the options alone can be ticked, Undo Convert alone has a shortcut key and
// starts disabled, with nothing to undo.
struct ShownItem {
    const char* name;
    const char* caption;
    bool checkable;
    const char* shortcut = "";
    bool enabled = true;
};
struct ShownMenu {
    const char* name;
    const char* caption;
    std::vector<ShownItem> items;
};
const ShownMenu kShownMenus[] = {
    {"exit",
     "&Exit",
     {{"mnufileundo", "&Undo Convert", false, "Ctrl+Z", false}, {"mnufileexit", "E&xit", false}}},
    {"mnuOptions",
     "&Options",
     {{"mnuOptionsFoldObjects", "Fold &Objects", true},
      {"mnuOptionsKeepBackup", "Keep a &Backup", true},
      {"mnuOptionsPreview", "&Preview", true},
      {"mnuOptionsConvertAll", "Convert &All Listed Files\u2026", false}}},
    {"mnuHelp", "&Help", {{"mnuHelpAbout", "&About ", false}}},  // the caption ends in a blank
};

TEST_F(MenuTest, HasThreeMenusWithTheirItemsAndAccessKeys) {
    frmMain& window = openWindow();
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(static_cast<std::size_t>(menus.size()), std::size(kShownMenus));
    for (std::size_t m = 0; m < std::size(kShownMenus); ++m) {
        const ShownMenu& want = kShownMenus[m];
        SCOPED_TRACE(want.name);
        const auto* menu = window.findChild<QMenu*>(want.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menus[m], menu->menuAction());
        EXPECT_EQ(menus[m]->text().toStdString(), want.caption);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(static_cast<std::size_t>(items.size()), want.items.size());
        for (std::size_t i = 0; i < want.items.size(); ++i) {
            const QAction& item = *items[i];
            SCOPED_TRACE(want.items[i].name);
            EXPECT_EQ(item.objectName().toStdString(), want.items[i].name);
            EXPECT_EQ(item.text().toStdString(), want.items[i].caption);
            EXPECT_EQ(item.isCheckable(), want.items[i].checkable);
            EXPECT_FALSE(item.isChecked()) << "unticked at a first start";
            EXPECT_EQ(item.shortcut().toString(QKeySequence::PortableText).toStdString(),
                      want.items[i].shortcut);
            EXPECT_EQ(item.isEnabled(), want.items[i].enabled);
        }
    }
}

// Each option's access key ticks it and unticks it again; a new start has it as the last one
// left it.
struct OptionKey {
    const char* name;
    Qt::Key key;
};

// The window fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class OptionKeyTest : public MenuTest, public ::testing::WithParamInterface<OptionKey> {};

TEST_P(OptionKeyTest, AltOThenItsKeyTogglesItAndANewStartHasItAsLeft) {
    frmMain& window = openWindow();
    activate();
    auto* option = window.findChild<QAction*>(GetParam().name);
    ASSERT_NE(option, nullptr);
    for (const bool ticked : {true, false, true}) {
        typeMenuKeys(Qt::Key_O, GetParam().key);
        ASSERT_TRUE(waitUntil([&] { return option->isChecked() == ticked; }))
            << "Alt+O and its key should leave the item " << (ticked ? "ticked" : "unticked");
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    closeWindow();
    frmMain& again = openWindow();
    auto* kept = again.findChild<QAction*>(GetParam().name);
    EXPECT_TRUE(kept->isChecked()) << "left ticked";
    kept->setChecked(false);
    closeWindow();
    EXPECT_FALSE(openWindow().findChild<QAction*>(GetParam().name)->isChecked()) << "left off";
}

INSTANTIATE_TEST_SUITE_P(Options, OptionKeyTest,
                         ::testing::Values(OptionKey{"mnuOptionsFoldObjects", Qt::Key_O},
                                           OptionKey{"mnuOptionsKeepBackup", Qt::Key_B}),
                         [](const ::testing::TestParamInfo<OptionKey>& param) {
                             // gtest accepts only letters, digits and underscores in a test name,
                             // and the two item names keep to that.
                             return std::string(param.param.name);
                         });

TEST_F(MenuTest, AltEThenXClosesTheWindowAndSavesItsPlacement) {
    frmMain& window = openWindow();
    activate();
    window.move(150, 120);
    // The window system may apply a move later than the call. Closing before the frame has arrived
    // could save the old position.
    ASSERT_TRUE(waitUntil([&] { return window.frameGeometry().topLeft() == QPoint(150, 120); }));
    typeMenuKeys(Qt::Key_E, Qt::Key_X);
    ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); })) << "Exit did not close";
    // Positions are stored in twips, 15 to the pixel: 150 * 15 = 2250 and 120 * 15 = 1800.
    EXPECT_EQ(storedSetting("MainLeft"), "2250");
    EXPECT_EQ(storedSetting("MainTop"), "1800");
}

TEST_F(MenuTest, AltHThenAShowsTheAboutBoxModalOverTheWindow) {
    frmMain& window = openWindow();
    activate();
    QWidget* shown = nullptr;
    QWidget* owner = nullptr;
    // The about box is modal: look at it and close it from inside its own event loop.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // No box is up yet on this tick, so leave the timer running and look again on the next
        // one.
        if (!modal || modal == &window) return;
        shown = modal;
        // Taken before close(), while the box is sure to exist. Afterwards both pointers are only
        // compared, never dereferenced.
        owner = modal->parentWidget();
        modal->close();
        closer.stop();
    });
    // Must run before the keys are typed, since the box's own event loop holds up the caller until
    // something closes the box.
    closer.start();
    typeMenuKeys(Qt::Key_H, Qt::Key_A);
    ASSERT_TRUE(waitUntil([&] { return shown != nullptr; })) << "no about box";
    EXPECT_EQ(owner, &window);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MenuTest, ClosingTheWindowUnloadsAnOpenAboutBoxFirst) {
    frmMain& window = openWindow();
    bool aboutWasOpen = false;
    bool aboutGone = false;
    // Queued before the trigger below, which blocks; the timer then fires inside the box's event
    // loop.
    QTimer::singleShot(50, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        aboutWasOpen = modal != nullptr && modal != &window;
        window.close();
        // Recorded directly after close(), so it shows that the box had gone by the time that call
        // returned and not at some later moment.
        aboutGone = QApplication::activeModalWidget() == nullptr ||
                    !QApplication::activeModalWidget()->isVisible();
    });
    window.findChild<QAction*>("mnuHelpAbout")->trigger();  // returns once the box is closed
    EXPECT_TRUE(aboutWasOpen);
    EXPECT_TRUE(aboutGone);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(storedSetting("MainWidth").isEmpty()) << "the placement was saved";
}

}  // namespace
}  // namespace meshfold::ui::testing
