// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fault/fault_files.h"

#include "platform/file_patterns.h"
#include "platform/folder_reader.h"

namespace meshfold::fault {

// Helpers for judging a folder after a save: which models a listing shows, whether a name has the
// form of a temporary file, and where two contents first differ.
std::set<std::string> listedModels(const std::filesystem::path& folder) {
    const auto entries = platform::readFileNames(QString::fromStdString(folder.string()));
    std::set<std::string> names;
    for (const QString& name : entries.names)
        if (platform::matchesWildcard("*.obj", name)) names.insert(name.toStdString());
    return names;
}

bool isTemporaryFor(const std::string& name, const std::string& target) {
    const std::string prefix = "." + target + ".meshfold-saving-";
    // Only the length of the random part is checked: for model.obj the prefix has 27 characters,
    // so a match has 39.
    return name.size() == prefix.size() + 12 && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace meshfold::fault

namespace meshfold::fault {

::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Where one content is the start of the other, this stops at the shorter size: "abc" against
    // "abcd" reports offset 3.
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    return ::testing::AssertionFailure() << actual.size() << " bytes, expected " << expected.size()
                                         << "; first difference at offset " << i;
}

}  // namespace meshfold::fault
