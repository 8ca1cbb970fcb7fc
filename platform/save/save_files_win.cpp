// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_files_win.h"

#include <vector>

#include "platform/save/names_beside.h"
#include "platform/save/random_text.h"

namespace meshfold::platform {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Gives the index of the last separator, of the drive's colon when the path has no separator, or
// npos for a bare name. Callers split the path there, the name beginning one past it.
std::wstring::size_type lastSeparator(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    // "C:name" names a file in the drive's current folder: the folder part is "C:".
    if (slash == std::wstring::npos && path.size() >= 2 && path[1] == L':') return 1;
    return slash;
}

// The temporary carries the hidden attribute, so file lists never show it, and a name that no
// longer ends in the model's extension.
constexpr std::wstring_view kTempMarker = L".meshfold-";
constexpr std::size_t kTempRandomPart = 12;

// For "C:\m\part.stl" this gives ".part.stl.meshfold-". A long name is cut, so two models may
// share a prefix; the random letters added later keep their files apart.
std::wstring tempPrefix(const std::wstring& target) {
    std::wstring prefix = L".";
    prefix += nameOf(target).substr(0, kLongestNamePart);
    prefix += kTempMarker;
    return prefix;
}

// The system's random source never runs dry on Windows.
std::wstring randomPart() { return widen(randomLetters(kTempRandomPart).value_or(std::string())); }

}  // namespace

std::wstring folderOf(const std::wstring& path) {
    const auto slash = lastSeparator(path);
    if (slash == std::wstring::npos) return L".";
    // A root keeps its backslash, since "C:" alone means the drive's current folder: "C:part.stl"
    // gives "C:", "C:\part.stl" gives "C:\", and "C:\m\part.stl" gives "C:\m".
    if (slash == 1 && path[1] == L':') return path.substr(0, 2);
    if (slash == 2 && path[1] == L':') return path.substr(0, 3);  // "C:\"
    return path.substr(0, slash);
}

std::wstring nameOf(const std::wstring& path) {
    const auto slash = lastSeparator(path);
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring joined(const std::wstring& folder, const std::wstring& name) {
    // "C:" and "a" must make "C:a"; a backslash between them would move the file from the drive's
    // current folder to its root.
    if (!folder.empty() && (isSeparator(folder.back()) || folder.back() == L':'))
        return folder + name;
    return folder + L"\\" + name;
}

UniqueHandle openExisting(const std::wstring& path, DWORD access) {
    return UniqueHandle(::CreateFileW(path.c_str(), access,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr));
}

UniqueHandle createScratch(const std::wstring& folder, const std::wstring& prefix,
                           std::wstring& name) {
    // CREATE_NEW fails on a taken name, so a file already there is never opened or emptied. Only
    // that failure is tried again with new letters, up to 16 times. `name` holds the last path
    // tried even on failure, so a caller tells success by the handle.
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = joined(folder, prefix + randomPart());
        UniqueHandle file(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (file && !setDeleteOnClose(file.get(), true)) {
            // The file is open without sharing, so it has to be closed before it can be deleted by
            // name. Both calls may overwrite the last error, which is why it is kept and set
            // again.
            const DWORD why = ::GetLastError();
            file.reset();
            ::DeleteFileW(name.c_str());
            ::SetLastError(why);
            return UniqueHandle();
        }
        if (file || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return UniqueHandle();
}

UniqueHandle createScratchBeside(const std::wstring& target, std::wstring_view role,
                                 std::wstring& name) {
    return createScratch(folderOf(target), tempPrefix(target) + std::wstring(role), name);
}

bool copyAll(HANDLE from, HANDLE to) {
    std::vector<char> block(std::size_t{1} << 20);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(from, block.data(), static_cast<DWORD>(block.size()), &got, nullptr))
            return false;
        // A read that succeeds with 0 bytes is the end of the file.
        if (got == 0) return true;
        DWORD put = 0;
        while (put < got) {
            DWORD wrote = 0;
            if (!::WriteFile(to, block.data() + put, got - put, &wrote, nullptr)) return false;
            put += wrote;
        }
    }
}

bool writeWhole(HANDLE file, const char* data, std::size_t size) {
    // WriteFile takes a 32-bit count: uncapped, 4 GiB would be cast to 0 and the loop would never
    // advance. With the cap, 5 GiB goes in five steps.
    constexpr std::size_t kLargestWrite = std::size_t{1} << 30;
    while (size > 0) {
        const DWORD step = static_cast<DWORD>(size < kLargestWrite ? size : kLargestWrite);
        DWORD written = 0;
        if (!::WriteFile(file, data, step, &written, nullptr)) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool overwriteWith(HANDLE from, HANDLE to, std::uint64_t size) {
    // copyAll starts where each handle stands, hence the rewinds. The cut follows the copy: with
    // 700 bytes written over 900, the last 200 old ones stay until then. The flush comes last to
    // cover the new length too. `size` should be the length of `from`, as a larger one would
    // extend the file.
    return rewind(from) && rewind(to) && copyAll(from, to) && cutTo(to, size) &&
           ::FlushFileBuffers(to);
}

bool cutTo(HANDLE file, std::uint64_t size) {
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    return ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
}

bool rewind(HANDLE file) {
    LARGE_INTEGER start{};
    return ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) != 0;
}

void setAttributes(HANDLE file, DWORD attributes) {
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info)) return;
    info.FileAttributes = attributes;
    ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info);
}

