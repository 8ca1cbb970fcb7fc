// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace meshfold::platform {

// Who may read and write a file, in the shape of a POSIX access list (a file's mode is the list
// of its three entries). Portable: the rule below decides what a file a save makes is given,
// and the tests check it against every kind of user.
enum class AccessKind : std::uint8_t { Owner, OwningGroup, User, Group, Mask, Other };

inline constexpr std::uint8_t kRead = 4;
inline constexpr std::uint8_t kWrite = 2;
inline constexpr std::uint8_t kRun = 1;

struct AccessEntry {
    AccessKind kind = AccessKind::Other;
    std::uint32_t id = 0;  // the user or group of a named entry
    std::uint8_t bits = 0;
    bool operator==(const AccessEntry&) const = default;
};

struct AccessList {
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::vector<AccessEntry> entries;
    // The file system keeps named entries (an access list beyond the mode).
    bool namedEntries = true;
    // The special bits of the mode (setuid, setgid, sticky), kept as they were.
    std::uint16_t special = 0;
    bool operator==(const AccessList&) const = default;
};

// A user as an access check sees them.
struct Person {
    std::uint32_t user = 0;
    std::vector<std::uint32_t> groups;  // the primary group among them
};

// A user id no list names.
inline constexpr std::uint32_t kNoUser = 0xFFFFFFFEu;

// The groups a list names: its own group and every named group.
std::vector<std::uint32_t> namedGroupsOf(const AccessList& list);

// The list a mode stands for.
AccessList listOfMode(std::uint32_t owner, std::uint32_t group, std::uint32_t mode);
// What `person` may do with the file (kRead | kWrite | kRun), by the POSIX access check: the
// owner's entry, else a named user's, else the groups' (any that matches), else other's.
// Root is not a person here: it may do anything anyway.
std::uint8_t rightsOf(const AccessList& list, const Person& person);

// The list for a file the save makes for a model, owned by `owner` and `group` (what the
// system gave it), so that nobody may do more with it than with the model, and everybody
// who may read or write the model may do so with it as far as a list can say: the model's
// owner and group, where they are not the file's, by named entries; named entries at what the
// model's mask let them have; the saver, who may read and write the model, both.
AccessList accessFor(const AccessList& model, std::uint32_t owner, std::uint32_t group);

// Whether anybody may read or write `file` who may not read or write `model`.
bool widens(const AccessList& file, const AccessList& model);

// Who, of those the model let in, the list `given` (what the file system kept of `wanted`)
// shuts out, in a few words for a person ("user 1001 may no longer write it"); empty when
// nobody.
std::string accessLost(const AccessList& model, const AccessList& given);

}  // namespace meshfold::platform
