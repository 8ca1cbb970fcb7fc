// Options > Convert All Listed Files: the question, the run beside the window, and the window
// held still while it goes on.
#include <QAction>
#include <QComboBox>
#include <QTimer>
#include <utility>

#include "core/translation.h"
#include "core/window_texts.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/convert_all/convert_question.h"
#include "ui/convert_all/model_collection.h"
#include "ui/frm_main.h"
#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"
#include "widgets/status_text.h"

namespace meshfold::ui {

void frmMain::mnuOptionsConvertAll_Click() {
    if (convertAll_) return;
    convert_all::QuestionFacts facts{File1_->folder(), File1_->pattern(), check1Value() != 0,
                                     mnuOptionsFoldObjectsChecked(), mnuOptionsKeepBackupChecked()};
    QStringList listed;
    for (int i = 0; i < File1_->listCount(); ++i) listed.append(File1_->entry(i));
    FileSystem& files = files_;
    auto collect = [folder = facts.folder, listed, pattern = facts.pattern,
                    &files](bool subfolders) {
        return collectModels(folder, listed, pattern, subfolders, files);
    };
    auto* question = new convert_all::ConvertQuestion(this, facts, collect);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QDialog::accepted, this,
            [this, question] { startConvertAll(question->models()); });
    question->open();
}

void frmMain::startConvertAll(CollectedModels models) {
    if (convertAll_ || models.files.empty()) return;
    const BatchOptions options{check1Value() == 0, mnuOptionsFoldObjectsChecked(),
                               mnuOptionsKeepBackupChecked()};
    convertAll_ = new convert_all::ConvertAllRun(*this, std::move(models), options, files_, clock_);
    connect(convertAll_, &convert_all::ConvertAllRun::ended, this, &frmMain::convertAllEnded);
    holdBrowsing(true);
    setStatusText(text::translated("CoreTexts", text::kWriting));
    convertAll_->start();
}

void frmMain::convertAllEnded(const QString& notice) {
    convertAll_->deleteLater();
    convertAll_ = nullptr;
    holdBrowsing(false);
    setStatusText(text::translated("CoreTexts", text::kIdle));
    widgets::setStatusNotice(*sbStatusBar_, notice, notice);
    const std::vector<PutOff> putOff = std::exchange(putOff_, {});
    if (closeAfterConvertAll_) {
        close();
        return;
    }
    if (std::exchange(folderChangedDuringRun_, false)) followFolder();
    // The clicks put off, in the order they came, once the run's end has been told.
    QTimer::singleShot(0, this, [this, putOff] {
        for (const PutOff click : putOff)
            click == PutOff::Load ? converter_.File1_Click() : converter_.Command1_Click();
    });
}

// The folder and the type stay as they are while a run goes on, and no second run starts.
void frmMain::holdBrowsing(bool hold) {
    for (QWidget* control : {static_cast<QWidget*>(Drive1_), static_cast<QWidget*>(Dir1_),
                             static_cast<QWidget*>(Combo1_)})
        control->setEnabled(!hold);
    mnuOptionsConvertAll_->setEnabled(!hold);
}

bool frmMain::putOffDuringConvertAll(PutOff click) {
    if (!convertAll_) return false;
    // Several file clicks load the last one only, as during a load.
    if (click == PutOff::Load && !putOff_.empty() && putOff_.back() == PutOff::Load) return true;
    putOff_.push_back(click);
    return true;
}

}  // namespace meshfold::ui
