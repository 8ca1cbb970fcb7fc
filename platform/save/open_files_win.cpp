// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/open_files_win.h"

#include <algorithm>

#include "platform/save/file_look_win.h"
#include "platform/save/named_streams_win.h"

namespace meshfold::platform {

// Tracks the files a seam has open and lets their handles be closed and reopened. Each WinFile
// enters itself in the shared OpenFiles when built and leaves when destroyed, so the list holds no
// pointer to a destroyed file. A file is open, resting (closed, its identity remembered) or let
// go, and handle() reopens only a resting one.
bool samePath(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

WinFile::WinFile(std::shared_ptr<OpenFiles> files, UniqueHandle handle, std::wstring path,
                 DWORD access, DWORD share)
    : files_(std::move(files)),
      handle_(std::move(handle)),
      path_(std::move(path)),
      access_(access),
      share_(share) {
    files_->add(this);
}

WinFile::~WinFile() { files_->remove(this); }

HANDLE WinFile::handle() {
    if (!resting_) return handle_.get();
    const BY_HANDLE_FILE_INFORMATION was = *resting_;
    // Cleared before the attempt, so a failed reopen is final: later calls return the empty handle
    // instead of trying again.
    resting_.reset();
    UniqueHandle again(::CreateFileW(path_.c_str(), access_, share_, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION now{};
    // The path alone proves nothing after a rest; volume serial and both index halves must match,
    // or `again` closes and `handle_` stays empty.
    if (again && ::GetFileInformationByHandle(again.get(), &now) &&
        now.dwVolumeSerialNumber == was.dwVolumeSerialNumber &&
        now.nFileIndexHigh == was.nFileIndexHigh && now.nFileIndexLow == was.nFileIndexLow)
        handle_ = std::move(again);
    return handle_.get();
}

void WinFile::rest() {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    BY_HANDLE_FILE_INFORMATION was{};
    // The identity is read while the handle is still open; if that fails the file stays open,
    // since it could not be recognised later.
    if (locked || made || share_ != kShareAll || !handle_ ||
        !::GetFileInformationByHandle(handle_.get(), &was))
        return;
    handle_.reset();
    resting_ = was;
}

void WinFile::letGo() {
    handle_.reset();
    // Forgetting the identity keeps handle() from reopening the path, which may soon name another
    // file.
    resting_.reset();
    locked = false;
}

bool WinFile::keepsStreams() {
    if (!streams_) {
        const HANDLE open = handle();
        streams_ = open != INVALID_HANDLE_VALUE && keepsNamedStreams(open);
    }
    return *streams_;
}

void OpenFiles::remove(WinFile* file) { std::erase(files_, file); }

WinFile* OpenFiles::at(const std::wstring& path) const {
    for (WinFile* file : files_)
        if (samePath(file->path(), path)) return file;
    return nullptr;
}

void OpenFiles::letGoOf(const std::wstring& path) {
    SysError error;
    const UniqueHandle named = openForLook(path, error);
    if (!named) return;
    // current() leaves resting files closed; if the name changes owner, their identity check in
    // handle() catches it.
    for (WinFile* file : files_)
        if (file->current() != INVALID_HANDLE_VALUE && sameFile(file->current(), named.get()))
            file->letGo();
}

WinFile& asWin(SysFile& file) { return static_cast<WinFile&>(file); }
WinFolder& asWin(SysFolder& folder) { return static_cast<WinFolder&>(folder); }

}  // namespace meshfold::platform
