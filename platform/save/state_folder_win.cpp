// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/state_folder_win.h"

#include <windows.h>
// After windows.h, whose names it takes.
#include <shlobj.h>

namespace meshfold::platform {

std::wstring stateFolderPath(bool create) {
    PWSTR local = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &local) != S_OK) {
        ::CoTaskMemFree(local);
        return {};
    }
    const std::wstring app = std::wstring(local) + L"\\Meshfold II";
    ::CoTaskMemFree(local);
    const std::wstring folder = app + L"\\Unfinished saves";
    if (create) {
        ::CreateDirectoryW(app.c_str(), nullptr);
        ::CreateDirectoryW(folder.c_str(), nullptr);
    }
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    // A link put in its place could lead the copies anywhere.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return {};
    return folder;
}

}  // namespace meshfold::platform
