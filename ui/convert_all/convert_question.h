// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "ui/convert_all/layout_dialog.h"
#include "ui/convert_all/model_collection.h"

class QCheckBox;

namespace meshfold::ui::convert_all {

// What the question is about: the folder shown, the file type and the options ticked in the
// window.
struct QuestionFacts {
    QString folder;
    QString pattern;  // "*.obj"
    bool cleanFile = false;
    bool foldObjects = false;
    bool keepBackup = false;
    bool subfolders = false;  // Include sub-folders, as it was last left
    // The models were dropped on the window: they are all there is to convert, and the
    // question says so instead of naming a folder.
    bool dropped = false;
};

// "Convert the 37 models listed in FOLDER (*.obj)?", with the options that will apply and
// Include sub-folders (as it was last left). The models are collected when it opens and again
// when the box is ticked or cleared, so the run takes exactly the models the question counted.
// Cancel is the default button; Convert is offered only when there is a model to convert.
class ConvertQuestion final : public LayoutDialog {
    Q_OBJECT
public:
    using Collect = std::function<CollectedModels(bool subfolders)>;
    ConvertQuestion(QWidget* owner, const QuestionFacts& facts, Collect collect);

    const CollectedModels& models() const { return models_; }
    bool subfolders() const;

private:
    void recount();

    QuestionFacts facts_;
    Collect collect_;
    CollectedModels models_;
    QCheckBox* subfolders_ = nullptr;
};

// The question's text for `count` models.
QString questionText(std::size_t count, const QString& folder, const QString& pattern,
                     bool subfolders);
// The question's text for `count` models dropped on the window.
QString droppedQuestionText(std::size_t count);
// What the question adds of the files left out ("NAME: why" each).
QString leftOutText(const QStringList& leftOut);

}  // namespace meshfold::ui::convert_all
