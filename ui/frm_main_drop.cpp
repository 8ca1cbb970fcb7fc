// A model file dropped on the window: the lists move to it and it is loaded as if clicked.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "ui/frm_main.h"
#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/file_pattern.h"
#include "widgets/folder_list.h"

namespace meshfold::ui {

QString frmMain::droppableFile(const QMimeData* mime) const {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().front();
    if (!url.isLocalFile()) return {};
    const QFileInfo file(url.toLocalFile());
    // Only what the file list would offer: a regular, visible file of the chosen type.
    if (!file.isFile() || file.fileName().startsWith(QLatin1Char('.'))) return {};
    if (!widgets::matchesPattern(File1_->pattern(), file.fileName())) return {};
    return file.absoluteFilePath();
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppableFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    const QFileInfo file(droppableFile(event->mimeData()));
    if (file.filePath().isEmpty()) return;
    event->acceptProposedAction();
    QString error;
    if (!Dir1_->setPath(file.absolutePath(), error)) {
        report(tr("The folder \"%1\" cannot be opened: %2.").arg(file.absolutePath(), error));
        return;
    }
    Drive1_->showDriveOf(Dir1_->path());
    // Dropped in the folder already shown, the file may be newer than the list.
    if (!File1_->selectEntry(file.fileName()) &&
        !(File1_->reread(error) && File1_->selectEntry(file.fileName()))) {
        report(tr("\"%1\" is not in the file list.").arg(file.absoluteFilePath()));
        return;
    }
    File1_Click();
}

}  // namespace meshfold::ui
