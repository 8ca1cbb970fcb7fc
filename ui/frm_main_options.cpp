// SPDX-License-Identifier: GPL-3.0-or-later
// The options the window starts with: as the last run left them, but Clean File, which is
// ticked at every start.
#include <QAction>
#include <QTimer>

#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "ui/placement_settings.h"

namespace meshfold::ui {

void frmMain::restoreOptions() {
    const Settings store(settings_);
    mnuOptionsFoldObjects_->setChecked(store.read(settings::kFoldObjects));
    mnuOptionsKeepBackup_->setChecked(store.read(settings::kKeepBackup));
    includeSubfolders_ = store.read(settings::kIncludeSubfolders);
    // The preview stands beside the main window: it opens once that is shown.
    if (store.read(settings::kPreview))
        QTimer::singleShot(0, this, [this] { mnuOptionsPreview_->setChecked(true); });
}

void frmMain::saveOptions() {
    const Settings store(settings_);
    const std::pair<const SettingKey<bool>&, bool> values[] = {
        {settings::kFoldObjects, mnuOptionsFoldObjects_->isChecked()},
        {settings::kKeepBackup, mnuOptionsKeepBackup_->isChecked()},
        {settings::kPreview, mnuOptionsPreview_->isChecked()},
        {settings::kIncludeSubfolders, includeSubfolders_},
    };
    for (const auto& [key, value] : values) {
        std::string error;
        if (!store.write(key, value, error)) {
            messages_.note(tr("the options were not saved: %1").arg(QString::fromStdString(error)));
            return;
        }
    }
}

}  // namespace meshfold::ui
