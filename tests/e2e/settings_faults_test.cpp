// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file unreadable, unwritable or corrupt: the window opens (defaults for what
// cannot be read), the close always proceeds, and a placement that cannot be saved is noted
// for the log (which the program writes on standard error).
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>

#include "tests/e2e/fault_window.h"
#include "ui/frm_main_layout.h"
#include "widgets/twips_pixels.h"
#include "widgets/window_geometry.h"

namespace meshfold::e2e {
namespace {

using ui::testing::readFile;
using ui::testing::writeFile;

QString settingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Meshfold");
}
QString settingsFile() { return settingsFolder() + QStringLiteral("/Meshfold.conf"); }

// Pixels of the default placement: 1000 and 6500 twips.
constexpr int kDefaultPlace = 67;
constexpr int kDefaultSize = 433;

class SettingsFaultTest : public ui::testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The fixture's own store has a pending update; it must not meet the broken file.
        QCoreApplication::sendPostedEvents();
        QDir(settingsFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    }
    void TearDown() override {
        WindowTest::TearDown();
        QDir(settingsFolder()).removeRecursively();
    }
    QRect placement() const { return widgets::outerGeometry(*window_); }
    // The default placement at `top`; its height grows by what the menu bar takes of the
    // layout (default_height_test.cpp checks that this shows every row).
    QRect defaults(int top = kDefaultPlace) const {
        const int chrome = window_->frameGeometry().height() - window_->centralWidget()->height() -
                           window_->statusBar()->height();
        const int height =
            std::max(kDefaultSize, chrome + widgets::twipsToPixels(ui::frmMainClientHeight()));
        return {kDefaultPlace, top, kDefaultSize, height};
    }
    // The stored value of `key` in pixels, read from the file's text; -1 when it is no number.
    static int storedPixels(const char* key) {
        const QByteArray text = readFile(settingsFile());
        const QByteArray prefix = QByteArray("\n") + key + "=";
        const qsizetype at = text.indexOf(prefix);
        if (at < 0) return -1;
        const qsizetype start = at + prefix.size();
        bool number = false;
        const double twips = text.mid(start, text.indexOf('\n', start) - start).toDouble(&number);
        return number ? widgets::twipsToPixels(twips) : -1;
    }
    // Closes the window and gives the notes it left for the log (the program's are lines on
    // standard error), one a line.
    std::string closeAndTellErrors() {
        messages_.notes.clear();
        window_->close();
        EXPECT_FALSE(window_->isVisible()) << "the close proceeded";
        std::string errors;
        for (const QString& note : messages_.notes) errors += note.toStdString() + '\n';
        return errors;
    }
};

struct CorruptValue {
    const char* name;
    QByteArray text;  // stored as MainLeft, with MainTop=2250 beside it
};

class CorruptValueTest : public SettingsFaultTest,
                         public ::testing::WithParamInterface<CorruptValue> {};

TEST_P(CorruptValueTest, FallsBackToTheDefaultForThatKeyAlone) {
    writeFile(settingsFile(), "[Settings]\nMainLeft=" + GetParam().text + "\nMainTop=2250\n");
    openWindow();
    EXPECT_EQ(placement(), defaults(150));
    EXPECT_EQ(closeAndTellErrors(), "");
    EXPECT_EQ(storedPixels("MainLeft"), kDefaultPlace) << "the close stored a number";
    EXPECT_EQ(storedPixels("MainTop"), 150);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CorruptValueTest,
    ::testing::Values(CorruptValue{"letters", "abc"}, CorruptValue{"empty", ""},
                      CorruptValue{"trailing_garbage", "12abc"}, CorruptValue{"huge", "1e99"},
                      CorruptValue{"not_a_number", "nan"}, CorruptValue{"infinite", "inf"},
                      CorruptValue{"two_numbers", "10 20"},
                      CorruptValue{"control_bytes", "\x01\x02\x7f"}, CorruptValue{"list", "1, 2"}),
    ByName());

TEST_F(SettingsFaultTest, AFileOfGarbageBytesGivesTheDefaultsAndTheCloseProceeds) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    writeFile(settingsFile(), garbage);
    openWindow();
    EXPECT_EQ(placement(), defaults());
    const std::string errors = closeAndTellErrors();
    // The unparsable file gives way to one holding the whole placement, and no failure is
    // told where there was none.
    EXPECT_EQ(errors, "");
    EXPECT_EQ(storedPixels("MainLeft"), kDefaultPlace);
    EXPECT_EQ(storedPixels("MainTop"), kDefaultPlace);
    EXPECT_EQ(storedPixels("MainWidth"), kDefaultSize);
    EXPECT_EQ(storedPixels("MainHeight"), defaults().height());
}

// As root no permission stops a read, so the file is made unreadable by being a folder, or a
// pipe (opening which for reading would wait for a writer forever).
struct Unreadable {
    const char* name;
    bool (*make)(const QString& path);
};

class UnreadableSettingsTest : public SettingsFaultTest,
                               public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableSettingsTest, OpensAtTheDefaultsAndReportsTheUnsavedPlacement) {
    ASSERT_TRUE(GetParam().make(settingsFile()));
    openWindow();
    EXPECT_EQ(placement(), defaults());
    const std::string errors = closeAndTellErrors();
    EXPECT_NE(errors.find("placement was not saved"), std::string::npos) << errors;
    EXPECT_NE(errors.find(settingsFile().toStdString()), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableSettingsTest,
    ::testing::Values(Unreadable{"folder", [](const QString& p) { return QDir().mkdir(p); }},
                      Unreadable{"pipe",
                                 [](const QString& p) {
                                     return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0;
                                 }}),
    ByName());

TEST_F(SettingsFaultTest, ASettingsFolderOnAReadOnlyMountIsReadAndTheCloseProceeds) {
    const QByteArray stored =
        "[Settings]\nMainLeft=3000\nMainTop=2250\nMainWidth=9000\nMainHeight=7500\n";
    writeFile(settingsFile(), stored);
    const std::string folder = QFile::encodeName(settingsFolder()).toStdString();
    BindMount mount(folder, folder);
    if (!mount.mounted()) GTEST_SKIP() << mount.error();
    if (!mount.makeReadOnly()) GTEST_SKIP() << "a read-only remount is refused";
    openWindow();
    EXPECT_EQ(placement(), QRect(200, 150, 600, 500));
    window_->move(300, 200);
    const std::string errors = closeAndTellErrors();
    EXPECT_NE(errors.find("placement was not saved"), std::string::npos) << errors;
    EXPECT_EQ(readFile(settingsFile()), stored);
}

}  // namespace
}  // namespace meshfold::e2e
