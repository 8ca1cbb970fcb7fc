// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Convert All Listed Files: the question, the run beside the window, and the window
// held still while it goes on.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QTimer>
#include <utility>

#include "core/translation.h"
#include "core/window_texts.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/convert_all/convert_question.h"
#include "ui/convert_all/model_collection.h"
#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"
#include "widgets/status_text.h"

namespace meshfold::ui {

void frmMain::mnuOptionsConvertAll_Click() {
    if (convertAll_) return;
    convert_all::QuestionFacts facts{file1_->folder(),     file1_->pattern(),   cleanFileChecked(),
                                     foldObjectsChecked(), keepBackupChecked(), includeSubfolders_};
    QStringList listed;
    for (int i = 0; i < file1_->listCount(); ++i) listed.append(file1_->entry(i));
    FileSystem& files = files_;
    auto collect = [folder = facts.folder, listed, pattern = facts.pattern,
                    &files](bool subfolders) {
        return collectModels(folder, listed, pattern, subfolders, files);
    };
    auto* question = new convert_all::ConvertQuestion(this, facts, collect);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QDialog::accepted, this, [this, question] {
        includeSubfolders_ = question->subfolders();
        startConvertAll(question->models());
    });
    question->open();
}

// Several models dropped on the window: Convert All is offered for those alone.
void frmMain::offerConvertAllFor(const QStringList& paths) {
    if (convertAll_) return;
    CollectedModels models;
    QStringList refused;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        if (!isOfferedType(file)) {
            refused.append(file.fileName());
            continue;
        }
        models.files.push_back(
            {path.toStdString(), files_.regularFileSize(path.toStdString()).value_or(0)});
        models.shownNames.append(file.fileName());
    }
    if (models.files.empty()) {
        report(tr("None of the %1 files dropped is a model of a type this window opens; nothing "
                  "was loaded.")
                   .arg(paths.size()));
        return;
    }
    convert_all::QuestionFacts facts{{},
                                     file1_->pattern(),
                                     cleanFileChecked(),
                                     foldObjectsChecked(),
                                     keepBackupChecked(),
                                     false,
                                     true};
    auto* question =
        new convert_all::ConvertQuestion(this, facts, [models](bool) { return models; });
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QDialog::accepted, this,
            [this, question] { startConvertAll(question->models()); });
    question->open();
    if (!refused.isEmpty())
        messages_.notify(this, windowTitle(),
                         tr("Left out, as no model of a type this window opens: %1.")
                             .arg(refused.join(QStringLiteral(", "))));
}

void frmMain::startConvertAll(CollectedModels models) {
    if (convertAll_ || models.files.empty()) return;
    const BatchOptions options{!cleanFileChecked(), foldObjectsChecked(), keepBackupChecked()};
    convertAll_ = new convert_all::ConvertAllRun(
        *this, std::move(models), options, files_, clock_, &undo_,
        [this](std::uint64_t conversion) { return undoConversion(conversion); });
    connect(convertAll_, &convert_all::ConvertAllRun::ended, this, &frmMain::convertAllEnded);
    holdBrowsing(true);
    converter_.holdClicks();
    setStatusText(text::translated("CoreTexts", text::kWriting));
    // The last run's word is of that run: a new one starts with none.
    widgets::setStatusNotice(*sbStatusBar_, {}, {});
    convertAll_->start();
}

void frmMain::convertAllEnded(const QString& notice) {
    convertAll_->deleteLater();
    convertAll_ = nullptr;
    holdBrowsing(false);
    setStatusText(text::translated("CoreTexts", text::kIdle));
    widgets::setStatusNotice(*sbStatusBar_, notice, notice);
    updateUndoItem();
    if (closeAfterConvertAll_) {
        converter_.releaseClicks(Converter::HeldClicks::Drop);
        close();
        return;
    }
    if (std::exchange(folderChangedDuringRun_, false)) followFolder();
    releaseHeldClicks();
}

// Once the run's end (or the undo's) has been told.
void frmMain::releaseHeldClicks() {
    QTimer::singleShot(0, this, [this] { converter_.releaseClicks(Converter::HeldClicks::Run); });
}

// The folder and the type stay as they are while a run goes on, and no second run starts.
void frmMain::holdBrowsing(bool hold) {
    for (QWidget* control : {static_cast<QWidget*>(drive1_), static_cast<QWidget*>(dir1_),
                             static_cast<QWidget*>(combo1_)})
        control->setEnabled(!hold);
    mnuOptionsConvertAll_->setEnabled(!hold);
    updateUndoItem();
}

}  // namespace meshfold::ui
