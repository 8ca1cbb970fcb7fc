#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/file_byte_source.h"
#include "platform/posix_util.h"

namespace meshfold::platform {

namespace {

class FdByteSource final : public ByteSource {
public:
    FdByteSource(int fd, bool owned, std::optional<std::uint64_t> size,
                 std::optional<FileIdentity> identity = std::nullopt)
        : fd_(fd), owned_(owned), size_(size), identity_(identity) {}
    ~FdByteSource() override {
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

private:
    int fd_;
    bool owned_;
    std::optional<std::uint64_t> size_;
    std::optional<FileIdentity> identity_;
    std::string error_;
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
