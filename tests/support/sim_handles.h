// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "tests/support/sim_disk.h"

namespace meshfold::testing {

// An open file of the simulated system: what it may do, what it lets other handles do (the
// sharing modes of Windows; POSIX shares everything), and the lock it holds.
struct Handle {
    NodeId node = 0;
    bool reads = true;
    bool writes = false;
    bool deletes = false;  // opened with the right to rename or remove (a made file)
    bool sharesWrite = true;
    bool sharesDelete = true;
    bool deleteOnClose = false;
    bool ours = true;          // this process's (closed when it stops), else another program's
    std::optional<bool> lock;  // held: exclusive (true) or shared
};

class Handles {
public:
    std::uint64_t open(const Handle& handle);
    Handle* find(std::uint64_t id);
    // Forgets it; the handle as it was, nothing when it was closed already.
    std::optional<Handle> close(std::uint64_t id);
    std::vector<std::uint64_t> all(bool ours) const;

    // Windows: whether a new handle like `wanted` fits beside every open one of its file.
    bool sharingAllows(const Handle& wanted) const;
    // Windows: whether some open handle of the file keeps it from being renamed or removed.
    bool keepsFromDeletion(NodeId node) const;
    // Whether another handle of the file holds a lock that `exclusive` would conflict with.
    bool lockConflicts(std::uint64_t id, bool exclusive) const;
    bool anyOpen(NodeId node) const;

private:
    std::map<std::uint64_t, Handle> open_;
    std::uint64_t next_ = 1;
};

}  // namespace meshfold::testing
