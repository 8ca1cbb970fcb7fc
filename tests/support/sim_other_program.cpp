// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sim_other_program.h"

#include "tests/support/sim_rules.h"

namespace meshfold::testing {

using platform::AccessList;
using platform::Fault;
using platform::OpenFor;
using platform::SysError;

namespace {

SysError denied(const std::string& path) { return {Fault::Denied, "Permission denied: " + path}; }

}  // namespace

// Walks all parts but the last and leaves the last name open: `node` stays empty when the name is
// free, which the makers need and `existing` turns into a fault. For the parts home, u1, a it
// steps through home and u1 and then looks for a.
std::optional<OtherProgram::Place> OtherProgram::place(const std::string& path,
                                                       SysError& error) const {
    const Disk& disk = system_.disk();
    std::vector<std::string> parts = pathParts(path);
    if (parts.empty()) {
        error = {Fault::Other, "no name: " + path};
        return std::nullopt;
    }
    Place found;
    found.name = parts.back();
    parts.pop_back();
    NodeId at = disk.root();
    for (const std::string& part : parts) {
        const std::optional<NodeId> next = disk.child(at, part);
        // The search right is that of the folder being left, not of the one entered. No right, no
        // such name and a file in the middle of the path all give Missing. The test for `next` has
        // to stand before the one that dereferences it.
        if (!may(disk.at(at), platform::kRun, person_) || !next || !disk.at(*next).folder) {
            error = {Fault::Missing, "no folder " + part + " on the way to " + path};
            return std::nullopt;
        }
        at = *next;
    }
    // The loop tests a folder only when it steps out of it, so the last one is tested here. For a
    // path of one part the loop does not run and this is the only test of the root.
    if (!may(disk.at(at), platform::kRun, person_)) {
        error = denied(path);
        return std::nullopt;
    }
    found.folder = at;
    found.node = disk.child(at, found.name);
    return found;
}

// After this has given a place, its `node` is set, so the callers dereference it without asking
// again.
std::optional<OtherProgram::Place> OtherProgram::existing(const std::string& path,
                                                          SysError& error) const {
    std::optional<Place> found = place(path, error);
    if (found && !found->node) {
        error = {Fault::Missing, "no such file " + path};
        return std::nullopt;
    }
    return found;
}

// Used for a name that goes away and for the target of a rename. With a free target name only the
// folder's rules count, since there is no file to be sticky about or held open. Permission is
// asked before sharing, so a file that is both forbidden and held gives Denied.
SysError OtherProgram::mayRemoveFrom(const Place& at) const {
    const Disk& disk = system_.disk();
    const Node& folder = disk.at(at.folder);
    if (!mayChangeNames(folder, person_) || folder.appendOnly) return denied(at.name);
    if (at.node && !stickyAllows(folder, disk.at(*at.node), person_)) return denied(at.name);
    if (at.node && system_.options().semantics == Semantics::Windows &&
        system_.handles().keepsFromDeletion(*at.node))
        return {Fault::Held, "held open: " + at.name};
    return {};
}

// The name is settled whether or not it still exists, so a removal becomes durable as well as a
// new name. The file behind it is flushed only when the name leads to one.
void OtherProgram::settle(const Place& at) {
    system_.disk().settleName(at.folder, at.name);
    if (const std::optional<NodeId> node = system_.disk().child(at.folder, at.name))
        system_.disk().flush(*node);
}

SysError OtherProgram::makeFolder(const std::string& path, std::uint32_t mode) {
    SysError error;
    const std::optional<Place> at = place(path, error);
    if (!at) return error;
    if (at->node) return {Fault::Exists, "exists: " + path};
    if (!mayChangeNames(system_.disk().at(at->folder), person_)) return denied(path);
    Disk& disk = system_.disk();
    const Node& parent = disk.at(at->folder);
    // The special bits are set apart from the list: mode 0755 in a setgid folder gives special
    // 02000, and mode 01777 in a plain one gives 01000.
    AccessList access = platform::listOfMode(person_.user, groupForNew(parent, person_), mode);
    // A folder made in a setgid folder is setgid too.
    access.special =
        static_cast<std::uint16_t>((mode & 07000) | (parent.now.access.special & kSetGid));
    access.namedEntries = system_.options().namedEntries;
    disk.link(at->folder, at->name, disk.create(true, access));
    settle(*at);
    return {};
}

SysError OtherProgram::makeFile(const std::string& path, const std::string& bytes,
                                std::uint32_t mode) {
    SysError error;
    const std::optional<Place> at = place(path, error);
    if (!at) return error;
    if (at->node) return {Fault::Exists, "exists: " + path};
    Disk& disk = system_.disk();
    // An append-only folder is not refused here, since it still takes new names; mayRemoveFrom is
    // where it refuses.
    if (!mayChangeNames(disk.at(at->folder), person_)) return denied(path);
    AccessList access =
        platform::listOfMode(person_.user, groupForNew(disk.at(at->folder), person_), mode & 07777);
    access.namedEntries = system_.options().namedEntries;
    const NodeId node = disk.create(false, access);
    // The content is in place before the name is linked and settled, so the one flush in `settle`
    // makes both last.
    disk.at(node).now.bytes = bytes;
    disk.link(at->folder, at->name, node);
    settle(*at);
    return {};
}

SysError OtherProgram::write(const std::string& path, const std::string& bytes) {
    SysError error;
    const std::optional<Place> at = existing(path, error);
    if (!at) return error;
    Disk& disk = system_.disk();
    Node& node = disk.at(*at->node);
    if (!may(node, platform::kWrite, person_) || node.immutable) return denied(path);
    // This handle only puts the question to sharingAllows. It does not enter the table and is not
    // counted on the node, so there is nothing to close afterwards. It shares everything itself,
    // so only a handle that keeps others from writing can refuse it.
    Handle writer;
    writer.node = node.id;
    writer.writes = true;
    writer.ours = false;
    if (system_.options().semantics == Semantics::Windows &&
        !system_.handles().sharingAllows(writer))
        return {Fault::Held, "held open: " + path};
    node.now.bytes = bytes;
    disk.contentChanged(node);
    disk.flush(node.id);
    return {};
}

// Both places are resolved and both ends are checked before the first change, so a refused rename
// leaves the disk as it was.
SysError OtherProgram::rename(const std::string& from, const std::string& to) {
    SysError error;
    const std::optional<Place> source = existing(from, error);
    if (!source) return error;
    const std::optional<Place> target = place(to, error);
    if (!target) return error;
    if (const SysError refused = mayRemoveFrom(*source)) return refused;
    if (const SysError refused = mayRemoveFrom(*target)) return refused;
    Disk& disk = system_.disk();
    const NodeId moving = *source->node;
    // Two names of one file: as POSIX has it, the rename succeeds, does nothing, and both names
    // stay.
    if (target->node == moving) return {};
    // The replaced name goes first to make room, then the moving file gets its new name before it
    // loses the old one, so it has a name throughout.
    if (target->node) disk.unlink(target->folder, target->name);
    disk.link(target->folder, target->name, moving);
    disk.unlink(source->folder, source->name);
    // Both ends are settled, since the folders may differ: the old one must keep the loss of the
    // name and the new one its arrival.
    settle(*source);
    settle(*target);
    return {};
}

SysError OtherProgram::remove(const std::string& path) {
    SysError error;
    const std::optional<Place> at = existing(path, error);
    if (!at) return error;
    if (const SysError refused = mayRemoveFrom(*at)) return refused;
    system_.disk().unlink(at->folder, at->name);
    settle(*at);
    return {};
}

SysError OtherProgram::link(const std::string& existingPath, const std::string& path) {
    SysError error;
    const std::optional<Place> source = existing(existingPath, error);
    if (!source) return error;
    const std::optional<Place> target = place(path, error);
    if (!target) return error;
    if (target->node) return {Fault::Exists, "exists: " + path};
    Disk& disk = system_.disk();
    const Node& node = disk.at(*source->node);
    // fs.protected_hardlinks: only a file of one's own, or one that may be read and written.
    const bool mayLink = isRoot(person_) || person_.user == node.now.access.owner ||
                         may(node, platform::kRead | platform::kWrite, person_);
    if (!mayLink || !mayChangeNames(disk.at(target->folder), person_)) return denied(path);
    // The new name is tied to the node, not to the first path, so neither name is the main one and
    // removing one leaves the other.
    disk.link(target->folder, target->name, node.id);
    settle(*target);
    return {};
}

SysError OtherProgram::setTag(const std::string& path, platform::Tag which,
                              const std::string& text) {
    SysError error;
    const std::optional<Place> at = existing(path, error);
    if (!at) return error;
    Disk& disk = system_.disk();
    Node& node = disk.at(*at->node);
    const bool posix = system_.options().semantics == Semantics::Posix;
    // Support is asked before permission, so a system without tags gives Unsupported even to
    // someone who could not write the file.
    if (!system_.options().tags) return {Fault::Unsupported, "no tags"};
    if (node.immutable || (posix && !may(node, platform::kWrite, person_))) return denied(path);
    node.now.tags[system_.tagName(which)] = text;
    disk.metadataChanged(node);
    disk.flush(node.id);
    return {};
}

// The owner and group in the list count only where they differ from the file's. An owner who
// passes the file's present group back is not refused, even without being a member of it.
SysError OtherProgram::setAccess(const std::string& path, const AccessList& list) {
    SysError error;
    const std::optional<Place> at = existing(path, error);
    if (!at) return error;
    Disk& disk = system_.disk();
    Node& node = disk.at(*at->node);
    if (!mayChangeAccess(node, person_)) return denied(path);
    const bool mayGiveAway = isRoot(person_);
    const bool mayGiveGroup = mayGiveAway || isMember(person_, list.group);
    if ((list.owner != node.now.access.owner && !mayGiveAway) ||
        (list.group != node.now.access.group && !mayGiveGroup))
        return denied(path);
    AccessList given = list;
    given.namedEntries = system_.options().namedEntries;
    // Without named entries only what a mode can say is kept: named users and groups go, and the
    // mask is worked into the group's bits.
    if (!given.namedEntries) given = modeOnly(given);
    node.now.access = given;
    disk.metadataChanged(node);
    disk.flush(node.id);
    return {};
}

SysError OtherProgram::setFlags(const std::string& path, bool immutable, bool appendOnly) {
    SysError error;
    const std::optional<Place> at = existing(path, error);
    if (!at) return error;
    if (!isRoot(person_)) return denied(path);
    // The flags lie on the node itself and not in its `now` state, so no change is noted and no
    // flush follows.
    Node& node = system_.disk().at(*at->node);
    node.immutable = immutable;
    node.appendOnly = appendOnly;
    return {};
}

std::optional<std::uint64_t> OtherProgram::hold(const std::string& path, OpenFor how,
                                                SysError& error, std::optional<bool> lock) {
    const std::optional<Place> at = existing(path, error);
    if (!at) return std::nullopt;
    Disk& disk = system_.disk();
    Node& node = disk.at(*at->node);
    const bool writing = how == OpenFor::Writing;
    // Holding for writing asks for reading too, so a file its user may only write cannot be held
    // that way.
    if (!may(node, writing ? platform::kRead | platform::kWrite : platform::kRead, person_)) {
        error = denied(path);
        return std::nullopt;
    }
    Handle handle;
    handle.node = node.id;
    handle.writes = writing;
    handle.ours = false;
    const bool windows = system_.options().semantics == Semantics::Windows;
    // Only a Windows writer shares neither writing nor deletion. A reader, or any handle under
    // POSIX, shares both and so keeps nobody out.
    handle.sharesWrite = handle.sharesDelete = !(windows && writing);
    if (windows && !system_.handles().sharingAllows(handle)) {
        error = {Fault::Held, "held open: " + path};
        return std::nullopt;
    }
    handle.lock = lock;
    // Goes together with the new entry in the table: closeHandle, which `release` calls, counts
    // down again for this id.
    ++node.openHandles;
    error = {};
    return system_.handles().open(handle);
}

}  // namespace meshfold::testing
