// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/disk_file_system.h"
#include "platform/file_identity.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// The C runtime's stat gives every file the same number 0, so the volume's serial number and
// the file's index on it are asked of the file itself.
std::optional<FileIdentity> fileIdentity(const std::string& path) {
    const UniqueHandle file(
        ::CreateFileW(systemPath(normalizedPath(path)).c_str(), FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        joinedHalves(info.nFileIndexHigh, info.nFileIndexLow)};
}

std::optional<FileFacts> regularFileFacts(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!::GetFileAttributesExW(systemPath(normalizedPath(path)).c_str(), GetFileExInfoStandard,
                                &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return std::nullopt;
    const std::int64_t ticks = static_cast<std::int64_t>(
        joinedHalves(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    return FileFacts{joinedHalves(info.nFileSizeHigh, info.nFileSizeLow), nanosecondsOf(ticks)};
}

}  // namespace meshfold::platform
