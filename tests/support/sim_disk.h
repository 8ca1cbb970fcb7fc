// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/save/access_rule.h"

namespace meshfold::testing {

// The files and folders of the simulated file system, as a disk keeps them: each in two
// states, the one the running programs see and the one a power loss would leave (what was
// last flushed of a file, and the names a folder had when it was last synced).

using NodeId = std::uint64_t;

// What a flush makes durable of a file.
struct NodeState {
    std::string bytes;
    std::map<std::string, std::string> tags;  // by attribute (or stream) name
    platform::AccessList access;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint64_t claimed = 0;  // room claimed past the end (fallocate, keeping the size)
};

struct Node {
    NodeId id = 0;             // the simulation's own, never reused
    std::uint64_t number = 0;  // the inode number, reused once the file is gone for good
    std::int64_t bornNs = 0;
    bool folder = false;
    NodeState now;
    NodeState durable;
    // A folder's names, as seen and as last synced.
    std::map<std::string, NodeId> names;
    std::map<std::string, NodeId> durableNames;
    // A folder's place (folders have one name; only the test moves them, at once for good).
    NodeId parent = 0;
    std::string nameInParent;
    std::uint32_t links = 0;  // the names it has now
    int openHandles = 0;
    bool immutable = false;   // chattr +i: no write, no new name, no removal
    bool appendOnly = false;  // chattr +a: written at the end only; a folder: names only added
};

class Disk {
public:
    explicit Disk(bool coarseTimes, const platform::AccessList& rootAccess);

    NodeId root() const { return root_; }
    Node& at(NodeId id);
    const Node& at(NodeId id) const;
    bool exists(NodeId id) const { return nodes_.contains(id); }
    std::optional<NodeId> child(NodeId folder, const std::string& name) const;
    std::vector<NodeId> nodes() const;

    // A new file or folder with no name yet, born now.
    NodeId create(bool folder, platform::AccessList access);
    // Names and unnames, as the programs see it; a power loss may undo either until the folder
    // is synced.
    void link(NodeId folder, const std::string& name, NodeId node);
    void unlink(NodeId folder, const std::string& name);
    // Frees a file that no name (seen or durable) and no open handle keeps; its number becomes
    // free for the next new file.
    void collect(NodeId node);

    void syncNames(NodeId folder);
    // Makes one name of a folder durable as it now is (present or gone): the act of another
    // program that flushed what it did.
    void settleName(NodeId folder, const std::string& name);
    void flush(NodeId node);
    // The power goes: every file and folder back to its durable state, and what nothing keeps
    // then freed. Open handles must have been dropped first.
    void loseUnflushed();

    // The clock: every call moves it on a little; coarse file systems keep 2 s steps.
    std::int64_t clock() const { return clockNs_; }
    void tick(std::int64_t ns = 1000) { clockNs_ += ns; }
    std::int64_t fileTime() const;
    void contentChanged(Node& node);
    void metadataChanged(Node& node);
    bool coarseTimes() const { return coarseTimes_; }

    // The device number, which a remount changes (inode numbers and birth times stay).
    std::uint64_t volume() const { return volume_; }
    void remount() { volume_ += 0x10; }

    // Paths, without permissions: the node a path names, the paths a node has now.
    std::optional<NodeId> resolve(const std::string& path) const;
    std::string folderPath(NodeId folder) const;
    std::vector<std::string> pathsOf(NodeId node) const;

private:
    std::uint32_t durableLinks(NodeId node) const;
    void recountLinks();
    std::uint64_t takeNumber();

    std::map<NodeId, Node> nodes_;
    std::set<std::uint64_t> freeNumbers_;
    std::uint64_t nextNumber_ = 2;
    NodeId nextId_ = 1;
    NodeId root_ = 0;
    bool coarseTimes_ = false;
    std::int64_t clockNs_ = 1767225600LL * 1000000000LL;  // 2026-01-01
    std::uint64_t volume_ = 0x801;
};

// The parts of a path ("/a/b/c": a, b, c); empty parts dropped.
std::vector<std::string> pathParts(const std::string& path);
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace meshfold::testing
