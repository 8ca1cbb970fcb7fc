// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cwctype>

#include "platform/null_device.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// The system itself says which names are its devices: the full path of any spelling of NUL
// ("nul", "NUL:", "\\.\NUL") is the device's own, \\.\NUL.
bool isNullDevice(const std::string& path) {
    const std::wstring wide = widen(path);
    wchar_t full[MAX_PATH];
    const DWORD length = ::GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) return false;
    std::wstring name(full, length);
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    return name == L"\\\\.\\NUL";
}

}  // namespace meshfold::platform
