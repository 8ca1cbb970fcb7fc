// The menu tree, its access keys and what its items run.
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "tests/ui/window_fixture.h"
#include "ui/frm_main_layout.h"

namespace meshfold::ui::testing {
namespace {

// The menu tree as designed: three top-level menus of one item each, Options between Exit and
// Help, its one item the only checkable one.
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
        {"mnuOptionsPreview", "&Preview", "mnuOptions", true},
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
    ASSERT_EQ(optionsMenu->actions().size(), 2);
    ASSERT_EQ(helpMenu->actions().size(), 1);
    EXPECT_EQ(exitMenu->actions()[0]->objectName(), "mnufileexit");
    EXPECT_EQ(exitMenu->actions()[0]->text(), "E&xit");
    EXPECT_EQ(optionsMenu->actions()[0]->objectName(), "mnuOptionsFoldObjects");
    EXPECT_EQ(optionsMenu->actions()[0]->text(), "Fold &Objects");
    EXPECT_EQ(optionsMenu->actions()[1]->objectName(), "mnuOptionsPreview");
    EXPECT_EQ(optionsMenu->actions()[1]->text(), "&Preview");
    EXPECT_EQ(helpMenu->actions()[0]->objectName(), "mnuHelpAbout");
    EXPECT_EQ(helpMenu->actions()[0]->text(), "&About ") << "the caption ends in a blank";
    for (QAction* item : {exitMenu->actions()[0], helpMenu->actions()[0]}) {
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_FALSE(item->isCheckable());
        EXPECT_TRUE(item->isEnabled());
    }
    QAction* fold = optionsMenu->actions()[0];
    EXPECT_TRUE(fold->shortcut().isEmpty());
    EXPECT_TRUE(fold->isCheckable());
    EXPECT_FALSE(fold->isChecked()) << "unticked at every start";
    EXPECT_TRUE(fold->isEnabled());
}

TEST_F(MenuTest, AltOThenOTogglesFoldObjects) {
    frmMain& window = openWindow();
    activate();
    auto* fold = window.findChild<QAction*>("mnuOptionsFoldObjects");
    ASSERT_NE(fold, nullptr);
    for (const bool ticked : {true, false}) {
        typeMenuKeys(Qt::Key_O, Qt::Key_O);
        ASSERT_TRUE(waitUntil([&] { return fold->isChecked() == ticked; }))
            << "Alt+O, O should leave the item " << (ticked ? "ticked" : "unticked");
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    EXPECT_TRUE(window.isVisible());
}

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
