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
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace meshfold::platform
