// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/save/access_rule.h"
#include "tests/support/sim_disk.h"

namespace meshfold::testing {

// The permission rules of the simulated file system, each decided by the access list through
// rightsOf, as the kernel decides them by the mode and the access list.

inline constexpr std::uint16_t kSetGid = 02000;
inline constexpr std::uint16_t kSticky = 01000;

inline bool isRoot(const platform::Person& person) { return person.user == 0; }
std::uint32_t primaryGroup(const platform::Person& person);
bool isMember(const platform::Person& person, std::uint32_t group);

// Whether `person` has all of `bits` (kRead, kWrite, kRun) on the node; root has them all.
bool may(const Node& node, std::uint8_t bits, const platform::Person& person);
// Whether `person` may add and remove names in the folder: write and search, and no +i.
bool mayChangeNames(const Node& folder, const platform::Person& person);
// The sticky rule: in a sticky folder only the file's owner or the folder's (or root) may
// remove the file's name or rename over it.
bool stickyAllows(const Node& folder, const Node& file, const platform::Person& person);
// The group a new file in `folder` takes: the folder's where it is setgid, else the maker's
// primary group.
std::uint32_t groupForNew(const Node& folder, const platform::Person& person);
// Whether `person` may change the file's mode, access list or times (its owner, or root).
bool mayChangeAccess(const Node& node, const platform::Person& person);

// The list a mode leaves when the file system keeps no named entries: the entries a mode can
// say, the group's bits those the owning group had (never the mask's, which may hold a named
// user's).
platform::AccessList modeOnly(const platform::AccessList& list);

}  // namespace meshfold::testing
