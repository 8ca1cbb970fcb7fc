// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win_util.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/translation.h"

namespace meshfold::platform {

// Wraps the Windows calls for text, paths, error messages and open files, so that callers can keep
// UTF-8 paths and plain results. A path goes through widen and, when long, fullPathOf and a
// long-form prefix before it reaches a file call; text from the system comes back through narrow.
// Failures are reported through the thread's last error, which has to be read before another
// system call can change it. The functions working on a handle leave it open, as it belongs to the
// caller.
std::wstring widen(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The first call only measures, the second fills. With an explicit size no terminator is
    // counted or written, so the string has exactly the converted length: the two bytes of "é"
    // give one wchar_t.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), length);
    return result;
}

std::wstring fullPathOf(const std::wstring& path) {
    std::wstring full(path.size() + MAX_PATH, L'\0');
    DWORD length =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // On success the call returns the length without the terminator; when the buffer is too small,
    // the size needed with it. A result equal to the buffer size therefore also means "too small".
    if (length >= full.size()) {
        full.resize(length);
        length = ::GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    }
    // Zero (failure) and a second result that still does not fit both end as an empty string.
    full.resize(length != 0 && length < full.size() ? length : 0);
    return full;
}

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::wstring::size_type lastSeparator(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    // "C:name" names a file in the drive's current folder: the folder part is "C:".
    if (slash == std::wstring::npos && path.size() >= 2 && path[1] == L':') return 1;
    return slash;
}

}  // namespace

std::wstring folderOf(const std::wstring& path) {
    // Index 1 or 2 with a colon before it is a drive: "C:a.obj" gives "C:", "C:\a.obj" gives
    // "C:\". Cutting the latter to "C:" would change its meaning to the drive's current folder.
    const auto slash = lastSeparator(path);
    if (slash == std::wstring::npos) return L".";
    if (slash == 1 && path[1] == L':') return path.substr(0, 2);
    if (slash == 2 && path[1] == L':') return path.substr(0, 3);  // "C:\"
    return path.substr(0, slash);
}

