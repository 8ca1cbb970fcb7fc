// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"
#include "core/translation.h"
#include "platform/error_text.h"

namespace meshfold::platform {

// A 64-bit number the system hands over in two 32-bit halves (a size, a file index, a time).
constexpr std::uint64_t joinedHalves(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// A FILETIME's count of 100 ns from 1601 as nanoseconds from 1970, as the program keeps
// every time, and back.
constexpr std::int64_t kUnixEpochTicks = 116444736000000000;
constexpr std::int64_t nanosecondsOf(std::int64_t ticks) { return (ticks - kUnixEpochTicks) * 100; }
constexpr std::int64_t ticksOf(std::int64_t nanoseconds) {
    return nanoseconds / 100 + kUnixEpochTicks;
}

// UTF-8 text, as paths travel through the program, to the UTF-16 the wide system calls take.
std::wstring widen(const std::string& text);
// A UTF-8 path as the file calls take it: wide, and past the old limit of 260 characters given
// in the long form (\\?\C:\... or \\?\UNC\server\...), which Windows takes at any length.
std::wstring systemPath(const std::string& path);
// The absolute form of a path, ".." and forward slashes resolved; empty when it has none.
std::wstring fullPathOf(const std::wstring& path);
// The folder and the last name of a path, and a name joined to a folder ("C:" and "C:\"
// taken as folders of their own).
std::wstring folderOf(const std::wstring& path);
std::wstring nameOf(const std::wstring& path);
std::wstring joined(const std::wstring& folder, const std::wstring& name);
// UTF-16 from a system call back to UTF-8.
std::string narrow(const std::wstring& text);
// The system's text for an error code, such as "Access denied", without the final stop.
std::string windowsErrorText(DWORD code);
// The text of GetLastError().
std::string lastErrorText();

// What a sharing violation means to the user, in place of the system's words for it.
inline constexpr const char* kOpenInAnotherProgram = MESHFOLD_TRANSLATE_NOOP(
    "Save", "the file is open in another program; close it there and try again");

// Whether another program holds the file at `path` open in a way that stops it being replaced
// or removed (opened without sharing deletion, as most programs open a file).
bool openInAnotherProgram(const std::wstring& path);

// Marks an open file (opened with DELETE access) to be removed when its last handle closes,
// the process's end included, or clears that mark again.
bool setDeleteOnClose(HANDLE file, bool remove);
// Gives an open file (opened with DELETE access) the name `target`, a path, replacing a file
// there when `replace` is set; false with GetLastError() set.
bool renameOpenFile(HANDLE file, const std::wstring& target, bool replace);
// The file a symbolic link leads to; `path` itself when it is no link. Empty with `error` set
// when the link leads nowhere.
std::string resolveSymbolicLink(const std::string& path, std::string& error);

// The identity, size and times (from 1970, as on every system) of an open file; nothing when
// it cannot be looked at.
std::optional<FileStamp> stampOf(HANDLE file);

// Owns a file or search handle and closes it when dropped.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    explicit operator bool() const { return valid(); }
    HANDLE release() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (valid()) ::CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Owns a FindFirstFileExW search.
class UniqueFind {
public:
    explicit UniqueFind(HANDLE handle) : handle_(handle) {}
    UniqueFind(const UniqueFind&) = delete;
    UniqueFind& operator=(const UniqueFind&) = delete;
    ~UniqueFind() {
        if (handle_ != INVALID_HANDLE_VALUE) ::FindClose(handle_);
    }
    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// While it lives, a drive without a medium fails a call instead of showing a system error box.
class NoCriticalErrorBoxes {
public:
    NoCriticalErrorBoxes() : previous_(::SetErrorMode(SEM_FAILCRITICALERRORS)) {
        ::SetErrorMode(previous_ | SEM_FAILCRITICALERRORS);
    }
    NoCriticalErrorBoxes(const NoCriticalErrorBoxes&) = delete;
    NoCriticalErrorBoxes& operator=(const NoCriticalErrorBoxes&) = delete;
    ~NoCriticalErrorBoxes() { ::SetErrorMode(previous_); }

private:
    UINT previous_;
};

}  // namespace meshfold::platform
