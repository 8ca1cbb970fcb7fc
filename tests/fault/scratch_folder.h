#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace meshfold::fault {

// A fresh folder under the temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);
// Every name in the folder, hidden ones included.
std::set<std::string> namesIn(const std::filesystem::path& folder);
// The names the window's file list shows for the pattern "*.obj".
std::set<std::string> listedModels(const std::filesystem::path& folder);
// Whether `name` is one of the write-back's temporary files for `target`:
// "." + target + ".meshfold-" + six characters.
bool isTemporaryFor(const std::string& name, const std::string& target);
// Byte-for-byte equality that reports sizes and the first differing offset, not the bytes.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);

}  // namespace meshfold::fault
