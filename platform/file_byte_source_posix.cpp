#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/file_byte_source.h"
#include "platform/posix_util.h"

namespace meshfold::platform {

namespace {

// A file that becomes shorter while mapped makes a read of the lost pages raise SIGBUS, which
// would end the process. The one view being read is registered here; a fault inside it puts
// zero pages in its place, from the faulting page to the view's end, and marks it shrunk,
// which the source reports (viewsIntact) before any of those bytes are written. A fault
// anywhere else is not ours: the earlier handling is put back and the fault recurs under it.
std::atomic<char*> viewBase{nullptr};
std::atomic<std::size_t> viewLength{0};
volatile sig_atomic_t viewShrunk = 0;
struct sigaction earlierBusHandling {};

void onBusError(int signal, siginfo_t* info, void* context) {
    char* const base = viewBase.load();
    const std::size_t length = viewLength.load();
    char* const at = static_cast<char*>(info->si_addr);
    if (base != nullptr && at >= base && at < base + length) {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        char* const from =
            reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(at) & ~(page - 1));
        if (::mmap(from, static_cast<std::size_t>(base + length - from), PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            viewShrunk = 1;
            return;
        }
    }
    static_cast<void>(signal);
    static_cast<void>(context);
    ::sigaction(SIGBUS, &earlierBusHandling, nullptr);
}

void catchBusErrorsOnce() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        ::sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &earlierBusHandling) == 0;
    }();
    static_cast<void>(installed);
}

const char kShrunk[] = "the file became shorter while it was read";

class FdByteSource final : public ByteSource {
public:
    FdByteSource(int fd, bool owned, std::optional<std::uint64_t> size,
                 std::optional<FileIdentity> identity = std::nullopt)
        : fd_(fd), owned_(owned), size_(size), identity_(identity) {}
    ~FdByteSource() override {
        release();
        if (viewing_) viewBase.store(nullptr);  // the slot is free for another source
        if (owned_) ::close(fd_);
    }

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        const long got = posixRead(fd_, buffer, capacity);
        if (got < 0) error_ = errnoText();
        return got;
    }
    std::string error() const override { return error_; }
    std::optional<std::uint64_t> sizeHint() const override { return size_; }
    std::optional<FileIdentity> identity() const override { return identity_; }

    std::optional<std::string_view> view(std::uint64_t offset, std::size_t size) override {
        release();
        if (!viewing_) {
            // Only a regular file, and only one view in the process at a time (the fault
            // handling knows one); anything else reads.
            char* expected = nullptr;
            if (!owned_ || !size_ || offset != 0) return std::nullopt;
            if (!viewBase.compare_exchange_strong(expected, reinterpret_cast<char*>(this)))
                return std::nullopt;
            catchBusErrorsOnce();
            viewShrunk = 0;
            viewing_ = true;
        }
        if (offset >= *size_) {
            // At the end as first seen: a file that grew since is read on.
            struct stat info {};
            if (::fstat(fd_, &info) == 0) size_ = static_cast<std::uint64_t>(info.st_size);
            if (offset >= *size_) return std::string_view();
        }
        const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        const std::uint64_t start = offset & ~(page - 1);
        const std::uint64_t end = std::min<std::uint64_t>(*size_, offset + size);
        const auto length = static_cast<std::size_t>(end - start);
        // Populated at once: one call faults the whole view in, instead of a fault per few pages.
        void* mapped =
            ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd_, static_cast<off_t>(start));
        if (mapped == MAP_FAILED) {
            error_ = errnoText();
            return std::nullopt;
        }
        mapped_ = static_cast<char*>(mapped);
        mappedLength_ = length;
        viewLength.store(length);
        viewBase.store(mapped_);
        return std::string_view(mapped_ + (offset - start), static_cast<std::size_t>(end - offset));
    }

    // Every byte the stream writes it has scanned first, so a lost page it could write has
    // faulted under the handler by then. (One lost after the scan makes the system's copy
    // fail, which the write reports.)
    bool viewsIntact() override {
        if (viewShrunk == 0) return true;
        error_ = kShrunk;
        return false;
    }

private:
    void release() {
        if (mapped_ == nullptr) return;
        // The handler stops looking at the view before it goes; the slot stays this source's.
        viewLength.store(0);
        viewBase.store(reinterpret_cast<char*>(this));
        ::munmap(mapped_, mappedLength_);
        mapped_ = nullptr;
    }

    int fd_;
    bool owned_;
    std::optional<std::uint64_t> size_;
    std::optional<FileIdentity> identity_;
    std::string error_;
    bool viewing_ = false;
    char* mapped_ = nullptr;
    std::size_t mappedLength_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> openFileByteSource(const std::string& path, std::string& error) {
    // Non-blocking, so that opening a FIFO returns at once; cleared again for a file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errnoText();
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errnoText();
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    return std::make_unique<FdByteSource>(fd, true, static_cast<std::uint64_t>(info.st_size),
                                          FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                                                       static_cast<std::uint64_t>(info.st_ino)});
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
