// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/same_file.h"

#include <utility>

#include "core/batch/job.h"

namespace meshfold {

// Walks the list once and compares each name's identity with those of the files already met, so a
// repeat points to the first name that reached its file.
std::vector<std::optional<std::string>> earlierNames(const std::vector<std::string>& names,
                                                     FileSystem& files) {
    std::vector<std::optional<std::string>> earlier(names.size());
    std::vector<std::pair<FileIdentity, std::string>> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == kStandardStream) continue;
        const auto identity = files.identity(names[i]);
        if (!identity) continue;
        for (const auto& [known, name] : seen) {
            if (known == *identity) earlier[i] = name;
        }
        // Only first names are kept, so at most one entry matches a later name.
        if (!earlier[i]) seen.emplace_back(*identity, names[i]);
    }
    return earlier;
}

}  // namespace meshfold
