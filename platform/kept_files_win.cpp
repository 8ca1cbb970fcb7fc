// SPDX-License-Identifier: GPL-3.0-or-later
#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/kept_file.h"
#include "platform/kept_files.h"
#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

// Keeps a run's undo files in a folder named after its process number. The folder lookup builds
// the path one level at a time and clears what ended runs left before making this run's own
// folder. Files opened there are written through KeptFile, which hands its bytes to this wrapper
// of a Windows handle and keeps the first error text it gets back. Removal takes a file or an
// emptied folder by the same call.
struct KeptHandle {
    UniqueHandle file;

    std::string writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // WriteFile counts in a 32-bit DWORD, so a larger size_t must be cut before the cast.
            // With whole writes, 2.5 GiB goes out as 1 GiB, 1 GiB and 0.5 GiB.
            const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(file.get(), bytes.data(), part, &written, nullptr) || written == 0)
                return lastErrorText();
            // Advances by what was really written, not by what was asked, so a short write resumes
            // at the right byte.
            bytes.remove_prefix(written);
        }
        return {};
    }
    // The handle is released first, so that the destructor does not close it a second time.
    std::string close() { return ::CloseHandle(file.release()) ? std::string() : lastErrorText(); }
};

std::wstring localAppData() {
    // The shell allocates this string and the caller must free it, also after a failure; freeing
    // null does nothing.
    PWSTR local = nullptr;
    std::wstring path;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &local) == S_OK)
        path = local;
    ::CoTaskMemFree(local);
    return path;
}

// A folder at `path`, made when missing; false for a file or a link there.
bool plainFolder(const std::wstring& path) {
    ::CreateDirectoryW(path.c_str(), nullptr);
    // The result of the creation is ignored because an existing folder makes it fail too; what
    // stands at the path now decides.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Only a name made wholly of digits can be a run's folder, which also drops "." and ".." from the
// listing.
bool runEnded(const std::wstring& name) {
    if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos) return false;
    const DWORD pid = static_cast<DWORD>(std::wcstoul(name.c_str(), nullptr, 10));
    if (pid == 0 || pid == ::GetCurrentProcessId()) return false;
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    // With no handle, only the error for a number no process has counts as ended. Another error,
    // such as access denied, may mean a live process, whose folder must stay.
    if (!process) return ::GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // A process object outlives its process while somebody holds a handle to it, so opening it
    // proves nothing; the exit code tells.
    const bool ended = ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    ::CloseHandle(process);
    return ended;
}

void removeLeftFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    {
        // The inner scope closes the search before the folder is removed, as an open search handle
        // keeps the folder in use.
        const UniqueFind search(::FindFirstFileW((folder + L"\\kept-*").c_str(), &found));
        if (search) {
            do {
                ::DeleteFileW((folder + L"\\" + found.cFileName).c_str());
            } while (::FindNextFileW(search.get(), &found));
        }
    }
    ::RemoveDirectoryW(folder.c_str());
}

void removeLeftovers(const std::wstring& undo) {
    WIN32_FIND_DATAW found{};
    const UniqueFind search(::FindFirstFileW((undo + L"\\*").c_str(), &found));
    if (!search) return;
    do {
        // Links and junctions are passed over, so that the deletion never goes through them into a
        // folder elsewhere.
        const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                            !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
        if (folder && runEnded(found.cFileName)) removeLeftFolder(undo + L"\\" + found.cFileName);
    } while (::FindNextFileW(search.get(), &found));
}

}  // namespace

std::string keptFilesFolder() {
    const std::wstring local = localAppData();
    if (local.empty()) return {};
    const std::wstring app = local + L"\\Meshfold II";
    const std::wstring undo = app + L"\\Undo";
    // CreateDirectoryW makes one level only, so the parent has to come first.
    if (!plainFolder(app) || !plainFolder(undo)) return {};
    removeLeftovers(undo);
    const std::wstring run = undo + L"\\" + std::to_wstring(::GetCurrentProcessId());
    return plainFolder(run) ? narrow(run) : std::string();
}

std::unique_ptr<LineWriter> openKeptFile(const std::string& path, std::string& error) {
    // CREATE_NEW fails when the name is taken, so no existing file is overwritten; share mode 0
    // keeps others from opening it until it is closed.
    UniqueHandle file(::CreateFileW(systemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        error = lastErrorText();
        return nullptr;
    }
    return std::make_unique<KeptFile<KeptHandle>>(KeptHandle{std::move(file)});
}

bool removeKeptFile(const std::string& path) {
    const std::wstring wide = systemPath(path);
    // DeleteFileW refuses a folder, and RemoveDirectoryW then takes it only if it is empty.
    return ::DeleteFileW(wide.c_str()) || ::RemoveDirectoryW(wide.c_str());
}

}  // namespace meshfold::platform