void giveLastWriteTime(HANDLE from, HANDLE to) {
    FILE_BASIC_INFO source{};
    if (!::GetFileInformationByHandleEx(from, FileBasicInfo, &source, sizeof source)) return;
    FILE_BASIC_INFO times{};  // the times left 0 are not changed
    times.LastWriteTime = source.LastWriteTime;
    ::SetFileInformationByHandle(to, FileBasicInfo, &times, sizeof times);
}

bool Scratch::remove() {
    // renameTo clears the removal mark, so it is set again here. If that fails, the handle and
    // name are kept for another try.
    if (file && !name.empty() && !setDeleteOnClose(file.get(), true)) return false;
    file.reset();
    name.clear();
    return true;
}

bool Scratch::renameTo(const std::wstring& target, DWORD attributes, bool replace,
                       std::string& error) {
    // The attributes are set first, so the file has them when it appears as `target`. The mark
    // must be off before the rename, or the renamed file would vanish on closing. Afterwards
    // `name` is the real name, so remove() or the destructor still deletes the file until keep()
    // is called.
    setAttributes(file.get(), attributes);
    if (!setDeleteOnClose(file.get(), false) || !renameOpenFile(file.get(), target, replace)) {
        error = lastErrorText();
        setDeleteOnClose(file.get(), true);
        return false;
    }
    name = target;
    return true;
}

bool OlderBackup::setAside(const std::wstring& name, std::string& error) {
    file_ = UniqueHandle(::CreateFileW(name.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file_) {
        // No earlier backup counts as success; `file_` stays empty and putBack() then has nothing
        // to do.
        if (::GetLastError() == ERROR_FILE_NOT_FOUND) return true;
        error = lastErrorText();
        return false;
    }
    name_ = name;
    const std::wstring aside =
        joined(folderOf(name), tempPrefix(name) + std::wstring(kOlderRole) + randomPart());
    if (!renameOpenFile(file_.get(), aside, false)) {
        error = lastErrorText();
        file_.reset();
        return false;
    }
    // Marked only once renamed, the older backup goes when its handle closes, even if the process
    // is killed.
    if (!setDeleteOnClose(file_.get(), true)) {
        error = lastErrorText();
        putBack();
        return false;
    }
    return true;
}

bool OlderBackup::putBack() {
    if (!file_) return true;
    // Should only the rename fail, the older backup stays under its hidden name, unmarked, and its
    // content survives the close.
    const bool back =
        setDeleteOnClose(file_.get(), false) && renameOpenFile(file_.get(), name_, true);
    file_.reset();
    return back;
}

bool nameTheBackup(const std::wstring& target, DWORD attributes, Scratch& backup,
                   OlderBackup& older, std::string& error) {
    if (!backup.made()) return true;
    const std::wstring name = target + L".bak";
    std::string why;
    // setAside frees the name, so the rename need not replace, and a file that appears there in
    // between is not overwritten. On success both files stay open: the caller still has to keep()
    // the new backup and drop() or putBack() the older one.
    if (!older.setAside(name, why) || !backup.renameTo(name, attributes, false, why)) {
        older.putBack();
        error = "cannot keep the backup " + narrow(nameOf(name)) + ": " + why;
        return false;
    }
    return true;
}

}  // namespace meshfold::platform
