// SPDX-License-Identifier: GPL-3.0-or-later
// The folders a MemoryFileSystem's files lie in.
#include <algorithm>

#include "tests/support/memory_file_system.h"

namespace meshfold::testing {

namespace {

std::string withSeparator(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder : folder + '/';
}

// The entry of `inside` that `path` lies under, and whether that entry is the file itself.
struct Entry {
    std::string name;
    bool isFile = false;
};

Entry entryOf(const std::string& inside) {
    const std::size_t end = inside.find('/');
    if (end == std::string::npos) return {inside, true};
    return {inside.substr(0, end), false};
}

}  // namespace

FolderListing MemoryFileSystem::listFolder(const std::string& folder, FolderEntryKind kind) {
    FolderListing listing;
    if (const auto refused = unreadableFolders.find(folder); refused != unreadableFolders.end()) {
        listing.error = refused->second;
        return listing;
    }
    const std::string prefix = withSeparator(folder);
    bool found = false;
    for (const auto& [path, content] : files) {
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
        found = true;
        const Entry entry = entryOf(path.substr(prefix.size()));
        if (entry.name.front() == '.') continue;
        if (entry.isFile != (kind == FolderEntryKind::Files)) continue;
        if (std::find(listing.names.begin(), listing.names.end(), entry.name) ==
            listing.names.end())
            listing.names.push_back(entry.name);
    }
    if (!found && prefix != "/") {
        listing.error = "No such file or directory";
        return listing;
    }
    // A disk gives its names in no useful order; reversed, these catch a caller that forgets
    // to sort them.
    std::reverse(listing.names.begin(), listing.names.end());
    listing.ok = true;
    if (afterListing) afterListing(folder);
    return listing;
}

}  // namespace meshfold::testing
