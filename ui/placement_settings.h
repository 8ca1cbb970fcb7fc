// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/setting_value.h"

namespace meshfold::ui::settings {

// The main window's outer placement in twips, screen coordinates.
inline constexpr SettingKey<float> kMainLeft{"Settings", "MainLeft", 1000.0F};
inline constexpr SettingKey<float> kMainTop{"Settings", "MainTop", 1000.0F};
inline constexpr SettingKey<float> kMainWidth{"Settings", "MainWidth", 6500.0F};
inline constexpr SettingKey<float> kMainHeight{"Settings", "MainHeight", 6500.0F};

}  // namespace meshfold::ui::settings
