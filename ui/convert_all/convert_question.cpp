/*
 * Asks before a Convert All run and holds the models it would take. The constructor fills the
 * window from the facts, then recount collects the models, words the question and enables Convert;
 * ticking or clearing the sub-folders box runs recount again.
 */
#include "ui/convert_all/convert_question.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "platform/translations.h"

namespace meshfold::ui::convert_all {

QString questionText(std::size_t count, const QString& folder, const QString& pattern,
                     bool subfolders) {
    const QString shown = QDir::toNativeSeparators(folder);
    // Zero gets a statement instead of a question, matching the Convert button that recount
    // disables.
    if (count == 0)
        return subfolders
                   ? QObject::tr("No models in %1 or its sub-folders match %2.").arg(shown, pattern)
                   : QObject::tr("No models are listed in %1 (%2).").arg(shown, pattern);
    const QString models =
        count == 1 ? QObject::tr("the 1 model")
                   : QObject::tr("the %n models", nullptr, platform::pluralCount(count));
    // The three values go in with one arg call: chained calls would also replace a "%2" that
    // happens to stand in a folder's name.
    return subfolders ? QObject::tr("Convert %1 in %2 and its sub-folders (%3)?")
                            .arg(models, shown, pattern)
                      : QObject::tr("Convert %1 listed in %2 (%3)?").arg(models, shown, pattern);
}

ConvertQuestion::ConvertQuestion(QWidget* owner, const QuestionFacts& facts, Collect collect)
    : LayoutDialog(questionLayout(), owner), facts_(facts), collect_(std::move(collect)) {
    control<QCheckBox>("chkCleanFile")->setChecked(facts.cleanFile);
    control<QCheckBox>("chkFoldObjects")->setChecked(facts.foldObjects);
    control<QCheckBox>("chkKeepBackup")->setChecked(facts.keepBackup);
    subfolders_ = control<QCheckBox>("chkSubfolders");
    auto* convert = control<QPushButton>("cmdConvert");
    auto* cancel = control<QPushButton>("cmdCancel");
    // Without this, Convert would become the default whenever it had the focus; now Enter still
    // cancels there.
    convert->setAutoDefault(false);
    cancel->setDefault(true);
    cancel->setFocus();
    connect(convert, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(subfolders_, &QCheckBox::toggled, this, &ConvertQuestion::recount);
    // Comes last, since it reads subfolders_; the toggled signal covers only later changes.
    recount();
}

void ConvertQuestion::recount() {
    const bool subfolders = subfolders_->isChecked();
    models_ = collect_(subfolders);
    const std::size_t count = models_.files.size();
    control<QLabel>("lblQuestion")
        ->setText(questionText(count, facts_.folder, facts_.pattern, subfolders));
    control<QPushButton>("cmdConvert")->setEnabled(count > 0);
}

}  // namespace meshfold::ui::convert_all
