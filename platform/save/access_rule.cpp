// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/access_rule.h"

#include <algorithm>

#include "core/translation.h"

namespace meshfold::platform {

namespace {

constexpr std::uint8_t kReadWrite = kRead | kWrite;
// A person no list names: stands for everybody else, and for a member of one group alone.
constexpr std::uint32_t kNobodyNamed = kNoUser;

const AccessEntry* find(const AccessList& list, AccessKind kind, std::uint32_t id = 0) {
    for (const AccessEntry& entry : list.entries)
        if (entry.kind == kind &&
            (entry.id == id || (kind != AccessKind::User && kind != AccessKind::Group)))
            return &entry;
    return nullptr;
}

std::uint8_t bitsOf(const AccessList& list, AccessKind kind, std::uint32_t id = 0) {
    const AccessEntry* entry = find(list, kind, id);
    return entry ? entry->bits : 0;
}

bool hasNamed(const AccessList& list) {
    return std::any_of(list.entries.begin(), list.entries.end(), [](const AccessEntry& e) {
        return e.kind == AccessKind::User || e.kind == AccessKind::Group;
    });
}

// The mask limits every entry of the group class; a list without one limits nothing.
std::uint8_t maskOf(const AccessList& list) {
    const AccessEntry* mask = find(list, AccessKind::Mask);
    return mask ? mask->bits : 07;
}

std::uint8_t groupClassRights(const AccessList& list, const Person& person, bool& matched) {
    std::uint8_t rights = 0;
    for (const std::uint32_t group : person.groups) {
        if (group == list.group) {
            matched = true;
            rights |= bitsOf(list, AccessKind::OwningGroup);
        }
        if (const AccessEntry* named = find(list, AccessKind::Group, group)) {
            matched = true;
            rights |= named->bits;
        }
    }
    return rights & maskOf(list);
}

// The list's entries in the order the kernel keeps them.
void sortEntries(AccessList& list) {
    std::sort(list.entries.begin(), list.entries.end(),
              [](const AccessEntry& a, const AccessEntry& b) {
                  return a.kind != b.kind ? a.kind < b.kind : a.id < b.id;
              });
}

// Everybody whose rights the two lists may decide differently: each user either names, a
// member of each group either names, and everybody else.
std::vector<Person> peopleNamedIn(const AccessList& a, const AccessList& b) {
    std::vector<Person> people{{kNobodyNamed, {}}};
    for (const AccessList* list : {&a, &b}) {
        people.push_back({list->owner, {}});
        people.push_back({kNobodyNamed, {list->group}});
        for (const AccessEntry& entry : list->entries) {
            if (entry.kind == AccessKind::User) people.push_back({entry.id, {}});
            if (entry.kind == AccessKind::Group) people.push_back({kNobodyNamed, {entry.id}});
        }
    }
    return people;
}

std::string whoIs(const Person& person) {
    if (person.user != kNobodyNamed)
        return text::arg(text::translated("Save", "user %1"), {std::to_string(person.user)});
    if (person.groups.empty()) return text::translated("Save", "everybody else");
    return text::arg(text::translated("Save", "group %1"), {std::to_string(person.groups.front())});
}

// What the file's own group may do where it is not the model's: what the model lets that
// group do where it names it; else no more than every person of it had for sure. A member
// who on the model matched no group entry had what others have; one who matched the model's
// group or a named group had what those allow: the entry gives the least of all of them, as
// whichever a member matched, the new entry adds nothing beyond it.
std::uint8_t givenGroupBits(const AccessList& model, std::uint32_t group) {
    const std::uint8_t mask = maskOf(model);
    if (const AccessEntry* named = find(model, AccessKind::Group, group)) return named->bits & mask;
    std::uint8_t bits =
        bitsOf(model, AccessKind::Other) & bitsOf(model, AccessKind::OwningGroup) & mask;
    for (const AccessEntry& entry : model.entries)
        if (entry.kind == AccessKind::Group) bits &= entry.bits & mask;
    return bits;
}

}  // namespace

std::vector<std::uint32_t> namedGroupsOf(const AccessList& list) {
    std::vector<std::uint32_t> groups{list.group};
    for (const AccessEntry& entry : list.entries)
        if (entry.kind == AccessKind::Group) groups.push_back(entry.id);
    return groups;
}

AccessList listOfMode(std::uint32_t owner, std::uint32_t group, std::uint32_t mode) {
    AccessList list;
    list.owner = owner;
    list.group = group;
    list.special = static_cast<std::uint16_t>(mode & 07000);
    list.entries = {{AccessKind::Owner, 0, static_cast<std::uint8_t>((mode >> 6) & 07)},
                    {AccessKind::OwningGroup, 0, static_cast<std::uint8_t>((mode >> 3) & 07)},
                    {AccessKind::Other, 0, static_cast<std::uint8_t>(mode & 07)}};
    return list;
}

std::uint8_t rightsOf(const AccessList& list, const Person& person) {
    if (person.user == list.owner) return bitsOf(list, AccessKind::Owner);
    if (const AccessEntry* named = find(list, AccessKind::User, person.user))
        return named->bits & maskOf(list);
    bool matched = false;
    const std::uint8_t rights = groupClassRights(list, person, matched);
    return matched ? rights : bitsOf(list, AccessKind::Other);
}

AccessList accessFor(const AccessList& model, std::uint32_t owner, std::uint32_t group) {
    // Kept as it is wherever it can be: the same entries, the same mask.
    if (owner == model.owner && group == model.group) return model;
    AccessList made;
    made.owner = owner;
    made.group = group;
    made.namedEntries = model.namedEntries;
    made.special = owner == model.owner && group == model.group ? model.special : 0;
    const std::uint8_t mask = maskOf(model);
    const std::uint8_t ownerBits = bitsOf(model, AccessKind::Owner);
    // The saver may read and write the model (it read it, and writes it): no more than that.
    made.entries.push_back(
        {AccessKind::Owner, 0,
         static_cast<std::uint8_t>(owner == model.owner ? ownerBits : kReadWrite)});
    if (owner != model.owner) made.entries.push_back({AccessKind::User, model.owner, ownerBits});
    const std::uint8_t groupBits = bitsOf(model, AccessKind::OwningGroup) & mask;
    if (group == model.group) {
        made.entries.push_back({AccessKind::OwningGroup, 0, groupBits});
    } else {
        made.entries.push_back({AccessKind::OwningGroup, 0, givenGroupBits(model, group)});
        made.entries.push_back({AccessKind::Group, model.group, groupBits});
    }
    for (const AccessEntry& entry : model.entries) {
        const bool namedUser =
            entry.kind == AccessKind::User && entry.id != owner && entry.id != model.owner;
        const bool namedGroup =
            entry.kind == AccessKind::Group && entry.id != group && entry.id != model.group;
        if (namedUser || namedGroup)
            made.entries.push_back(
                {entry.kind, entry.id, static_cast<std::uint8_t>(entry.bits & mask)});
    }
    made.entries.push_back({AccessKind::Other, 0, bitsOf(model, AccessKind::Other)});
    if (hasNamed(made)) {
        std::uint8_t groupClass = 0;
        for (const AccessEntry& entry : made.entries)
            if (entry.kind == AccessKind::User || entry.kind == AccessKind::Group ||
                entry.kind == AccessKind::OwningGroup)
                groupClass |= entry.bits;
        made.entries.push_back({AccessKind::Mask, 0, groupClass});
    }
    sortEntries(made);
    return made;
}

bool widens(const AccessList& file, const AccessList& model) {
    for (const Person& person : peopleNamedIn(model, file)) {
        if (person.user == file.owner && person.user == model.owner) continue;
        const std::uint8_t more = rightsOf(file, person) & kReadWrite &
                                  static_cast<std::uint8_t>(~rightsOf(model, person));
        if (more != 0 && person.user != file.owner) return true;
    }
    return false;
}

std::string accessLost(const AccessList& model, const AccessList& given) {
    std::string lost;
    for (const Person& person : peopleNamedIn(model, given)) {
        if (person.user == given.owner) continue;  // the saver, who keeps what it needs
        const std::uint8_t had = rightsOf(model, person) & kReadWrite;
        const std::uint8_t has = rightsOf(given, person) & kReadWrite;
        const std::uint8_t gone = had & static_cast<std::uint8_t>(~has);
        if (gone == 0) continue;
        const char* pattern =
            gone == kReadWrite
                ? MESHFOLD_TRANSLATE_NOOP("Save", "%1 may no longer read or write it")
            : gone == kRead ? MESHFOLD_TRANSLATE_NOOP("Save", "%1 may no longer read it")
                            : MESHFOLD_TRANSLATE_NOOP("Save", "%1 may no longer write it");
        const std::string sentence = text::arg(text::translated("Save", pattern), {whoIs(person)});
        if (lost.find(sentence) != std::string::npos) continue;
        if (!lost.empty()) lost += ", ";
        lost += sentence;
    }
    return lost;
}

}  // namespace meshfold::platform
