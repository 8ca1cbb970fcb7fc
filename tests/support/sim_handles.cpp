// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sim_handles.h"

namespace meshfold::testing {

// Ids start at 1 and count up without going back, so the id of a closed handle finds nothing
// instead of a handle opened later.
std::uint64_t Handles::open(const Handle& handle) {
    const std::uint64_t id = next_++;
    open_.emplace(id, handle);
    return id;
}

// The pointer leads into the map itself: it stays good while other handles come and go, and dies
// when this id is closed.
Handle* Handles::find(std::uint64_t id) {
    const auto found = open_.find(id);
    return found == open_.end() ? nullptr : &found->second;
}

std::optional<Handle> Handles::close(std::uint64_t id) {
    const auto found = open_.find(id);
    if (found == open_.end()) return std::nullopt;
    Handle closed = found->second;
    open_.erase(found);
    return closed;
}

// The ids are copied out so that a caller can close handles while it walks them, as endProcess
// does.
std::vector<std::uint64_t> Handles::all(bool ours) const {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, handle] : open_)
        if (handle.ours == ours) ids.push_back(id);
    return ids;
}

bool Handles::sharingAllows(const Handle& wanted) const {
    for (const auto& [id, held] : open_) {
        if (held.node != wanted.node) continue;
        // Asked both ways. A held writer that shares no writing refuses a second writer, yet a
        // reader that shares writing still fits beside it.
        const bool writeClash =
            (wanted.writes && !held.sharesWrite) || (held.writes && !wanted.sharesWrite);
        const bool deleteClash =
            (wanted.deletes && !held.sharesDelete) || (held.deletes && !wanted.sharesDelete);
        if (writeClash || deleteClash) return false;
    }
    return true;
}

bool Handles::keepsFromDeletion(NodeId node) const {
    for (const auto& [id, held] : open_)
        if (held.node == node && !held.sharesDelete) return true;
    return false;
}

bool Handles::lockConflicts(std::uint64_t id, bool exclusive) const {
    const auto self = open_.find(id);
    if (self == open_.end()) return false;
    for (const auto& [otherId, held] : open_) {
        // The asking handle's own lock is passed over, so a lone shared holder can turn its lock
        // exclusive.
        if (otherId == id || held.node != self->second.node || !held.lock) continue;
        if (exclusive || *held.lock) return true;
    }
    return false;
}

bool Handles::anyOpen(NodeId node) const {
    for (const auto& [id, held] : open_)
        if (held.node == node) return true;
    return false;
}

}  // namespace meshfold::testing
