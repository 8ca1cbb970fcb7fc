// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::platform {

// The per-user settings store: text values addressed by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `fallback` when the key is missing or the store cannot be read.
    virtual std::string read(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& fallback) = 0;
    // False, with `error` set, when the value could not be stored.
    virtual bool write(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& value, std::string& error) = 0;
};

// Qt's per-user settings: on Linux $XDG_CONFIG_HOME/<application>/<application>.conf.
class QtSettingsStore final : public SettingsStore {
public:
    std::string read(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& fallback) override;
    bool write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value, std::string& error) override;
};

}  // namespace meshfold::platform
