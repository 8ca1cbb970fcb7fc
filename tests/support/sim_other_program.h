// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/save/access_rule.h"
#include "platform/save/save_system.h"
#include "tests/support/simulated_save_system.h"

namespace meshfold::testing {

// Another program on the simulated system, run by `person` beside the process under test:
// the test's hands for setting files up (as root) and for acting as another user (an owner
// who writes, an attacker who swaps a file in). Each act goes through the same permission
// rules, is not counted as a call of the process, and is durable at once, as if that program
// flushed and synced what it did.
class OtherProgram {
public:
    OtherProgram(SimulatedSaveSystem& system, platform::Person person)
        : system_(system), person_(std::move(person)) {}

    platform::SysError makeFolder(const std::string& path, std::uint32_t mode);
    platform::SysError makeFile(const std::string& path, const std::string& bytes,
                                std::uint32_t mode);
    // Writes the whole content anew, through an open file (the file stays the same).
    platform::SysError write(const std::string& path, const std::string& bytes);
    // Renames within a folder or into another (files and folders alike).
    platform::SysError rename(const std::string& from, const std::string& to);
    platform::SysError remove(const std::string& path);
    platform::SysError link(const std::string& existing, const std::string& path);
    platform::SysError setTag(const std::string& path, platform::Tag which,
                              const std::string& text);
    // The whole list, owner and group too (those only as root or, for the group, its owner).
    platform::SysError setAccess(const std::string& path, const platform::AccessList& list);
    platform::SysError setFlags(const std::string& path, bool immutable, bool appendOnly);

    // Keeps the file open (with the sharing modes of the system) until released; `lock` takes
    // its lock too.
    std::optional<std::uint64_t> hold(const std::string& path, platform::OpenFor how,
                                      platform::SysError& error,
                                      std::optional<bool> lock = std::nullopt);
    void release(std::uint64_t handle) { system_.closeHandle(handle); }

private:
    struct Place {
        NodeId folder = 0;
        std::string name;
        std::optional<NodeId> node;
    };
    std::optional<Place> place(const std::string& path, platform::SysError& error) const;
    std::optional<Place> existing(const std::string& path, platform::SysError& error) const;
    platform::SysError mayRemoveFrom(const Place& place) const;
    void settle(const Place& place);

    SimulatedSaveSystem& system_;
    platform::Person person_;
};

}  // namespace meshfold::testing
