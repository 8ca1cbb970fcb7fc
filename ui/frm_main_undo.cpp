// SPDX-License-Identifier: GPL-3.0-or-later
// Exit > Undo Convert and Convert All's Undo All: the content a conversion replaced put back,
// through the safe save, on models no one has written since.
#include <QAction>
#include <QFileInfo>
#include <QStatusBar>

#include "core/window_texts.h"
#include "platform/event_queue.h"
#include "ui/frm_main.h"
#include "widgets/status_text.h"

namespace meshfold::ui {

namespace {

QString nameOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
}

// What the user is told of one model that was not put back.
QString notPutBack(const UndoStore::Undone& undone) {
    const QString name = nameOf(undone.model);
    const QString reason = QString::fromStdString(undone.result.reason);
    switch (undone.result.outcome) {
        case PutBackOutcome::ChangedSince:
            return QObject::tr("%1 was not put back: %2. It was left as it is.").arg(name, reason);
        case PutBackOutcome::CopyLost:
            return QObject::tr("%1 cannot be put back: %2. It was left as it is.")
                .arg(name, reason);
        case PutBackOutcome::Failed:
            return undone.result.leftAsItWas
                       ? QObject::tr(
                             "%1 could not be put back: %2. It was left as it is; Undo "
                             "Convert tries it again.")
                             .arg(name, reason)
                       : QObject::tr("%1 could not be put back: %2.").arg(name, reason);
        case PutBackOutcome::PutBack:
            break;
    }
    return {};
}

}  // namespace

void frmMain::mnufileundo_Click() {
    if (const std::uint64_t conversion = undo_.latest()) undoConversion(conversion);
}

bool frmMain::undoConversion(std::uint64_t conversion) {
    if (undoing_) return false;
    // Nothing else writes a model meanwhile: clicks wait, as during a run.
    if (convertAll_ || converter_.busy()) {
        report(
            tr("Nothing was undone: a model is being loaded, written or converted. Try again "
               "once it has ended."));
        return false;
    }
    undoing_ = true;
    converter_.holdClicks();
    updateUndoItem();
    setStatusText(text::kWriting);
    const std::vector<UndoStore::Undone> undone =
        undo_.undo(conversion, [] { platform::processPendingEvents(); });
    setStatusText(text::kIdle);
    undoing_ = false;
    showUndone(undone);
    updateUndoItem();
    if (std::exchange(closeAfterUndo_, false)) {
        converter_.releaseClicks(Converter::HeldClicks::Drop);
        close();
        return true;
    }
    releaseHeldClicks();
    return true;
}

void frmMain::showUndone(const std::vector<UndoStore::Undone>& undone) {
    QStringList refused;
    std::size_t putBack = 0;
    QString lastPutBack;
    for (const UndoStore::Undone& model : undone) {
        if (model.result.outcome != PutBackOutcome::PutBack) {
            refused.append(notPutBack(model));
            continue;
        }
        ++putBack;
        lastPutBack = QString::fromStdString(model.model);
        // The listing of a model put back is read again, so what is shown is what it holds.
        converter_.fileRewritten(model.model);
    }
    QString notice = putBack == 0 ? tr("Nothing was undone")
                     : putBack == 1
                         ? tr("Undid the conversion of %1").arg(nameOf(lastPutBack.toStdString()))
                         : tr("Undid the conversion of %1 models").arg(putBack);
    if (putBack > 0 && !refused.isEmpty()) notice += tr("; %1 not put back").arg(refused.size());
    widgets::setStatusNotice(*sbStatusBar_, notice, putBack == 1 ? lastPutBack : notice);
    if (!refused.isEmpty()) report(refused.join(QLatin1Char('\n')));
}

void frmMain::updateUndoItem() {
    const bool free = !undoing_ && !convertAll_ && !converter_.busy();
    mnufileundo_->setEnabled(free && undo_.latest() != 0);
}

}  // namespace meshfold::ui
