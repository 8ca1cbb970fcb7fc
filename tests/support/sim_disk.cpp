// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sim_disk.h"

#include <stdexcept>
#include <utility>

namespace meshfold::testing {

namespace {

// Keeps a tree of files and folders in memory, each with a visible and a durable state. link() and
// unlink() change the visible names; flush() makes a file's state durable, syncNames() and
// settleName() a folder's names, and loseUnflushed() copies the durable side back. A node stays
// while a visible name, a durable name or an open handle holds it. collect() decides that, so it
// has to run after such a hold is dropped. Times come from a clock that moves only with tick().
constexpr std::int64_t kCoarseStepNs = 2LL * 1000000000LL;

}  // namespace

std::vector<std::string> pathParts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    // "/a//b" gives "a" and "b": the empty stretches before the first slash and between the
    // doubled ones are skipped.
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > at) parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

Disk::Disk(bool coarseTimes, const platform::AccessList& rootAccess) : coarseTimes_(coarseTimes) {
    root_ = create(true, rootAccess);
    // The root is its own parent and has no name, so its link count stays 0; collect() spares it
    // by its id.
    at(root_).parent = root_;
}

Node& Disk::at(NodeId id) {
    const auto found = nodes_.find(id);
    if (found == nodes_.end())
        throw std::logic_error("simulated disk: no node " + std::to_string(id));
    return found->second;
}

// Shares the lookup and its throw with the other form; nothing is changed through the cast.
const Node& Disk::at(NodeId id) const { return const_cast<Disk*>(this)->at(id); }

std::optional<NodeId> Disk::child(NodeId folder, const std::string& name) const {
    const Node& node = at(folder);
    const auto found = node.names.find(name);
    if (found == node.names.end()) return std::nullopt;
    return found->second;
}

std::vector<NodeId> Disk::nodes() const {
    std::vector<NodeId> ids;
    // The ids are copied out, so a caller may free nodes while it walks the list.
    for (const auto& [id, node] : nodes_) ids.push_back(id);
    return ids;
}

std::uint64_t Disk::takeNumber() {
    // The lowest free number first, as ext4 hands a freed inode out again at once.
    if (!freeNumbers_.empty()) {
        const std::uint64_t number = *freeNumbers_.begin();
        freeNumbers_.erase(freeNumbers_.begin());
        return number;
    }
    return nextNumber_++;
}

NodeId Disk::create(bool folder, platform::AccessList access) {
    Node node;
    node.id = nextId_++;
    node.number = takeNumber();
    node.bornNs = clockNs_;
    node.folder = folder;
    node.now.access = std::move(access);
    node.now.modifiedNs = node.now.changedNs = fileTime();
    // Durable from birth, but without a durable name: a power loss before the folder is synced
    // still frees the node.
    node.durable = node.now;
    const NodeId id = node.id;
    nodes_.emplace(id, std::move(node));
    return id;
}

void Disk::link(NodeId folder, const std::string& name, NodeId id) {
    Node& node = at(id);
    at(folder).names[name] = id;
    ++node.links;
    if (node.folder) {
        node.parent = folder;
        node.nameInParent = name;
    }
    metadataChanged(node);
    metadataChanged(at(folder));
}

void Disk::unlink(NodeId folder, const std::string& name) {
    Node& parent = at(folder);
    const auto found = parent.names.find(name);
    if (found == parent.names.end()) return;
    const NodeId id = found->second;
    parent.names.erase(found);
    metadataChanged(parent);
    Node& node = at(id);
    if (node.links > 0) --node.links;
    // The times are set before collect(), which may erase the node and leave this reference
    // dangling.
    metadataChanged(node);
    collect(id);
}

std::uint32_t Disk::durableLinks(NodeId id) const {
    std::uint32_t links = 0;
    for (const auto& [folderId, folder] : nodes_)
        for (const auto& [name, target] : folder.durableNames)
            if (target == id) ++links;
    return links;
}

