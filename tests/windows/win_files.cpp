// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/win_files.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace meshfold::testing {

// Gives the Windows tests their files: a temporary folder that removes itself, whole-file reading
// and writing, listing, attributes, and a large model with a probe for a save in progress. Paths
// and names are UTF-8 outside and are widened here just before each system call, while names found
// on disk are turned back. The calls go straight to Windows, so the tests do not lean on the code
// they check. Making the folder and opening a file in readFile or writeFile throw on failure; a
// listing that cannot start is simply empty.
std::wstring widePath(const std::string& text) {
    // The first call, without a buffer, only asks for the length. The size is passed without a
    // terminator, so none is counted: "船.obj" is 7 bytes and gives 5 wide characters. Empty text
    // gives 0 and so an empty string.
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          length);
    return result;
}

namespace {

std::string utf8(const std::wstring& text) {
    // The last two arguments must be null for UTF-8; Windows rejects the call otherwise.
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          length, nullptr, nullptr);
    return result;
}

// Works from the deepest level up, because RemoveDirectoryW takes only an empty folder. The search
// is closed before that call, as an open one keeps the folder in use.
void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Without this the walk would enter the folder itself again without end. In a do-while
            // loop `continue` still runs the condition, so the search moves on to the next name.
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            // Uses the attributes the search reported, which still tell a folder from a file after
            // the reset above. That reset is needed because a read-only file cannot be deleted.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(path);
            else
                ::DeleteFileW(path.c_str());
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
}

}  // namespace

WinTempFolder::WinTempFolder() {
    wchar_t base[MAX_PATH + 1] = {};
    // A test run on another drive (ntfs_wine_test.sh) names it; else the user's temporary folder.
    if (::GetEnvironmentVariableW(L"MESHFOLD_TEST_FOLDER", base, MAX_PATH + 1) == 0)
        ::GetTempPathW(MAX_PATH + 1, base);
    // CreateDirectoryW fails when the name is taken, so success means a folder nobody else has.
    // With process 42 and tick 5000 the first try ends in "42-5000", and a further try adds its
    // number to the tick count of that moment.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring candidate = std::wstring(base) + L"meshfold-test-" +
                                       std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                       std::to_wstring(::GetTickCount() + attempt);
        if (::CreateDirectoryW(candidate.c_str(), nullptr)) {
            path_ = utf8(candidate);
            return;
        }
    }
    // Thrown from the constructor, so the destructor does not run and nothing is removed under an
    // empty path.
    throw std::runtime_error("cannot make a temporary folder");
}

WinTempFolder::~WinTempFolder() { removeTree(widePath(path_)); }

std::string readFile(const std::string& path) {
    // Shares reading, writing and deleting, so a file that another handle has open for writing can
    // be read too, if that handle allows readers.
    const HANDLE file = ::CreateFileW(widePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot read " + path);
    std::string bytes;
    char block[65536];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with a count of 0, so the count has to be tested as
    // well as the result.
    while (::ReadFile(file, block, sizeof block, &got, nullptr) && got > 0)
        bytes.append(block, got);
    ::CloseHandle(file);
    return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
    const HANDLE file = ::CreateFileW(widePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + path);
    DWORD written = 0;
    // The outcome is stored first so that the handle is closed before anything is thrown; a write
    // that stops short counts as a failure.
    const bool ok =
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    ::CloseHandle(file);
    if (!ok) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> allNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((widePath(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(utf8(name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    // Sorted by UTF-8 bytes, which gives a fixed order whatever order the drive returns.
    std::sort(names.begin(), names.end());
    return names;
}

unsigned long attributesOf(const std::string& path) {
    // For a missing path this is INVALID_FILE_ATTRIBUTES, which has all bits set, so a test for a
    // single attribute would come out true.
    return ::GetFileAttributesW(widePath(path).c_str());
}

void setAttributes(const std::string& path, unsigned long attributes) {
    ::SetFileAttributesW(widePath(path).c_str(), attributes);
}

// A model large enough that a save of it is seen under way: 256 MB of vertices in groups.
void writeLargeModel(const std::string& path) {
    std::string block;
    // Each round adds 8 bytes and 1000 lines of 30, or 30,008 in all; 35 rounds pass 1 MB with
    // 1,050,280 bytes. Written 256 times, that makes 268,871,680 bytes.
    while (block.size() < (std::size_t{1} << 20)) {
        block += "g part\r\n";
        for (int i = 0; i < 1000; ++i) block += "v 0.123456 0.654321 0.111111\r\n";
    }
    const HANDLE file =
        ::CreateFileW(widePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    for (int i = 0; i < 256; ++i) {
        DWORD written = 0;
        ::WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &written, nullptr);
    }
    ::CloseHandle(file);
}

bool saveUnderWay(const std::string& folder) {
    for (const std::string& name : allNamesIn(folder)) {
        // The part of the name that marks a save's temporary file; all other names in the folder
        // are passed over.
        if (name.find(".meshfold-saving-") == std::string::npos) continue;
        WIN32_FILE_ATTRIBUTE_DATA data{};
        // The size comes in two 32-bit halves: a high half other than 0 already means 4 GB or
        // more, else the low half must exceed 16,777,216. A file that vanished since the listing
        // fails the call and does not count.
        if (::GetFileAttributesExW(widePath(folder + "\\" + name).c_str(), GetFileExInfoStandard,
                                   &data) &&
            (data.nFileSizeHigh != 0 || data.nFileSizeLow > (16u << 20)))
            return true;
    }
    return false;
}

}  // namespace meshfold::testing
