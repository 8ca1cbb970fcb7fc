// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sim_view.h"

#include "tests/support/sim_rules.h"

namespace meshfold::testing {

namespace {

// The folder and name come from the caller because a node may have several names; each name gets
// its own view, and views of one file share `node` and `number`.
FileView viewOf(const SimulatedSaveSystem& system, NodeId folder, const std::string& name,
                const Node& node) {
    FileView view;
    view.folder = system.disk().folderPath(folder);
    view.name = name;
    view.path = joinPath(view.folder, name);
    view.node = node.id;
    view.number = node.number;
    view.bornNs = node.bornNs;
    view.links = node.links;
    view.bytes = node.now.bytes;
    view.tags = node.now.tags;
    view.access = node.now.access;
    view.modifiedNs = node.now.modifiedNs;
    view.claimed = node.now.claimed;
    view.changedNs = node.now.changedNs;
    // Tags are kept under the system's own names, which differ between Windows and POSIX, so the
    // lookup goes through tagName. A missing tag stays apart from an empty one.
    const auto tagged = [&](platform::Tag which) -> std::optional<std::string> {
        const auto found = node.now.tags.find(system.tagName(which));
        if (found == node.now.tags.end()) return std::nullopt;
        return found->second;
    };
    view.mark = tagged(platform::Tag::Mark);
    view.binding = tagged(platform::Tag::Binding);
    return view;
}

// Goes depth first in the order of each folder's names. Folders are walked but give no view, and a
// file with two names comes up twice.
void collectFiles(const SimulatedSaveSystem& system, NodeId folder, std::vector<FileView>& into) {
    for (const auto& [name, id] : system.disk().at(folder).names) {
        const Node& node = system.disk().at(id);
        if (node.folder)
            collectFiles(system, id, into);
        else
            into.push_back(viewOf(system, folder, name, node));
    }
}

std::string modeText(const platform::AccessList& access) {
    std::string text;
    for (const platform::AccessEntry& entry : access.entries) {
        // Indexed by the entry's kind, so the order here has to follow the enum's. A named user 5
        // with bits 4 is meant to read "u:5=4 ", with the id added only for the two named kinds.
        static const char* const kKinds[] = {"u", "g", "u:", "g:", "m", "o"};
        text += kKinds[static_cast<int>(entry.kind)];
        if (entry.kind == platform::AccessKind::User || entry.kind == platform::AccessKind::Group)
            text += std::to_string(entry.id);
        text += "=" + std::to_string(entry.bits) + " ";
    }
    return text;
}

}  // namespace

std::vector<FileView> everyFile(const SimulatedSaveSystem& system) {
    std::vector<FileView> files;
    collectFiles(system, system.disk().root(), files);
    return files;
}

std::optional<FileView> fileAt(const SimulatedSaveSystem& system, const std::string& path) {
    const std::optional<NodeId> node = system.disk().resolve(path);
    if (!node || system.disk().at(*node).folder) return std::nullopt;
    std::vector<std::string> parts = pathParts(path);
    // There is a last part: the path has just led to something that is no folder, so it is not the
    // root.
    const std::string name = parts.back();
    parts.pop_back();
    std::string folder;
    for (const std::string& part : parts) folder += "/" + part;
    // The folder is looked up by its rebuilt path, with "/" for a file right under the root. It is
    // there, since the file was just found through it, hence the dereference without a test.
    const std::optional<NodeId> folderNode = system.disk().resolve(folder.empty() ? "/" : folder);
    return viewOf(system, *folderNode, name, system.disk().at(*node));
}

std::vector<std::string> namesIn(const SimulatedSaveSystem& system, const std::string& folder) {
    std::vector<std::string> names;
    const std::optional<NodeId> node = system.disk().resolve(folder);
    if (!node || !system.disk().at(*node).folder) return names;
    for (const auto& [name, id] : system.disk().at(*node).names) names.push_back(name);
    return names;
}

std::uint8_t rightsThrough(const SimulatedSaveSystem& system, const std::string& path,
                           const platform::Person& person) {
    // Root is answered before the walk, so it gets all rights even for a path that leads nowhere.
    if (isRoot(person)) return platform::kRead | platform::kWrite | platform::kRun;
    const Disk& disk = system.disk();
    NodeId at = disk.root();
    for (const std::string& part : pathParts(path)) {
        // The search right is needed on each folder passed through, but not on the last node,
        // whose own rights are the answer.
        if (!disk.at(at).folder || !may(disk.at(at), platform::kRun, person)) return 0;
        const std::optional<NodeId> next = disk.child(at, part);
        if (!next) return 0;
        at = *next;
    }
    return platform::rightsOf(disk.at(at).now.access, person);
}

// One line for each name, not for each file, so a file with two names shows twice with the same
// number and "links 2".
std::string describeFiles(const SimulatedSaveSystem& system) {
    std::string text;
    for (const FileView& file : everyFile(system)) {
        text += "  " + file.path + " #" + std::to_string(file.number) + " links " +
                std::to_string(file.links) + ", " + std::to_string(file.bytes.size()) +
                " bytes, owner " + std::to_string(file.access.owner) + ":" +
                std::to_string(file.access.group) + " " + modeText(file.access);
        if (file.mark) text += "[marked] ";
        if (file.binding) text += "[bound] ";
        text += "\n";
    }
    return text;
}

}  // namespace meshfold::testing
