// SPDX-License-Identifier: GPL-3.0-or-later
// The file browser: the drive, folder and file lists kept in step, the type filter, and the
// clicks that start the loader and the write-back.
#include <QComboBox>
#include <QDir>

#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace meshfold::ui {

void frmMain::File1_Click() { converter_.load(); }

void frmMain::Command1_Click() { converter_.write(); }

void frmMain::Drive1_Change() {
    const QString drive = drive1_->drive();
    QString error;
    if (dir1_->setPath(drive, error)) return;
    // The folder list stays where it was; the drive list goes back to the drive that holds it.
    drive1_->showDriveOf(dir1_->path());
    report(tr("The drive \"%1\" cannot be read: %2.").arg(drive, error));
}

void frmMain::Dir1_Change() {
    QString error;
    const bool listed = file1_->setFolder(dir1_->path(), error);
    drive1_->showDriveOf(dir1_->path());
    watcher_.watch(dir1_->path());
    if (!listed) report(tr("The folder \"%1\" cannot be listed: %2.").arg(dir1_->path(), error));
}

void frmMain::followFolder() {
    // The run's own saves change the folder: the lists follow once it has ended.
    if (convertAll_) {
        folderChangedDuringRun_ = true;
        return;
    }
    rereader_.reread(dir1_->path(), file1_->pattern());
}

void frmMain::showReread(const FolderReading& reading) {
    // The user has moved on meanwhile (another folder or type): the lists were read for that.
    if (reading.folder != dir1_->path() || reading.pattern != file1_->pattern()) return;
    // A reading that ends once a Convert All run has begun waits, like a change notice.
    if (convertAll_) {
        folderChangedDuringRun_ = true;
        return;
    }
    QString error;
    if (!dir1_->refresh(reading.subfolders, error)) {
        leaveUnreadableFolder(error);
        return;
    }
    // A folder made anew under the same name is watched again.
    watcher_.watch(dir1_->path());
    if (!file1_->refresh(reading.files, error))
        report(tr("The folder \"%1\" cannot be listed: %2.").arg(file1_->folder(), error));
}

// The folder has vanished or can no longer be read: the three lists move together to the
// nearest folder above it that can be, and the user hears of it once.
void frmMain::leaveUnreadableFolder(const QString& reason) {
    const QString gone = dir1_->path();
    QString folder = QDir::fromNativeSeparators(gone);
    QString error;
    for (;;) {
        const QString parent = QDir::cleanPath(folder + QStringLiteral("/.."));
        if (parent == folder) break;
        folder = parent;
        if (!dir1_->setPath(folder, error)) continue;
        report(tr("The folder \"%1\" cannot be read any more: %2. The lists show \"%3\".")
                   .arg(gone, reason, dir1_->path()));
        return;
    }
    // Not even the root can be read: the file list shows the folder empty.
    file1_->setFolder(gone, error);
    report(tr("The folder \"%1\" cannot be read any more: %2.").arg(gone, reason));
}

void frmMain::Timer1_Timer() {
    if (convertAll_) return;  // the type box is held still, and so is the list
    const QString pattern = QStringLiteral("*.") + combo1_->currentText();
    QString error;
    if (file1_->setPattern(pattern, error)) {
        refusedPattern_.clear();
        return;
    }
    if (file1_->pattern() == pattern) {
        // Taken, but the folder could not be read again: the next tick finds it unchanged.
        report(tr("The folder \"%1\" cannot be listed: %2.").arg(file1_->folder(), error));
        return;
    }
    if (pattern == refusedPattern_) return;
    refusedPattern_ = pattern;
    // Said while the user types: the warning leaves the keyboard in the type box.
    messages_.notify(this, windowTitle(),
                     tr("The file type \"%1\" cannot be used: %2. The list keeps showing \"%3\".")
                         .arg(combo1_->currentText(), error, file1_->pattern()));
}

}  // namespace meshfold::ui
