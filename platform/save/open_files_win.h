#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/save_system.h"
#include "platform/win_util.h"

namespace meshfold::platform {

class OpenFiles;

// An open file of the Windows seam. A stream is opened by its file's path and its own name,
// so the file keeps the path it is reached by; and as Windows renames nothing over an open
// file, every file a seam opens is known to it (OpenFiles), so that a rename over one of them
// lets it go first.
class WinFile final : public SysFile {
public:
    // `access` and `share` as the handle was opened, to open it again after a rest.
    WinFile(std::shared_ptr<OpenFiles> files, UniqueHandle handle, std::wstring path, DWORD access,
            DWORD share);
    ~WinFile() override;
    WinFile(const WinFile&) = delete;
    WinFile& operator=(const WinFile&) = delete;

    // Its handle, opened again where it rests: as the very file it was (its volume and index),
    // or, where another file has taken its name since, none, and every call on it fails.
    HANDLE handle();
    // The handle as it is now, never opened again.
    HANDLE current() const { return handle_.get(); }
    const std::wstring& path() const { return path_; }
    void movedTo(std::wstring path) { path_ = std::move(path); }
    // Closed until it is used again, when it stands in nobody's way but Windows' (it shares
    // everything): one held against others, locked or made is held on purpose.
    void rest();
    // Closed for a rename over it; every later call on it fails, and a lock it held is gone.
    void letGo();
    bool keepsStreams();

    // A file the seam made: removed when its handle closes until it is kept (giveName).
    struct Made {
        std::wstring path;      // the name it was made under, whose streams wine keeps there
        bool temporary = true;  // delete-on-close, as it is made
        UniqueHandle binding;   // its binding stream, held to go with it while temporary
        DWORD attributes = 0;   // those it takes once kept (the model's, or a new file's)
    };
    std::optional<Made> made;
    bool locked = false;

private:
    std::shared_ptr<OpenFiles> files_;
    UniqueHandle handle_;
    std::wstring path_;
    DWORD access_;
    DWORD share_;
    std::optional<bool> streams_;
    // Which file a resting one must be when it is opened again.
    std::optional<BY_HANDLE_FILE_INFORMATION> resting_;
};

// The files one seam has open.
class OpenFiles {
public:
    void add(WinFile* file) { files_.push_back(file); }
    void remove(WinFile* file);
    // The one open under `path` (as it was opened, made or last renamed to); null when none.
    WinFile* at(const std::wstring& path) const;
    // Closes every one that is the file `path` names now.
    void letGoOf(const std::wstring& path);

private:
    std::vector<WinFile*> files_;
};

// A held folder: open, so that it can be neither renamed nor removed while a save runs in
// it, and its path, as a person reads it.
class WinFolder final : public SysFolder {
public:
    WinFolder(UniqueHandle handle, std::string path)
        : handle_(std::move(handle)), path_(std::move(path)) {}
    HANDLE handle() const { return handle_.get(); }
    const std::string& path() const { return path_; }
    // The path of `name` in it, as the system calls take it (the long form past 260
    // characters).
    std::wstring pathOf(const std::string& name) const {
        return systemPath(joinedPath(path_, name));
    }

private:
    UniqueHandle handle_;
    std::string path_;
};

// Whether two paths name one file by their letters (Windows' names ignore case).
bool samePath(const std::wstring& a, const std::wstring& b);

WinFile& asWin(SysFile& file);
WinFolder& asWin(SysFolder& folder);

}  // namespace meshfold::platform
