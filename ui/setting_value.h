// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace meshfold::ui {

// One value of the per-user settings store: where it lives and what a missing or unreadable
// value stands for. Every key the program uses is declared once, in placement_settings.h.
template <typename T>
struct SettingKey {
    std::string_view section;
    std::string_view key;
    T fallback;
};

// Text form of the numbers kept in the store: a whole number without a decimal point, anything
// else in the shortest form that reads back the same.
std::string numberText(float value);
// The number the text holds (blanks around it allowed), or `fallback` where the text is not a
// finite number or lies beyond any screen.
float numberFrom(std::string_view text, float fallback);

// Typed reads and writes of the store under the application "Meshfold".
class Settings {
public:
    static constexpr std::string_view kApplication = "Meshfold";

    explicit Settings(platform::SettingsStore& store) : store_(store) {}

    float read(const SettingKey<float>& key) const;
    // Whether the store holds a value for the key (a number or not): false where the default
    // stands in for a value never stored.
    bool holds(const SettingKey<float>& key) const;
    bool write(const SettingKey<float>& key, float value, std::string& error) const;
    // A switch, stored as "1" or "0"; any other text stands for the key's fallback.
    bool read(const SettingKey<bool>& key) const;
    bool write(const SettingKey<bool>& key, bool value, std::string& error) const;

private:
    platform::SettingsStore& store_;
};

}  // namespace meshfold::ui
