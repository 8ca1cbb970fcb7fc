// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_arguments.h"

#include "platform/file_patterns.h"

namespace meshfold::cli {

// Replaces each marked argument that holds a wildcard with its matches, in argument order, and
// keeps `missing` parallel to `files`.
ExpandedFiles expandFiles(const Options& options, const std::vector<bool>& expand) {
    ExpandedFiles expanded;
    // Without the place of every FILE among the arguments nothing can be told apart: expand none.
    const bool placed = options.fileArguments.size() == options.files.size();
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& file = options.files[i];
        // Without places, the index is one past the end of `expand`, so the range test below fails
        // and the name stays literal.
        const std::size_t argument = placed ? options.fileArguments[i] : expand.size();
        const bool pattern =
            argument < expand.size() && expand[argument] && platform::holdsWildcard(file);
        const std::vector<std::string> matches =
            pattern ? platform::filesMatching(file) : std::vector<std::string>();
        // A pattern without matches is kept as typed and flagged true; a plain name gets false,
        // without a look at the disk.
        if (!pattern || matches.empty()) {
            expanded.files.push_back(file);
            expanded.missing.push_back(pattern);
            continue;
        }
        expanded.files.insert(expanded.files.end(), matches.begin(), matches.end());
        // Grows only the tail: after one plain name, two matches take it from 1 to 3 entries, and
        // earlier flags stay.
        expanded.missing.resize(expanded.files.size(), false);
    }
    return expanded;
}

}  // namespace meshfold::cli
