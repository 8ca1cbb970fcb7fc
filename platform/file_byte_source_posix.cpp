// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/translation.h"
#include "platform/file_byte_source.h"
#include "platform/posix_util.h"
#include "platform/save/content_sum.h"
#include "platform/save/earlier_content.h"
#include "platform/save/held_folder.h"
#include "platform/save/lock_wait.h"

namespace meshfold::platform {

namespace {

// A file that becomes shorter while mapped makes a read of the lost pages raise SIGBUS, which
// would end the process. The views being read are registered here, one slot each; a fault
// inside one puts zero pages in its place, from the faulting page to the view's end, and marks
// the file shrunk, which the source reports (viewsIntact) before any of those bytes are
// written. A fault anywhere else is not ours: the earlier handling is put back and the fault
// recurs under it. Only one source in the process shows views at a time: it owns the slots.
struct ViewSlot {
    std::atomic<char*> base{nullptr};
    std::atomic<std::size_t> length{0};
};
ViewSlot viewSlots[ByteSource::kMostViews];
std::atomic<const void*> viewOwner{nullptr};
volatile sig_atomic_t viewShrunk = 0;
struct sigaction earlierBusHandling {};

bool zeroFrom(char* at) {
    for (ViewSlot& slot : viewSlots) {
        char* const base = slot.base.load();
        const std::size_t length = slot.length.load();
        if (base == nullptr || at < base || at >= base + length) continue;
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        char* const from =
            reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(at) & ~(page - 1));
        return ::mmap(from, static_cast<std::size_t>(base + length - from), PROT_READ,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED;
    }
    return false;
}

void onBusError(int signal, siginfo_t* info, void* context) {
    if (zeroFrom(static_cast<char*>(info->si_addr))) {
        viewShrunk = 1;
        return;
    }
    static_cast<void>(signal);
    static_cast<void>(context);
    ::sigaction(SIGBUS, &earlierBusHandling, nullptr);
}

void catchBusErrorsOnce() {
    static const bool kInstalled = [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        ::sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &earlierBusHandling) == 0;
    }();
    static_cast<void>(kInstalled);
}

const char kShrunk[] =
    MESHFOLD_TRANSLATE_NOOP("Platform", "the file became shorter while it was read");

class FdByteSource final : public ByteSource {
public:
    FdByteSource(int fd, bool owned, std::optional<std::uint64_t> size,
                 std::optional<FileStamp> stamp = std::nullopt)
        : fd_(fd), owned_(owned), size_(size), stamp_(stamp) {}
    ~FdByteSource() override {
        if (viewing_) {
            for (ViewSlot& slot : viewSlots) unmap(slot);
            viewOwner.store(nullptr);  // the slots are free for another source
        }
        if (owned_) ::close(fd_);
    }

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        const long got = posixRead(fd_, buffer, capacity);
        if (got < 0) error_ = errnoText();
        return got;
    }
    std::string error() const override { return error_; }
    std::optional<std::uint64_t> sizeHint() const override { return size_; }
    std::optional<FileStamp> stamp() const override { return stamp_; }
    std::optional<FileStamp> stampNow() const override {
        if (!stamp_) return std::nullopt;
        return stampOf(fd_);
    }

    std::optional<std::string_view> view(std::uint64_t offset, std::size_t size) override {
        if (!viewing_ && !startViewing(offset)) return std::nullopt;
        if (offset >= *size_) {
            // At the end as first seen: a file that grew since is read on.
            struct stat info {};
            if (::fstat(fd_, &info) == 0) size_ = static_cast<std::uint64_t>(info.st_size);
            if (offset >= *size_) return std::string_view();
        }
        ViewSlot* const slot = freeSlot();
        if (slot == nullptr) {
            error_ =
                text::translated("Platform", "more views of the file than it can show at once");
            return std::nullopt;
        }
        const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        const std::uint64_t start = offset & ~(page - 1);
        const std::uint64_t end = std::min<std::uint64_t>(*size_, offset + size);
        const auto length = static_cast<std::size_t>(end - start);
        void* mapped =
            ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd_, static_cast<off_t>(start));
        if (mapped == MAP_FAILED) {
            error_ = errnoText();
            return std::nullopt;
        }
        // The length first: the handler takes a slot for a view once it has a base.
        slot->length.store(length);
        slot->base.store(static_cast<char*>(mapped));
        shownEnd_ = std::max(shownEnd_, end);
        return std::string_view(static_cast<char*>(mapped) + (offset - start),
                                static_cast<std::size_t>(end - offset));
    }

    void release(std::string_view view) override {
        if (!viewing_ || view.empty()) return;
        for (ViewSlot& slot : viewSlots) {
            const char* const base = slot.base.load();
            if (base != nullptr && view.data() >= base && view.data() < base + slot.length.load())
                unmap(slot);
        }
    }

    // Every byte the stream writes it has scanned first, so a lost page it could write has
    // faulted under the handler by then. (One lost after the scan makes the system's copy
    // fail, which the write reports.) The page that holds the new end faults not at all: the
    // system shows zeros past the end, so the file's size is asked too.
    bool viewsIntact() override {
        struct stat info {};
        if (viewShrunk == 0 &&
            (::fstat(fd_, &info) != 0 || static_cast<std::uint64_t>(info.st_size) >= shownEnd_))
            return true;
        error_ = text::translated("Platform", kShrunk);
        return false;
    }