std::wstring nameOf(const std::wstring& path) {
    const auto slash = lastSeparator(path);
    // A path ending in a separator has an empty name.
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring joined(const std::wstring& folder, const std::wstring& name) {
    // "C:" takes no separator, so "C:" and "a.obj" stay relative to the drive's current folder. An
    // empty folder does get one, which restores "\a.obj" after folderOf has split it.
    if (!folder.empty() && (isSeparator(folder.back()) || folder.back() == L':'))
        return folder + name;
    return folder + L"\\" + name;
}

std::wstring systemPath(const std::string& path) {
    std::wstring wide = widen(path);
    // Below the limit (less room for a scratch file's name beside it) the path stays as it is.
    constexpr std::size_t kShortEnough = MAX_PATH - 40;
    // With MAX_PATH at 260, paths under 220 characters pass unchanged, and so does one already in
    // the long form, which must not be prefixed twice.
    if (wide.size() < kShortEnough || wide.rfind(L"\\\\?\\", 0) == 0) return wide;
    // The long form takes the path literally: no "..", no relative part, no forward slashes.
    const std::wstring full = fullPathOf(wide);
    if (full.empty()) return wide;
    // The two leading backslashes are replaced, not kept: \\server\share becomes
    // \\?\UNC\server\share.
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Measured and then filled, as in widen.
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

std::string windowsErrorText(DWORD code) {
    // The same words as the program's other messages and as on other systems, not the
    // system's several texts for them.
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
        return text::translated("Save", kOpenInAnotherProgram);
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return std::strerror(ENOENT);
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the call stores a pointer to its own memory in `buffer`, hence the
    // cast; LocalFree has to release it. IGNORE_INSERTS leaves marks such as %1 alone, as no
    // arguments are given for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    // The local `text` does not hide the namespace here: a name before :: is never looked up as a
    // variable.
    if (text.empty())
        return text::arg(text::translated("Save", "system error %1"), {std::to_string(code)});
    return narrow(text);
}

std::string lastErrorText() { return windowsErrorText(::GetLastError()); }

bool openInAnotherProgram(const std::wstring& path) {
    // The probe shares everything, so it does not itself object to other handles; asking for
    // DELETE clashes with a handle opened without delete sharing. A missing file fails with
    // another error and gives false.
    const UniqueHandle probe(::CreateFileW(path.c_str(), DELETE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, 0, nullptr));
    return !probe && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

bool setDeleteOnClose(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                        sizeof disposition) != 0;
}

namespace {

// The system's own form of a path (\??\C:\... or \??\UNC\server\...), which a rename of an
// open file takes.
std::wstring ntPath(const std::wstring& path) {
    const std::wstring full = fullPathOf(path);
    if (full.rfind(L"\\\\?\\", 0) == 0) return L"\\??\\" + full.substr(4);
    if (full.rfind(L"\\\\", 0) == 0) return L"\\??\\UNC\\" + full.substr(2);
    return L"\\??\\" + full;
}

}  // namespace

bool renameOpenFile(HANDLE file, const std::wstring& target, bool replace) {
    const std::wstring name = ntPath(target);
    // The structure counts the name in bytes, not characters: 10 characters are 20 bytes.
    const std::size_t bytes = name.size() * sizeof(wchar_t);
    // FILE_RENAME_INFO ends in the name: room for it after the fixed part.
    std::vector<unsigned char> block(sizeof(FILE_RENAME_INFO) + bytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(block.data());
    info->ReplaceIfExists = replace ? TRUE : FALSE;
    // No root folder is given because the name is already a full path.
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(bytes);
    std::memcpy(info->FileName, name.data(), bytes);
    return ::SetFileInformationByHandle(file, FileRenameInfo, info,
                                        static_cast<DWORD>(block.size())) != 0;
}

std::string resolveSymbolicLink(const std::string& path, std::string& error) {
    const std::wstring wide = systemPath(path);
    // Reads the attributes of the link itself, not of its target. A path that does not exist is
    // returned unchanged, without an error.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    // Opened without OPEN_REPARSE_POINT, so the system follows the link to its end;
    // BACKUP_SEMANTICS lets the target be a folder too.
    const UniqueHandle file(::CreateFileW(
        wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        error = text::translated("Save", "it is a symbolic link to a file that does not exist");
        return {};
    }
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(
            file.get(), target.data(), static_cast<DWORD>(target.size()), FILE_NAME_NORMALIZED);
        if (length == 0) {
            error = lastErrorText();
            return {};
        }
        // Only a length below the buffer size is a finished path; otherwise it is the size needed,
        // and the loop asks again with that much room.
        if (length < target.size()) {
            target.resize(length);
            break;
        }
        target.resize(length);
    }
    // The final path comes in the long form \\?\C:\... ; the rest of the program uses C:\...
    if (target.rfind(L"\\\\?\\UNC\\", 0) == 0)
        target = L"\\\\" + target.substr(8);
    else if (target.rfind(L"\\\\?\\", 0) == 0)
        target = target.substr(4);
    // Without the long prefix, a long result has to go through systemPath again before a file
    // call.
    return narrow(target);
}

std::optional<FileStamp> stampOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    // Two queries are needed: the first has the identity and size, but only the second has the
    // change time.
    if (!::GetFileInformationByHandle(file, &info) ||
        !::GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    return FileStamp{FileIdentity{info.dwVolumeSerialNumber,
                                  joinedHalves(info.nFileIndexHigh, info.nFileIndexLow)},
                     joinedHalves(info.nFileSizeHigh, info.nFileSizeLow),
                     nanosecondsOf(times.LastWriteTime.QuadPart),
                     nanosecondsOf(times.ChangeTime.QuadPart), std::nullopt};
}

}  // namespace meshfold::platform
