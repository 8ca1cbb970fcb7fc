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
    const QString drive = Drive1_->drive();
    QString error;
    if (Dir1_->setPath(drive, error)) return;
    // The folder list stays where it was; the drive list goes back to the drive that holds it.
    Drive1_->showDriveOf(Dir1_->path());
    report(tr("The drive \"%1\" cannot be read: %2.").arg(drive, error));
}

void frmMain::Dir1_Change() {
    QString error;
    const bool listed = File1_->setFolder(Dir1_->path(), error);
    Drive1_->showDriveOf(Dir1_->path());
    watcher_.watch(Dir1_->path());
    if (!listed) report(tr("The folder \"%1\" cannot be listed: %2.").arg(Dir1_->path(), error));
}

void frmMain::followFolder() {
    // The run's own saves change the folder: the lists follow once it has ended.
    if (convertAll_) {
        folderChangedDuringRun_ = true;
        return;
    }
    rereader_.reread(Dir1_->path(), File1_->pattern());
}

void frmMain::showReread(const FolderReading& reading) {
    // The user has moved on meanwhile (another folder or type): the lists were read for that.
    if (reading.folder != Dir1_->path() || reading.pattern != File1_->pattern()) return;
    // A reading that ends once a Convert All run has begun waits, like a change notice.
    if (convertAll_) {
        folderChangedDuringRun_ = true;
        return;
    }
    QString error;
    if (!Dir1_->refresh(reading.subfolders, error)) {
        leaveUnreadableFolder(error);
        return;
    }
    // A folder made anew under the same name is watched again.
    watcher_.watch(Dir1_->path());
    if (!File1_->refresh(reading.files, error))
        report(tr("The folder \"%1\" cannot be listed: %2.").arg(File1_->folder(), error));
}

// The folder has vanished or can no longer be read: the three lists move together to the
// nearest folder above it that can be, and the user hears of it once.
void frmMain::leaveUnreadableFolder(const QString& reason) {
    const QString gone = Dir1_->path();
    QString folder = QDir::fromNativeSeparators(gone);
    QString error;
    for (;;) {
        const QString parent = QDir::cleanPath(folder + QStringLiteral("/.."));
        if (parent == folder) break;
        folder = parent;
        if (!Dir1_->setPath(folder, error)) continue;
        report(tr("The folder \"%1\" cannot be read any more: %2. The lists show \"%3\".")
                   .arg(gone, reason, Dir1_->path()));
        return;
    }
    // Not even the root can be read: the file list shows the folder empty.
    File1_->setFolder(gone, error);
    report(tr("The folder \"%1\" cannot be read any more: %2.").arg(gone, reason));
}

void frmMain::Timer1_Timer() {
    if (convertAll_) return;  // the type box is held still, and so is the list
    const QString pattern = QStringLiteral("*.") + Combo1_->currentText();
    QString error;
    if (File1_->setPattern(pattern, error)) {
        refusedPattern_.clear();
        return;
    }
    if (File1_->pattern() == pattern) {
        // Taken, but the folder could not be read again: the next tick finds it unchanged.
        report(tr("The folder \"%1\" cannot be listed: %2.").arg(File1_->folder(), error));
        return;
    }
    if (pattern == refusedPattern_) return;
    refusedPattern_ = pattern;
    // Said while the user types: the warning leaves the keyboard in the type box.
    messages_.notify(this, windowTitle(),
                     tr("The file type \"%1\" cannot be used: %2. The list keeps showing \"%3\".")
                         .arg(Combo1_->currentText(), error, File1_->pattern()));
}

}  // namespace meshfold::ui