private:
    // Only a regular file read from its start, and only one source in the process at a time
    // (the fault handling knows one); anything else reads.
    bool startViewing(std::uint64_t offset) {
        const void* expected = nullptr;
        if (!owned_ || !size_ || offset != 0) return false;
        if (!viewOwner.compare_exchange_strong(expected, this)) return false;
        catchBusErrorsOnce();
        viewShrunk = 0;
        viewing_ = true;
        return true;
    }

    static ViewSlot* freeSlot() {
        for (ViewSlot& slot : viewSlots)
            if (slot.base.load() == nullptr) return &slot;
        return nullptr;
    }

    // The handler stops looking at the view before it goes.
    static void unmap(ViewSlot& slot) {
        char* const base = slot.base.exchange(nullptr);
        if (base != nullptr) ::munmap(base, slot.length.load());
        slot.length.store(0);
    }

    int fd_;
    bool owned_;
    std::optional<std::uint64_t> size_;
    std::optional<FileStamp> stamp_;
    std::string error_;
    bool viewing_ = false;
    std::uint64_t shownEnd_ = 0;  // the end of the furthest view shown
};

}  // namespace

namespace {

// Opens the file once and looks at what it is; -1 with `error` set when it is no regular file.
int openRegularFile(const std::string& path, struct stat& info, std::string& error) {
    // Non-blocking, so that opening a FIFO returns at once; cleared again for a file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errnoText();
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        error = errnoText();
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? text::translated("Platform", "it is a folder, not a file")
                                      : text::translated("Platform", "it is not a regular file");
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

namespace {

// The path of the earlier content a mark names, for the message: by the folder the path is in.
std::string earlierPathFor(const std::string& path, const SaveMark& mark, uid_t owner) {
    HeldName held;
    std::string ignored;
    return earlierPathOf(mark, holdName(path, held, ignored) ? held.folderPath : folderOf(path),
                         owner);
}

// The stamp of the file opened; where its times are too coarse to tell a write, with the sum of
// its bytes as they are now, before a byte of them is read.
std::optional<FileStamp> stampWithSum(int fd, const struct stat& info) {
    FileStamp stamp = stampOf(info);
    if (timesTooCoarse(fd, info)) {
        stamp.contentSum = contentSum(fd, stamp.size);
        if (!stamp.contentSum) return std::nullopt;
    }
    return stamp;
}

}  // namespace

std::unique_ptr<ByteSource> openFileByteSource(const std::string& path, std::string& error,
                                               std::optional<UnfinishedSave>* unfinished) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat info {};
        const int fd = openRegularFile(path, info, error);
        if (fd < 0) return nullptr;
        SaveMark mark;
        const MarkState state = stoppedSaveMark(fd, nameOf(path), mark);
        if (state == MarkState::SaveEnded) {  // the file is read as that save left it
            ::close(fd);
            continue;
        }
        if (state == MarkState::StillHeld) {
            ::close(fd);
            break;
        }
        if (state == MarkState::Stopped) {
            const std::string earlier = earlierPathFor(path, mark, info.st_uid);
            error = unfinishedSaveMessage(earlier);
            if (unfinished != nullptr) *unfinished = UnfinishedSave{earlier};
            ::close(fd);
            return nullptr;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#ifdef POSIX_FADV_SEQUENTIAL
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
        const auto stamp = stampWithSum(fd, info);
        if (!stamp) {
            error = errnoText();
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<FdByteSource>(fd, true, static_cast<std::uint64_t>(info.st_size),
                                              stamp);
    }
    error = text::translated("Save", kStillHeld);
    return nullptr;
}

std::unique_ptr<ByteSource> openFileForViewing(const std::string& path, std::string& error) {
    struct stat info {};
    const int fd = openRegularFile(path, info, error);
    if (fd < 0) return nullptr;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<FdByteSource>(fd, true, static_cast<std::uint64_t>(info.st_size),
                                          stampOf(info));
}

std::unique_ptr<ByteSource> standardInputByteSource() {
    return std::make_unique<FdByteSource>(STDIN_FILENO, false, std::nullopt);
}

namespace {

bool inProcessFileSystem(const std::string& folder) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr),
                                                           &std::free);
    if (!real) return false;
    const std::string_view resolved = real.get();
    return resolved == "/proc" || resolved.starts_with("/proc/");
}

}  // namespace

bool isProcessStreamPath(const std::string& path) {
    // Link by link, as realpath() would give the file a descriptor stands for, not the name.
    constexpr int kMostLinks = 40;
    std::string current = path;
    for (int step = 0; step < kMostLinks && !current.empty(); ++step) {
        const std::string folder = folderOf(current);
        if (inProcessFileSystem(folder)) return true;
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
        char target[PATH_MAX];
        const ssize_t size = ::readlink(current.c_str(), target, sizeof target - 1);
        if (size <= 0) return false;
        const std::string next(target, static_cast<std::size_t>(size));
        current = next.front() == '/' ? next : folder + "/" + next;
    }
    return false;
}

}  // namespace meshfold::platform
