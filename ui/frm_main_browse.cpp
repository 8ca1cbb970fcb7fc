// The file browser: the drive, folder and file lists kept in step, the type filter, and the
// clicks that start the loader and the write-back.
#include <QComboBox>

#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace meshfold::ui {

void frmMain::File1_Click() { converter_.File1_Click(); }

void frmMain::Command1_Click() { converter_.Command1_Click(); }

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
    if (!listed) report(tr("The folder \"%1\" cannot be listed: %2.").arg(Dir1_->path(), error));
}

void frmMain::Timer1_Timer() {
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
