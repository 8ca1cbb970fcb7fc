#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/posix_util.h"

namespace meshfold::platform {

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary name is hidden and no longer ends in the model's extension, so file lists
// never show it; the name part is cut short so a name near the length limit leaves room.
constexpr std::size_t kLongestNamePart = 200;
constexpr std::string_view kTempMarker = ".meshfold-";
constexpr std::size_t kTempRandomPart = 6;  // mkostemp's XXXXXX

std::string tempPrefix(const std::string& target) {
    std::string prefix = ".";
    prefix += nameOf(target).substr(0, kLongestNamePart);
    prefix += kTempMarker;
    return prefix;
}

// A writer holds a lock on its temporary file from creation until the rename, and the kernel
// drops it when the writer dies, even by SIGKILL: an unlocked temporary belongs to no one.
void removeIfAbandoned(int folderFd, const char* name) {
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folderFd, name, 0);
    ::close(fd);
}

// Removes what earlier saves of the same file left behind when they were killed.
void removeAbandonedTemporaries(const std::string& target, const std::string& ownTemp) {
    DIR* folder = ::opendir(folderOf(target).c_str());
    if (folder == nullptr) return;
    const std::string prefix = tempPrefix(target);
    const std::string own = nameOf(ownTemp);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + kTempRandomPart &&
            name.substr(0, prefix.size()) == prefix && name != own)
            removeIfAbandoned(::dirfd(folder), entry->d_name);
    }
    ::closedir(folder);
}

// Creates the temporary file beside `target`, locked. A cleaner of another save may remove a
// new file in the moment before it is locked; then it is simply made again.
int createLockedTemporary(const std::string& target, std::string& temp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = folderOf(target) + "/" + tempPrefix(target) + std::string(kTempRandomPart, 'X');
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // Where the file system has no locks the save goes on unlocked: it is only less
        // protected from a cleaner, which cannot lock either and so removes nothing.
        [[maybe_unused]] const int locked = ::flock(fd, LOCK_EX);
        struct stat info {};
        if (::fstat(fd, &info) != 0 || info.st_nlink > 0) return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

class PosixAtomicFile final : public AtomicFile {
public:
    PosixAtomicFile(std::string target, std::string temp, int fd)
        : target_(std::move(target)),
          temp_(std::move(temp)),
          fd_(fd),
          buffer_(std::make_unique<char[]>(kBufferSize)) {}

    ~PosixAtomicFile() override { discard(); }

    void append(const char* data, std::size_t size) override {
        // Strictly less: a block that would fill the buffer exactly goes straight out.
        if (size < kBufferSize - used_) {
            std::memcpy(buffer_.get() + used_, data, size);
            used_ += size;
            return;
        }
        flush();
        if (size >= kBufferSize) {
            writeAll(data, size);
            return;
        }
        std::memcpy(buffer_.get(), data, size);
        used_ = size;
    }

    void appendLine(const char* data, std::size_t size) override {
        if (size + 2 <= kBufferSize - used_) {
            char* out = buffer_.get() + used_;
            std::memcpy(out, data, size);
            out[size] = '\r';
            out[size + 1] = '\n';
            used_ += size + 2;
            return;
        }
        append(data, size);
        append("\r\n", 2);
    }

    bool commit() override {
        flush();
        if (error_.empty() && ::fsync(fd_) != 0) error_ = errnoText();
        // Renamed while still open, so the lock marks the temporary as in use up to the end.
        if (error_.empty() && ::rename(temp_.c_str(), target_.c_str()) != 0) error_ = errnoText();
        if (!error_.empty()) {
            discard();
            return false;
        }
        temp_.clear();
        ::close(fd_);  // the data is already on disk: nothing left for close to report
        fd_ = -1;
        syncFolder(folderOf(target_));
        return true;
    }

    const std::string& error() const override { return error_; }

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
    // Written data is sent to the disk in steps of this size while the rest is still being
    // made, so the final fsync finds little left to do.
    static constexpr std::uint64_t kWriteBehind = std::uint64_t{8} << 20;

    void flush() {
        if (used_ == 0) return;
        writeAll(buffer_.get(), used_);
        used_ = 0;
    }

    void writeAll(const char* data, std::size_t size) {
        if (!error_.empty()) return;
        if (!posixWriteAll(fd_, data, size)) {
            error_ = errnoText();
            return;
        }
        written_ += size;
        if (written_ - startedToDisk_ >= kWriteBehind) startWriteBack();
    }

    void startWriteBack() {
#ifdef SYNC_FILE_RANGE_WRITE
        // Only starts the writing; the fsync in commit() is still what makes it durable.
        ::sync_file_range(fd_, static_cast<off_t>(startedToDisk_),
                          static_cast<off_t>(written_ - startedToDisk_), SYNC_FILE_RANGE_WRITE);
#endif
        startedToDisk_ = written_;
    }

    void discard() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (!temp_.empty()) {
            ::unlink(temp_.c_str());
            temp_.clear();
        }
    }

    std::string target_;
    std::string temp_;
    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;
    std::uint64_t startedToDisk_ = 0;
    std::string error_;
};

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& target, std::string& error,
                                               const std::string& modeSource) {
    struct stat existing {};
    const std::string& statPath = modeSource.empty() ? target : modeSource;
    const bool exists = ::stat(statPath.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = "it is a folder, not a file";
        return nullptr;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        error = "it is not a regular file";
        return nullptr;
    }
    // Refuse a file the user may not write, as saving in place would: the rename alone
    // would otherwise replace a read-only file whenever its folder is writable.
    if (exists && statPath == target && ::access(target.c_str(), W_OK) != 0) {
        error = errnoText();
        return nullptr;
    }

    std::string temp;
    const int fd = createLockedTemporary(target, temp);
    if (fd < 0) {
        error = errnoText();
        return nullptr;
    }
    removeAbandonedTemporaries(target, temp);
    const mode_t mode = exists ? (existing.st_mode & 07777) : defaultFileMode();
    if (::fchmod(fd, mode) != 0) {
        error = errnoText();
        ::close(fd);
        ::unlink(temp.c_str());
        return nullptr;
    }
    if (exists) {
        // Keeps the owner where we may (as root, or the group of a shared folder); not fatal.
        [[maybe_unused]] const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    try {
        return std::make_unique<PosixAtomicFile>(target, temp, fd);
    } catch (...) {
        // Out of memory for the write buffer: the temporary must not outlive the failure.
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
}

}  // namespace meshfold::platform
