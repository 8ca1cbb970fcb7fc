// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_identity.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// The files a save on Windows makes beside its model, and the path rules they are named by.

std::wstring folderOf(const std::wstring& path);
std::wstring nameOf(const std::wstring& path);
std::wstring joined(const std::wstring& folder, const std::wstring& name);

// The scratch files' roles, in their hidden names ".NAME.meshfold-ROLE-XXXXXXXXXXXX".
inline constexpr std::wstring_view kSavingRole = L"saving-";
inline constexpr std::wstring_view kBackupRole = L"backup-";
inline constexpr std::wstring_view kOlderRole = L"older-";

// Opens a file that is there, sharing everything, for a look at it.
UniqueHandle openExisting(const std::wstring& path, DWORD access);
// Creates a file in `folder` under `prefix` and fresh random letters, hidden, held without
// sharing and marked to be removed when it is closed, so that nothing of it outlives the
// process however the process ends (killed, the console closed) until it is kept. `name` is
// its path. Invalid, GetLastError() set, when it cannot be made.
UniqueHandle createScratch(const std::wstring& folder, const std::wstring& prefix,
                           std::wstring& name);
// A scratch file beside `target` in the given role.
UniqueHandle createScratchBeside(const std::wstring& target, std::wstring_view role,
                                 std::wstring& name);
// Copies the rest of `from` onto `to` from where each stands; false with GetLastError().
bool copyAll(HANDLE from, HANDLE to);
// Writes all of `size` bytes, in steps the system takes; false with GetLastError().
bool writeWhole(HANDLE file, const char* data, std::size_t size);
// Makes `to` hold the `size` bytes of `from` (both from their start), cut to that size and
// flushed; false with GetLastError().
bool overwriteWith(HANDLE from, HANDLE to, std::uint64_t size);
// Cuts the file to `size` bytes (its position then there); false with GetLastError().
bool cutTo(HANDLE file, std::uint64_t size);
// Moves the file's position to its start; false with GetLastError().
bool rewind(HANDLE file);
void setAttributes(HANDLE file, DWORD attributes);
// Gives `to` the last-write time of `from`; best effort (the time is for a person).
void giveLastWriteTime(HANDLE from, HANDLE to);

// A scratch file beside the target: removed when dropped unless it was given its real name.
struct Scratch {
    std::wstring name;
    UniqueHandle file;

    Scratch() = default;
    Scratch(Scratch&&) = default;
    Scratch& operator=(Scratch&&) = default;
    ~Scratch() { remove(); }
    bool made() const { return !name.empty(); }
    // It goes as its handle closes; false if it was named meanwhile and can no longer go.
    bool remove();
    // Gives it the name `target` and the attributes of the file it stands for, still open;
    // false with the system's reason, marked for removal again.
    bool renameTo(const std::wstring& target, DWORD attributes, bool replace, std::string& error);
    // Once it has its real name: it stays when closed.
    void keep() {
        file.reset();
        name.clear();
    }
};

// An earlier NAME.bak, taken out of the way while the new one takes its name: it goes when
// the save ends, and comes back should the file not be saved after all.
class OlderBackup {
public:
    // False with `error` when a NAME.bak is there and cannot be moved.
    bool setAside(const std::wstring& name, std::string& error);
    // Back under its name, over the new backup; false when it could not be.
    bool putBack();
    // The save is done: it goes as its handle closes.
    void drop() { file_.reset(); }

private:
    std::wstring name_;
    UniqueHandle file_;
};

// What a save of one file on Windows begins with.
struct SaveSetup {
    std::wstring target;
    std::optional<FileStamp> original;  // the file there when the save began, as it was then
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
    Scratch content;
    Scratch backup;
    // For a save in place: the file itself, open to be written and shared for reading only, so
    // that no other program writes, renames or removes it until the save ends.
    UniqueHandle model;
};

// Gives the flushed copy `backup` of the old content the name TARGET.bak, an earlier one set
// aside in `older`; false with `error` when it cannot, nothing changed then. A backup that was
// never made is nothing to name.
bool nameTheBackup(const std::wstring& target, DWORD attributes, Scratch& backup,
                   OlderBackup& older, std::string& error);

}  // namespace meshfold::platform
