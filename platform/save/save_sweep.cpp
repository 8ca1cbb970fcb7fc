// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_sweep.h"

#include <string_view>

#include "platform/save/names_beside.h"

namespace meshfold::platform {

namespace {

constexpr ScratchRole kRoles[] = {ScratchRole::Saving, ScratchRole::Backup, ScratchRole::Earlier};

bool namedAsOurs(const Saving& s, std::string_view name, KeptIn keptIn) {
    for (const ScratchRole role : kRoles)
        if (name.starts_with(scratchPrefix(role, s.place.name, keptIn))) return true;
    return false;
}

// Where nothing could be bound (a file system without tags, a stop before the binding was
// set), a file of this user's, of one name, named for this model (its whole name, not cut
// short) is taken for its own.
bool provedByName(const Saving& s, const std::string& name) {
    return s.place.name.size() <= kLongestNamePart && name.size() > s.place.name.size();
}

// Root's files are given the model's owner: its leftovers are that owner's.
bool ownedAsOurs(const Saving& s, std::uint32_t owner) {
    return owner == s.me.user || (s.me.user == 0 && owner == s.found.owner);
}

// The leftover opened as itself and locked (none of this user's saves still runs with it),
// when it is one of this model's; null otherwise.
std::unique_ptr<SysFile> leftover(Saving& s, SysFolder& folder, const std::string& name) {
    SysError error;
    const FileLook named = s.sys.look(folder, name, error);
    if (named.kind != FileKind::Regular || named.links != 1 || !ownedAsOurs(s, named.owner))
        return nullptr;
    auto file = s.sys.open(folder, name, OpenFor::Reading, error);
    if (!file || !s.sys.names(folder, name, *file)) return nullptr;
    const auto text = s.sys.tag(*file, Tag::Binding);
    const auto binding = text ? parsedBinding(*text) : std::nullopt;
    const bool ours = binding ? binding->sameModel(s.binding) : provedByName(s, name);
    // A file system without locks cannot tell a running save's file; only a proved one goes.
    const SysError locked = s.sys.tryLock(*file, true);
    if (!ours || (locked && locked.fault != Fault::Unsupported)) return nullptr;
    return file;
}

// False once the model carries a mark, which may name a file there: nothing more is removed.
bool sweepIn(Saving& s, SysFolder& folder, KeptIn keptIn) {
    bool removed = false;
    bool marked = false;
    for (const std::string& name : s.sys.list(folder)) {
        if (!namedAsOurs(s, name, keptIn)) continue;
        const auto held = leftover(s, folder, name);
        if (!held) continue;
        // A save that set its mark since holds its copy no longer but names it: asked last.
        marked = s.sys.tag(*s.model, Tag::Mark).has_value();
        if (marked) break;
        removed = !s.sys.remove(folder, name) || removed;
    }
    if (removed) s.sys.syncFolder(folder);
    return !marked;
}

}  // namespace

void sweepLeftovers(Saving& s) {
    if (!s.model) return;
    if (!sweepIn(s, s.madeFolder(), s.keptIn()) || s.beside) return;
    // A save in place that keeps its files in the state folder (Windows) still makes its
    // backup beside the model, and an earlier save of it may have left one there.
    sweepIn(s, s.folder(), KeptIn::BesideTheFile);
}

void sweepFirstName(Saving& s) {
    if (!s.model) return;
    bool removed = false;
    for (const ScratchRole role : {ScratchRole::Saving, ScratchRole::Backup}) {
        const std::string name = firstScratchName(scratchPrefix(role, s.place.name, s.keptIn()));
        SysError error;
        if (s.sys.look(s.folder(), name, error).kind == FileKind::Missing) continue;
        const auto held = leftover(s, s.folder(), name);
        if (!held || s.sys.tag(*s.model, Tag::Mark)) continue;
        removed = !s.sys.remove(s.folder(), name) || removed;
    }
    if (removed) s.sys.syncFolder(s.folder());
}

}  // namespace meshfold::platform
