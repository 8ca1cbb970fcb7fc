// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/setting_value.h"

namespace meshfold::ui::settings {

// The main window's outer placement in twips, screen coordinates.
inline constexpr SettingKey<float> kMainLeft{"Settings", "MainLeft", 1000.0F};
inline constexpr SettingKey<float> kMainTop{"Settings", "MainTop", 1000.0F};
inline constexpr SettingKey<float> kMainWidth{"Settings", "MainWidth", 6500.0F};
inline constexpr SettingKey<float> kMainHeight{"Settings", "MainHeight", 6500.0F};

// The options the window starts with as the last run left them. Clean File is not among them:
// it is ticked at every start.
inline constexpr SettingKey<bool> kFoldObjects{"Options", "FoldObjects", false};
inline constexpr SettingKey<bool> kKeepBackup{"Options", "KeepBackup", false};
inline constexpr SettingKey<bool> kPreview{"Options", "Preview", false};
inline constexpr SettingKey<bool> kIncludeSubfolders{"Options", "IncludeSubfolders", false};

}  // namespace meshfold::ui::settings