void Disk::collect(NodeId id) {
    // An id may already be gone: syncNames() passes a file twice when it drops two names of it.
    if (id == root_ || !exists(id)) return;
    const Node& node = at(id);
    if (node.links > 0 || node.openHandles > 0 || durableLinks(id) > 0) return;
    freeNumbers_.insert(node.number);
    nodes_.erase(id);
}

void Disk::syncNames(NodeId folder) {
    Node& node = at(folder);
    // The old names are moved out and replaced first, because collect() counts durable names and
    // would still find the dropped ones.
    std::map<std::string, NodeId> before = std::move(node.durableNames);
    node.durableNames = node.names;
    // A file whose last durable name this drops may be free now.
    for (const auto& [name, id] : before) collect(id);
}

void Disk::settleName(NodeId folder, const std::string& name) {
    Node& node = at(folder);
    const auto seen = node.names.find(name);
    const auto kept = node.durableNames.find(name);
    // The id is copied, since the entry is erased or overwritten below. If the name was durable
    // for node 5 and now shows node 8, it becomes durable for 8, and 5 is freed unless something
    // else holds it.
    const std::optional<NodeId> dropped =
        kept == node.durableNames.end() ? std::nullopt : std::optional<NodeId>(kept->second);
    if (seen == node.names.end()) {
        if (kept != node.durableNames.end()) node.durableNames.erase(kept);
    } else {
        node.durableNames[name] = seen->second;
    }
    if (dropped) collect(*dropped);
}

void Disk::flush(NodeId id) {
    Node& node = at(id);
    // Names are not touched: a new file that is flushed is still lost with the power until its
    // folder's names are made durable.
    node.durable = node.now;
}

void Disk::recountLinks() {
    for (auto& [id, node] : nodes_) node.links = 0;
    for (auto& [id, folder] : nodes_)
        for (const auto& [name, target] : folder.names) {
            Node& node = at(target);
            ++node.links;
            if (node.folder) {
                node.parent = id;
                node.nameInParent = name;
            }
        }
}

void Disk::loseUnflushed() {
    for (auto& [id, node] : nodes_) {
        node.now = node.durable;
        node.names = node.durableNames;
    }
    // The link counts still belong to the names just thrown away, so they are counted anew before
    // collect() relies on them.
    recountLinks();
    for (const NodeId id : this->nodes()) collect(id);
}

std::int64_t Disk::fileTime() const {
    // Integer division rounds down to the step: 5 s on the clock is kept as 4 s.
    return coarseTimes_ ? clockNs_ / kCoarseStepNs * kCoarseStepNs : clockNs_;
}

void Disk::contentChanged(Node& node) {
    node.now.modifiedNs = fileTime();
    node.now.changedNs = fileTime();
}

void Disk::metadataChanged(Node& node) {
    // Coarse file systems keep one time: the change time is the modification time.
    node.now.changedNs = coarseTimes_ ? node.now.modifiedNs : fileTime();
}

// Both "" and "/" give the root. A file in the middle of the path gives nothing, and "." and ".."
// are looked up like other names.
std::optional<NodeId> Disk::resolve(const std::string& path) const {
    NodeId at = root_;
    for (const std::string& part : pathParts(path)) {
        if (!this->at(at).folder) return std::nullopt;
        const std::optional<NodeId> next = child(at, part);
        if (!next) return std::nullopt;
        at = *next;
    }
    return at;
}

std::string Disk::folderPath(NodeId folder) const {
    if (folder == root_) return "/";
    std::vector<std::string> parts;
    // An unlinked folder that is still held keeps its last parent and name, so it gives its old
    // path; the climb ends early if a parent has been freed.
    for (NodeId at = folder; at != root_ && exists(at); at = this->at(at).parent)
        parts.push_back(this->at(at).nameInParent);
    std::string path;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) path += "/" + *part;
    return path;
}

// Goes by visible names: a file with two links gives two paths, an unlinked one none.
std::vector<std::string> Disk::pathsOf(NodeId id) const {
    std::vector<std::string> paths;
    for (const auto& [folderId, folder] : nodes_)
        for (const auto& [name, target] : folder.names)
            if (target == id) paths.push_back(joinPath(folderPath(folderId), name));
    return paths;
}

}  // namespace meshfold::testing
