// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace meshfold::testing {

// A fresh folder under the user's temporary folder (or MESHFOLD_TEST_FOLDER, a path ending in a
// separator), removed with everything in it. Paths are
// UTF-8, as the program passes them, with backslashes.
class WinTempFolder {
public:
    WinTempFolder();
    ~WinTempFolder();
    WinTempFolder(const WinTempFolder&) = delete;
    WinTempFolder& operator=(const WinTempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// A UTF-8 path as the wide system calls take it.
std::wstring widePath(const std::string& path);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
// Every name in a folder, hidden and system ones included, sorted.
std::vector<std::string> allNamesIn(const std::string& folder);
unsigned long attributesOf(const std::string& path);
void setAttributes(const std::string& path, unsigned long attributes);
// A model large enough that a save of it is seen under way: 256 MB of vertices in groups.
void writeLargeModel(const std::string& path);
// Whether a save's new content in `folder`, under its temporary name, has grown past 16 MB.
bool saveUnderWay(const std::string& folder);

}  // namespace meshfold::testing
