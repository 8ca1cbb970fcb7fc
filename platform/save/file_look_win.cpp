// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/file_look_win.h"

#include <aclapi.h>

#include <vector>

#include "platform/save/named_streams_win.h"
#include "platform/save/win_faults.h"

namespace meshfold::platform {

namespace {

// Tells what a Windows file is from an open handle. openForLook gives a handle fit for reading
// attributes and owner, and lookAt gathers kind, key, links, stamp, owner and mode from it.
// Ownership comes from comparing the file's owner SID with the SIDs of this process's token, which
// are read once and kept.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool missing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

FileKind kindOf(HANDLE file, DWORD attributes) {
    if (::GetFileType(file) != FILE_TYPE_DISK) return FileKind::Other;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // Only symbolic links and mount points count as links. Another tag, or one that cannot be
        // read, falls through, and the file is a folder or regular by its attribute.
        FILE_ATTRIBUTE_TAG_INFO tag{};
        if (::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) &&
            (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
             tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT))
            return FileKind::Link;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::Regular;
}

// A SID of this process's token: its user, or the owner it gives new files (an elevated
// administrator's files belong to the Administrators group).
std::vector<unsigned char> tokenSid(TOKEN_INFORMATION_CLASS which) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    const UniqueHandle owned(token);
    // The first call has no buffer and is expected to fail; it is made for the size it leaves, and
    // a size still 0 means there is nothing to read.
    DWORD size = 0;
    ::GetTokenInformation(token, which, nullptr, 0, &size);
    std::vector<unsigned char> info(size);
    if (size == 0 || !::GetTokenInformation(token, which, info.data(), size, &size)) return {};
    const PSID sid = which == TokenUser ? reinterpret_cast<TOKEN_USER*>(info.data())->User.Sid
                                        : reinterpret_cast<TOKEN_OWNER*>(info.data())->Owner;
    // The SID lies inside info, which dies on return, so its bytes are copied out.
    std::vector<unsigned char> copy(::GetLengthSid(sid));
    ::CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid);
    return copy;
}

bool isMine(PSID owner) {
    // Both are read once per process; one that could not be read stays empty and matches no owner.
    static const std::vector<unsigned char> kUser = tokenSid(TokenUser);
    static const std::vector<unsigned char> kGiven = tokenSid(TokenOwner);
    for (const auto* sid : {&kUser, &kGiven})
        if (!sid->empty() && ::EqualSid(owner, const_cast<unsigned char*>(sid->data())))
            return true;
    return false;
}

}  // namespace

UniqueHandle openForLook(const std::wstring& path, SysError& error) {
    UniqueHandle file(::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL, kShareAll, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    // A missing file leaves error untouched, so the caller must pass it in clear to tell that from
    // a failure.
    if (!file && !missing(::GetLastError())) error = lastFault();
    return file;
}

bool sameFile(HANDLE a, HANDLE b) {
    // False also when either handle cannot be queried, so false alone does not prove two files.
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return ::GetFileInformationByHandle(a, &first) && ::GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

std::uint32_t ownerOf(HANDLE file) {
    if (!keepsNamedStreams(file)) return kNoUser;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return kNoUser;
    // owner points into descriptor, so it is compared before the descriptor is freed.
    const std::uint32_t who = owner != nullptr && isMine(owner) ? kThisUser : kAnotherUser;
    ::LocalFree(descriptor);
    return who;
}

FileLook lookAt(HANDLE file, SysError& error) {
    FileLook look;
    BY_HANDLE_FILE_INFORMATION info{};
    const auto stamp = stampOf(file);
    if (!::GetFileInformationByHandle(file, &info) || !stamp) {
        error = lastFault();
        return look;
    }
    look.kind = kindOf(file, info.dwFileAttributes);
    // No birth time: NTFS's 64-bit file index ends in its record's sequence number, which
    // already tells a reused number from the file that had it, and the creation time is none
    // (any program may set it, and wine makes it up from the other times, so a write moves it).
    look.key = FileKey{info.dwVolumeSerialNumber,
                       joinedHalves(info.nFileIndexHigh, info.nFileIndexLow), 0};
    look.links = info.nNumberOfLinks;
    look.stamp = *stamp;
    look.owner = ownerOf(file);
    look.group = look.owner;
    look.readOnly =
        look.kind == FileKind::Regular && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    // Made up from the attribute: a read-only regular file gets 0400, while a folder with the same
    // attribute gets 0600, since readOnly is kept to regular files.
    look.mode = look.readOnly ? 0400 : 0600;
    return look;
}

}  // namespace meshfold::platform
