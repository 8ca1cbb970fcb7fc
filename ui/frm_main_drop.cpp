// SPDX-License-Identifier: GPL-3.0-or-later
// A model file dropped on the window: the lists move to it and it is loaded as if clicked.
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

#include "platform/file_patterns.h"
#include "ui/frm_main.h"
#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"

namespace meshfold::ui {

// Local regular files are taken, one to load or several to convert; whether they can be is
// told when they are dropped. Anything else among them refuses the drop.
QStringList frmMain::droppableFiles(const QMimeData* mime) const {
    if (!mime || !mime->hasUrls()) return {};
    QStringList files;
    for (const QUrl& url : mime->urls()) {
        const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : QString());
        if (!url.isLocalFile() || !file.isFile()) return {};
        files.append(file.absoluteFilePath());
    }
    return files;
}

bool frmMain::isOfferedType(const QFileInfo& file) const {
    if (file.fileName().startsWith(QLatin1Char('.'))) return false;
    for (int i = 0; i < combo1_->count(); ++i)
        if (platform::matchesWildcard(QStringLiteral("*.") + combo1_->itemText(i), file.fileName()))
            return true;
    return platform::matchesWildcard(file1_->pattern(), file.fileName());
}

// A file the file list would not offer under the chosen type, but would under one of the
// type box's own types, switches the box to that type. False, with the user told why, for a
// file no type of the box lists.
bool frmMain::takeDroppedType(const QFileInfo& file) {
    const QString name = file.fileName();
    if (name.startsWith(QLatin1Char('.'))) {
        report(tr("\"%1\" is a hidden file, which the file list does not show; it was not loaded.")
                   .arg(file.absoluteFilePath()));
        return false;
    }
    if (platform::matchesWildcard(file1_->pattern(), name)) return true;
    QStringList types;
    for (int i = 0; i < combo1_->count(); ++i) {
        const QString type = combo1_->itemText(i);
        types.append(type);
        const QString pattern = QStringLiteral("*.") + type;
        if (!platform::matchesWildcard(pattern, name)) continue;
        combo1_->setCurrentIndex(i);
        combo1_->setEditText(type);
        // Taken at once, not at the next tick; the move to the file's folder reads it again.
        QString error;
        file1_->setPattern(pattern, error);
        return true;
    }
    report(tr("\"%1\" is not a model of a type this window opens (%2); it was not loaded.")
               .arg(file.absoluteFilePath(), types.join(QStringLiteral(", "))));
    return false;
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    // A drop moves the lists, which a Convert All run holds still: none is taken meanwhile.
    if (convertAll_) return;
    if (!droppableFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    const QStringList paths = droppableFiles(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    // After the drop has ended: a message box or a load run here would keep the program the
    // file came from waiting for the drop's end meanwhile.
    QTimer::singleShot(0, this, [this, paths] {
        if (convertAll_) return;
        if (paths.size() == 1)
            openDropped(QFileInfo(paths.front()));
        else
            offerConvertAllFor(paths);
    });
}

// The lists open on the folder of whatever is named, so the user sees where it is, even when
// it is no model this window loads; a folder named is opened itself.
void frmMain::openFile(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.isDir() ? file.absoluteFilePath() : file.absolutePath();
    if (QFileInfo(folder).isDir() && !moveListsTo(folder)) return;
    if (file.isDir()) return;
    if (!file.exists()) {
        report(tr("\"%1\" cannot be opened: there is no such file.").arg(file.absoluteFilePath()));
        return;
    }
    if (!file.isFile()) {
        report(tr("\"%1\" is not a file; it was not loaded.").arg(file.absoluteFilePath()));
        return;
    }
    openDropped(QFileInfo(file.absoluteFilePath()));
}

bool frmMain::moveListsTo(const QString& folder) {
    QString error;
    if (!dir1_->setPath(folder, error)) {
        report(tr("The folder \"%1\" cannot be opened: %2.").arg(folder, error));
        return false;
    }
    drive1_->showDriveOf(dir1_->path());
    return true;
}

void frmMain::openDropped(const QFileInfo& file) {
    // The tick's work done now: a pattern still to follow the type box (the first tick after
    // the start changes "*.obj" to "*.OBJ") would read the list again and drop the selection.
    Timer1_Timer();
    if (!takeDroppedType(file) || !moveListsTo(file.absolutePath())) return;
    QString error;
    // Dropped in the folder already shown, the file may be newer than the list.
    if (!file1_->selectEntry(file.fileName()) &&
        !(file1_->reread(error) && file1_->selectEntry(file.fileName()))) {
        report(tr("\"%1\" is not in the file list.").arg(file.absoluteFilePath()));
        return;
    }
    File1_Click();
}

}  // namespace meshfold::ui
