// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sim_rules.h"

#include <algorithm>

namespace meshfold::testing {

using platform::AccessEntry;
using platform::AccessKind;
using platform::AccessList;
using platform::Person;

namespace {

// A kind that is not in the list gives 0, the same as an entry without rights; hasEntry tells the
// two apart.
std::uint8_t entryBits(const AccessList& list, AccessKind kind) {
    for (const AccessEntry& entry : list.entries)
        if (entry.kind == kind) return entry.bits;
    return 0;
}

bool hasEntry(const AccessList& list, AccessKind kind) {
    return std::any_of(list.entries.begin(), list.entries.end(),
                       [kind](const AccessEntry& entry) { return entry.kind == kind; });
}

}  // namespace

std::uint32_t primaryGroup(const Person& person) {
    return person.groups.empty() ? person.user : person.groups.front();
}

bool isMember(const Person& person, std::uint32_t group) {
    return std::find(person.groups.begin(), person.groups.end(), group) != person.groups.end();
}

bool may(const Node& node, std::uint8_t bits, const Person& person) {
    if (isRoot(person)) return true;
    // Each wanted bit has to be there: someone who may only read fails when reading and writing
    // are asked together.
    return (platform::rightsOf(node.now.access, person) & bits) == bits;
}

bool mayChangeNames(const Node& folder, const Person& person) {
    // Asked before `may`, which lets root through, so an immutable folder refuses root as well.
    if (folder.immutable) return false;
    return may(folder, platform::kWrite | platform::kRun, person);
}

bool stickyAllows(const Node& folder, const Node& file, const Person& person) {
    if ((folder.now.access.special & kSticky) == 0 || isRoot(person)) return true;
    return person.user == folder.now.access.owner || person.user == file.now.access.owner;
}

std::uint32_t groupForNew(const Node& folder, const Person& person) {
    if ((folder.now.access.special & kSetGid) != 0) return folder.now.access.group;
    return primaryGroup(person);
}

bool mayChangeAccess(const Node& node, const Person& person) {
    return isRoot(person) || person.user == node.now.access.owner;
}

AccessList modeOnly(const AccessList& list) {
    std::uint8_t group = entryBits(list, AccessKind::OwningGroup);
    // A present mask cuts the group's bits: 6 under a mask of 4 gives 4, and 4 under a mask of 7
    // stays 4. An absent mask must cut nothing, although entryBits would give 0 for it.
    if (hasEntry(list, AccessKind::Mask)) group &= entryBits(list, AccessKind::Mask);
    AccessList mode = list;
    mode.namedEntries = false;
    mode.entries = {{AccessKind::Owner, 0, entryBits(list, AccessKind::Owner)},
                    {AccessKind::OwningGroup, 0, group},
                    {AccessKind::Other, 0, entryBits(list, AccessKind::Other)}};
    return mode;
}

}  // namespace meshfold::testing
