// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the remembered placement and shutdown.
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <ostream>

#include "tests/ui/window_fixture.h"
#include "ui/module1.h"

namespace meshfold::ui::testing {
namespace {

// Opens, moves, closes and reopens the main window and compares where it stands with the stored
// settings. The placement is stored as text in twips, 15 to a pixel, and px turns such a number
// into the nearest whole pixel, so 1000 becomes 67. Values are seeded before openWindow, which
// applies them, and read after closeWindow, which saves them. Tests that need a working folder or
// a store of their own build frmMain themselves or go through module1.
int px(int twips) { return qRound(twips / 15.0); }

class StartupTest : public WindowTest {
protected:
    // The frame counts, title bar and borders included, since the stored position and size
    // describe the outer window.
    QRect outer() const { return window_->frameGeometry(); }
    void placeAt(const QRect& rect) {
        window_->move(rect.topLeft());
        // resize sets the size inside the frame, so what the frame adds is taken off first. If it
        // adds 8 by 30 pixels, an outer size of 520 by 470 needs an inner one of 512 by 440.
        window_->resize(rect.size() - (window_->frameGeometry().size() - window_->size()));
        // A window system may move the window some time after the call. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return outer() == rect; })) << "window did not move";
    }
};

TEST_F(StartupTest, AFirstStartUsesTheDefaultsTickedCleanFileAndObjPattern) {
    writeFile(path("start/one.obj"), "v\n");
    writeFile(path("start/TWO.OBJ"), "v\n");
    writeFile(path("start/three.3ds"), "v\n");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("start")));
    frmMain window(frmMainServices{&store_, &messages_, &files_, &clock_});
    // The working folder matters only while the window is constructed, so it can be put back
    // before the window is shown; the list still holds the files of "start".
    QDir::setCurrent(previous);
    auto* check1 = window.findChild<QCheckBox*>("Check1");
    auto* list = window.findChild<widgets::FileList*>("File1");
    EXPECT_FALSE(check1->isChecked()) << "unticked as designed until the window loads";
    window.show();
    // Loaded before it was shown, and before any tick of the timer.
    // The default height grows where the menu bar would push the lowest rows under the status
    // bar (default_height_test.cpp).
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(px(1000), px(1000)));
    EXPECT_EQ(window.frameGeometry().width(), px(6500));
    EXPECT_GE(window.frameGeometry().height(), px(6500));
    EXPECT_TRUE(check1->isChecked());
    EXPECT_EQ(list->pattern(), "*.obj");
    // one.obj and TWO.OBJ both match, so the pattern ignores case; three.3ds is left out.
    EXPECT_EQ(list->listCount(), 2);
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_F(StartupTest, MoveResizeCloseAndStartAgainRestoresThePlacement) {
    openWindow();
    const QRect placed(120, 90, 520, 470);
    placeAt(placed);
    closeWindow();
    // Each value is the pixel count times 15: 120 gives 1800, 90 gives 1350, 520 gives 7800 and
    // 470 gives 7050.
    EXPECT_EQ(storedSetting("MainLeft"), "1800");
    EXPECT_EQ(storedSetting("MainTop"), "1350");
    EXPECT_EQ(storedSetting("MainWidth"), "7800");
    EXPECT_EQ(storedSetting("MainHeight"), "7050");
    openWindow();
    EXPECT_EQ(outer(), placed);
}

TEST_F(StartupTest, AMinimizedWindowStoresNothing) {
    openWindow();
    placeAt(QRect(100, 100, 500, 400));
    closeWindow();
    openWindow();
    // Differs from the first placement in every value, so a save while minimized would show: left
    // would become 4500 instead of 1500, and width 6750 instead of 7500.
    placeAt(QRect(300, 200, 450, 450));
    window_->showMinimized();
    ASSERT_TRUE(waitUntil([&] { return window_->isMinimized(); }));
    closeWindow();
    EXPECT_EQ(storedSetting("MainLeft"), "1500") << "the values of the last save stay";
    EXPECT_EQ(storedSetting("MainWidth"), "7500");
}

TEST_F(StartupTest, ExitAndTheCloseBoxSaveAlike) {
    QStringList saved[2];
    for (int way = 0; way < 2; ++way) {
        // Without this the second round would start from the first round's values and could pass
        // without saving anything.
        clearSettings();
        openWindow();
        placeAt(QRect(140, 160, 480, 420));
        if (way == 0)
            window_->findChild<QAction*>("mnufileexit")->trigger();
        else
            window_->close();
        ASSERT_TRUE(waitUntil([&] { return !window_->isVisible(); }));
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            saved[way].append(storedSetting(key));
    }
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_EQ(saved[0], QStringList({"2100", "2400", "7200", "6300"}));
}

