// The menu tree, its access keys and what its items run.
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "tests/ui/window_fixture.h"
#include "ui/frm_main_layout.h"

namespace meshfold::ui::testing {
namespace {

// The menu tree as designed: three top-level menus, Options between Exit and Help, its two
// items, Fold Objects then Keep a Backup, the only checkable ones.
TEST(FrmMainMenus, HoldsTheMenuTreeAsDesigned) {
    struct Want {
        const char* name;
        const char* caption;
        const char* menu;
        bool checkable;
    };
    const Want design[] = {
        {"exit", "&Exit", "", false},
        {"mnufileexit", "E&xit", "exit", false},
        {"mnuOptions", "&Options", "", false},
        {"mnuOptionsFoldObjects", "Fold &Objects", "mnuOptions", true},
        {"mnuOptionsKeepBackup", "Keep a &Backup", "mnuOptions", true},
        {"mnuOptionsPreview", "&Preview", "mnuOptions", true},
        {"mnuOptionsConvertAll", "Convert &All Listed Files\u2026", "mnuOptions", false},
        {"mnuHelp", "&Help", "", false},
        {"mnuHelpAbout", "&About ", "mnuHelp", false},
    };
    const auto rows = frmMainMenus();
    ASSERT_EQ(rows.size(), std::size(design));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(design[i].name);
        EXPECT_EQ(rows[i].name, design[i].name);
        EXPECT_EQ(rows[i].caption, design[i].caption);
        EXPECT_EQ(rows[i].menu, design[i].menu);
        EXPECT_EQ(rows[i].checkable, design[i].checkable);
    }
}

class MenuTest : public WindowTest {
protected:
    void activate() {
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // Alt + `menuKey` opens a drop-down; `itemKey` then picks an item, as a user types it.
    void typeMenuKeys(Qt::Key menuKey, Qt::Key itemKey) {
        QTest::keyClick(window_.get(), menuKey, Qt::AltModifier);
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
            << "no drop-down opened";
        QTest::keyClick(QApplication::activePopupWidget(), itemKey);
    }
};

TEST_F(MenuTest, HasThreeMenusWithTheirItemsAndAccessKeys) {
    frmMain& window = openWindow();
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&Exit");
    EXPECT_EQ(menus[1]->text(), "&Options");
    EXPECT_EQ(menus[2]->text(), "&Help");
    auto* exitMenu = window.findChild<QMenu*>("exit");
    auto* optionsMenu = window.findChild<QMenu*>("mnuOptions");
    auto* helpMenu = window.findChild<QMenu*>("mnuHelp");
    ASSERT_TRUE(exitMenu && optionsMenu && helpMenu);
    EXPECT_EQ(menus[1], optionsMenu->menuAction());
    ASSERT_EQ(exitMenu->actions().size(), 1);
    ASSERT_EQ(optionsMenu->actions().size(), 4);
    ASSERT_EQ(helpMenu->actions().size(), 1);
    EXPECT_EQ(exitMenu->actions()[0]->objectName(), "mnufileexit");
    EXPECT_EQ(exitMenu->actions()[0]->text(), "E&xit");
    EXPECT_EQ(optionsMenu->actions()[0]->objectName(), "mnuOptionsFoldObjects");
    EXPECT_EQ(optionsMenu->actions()[0]->text(), "Fold &Objects");
    EXPECT_EQ(optionsMenu->actions()[1]->objectName(), "mnuOptionsKeepBackup");
    EXPECT_EQ(optionsMenu->actions()[1]->text(), "Keep a &Backup");
    EXPECT_EQ(optionsMenu->actions()[2]->objectName(), "mnuOptionsPreview");
    EXPECT_EQ(optionsMenu->actions()[2]->text(), "&Preview");
    EXPECT_EQ(optionsMenu->actions()[3]->objectName(), "mnuOptionsConvertAll");
    EXPECT_EQ(optionsMenu->actions()[3]->text(),
              QString::fromUtf8("Convert &All Listed Files\u2026"));
    EXPECT_EQ(helpMenu->actions()[0]->objectName(), "mnuHelpAbout");
    EXPECT_EQ(helpMenu->actions()[0]->text(), "&About ") << "the caption ends in a blank";
    for (QAction* item : {exitMenu->actions()[0], helpMenu->actions()[0]}) {
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_FALSE(item->isCheckable());
        EXPECT_TRUE(item->isEnabled());
    }
    EXPECT_EQ(optionsMenu->actions()[1]->objectName(), "mnuOptionsKeepBackup");
    EXPECT_EQ(optionsMenu->actions()[1]->text(), "Keep a &Backup");
    // The three options tick; Convert All Listed Files is a command.
    for (QAction* option : optionsMenu->actions()) {
        SCOPED_TRACE(option->objectName().toStdString());
        EXPECT_TRUE(option->shortcut().isEmpty());
        EXPECT_EQ(option->isCheckable(), option->objectName() != "mnuOptionsConvertAll");
        EXPECT_FALSE(option->isChecked()) << "unticked at every start";
        EXPECT_TRUE(option->isEnabled());
    }
}

// Each option's access key ticks it and unticks it again; neither is stored, so a new start
// has both unticked whatever the last one left.
struct OptionKey {
    const char* name;
    Qt::Key key;
};

class OptionKeyTest : public MenuTest, public ::testing::WithParamInterface<OptionKey> {};

TEST_P(OptionKeyTest, AltOThenItsKeyTogglesItAndANewStartHasItOff) {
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
    EXPECT_FALSE(again.findChild<QAction*>(GetParam().name)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Options, OptionKeyTest,
                         ::testing::Values(OptionKey{"mnuOptionsFoldObjects", Qt::Key_O},
                                           OptionKey{"mnuOptionsKeepBackup", Qt::Key_B}),
                         [](const ::testing::TestParamInfo<OptionKey>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(MenuTest, AltEThenXClosesTheWindowAndSavesItsPlacement) {
    frmMain& window = openWindow();
    activate();
    window.move(150, 120);
    ASSERT_TRUE(waitUntil([&] { return window.frameGeometry().topLeft() == QPoint(150, 120); }));
    typeMenuKeys(Qt::Key_E, Qt::Key_X);
    ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); })) << "Exit did not close";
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
        if (!modal || modal == &window) return;
        shown = modal;
        owner = modal->parentWidget();
        modal->close();
        closer.stop();
    });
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
    QTimer::singleShot(50, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        aboutWasOpen = modal != nullptr && modal != &window;
        window.close();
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
