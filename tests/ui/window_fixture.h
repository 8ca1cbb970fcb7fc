// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "core/listing.h"
#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "platform/settings_store.h"
#include "tests/ui/test_peers.h"
#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace meshfold::ui::testing {

// Keeps the messages the window would have shown in message boxes.
class RecordingSink final : public MessageSink {
public:
    void warn(QWidget*, const QString&, const QString& text) override { messages.append(text); }
    void note(const QString& text) override { notes.append(text); }
    // Answers the questions with the choices in `answers`, in turn, then every one with the
    // choice at `answer` (-1: closed without one).
    int ask(QWidget*, const QString&, const QString& text, const QStringList& choices) override {
        questions.append(text);
        offered = choices;
        if (onAsked) onAsked();
        return answers.isEmpty() ? answer : answers.takeFirst();
    }
    QList<int> answers;
    std::function<void()> onAsked;  // what the test looks at while a question is open
    QStringList messages;
    QStringList notes;
    QStringList questions;
    QStringList offered;
    int answer = -1;
};

// The system's clock, but for the moment the window's notices show, which a test may fix.
class ShownTimeClock final : public Clock {
public:
    std::string dateText() override { return system_.dateText(); }
    std::string timeText() override { return system_.timeText(); }
    std::chrono::system_clock::time_point wallTime() override {
        return shown ? *shown : system_.wallTime();
    }
    std::chrono::steady_clock::time_point now() override { return system_.now(); }
    std::optional<std::chrono::system_clock::time_point> shown;

private:
    platform::QtClock system_;
};

// Handles events until `done` holds or `ms` pass; returns whether it held.
bool waitUntil(const std::function<bool()>& done, int ms = 5000);

// Writes `bytes` to `path`, creating folders on the way.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Empties the settings store of the test run.
void clearSettings();
// Sets one stored text value under "Meshfold", "Settings".
void storeSetting(const QString& key, const QString& value);
QString storedSetting(const QString& key);

// A shown main window over a temporary folder, with its messages recorded.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window (the previous one, if any, is closed and destroyed first).
    frmMain& openWindow();
    void closeWindow();

    template <typename Control>
    Control* control(const char* name) const {
        return window_->findChild<Control*>(QString::fromLatin1(name));
    }
    widgets::FileList& file1() const { return *control<widgets::FileList>("File1"); }
    widgets::FolderList& dir1() const { return *control<widgets::FolderList>("Dir1"); }
    QString path(const QString& relative) const { return folder_.filePath(relative); }

    // Moves the folder list (and so the file list) to a folder of the temporary tree.
    void browseTo(const QString& relative);
    // Opens the folder list's entry at `row` with a double click.
    void doubleClickFolder(int row);
    // Clicks the file list's entry `name` with the mouse.
    void clickFile(const QString& name);
    // Lets the timer run until the file list's pattern is "*." + `type`.
    void chooseType(const QString& type);
    QStringList file1Entries() const;
    // Waits until no load or write-back runs.
    bool waitIdle(int ms = 20000);

    QTemporaryDir folder_;
    RecordingSink messages_;
    platform::QtSettingsStore store_;
    platform::DiskFileSystem files_;
    ShownTimeClock clock_;
    std::unique_ptr<frmMain> window_;
};

}  // namespace meshfold::ui::testing
