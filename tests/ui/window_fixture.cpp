// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QThread>

namespace meshfold::ui::testing {

// Drives a real main window from test code: synthetic mouse input goes to the lists, and waitUntil
// runs the event loop so that the window's timers and pending work can finish. The window reports
// into the fixture's own members, while the settings helpers share one QSettings object with a
// fixed scope and name. A test opens the window first, since the list helpers look their controls
// up in it.
bool waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending, so this short sleep keeps the
        // loop from spinning.
        QThread::msleep(1);
    }
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same result as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

namespace {

QSettings& store() {
    // Built on first use, so after main has set XDG_CONFIG_HOME; a global object would pick its
    // path too early.
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Meshfold"), QStringLiteral("Meshfold"));
    return settings;
}

}  // namespace

void clearSettings() {
    store().clear();
    store().sync();
}

void storeSetting(const QString& key, const QString& value) {
    store().setValue(QStringLiteral("Settings/") + key, value);
    store().sync();
}

QString storedSetting(const QString& key) {
    // Takes in what another QSettings object wrote to the file since the last read.
    store().sync();
    return store().value(QStringLiteral("Settings/") + key).toString();
}

void WindowTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    clearSettings();
}

void WindowTest::TearDown() { closeWindow(); }

frmMain& WindowTest::openWindow() {
    closeWindow();
    // The services are pointers to members of the fixture, so the window must not outlive it.
    window_ = std::make_unique<frmMain>(frmMainServices{&store_, &messages_, &files_, &clock_});
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // The timer's first tick replaces the start pattern "*.obj" with "*.OBJ", which re-reads the
    // list; let it pass before a test selects anything.
    EXPECT_TRUE(waitUntil([&] { return file1().pattern() == QStringLiteral("*.OBJ"); }));
    return *window_;
}

void WindowTest::closeWindow() {
    if (!window_) return;
    window_->close();
    // Lets a running load or write-back end before the window is destroyed.
    waitIdle();
    window_.reset();
}

void WindowTest::browseTo(const QString& relative) {
    QString error;
    ASSERT_TRUE(dir1().setPath(path(relative), error)) << error.toStdString();
}

void WindowTest::doubleClickFolder(int row) {
    QListWidget& list = dir1();
    const QPoint at = list.visualItemRect(list.item(row)).center();
    // A double click is a click, then a second press that the system reports as double.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

void WindowTest::clickFile(const QString& name) {
    widgets::FileList& list = file1();
    const int row = static_cast<int>(file1Entries().indexOf(name));
    ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
    const QModelIndex index = list.model()->index(row, 0);
    // The row has to be inside the viewport, or the click would land outside it.
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

void WindowTest::chooseType(const QString& type) {
    control<QComboBox>("Combo1")->setEditText(type);
    ASSERT_TRUE(waitUntil([&] { return file1().pattern() == QStringLiteral("*.") + type; }));
}

QStringList WindowTest::file1Entries() const {
    QStringList names;
    for (int i = 0; i < file1().listCount(); ++i) names.append(file1().entry(i));
    return names;
}

bool WindowTest::waitIdle(int ms) {
    // No window counts as idle, so a wait after the window is gone returns at once.
    return waitUntil([&] { return !window_ || !frmMainTestPeer::converter(*window_).busy(); }, ms);
}

}  // namespace meshfold::ui::testing
