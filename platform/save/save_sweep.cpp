#include "platform/save/save_sweep.h"

#include <string_view>

namespace meshfold::platform {

namespace {

constexpr ScratchRole kRoles[] = {ScratchRole::Saving, ScratchRole::Backup, ScratchRole::Earlier};

bool namedAsOurs(const Saving& s, std::string_view name) {
    for (const ScratchRole role : kRoles)
        if (name.starts_with(scratchPrefix(role, s.place.name, s.keptIn()))) return true;
    return false;
}

// The leftover opened as itself and locked, when it is one of this model's.
bool isLeftover(Saving& s, SysFolder& folder, const std::string& name) {
    SysError error;
    const FileLook named = s.sys.look(folder, name, error);
    if (named.kind != FileKind::Regular || named.links != 1 || named.owner != s.me.user)
        return false;
    const auto file = s.sys.open(folder, name, OpenFor::Reading, error);
    if (!file || !s.sys.names(folder, name, *file)) return false;
    const auto text = s.sys.tag(*file, Tag::Binding);
    const auto binding = text ? parsedBinding(*text) : std::nullopt;
    if (!binding || !binding->sameModel(s.binding) || s.sys.tryLock(*file, true)) return false;
    return true;
}

}  // namespace

void sweepLeftovers(Saving& s) {
    if (!s.model || !s.tags) return;
    SysFolder& folder = s.madeFolder();
    bool removed = false;
    for (const std::string& name : s.sys.list(folder)) {
        if (!namedAsOurs(s, name) || !isLeftover(s, folder, name)) continue;
        // A save that set its mark since holds its copy no longer but names it: asked last.
        if (s.sys.tag(*s.model, Tag::Mark)) return;
        removed = !s.sys.remove(folder, name) || removed;
    }
    if (removed) s.sys.syncFolder(folder);
}

}  // namespace meshfold::platform
