// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/save/save_mark.h"
#include "platform/save/save_system.h"

namespace meshfold::testing {

// What a save sets on files (its mark, its bindings), set and read here as a save or a forger
// would, through the save's own seam on this system.

// The state folder of the seam, made where missing.
std::string stateFolder();
// The key (file index, creation time) of whatever `path` names, a folder too.
platform::FileKey keyOf(const std::string& path);
// A binding of `path`'s file under `token`.
platform::Binding bindingTo(const std::string& path, const std::string& token);
// The binding the file `path` carries, if any (that of a file a running save holds too).
std::optional<platform::Binding> bindingOf(const std::string& path);
// Binds the file `path`, or marks it; false when the seam could not.
bool bindFile(const std::string& path, const platform::Binding& binding);
bool markFile(const std::string& path, const platform::SaveMark& mark);

// A save in place that is still running, as another save meets it: the model marked, open for
// writing and locked, until this is dropped (the mark then goes, the lock with it).
class RunningSave {
public:
    RunningSave(const std::string& model, const platform::SaveMark& mark);
    ~RunningSave();
    RunningSave(const RunningSave&) = delete;
    RunningSave& operator=(const RunningSave&) = delete;
    bool holds() const { return held_; }

private:
    std::unique_ptr<platform::SaveSystem> system_;
    std::unique_ptr<platform::SysFile> model_;
    bool held_ = false;
};

}  // namespace meshfold::testing
