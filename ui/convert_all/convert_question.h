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
};

// "Convert the 37 models listed in FOLDER (*.obj)?", with the options that will apply and
// Include sub-folders (off at every start). The models are collected when it opens and again
// when the box is ticked or cleared, so the run takes exactly the models the question counted.
// Cancel is the default button; Convert is offered only when there is a model to convert.
class ConvertQuestion final : public LayoutDialog {
    Q_OBJECT
public:
    using Collect = std::function<CollectedModels(bool subfolders)>;
    ConvertQuestion(QWidget* owner, const QuestionFacts& facts, Collect collect);

    const CollectedModels& models() const { return models_; }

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

}  // namespace meshfold::ui::convert_all
