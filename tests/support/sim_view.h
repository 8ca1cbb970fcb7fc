// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/access_rule.h"
#include "tests/support/simulated_save_system.h"

namespace meshfold::testing {

// The test's eyes on the simulated system: every file as the running programs see it now,
// without permissions.

struct FileView {
    std::string path;
    std::string folder;
    std::string name;
    NodeId node = 0;
    std::uint64_t number = 0;
    std::int64_t bornNs = 0;
    std::uint32_t links = 0;
    std::string bytes;
    std::optional<std::string> mark;
    std::optional<std::string> binding;
    std::map<std::string, std::string> tags;
    platform::AccessList access;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint64_t claimed = 0;
};

// Every name of a regular file, folder by folder from the root, in name order.
std::vector<FileView> everyFile(const SimulatedSaveSystem& system);
std::optional<FileView> fileAt(const SimulatedSaveSystem& system, const std::string& path);
// Every name in a folder (files and folders), in order; empty when there is no such folder.
std::vector<std::string> namesIn(const SimulatedSaveSystem& system, const std::string& folder);
// What `person` may do with what `path` names: nothing unless they may search every folder on
// the way; root everything.
std::uint8_t rightsThrough(const SimulatedSaveSystem& system, const std::string& path,
                           const platform::Person& person);
// The files as lines (path, number, links, size, owner, mode, tags), for a failure's message.
std::string describeFiles(const SimulatedSaveSystem& system);

}  // namespace meshfold::testing
