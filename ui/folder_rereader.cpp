// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/folder_rereader.h"

#include <QDeadlineTimer>
#include <QThread>
#include <utility>

#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace meshfold::ui {

namespace {

// Long enough for a folder of some thousand files, short enough that the window's event loop
// is never held up noticeably.
constexpr int kWaitMs = 25;

}  // namespace

FolderRereader::FolderRereader(FileSystem& files, Done done, QObject* parent)
    : QObject(parent), files_(files), done_(std::move(done)) {}

FolderRereader::~FolderRereader() {
    if (!thread_) return;
    thread_->wait();
    delete thread_;
}

void FolderRereader::reread(const QString& folder, const QString& pattern) {
    if (thread_) {
        next_.emplace(folder, pattern);
        return;
    }
    launch(folder, pattern);
}

void FolderRereader::launch(const QString& folder, const QString& pattern) {
    auto reading = std::make_shared<FolderReading>();
    reading->folder = folder;
    reading->pattern = pattern;
    reading_ = reading;
    thread_ = QThread::create([reading, files = &files_] {
        reading->subfolders = widgets::listedSubfolders(files, reading->folder);
        reading->files = widgets::listedFiles(files, reading->folder, reading->pattern);
    });
    // Back on the window's thread once the reading is done, unless it was waited for.
    connect(thread_, &QThread::finished, this, [this, serial = ++serial_] {
        if (serial == serial_ && thread_) finish();
    });
    thread_->start();
    if (thread_->wait(QDeadlineTimer(kWaitMs))) finish();
}

void FolderRereader::finish() {
    std::exchange(thread_, nullptr)->deleteLater();
    const std::shared_ptr<FolderReading> reading = std::move(reading_);
    if (next_) {
        const auto [folder, pattern] = *std::exchange(next_, std::nullopt);
        launch(folder, pattern);  // the reading just ended is already out of date
        return;
    }
    done_(*reading);
}

}  // namespace meshfold::ui