TEST_F(StartupTest, AWindowNotMovedStoresThePlacementItWasGiven) {
    // Neither 1000 nor 1234.5 twips is a whole number of pixels. Working the value out again from
    // the window would turn 1000 into 67 * 15 = 1005, and the window would creep a little at each
    // start.
    storeSetting("MainTop", "1234.5");
    storeSetting("MainHeight", "6500");  // stored, so kept: a default height may grow
    openWindow();
    closeWindow();
    EXPECT_EQ(storedSetting("MainLeft"), "1000") << "67 pixels, but given as 1000 twips";
    EXPECT_EQ(storedSetting("MainTop"), "1234.5");
    EXPECT_EQ(storedSetting("MainWidth"), "6500");
    EXPECT_EQ(storedSetting("MainHeight"), "6500");
}

TEST_F(StartupTest, UntickingCleanFileHasNoEffectOnTheNextStart) {
    openWindow();
    control<QCheckBox>("Check1")->setChecked(false);
    closeWindow();
    openWindow();
    EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked());
}

struct CorruptCase {
    const char* key;
    const char* text;
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter; otherwise a
// failure would show the struct's raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.key << "=\"" << c.text << '"'; }

// StartupTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CorruptValueTest : public StartupTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptValueTest, UsesThatKeysDefaultAndStarts) {
    // All four values differ from the defaults of 1000 and 6500, so the result shows that the one
    // corrupt key falls back while the other three are still applied.
    storeSetting("MainLeft", "1500");
    storeSetting("MainTop", "1500");
    storeSetting("MainWidth", "7500");
    storeSetting("MainHeight", "7500");
    storeSetting(GetParam().key, GetParam().text);
    openWindow();
    ASSERT_TRUE(window_->isVisible());
    const QString key = GetParam().key;
    // With MainLeft corrupt, for example, the window stands at 67, 100 and measures 500 by 500
    // pixels.
    const QRect expected(px(key == "MainLeft" ? 1000 : 1500), px(key == "MainTop" ? 1000 : 1500),
                         px(key == "MainWidth" ? 6500 : 7500),
                         px(key == "MainHeight" ? 6500 : 7500));
    EXPECT_EQ(outer(), expected);
}

// "abc" is no number, "12px" only begins with one, and "1e30" is a number far beyond the range of
// an int.
INSTANTIATE_TEST_SUITE_P(Values, CorruptValueTest,
                         ::testing::Values(CorruptCase{"MainLeft", "abc"},
                                           CorruptCase{"MainTop", "12px"},
                                           CorruptCase{"MainWidth", ""},
                                           CorruptCase{"MainHeight", "1e30"}),
                         [](const ::testing::TestParamInfo<CorruptCase>& param) {
                             // The key serves as the test's name, and names must differ within a
                             // suite, so a second case for the same key needs another naming
                             // scheme.
                             return std::string(param.param.key);
                         });

TEST_F(StartupTest, APlacementOffEveryScreenComesBackOntoThePrimaryScreen) {
    // In pixels this is 20000 to the right and 6000 above, with a size of 400 by 360.
    storeSetting("MainLeft", "300000");
    storeSetting("MainTop", "-90000");
    storeSetting("MainWidth", "6000");
    storeSetting("MainHeight", "5400");
    openWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(outer())) << "on the screen";
    EXPECT_EQ(outer().size(), QSize(400, 360)) << "the saved size fits, so it is kept";

    closeWindow();
    storeSetting("MainLeft", "-400000");
    storeSetting("MainWidth", "90000");  // wider than the screen
    openWindow();
    EXPECT_TRUE(screen.contains(outer()));
    EXPECT_EQ(outer().width(), screen.width());
}

// A placement partly off every screen, as stored (twips), and where the window must stand:
// wholly on the screen, moved no further than needed, shrunk only when larger than it.
struct PartlyOff {
    const char* name;
    int left, top, width, height;  // twips
    // The expected outer geometry from the screen's free area.
    QRect (*expected)(const QRect& screen);
};

void PrintTo(const PartlyOff& c, std::ostream* out) { *out << c.name; }

class PartlyOffTest : public StartupTest, public ::testing::WithParamInterface<PartlyOff> {};

