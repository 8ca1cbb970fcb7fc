// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>

#include "platform/file_byte_source.h"
#include "platform/save/stopped_save_win.h"
#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

constexpr std::size_t kLargestRead = std::size_t{1} << 30;

class HandleByteSource final : public ByteSource {
public:
    HandleByteSource(UniqueHandle file, std::uint64_t size, std::optional<FileStamp> stamp)
        : file_(std::move(file)), size_(size), stamp_(stamp) {}

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        DWORD got = 0;
        const DWORD step = static_cast<DWORD>(capacity < kLargestRead ? capacity : kLargestRead);
        if (!::ReadFile(file_.get(), buffer, step, &got, nullptr)) {
            error_ = lastErrorText();
            return -1;
        }
        return static_cast<std::ptrdiff_t>(got);
    }
    std::string error() const override { return error_; }
    std::optional<std::uint64_t> sizeHint() const override { return size_; }
    std::optional<FileStamp> stamp() const override { return stamp_; }
    std::optional<FileStamp> stampNow() const override { return stampOf(file_.get()); }

private:
    UniqueHandle file_;
    std::uint64_t size_;
    std::optional<FileStamp> stamp_;
    std::string error_;
};

// Standard input through the C runtime, which the command-line tool sets to binary mode, so
// CR LF and ^Z arrive as the bytes they are.
class StandardInputSource final : public ByteSource {
public:
    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        const unsigned step =
            static_cast<unsigned>(capacity < kLargestRead ? capacity : kLargestRead);
        const int got = ::_read(0, buffer, step);
        if (got < 0) error_ = errnoText();
        return got;
    }
    std::string error() const override { return error_; }

private:
    std::string error_;
};

// `marks`: a file whose save in place was stopped is not read until the user has chosen what to
// keep (`unfinished` then says where its earlier content is).
std::unique_ptr<ByteSource> openFile(const std::string& path, std::string& error, bool marks,
                                     std::optional<UnfinishedSave>* unfinished) {
    // Backup semantics let a folder open too, so that it can be told apart and named.
    UniqueHandle file(::CreateFileW(
        systemPath(path).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        const DWORD why = ::GetLastError();
        error = windowsErrorText(why);
        if (why == ERROR_SHARING_VIOLATION || why == ERROR_LOCK_VIOLATION)
            error += "; nothing was changed";
        return nullptr;
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        error = "it is not a regular file";
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info)) {
        error = lastErrorText();
        return nullptr;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = "it is a folder, not a file";
        return nullptr;
    }
    if (const auto unsettled = marks ? unsettledSave(file.get(), systemPath(path)) : std::nullopt) {
        // A reader is told where the earlier content is; what to do about it is its own to say.
        error = unsettled->earlier.empty() ? unsettled->error
                                           : unfinishedSaveMessage(unsettled->earlier);
        if (unfinished != nullptr && !unsettled->earlier.empty())
            *unfinished = UnfinishedSave{unsettled->earlier};
        return nullptr;
    }
    const std::uint64_t size = joinedHalves(info.nFileSizeHigh, info.nFileSizeLow);
    const auto stamp = stampOf(file.get());
    return std::make_unique<HandleByteSource>(std::move(file), size, stamp);
}

}  // namespace

std::unique_ptr<ByteSource> openFileByteSource(const std::string& path, std::string& error,
                                               std::optional<UnfinishedSave>* unfinished) {
    return openFile(path, error, true, unfinished);
}

// Shown as it is, marked or not.
std::unique_ptr<ByteSource> openFileForViewing(const std::string& path, std::string& error) {
    return openFile(path, error, false, nullptr);
}

std::unique_ptr<ByteSource> standardInputByteSource() {
    return std::make_unique<StandardInputSource>();
}

// Windows has no file system that stands for the process's own open files.
bool isProcessStreamPath(const std::string&) { return false; }

}  // namespace meshfold::platform
