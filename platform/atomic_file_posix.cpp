#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "atomic_file.h"
#include "posix_util.h"

namespace meshfold::platform {

namespace {

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class PosixAtomicFile final : public AtomicFile {
public:
    PosixAtomicFile(std::string target, std::string temp, int fd)
        : target_(std::move(target)), temp_(std::move(temp)), fd_(fd)
    {
        buffer_.reserve(kBufferSize);
    }

    ~PosixAtomicFile() override { discard(); }

    void append(const char* data, std::size_t size) override
    {
        if (!error_.empty()) return;
        if (buffer_.size() + size > kBufferSize) {
            flush();
            if (size >= kBufferSize) {
                writeAll(data, size);
                return;
            }
        }
        buffer_.insert(buffer_.end(), data, data + size);
    }

    bool commit() override
    {
        flush();
        if (error_.empty() && ::fsync(fd_) != 0) error_ = errnoText();
        if (error_.empty()) {
            const int fd = fd_;
            fd_ = -1;
            if (::close(fd) != 0) error_ = errnoText();
        }
        if (error_.empty() && ::rename(temp_.c_str(), target_.c_str()) != 0) error_ = errnoText();
        if (!error_.empty()) {
            discard();
            return false;
        }
        temp_.clear();
        syncFolder(folderOf(target_));
        return true;
    }

    const std::string& error() const override { return error_; }

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

    void flush()
    {
        if (buffer_.empty()) return;
        writeAll(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    void writeAll(const char* data, std::size_t size)
    {
        if (!error_.empty()) return;
        if (!posixWriteAll(fd_, data, size)) error_ = errnoText();
    }

    void discard()
    {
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
    std::vector<char> buffer_;
    std::string error_;
};

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& target, std::string& error,
                                               const std::string& modeSource)
{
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

    // Hidden, and no longer ending in the model's extension, so file lists never show it.
    std::string temp = folderOf(target) + "/." + nameOf(target) + ".meshfold-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errnoText();
        return nullptr;
    }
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
    return std::make_unique<PosixAtomicFile>(target, std::move(temp), fd);
}

}  // namespace meshfold::platform