TEST_P(PartlyOffTest, ComesWhollyOntoTheScreen) {
    const PartlyOff& c = GetParam();
    storeSetting("MainLeft", QString::number(c.left));
    storeSetting("MainTop", QString::number(c.top));
    storeSetting("MainWidth", QString::number(c.width));
    storeSetting("MainHeight", QString::number(c.height));
    openWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(outer())) << "at " << outer().x() << "," << outer().y();
    EXPECT_EQ(outer(), c.expected(screen));
}

// 10500 twips are 700 pixels, so a 400 by 360 window placed there reaches x 1099 and y 1059. The
// cases count on a free area that ends no later than that, and on one no larger than 2000 pixels
// (30000 twips) either way.
INSTANTIATE_TEST_SUITE_P(
    Placements, PartlyOffTest,
    ::testing::Values(PartlyOff{"RightPartBeyond", 10500, 1500, 6000, 5400,
                                [](const QRect& s) {
                                    // QRect::right() is the last column inside the rectangle, so a
                                    // window 400 wide starts 399 before it.
                                    return QRect(s.right() - 399, 100, 400, 360);
                                }},
                      PartlyOff{"OnlyItsTopLeftCornerShown", 10500, 10500, 6000, 5400,
                                [](const QRect& s) {
                                    return QRect(s.right() - 399, s.bottom() - 359, 400, 360);
                                }},
                      PartlyOff{"AboveAndLeft", -3000, -1500, 6000, 5400,
                                [](const QRect& s) { return QRect(s.left(), s.top(), 400, 360); }},
                      PartlyOff{"WiderAndTallerThanTheScreen", 1500, 1500, 30000, 30000,
                                [](const QRect& s) { return s; }}),
    [](const ::testing::TestParamInfo<PartlyOff>& param) { return std::string(param.param.name); });

TEST_F(StartupTest, APlacementWhollyOnTheScreenIsAppliedAsSaved) {
    storeSetting("MainLeft", "4500");
    storeSetting("MainTop", "1500");
    // Stored although it equals the default, because a default height may grow and a stored one is
    // kept. MainWidth is not stored and falls back to 6500.
    storeSetting("MainHeight", "6500");
    openWindow();
    EXPECT_EQ(outer(), QRect(300, 100, px(6500), px(6500)));
}

// A store that takes nothing.
class FailingStore final : public platform::SettingsStore {
public:
    std::string read(const std::string&, const std::string&, const std::string&,
                     const std::string& fallback) override {
        // Every key looks unset, so the window starts with its defaults.
        return fallback;
    }
    bool write(const std::string&, const std::string&, const std::string&, const std::string&,
               std::string& error) override {
        error = "the disk is full";
        ++writes;
        return false;
    }
    int writes = 0;
};

TEST_F(StartupTest, AFailingStoreIsReportedOnceAndTheCloseProceeds) {
    // Declared before the window, so it is destroyed after it and the window's pointer to it stays
    // valid.
    FailingStore failing;
    frmMain window(frmMainServices{&failing, &messages_, &files_, &clock_});
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    // How many values are tried after the first failure is left open; only the number of notes is
    // fixed.
    EXPECT_GE(failing.writes, 1);
    ASSERT_EQ(messages_.notes.size(), 1) << "one note, not one a value";
    EXPECT_TRUE(messages_.notes.front().contains("the disk is full"))
        << messages_.notes.front().toStdString();
    EXPECT_TRUE(messages_.messages.isEmpty()) << "no message box holds up the close";
}

TEST_F(StartupTest, MainCreatesShowsAndKeepsTheWindowUntilItCloses) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    writeFile(path("model.obj"), "v 1 2 3\n");
    module1::showMainWindow(frmMainServices{nullptr, nullptr, &files_, &clock_});
    // A QPointer turns null when its object is destroyed, which is how the wait below notices the
    // end of the window.
    QPointer<frmMain> window = module1::mainWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<widgets::FolderList*>("Dir1")->path(),
              QDir::toNativeSeparators(QDir::current().absolutePath()))
        << "starts in the working folder";
    EXPECT_EQ(window->findChild<widgets::FileList*>("File1")->entry(0), "model.obj");
    // Closing the last window would otherwise ask the application to quit, while this wait and
    // later tests still need it.
    QApplication::setQuitOnLastWindowClosed(false);
    window->close();
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); })) << "the closed window is destroyed";
    EXPECT_EQ(module1::mainWindow(), nullptr);
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace meshfold::ui::testing
