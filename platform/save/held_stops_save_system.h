// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/save/random_text.h"
#include "platform/save/save_system.h"

namespace meshfold::platform {

// What each platform's save system does alike: the token, the waits, and the stops held back
// while a save names its files. `Hold` keeps this platform's stops back for as long as it
// lives; holds nest, as one save's steps do.
template <typename Hold>
class HeldStopsSaveSystem : public SaveSystem {
public:
    std::optional<std::string> randomToken() override { return platform::randomToken(); }

    std::int64_t steadyMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void pause(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    void holdStops() override { held_.push_back(std::make_unique<Hold>()); }
    void releaseStops() override {
        if (!held_.empty()) held_.pop_back();
    }

private:
    std::vector<std::unique_ptr<Hold>> held_;
};

}  // namespace meshfold::platform
