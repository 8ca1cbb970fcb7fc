// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/setting_value.h"

#include <charconv>
#include <cmath>

namespace meshfold::ui {

namespace {

// Placement values are twips: a million is far beyond any desktop, and keeps pixels in an int.
constexpr float kLargestMagnitude = 1.0e6F;

std::string_view trimmed(std::string_view text) {
    // Only spaces and tabs count as blanks; a line break stays and makes a number unreadable.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string trimmedText(const std::string& text) { return std::string(trimmed(text)); }

}  // namespace

std::string numberText(float value) {
    // The bound keeps the cast within long long. Infinity fails it and NaN fails the first
    // comparison, so both go to to_chars. 1000.0F becomes "1000", and 0.5F becomes "0.5".
    if (value == std::trunc(value) && std::fabs(value) < 1.0e9F)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float numberFrom(std::string_view text, float fallback) {
    text = trimmed(text);
    // from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" parses as 12 but stops early, so it gives the
    // fallback.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty())
        return fallback;
    // from_chars also reads "inf" and "nan", which must not reach a window's placement. A value of
    // exactly a million, either sign, is still accepted.
    if (!std::isfinite(value) || std::fabs(value) > kLargestMagnitude) return fallback;
    return value;
}

float Settings::read(const SettingKey<float>& setting) const {
    // The fallback serves twice: as text for the store to give when the value is missing, and as a
    // number where the stored text cannot be read.
    const std::string fallback = numberText(setting.fallback);
    const std::string text = store_.read(std::string(kApplication), std::string(setting.section),
                                         std::string(setting.key), fallback);
    return numberFrom(text, setting.fallback);
}

bool Settings::holds(const SettingKey<float>& setting) const {
    // No value is stored as the empty text, so it stands for a missing one here.
    return !store_
                .read(std::string(kApplication), std::string(setting.section),
                      std::string(setting.key), std::string())
                .empty();
}

bool Settings::write(const SettingKey<float>& setting, float value, std::string& error) const {
    return store_.write(std::string(kApplication), std::string(setting.section),
                        std::string(setting.key), numberText(value), error);
}

bool Settings::read(const SettingKey<bool>& setting) const {
    // The empty default matches neither "1" nor "0", so a missing value ends at the key's
    // fallback, as "yes" would. Blanks around the digit are ignored.
    const std::string text =
        trimmedText(store_.read(std::string(kApplication), std::string(setting.section),
                                std::string(setting.key), std::string()));
    if (text == "1") return true;
    if (text == "0") return false;
    return setting.fallback;
}

bool Settings::write(const SettingKey<bool>& setting, bool value, std::string& error) const {
    return store_.write(std::string(kApplication), std::string(setting.section),
                        std::string(setting.key), value ? "1" : "0", error);
}

}  // namespace meshfold::ui
