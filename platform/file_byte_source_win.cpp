// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>

#include "core/translation.h"
#include "platform/file_byte_source.h"
#include "platform/save/disk_save_system.h"
#include "platform/save/earlier_copy.h"
#include "platform/save/file_look_win.h"
#include "platform/save/lock_wait.h"
#include "platform/save/open_files_win.h"
#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

// One GiB fits the 32-bit counts of both system calls and the int that _read gives back. Without
// the cap, a capacity of 4 GiB cast to 32 bits would become 0, and the read would look like the
// end of the file.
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
    // Asks the open handle again, while stamp() keeps the answer from the time of opening, so
    // comparing the two shows a change made during the read.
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

// What a read meets on the file `read` is open to.
enum class Met { Nothing, StoppedSave, RunningSave, AnotherFile };

// The mark of a stopped save, asked through the save machine's own seam and rule, so that a
// read meets a save as a save does: a save that still runs holds the model's lock and is
// waited for (the program's LockWait told), a stopped one is reported with where it kept the
// earlier content (`earlier`). A save that ended meanwhile may have put another file in the
// name's place, which is then to be opened anew. A drive without streams holds no marks.
Met metOn(const std::string& path, HANDLE read, std::string& earlier) {
    const auto sys = makeDiskSaveSystem();
    SysError error;
    auto place = sys->hold(path, error);
    if (!place) return Met::Nothing;
    const auto model = sys->open(*place->folder, place->name, OpenFor::Reading, error);
    if (!model || !sys->keepsTags(*model)) return Met::Nothing;
    std::optional<SaveMark> mark;
    const LockWait told = [](const std::string& name, bool first) {
        return goOnWaiting(name, first);
    };
    switch (stoppedSaveOf(*sys, *model, place->name, told, mark)) {
        case MarkFound::None:
            return sameFile(asWin(*model).handle(), read) ? Met::Nothing : Met::AnotherFile;
        case MarkFound::Stopped: {
            MarkedModel marked;
            marked.place = std::move(*place);
            marked.mark = mark;
            marked.look = sys->look(*model, error);
            if (mark && mark->keptIn == KeptIn::StateFolder)
                marked.statePath = stateFolderNamed(*sys, marked);
            earlier = marked.earlierPath();
            return Met::StoppedSave;
        }
        case MarkFound::StillHeld:
        case MarkFound::Failed:
            break;
    }
    return Met::RunningSave;
}

// The file `path` names, opened to be read: a regular file on a disk, never a folder.
UniqueHandle openChecked(const std::string& path, std::string& error) {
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
        return {};
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        error = text::translated("Platform", "it is not a regular file");
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info)) {
        error = lastErrorText();
        return {};
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = text::translated("Platform", "it is a folder, not a file");
        return {};
    }
    return file;
}

std::unique_ptr<ByteSource> sourceOf(UniqueHandle file, std::string& error) {
    BY_HANDLE_FILE_INFORMATION info{};
    const auto stamp = stampOf(file.get());
    if (!::GetFileInformationByHandle(file.get(), &info) || !stamp) {
        error = lastErrorText();
        return nullptr;
    }
    const std::uint64_t size = joinedHalves(info.nFileSizeHigh, info.nFileSizeLow);
    return std::make_unique<HandleByteSource>(std::move(file), size, stamp);
}

// `marks`: a file whose save in place was stopped is not read until the user has chosen what to
// keep (`unfinished` then says where its earlier content is).
std::unique_ptr<ByteSource> openFile(const std::string& path, std::string& error, bool marks,
                                     std::optional<UnfinishedSave>* unfinished) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        UniqueHandle file = openChecked(path, error);
        if (!file) return nullptr;
        std::string earlier;
        switch (marks ? metOn(path, file.get(), earlier) : Met::Nothing) {
            case Met::Nothing:
                return sourceOf(std::move(file), error);
            case Met::StoppedSave:
                // A reader is told where the earlier content is; what to do about it is its own
                // to say.
                error = unfinishedSaveMessage(earlier);
                if (unfinished != nullptr) *unfinished = UnfinishedSave{earlier};
                return nullptr;
            case Met::RunningSave:
                error = text::translated("Save", kStillHeld);
                return nullptr;
            case Met::AnotherFile:
                break;
        }
    }
    error = text::translated("Save", kStillHeld);
    return nullptr;
}

}  // namespace

std::unique_ptr<ByteSource> openFileByteSource(const std::string& path, std::string& error,
                                               std::optional<UnfinishedSave>* unfinished) {
    return openFile(path, error, true, unfinished);
}

// For the preview of both versions, so a mark refuses nothing here.
std::unique_ptr<ByteSource> openFileForViewing(const std::string& path, std::string& error) {
    return openFile(path, error, false, nullptr);
}

std::unique_ptr<ByteSource> standardInputByteSource() {
    return std::make_unique<StandardInputSource>();
}

// Windows has no file system that stands for the process's own open files.
bool isProcessStreamPath(const std::string&) { return false; }

}  // namespace meshfold::platform
