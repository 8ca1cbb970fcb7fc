// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/scratch_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/save/held_folder.h"
#include "platform/save/random_text.h"

namespace meshfold::platform {

namespace {

// Bounds the tries of both make() and giveName(): only a name already taken (EEXIST) leads to
// another try, every other error ends the loop at once.
constexpr int kAttempts = 16;

constexpr std::size_t kRandomLetters = 12;

// A name for the file; empty (errno EIO) when the system gives no random bytes.
std::string randomName(const std::string& prefix) {
    const auto letters = randomLetters(kRandomLetters);
    if (!letters) errno = EIO;
    return letters ? prefix + *letters : std::string();
}

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed file can be given a name later only through /proc (or, with privilege, by its
// descriptor alone); where neither works it is no use.
bool linkable(int fd) {
    return ::faccessat(AT_FDCWD, procPath(fd).c_str(), F_OK, 0) == 0 || ::geteuid() == 0;
}

}  // namespace

// Tries an unnamed file first and falls back to a named one, either when the open fails with an
// error that stands for no O_TMPFILE support or when the unnamed file could not be linked later.
// Any other failure, such as EACCES, is returned as it is, with errno intact.
ScratchFile ScratchFile::make(int folder, const std::string& prefix, mode_t mode) {
    ScratchFile file;
    file.folder_ = folder;
    file.prefix_ = prefix;
    file.fd_.reset(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    if (file.fd_ && linkable(file.fd_.get())) {
        file.markInUse();
        return file;
    }
    if (!file.fd_ && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return file;
    file.fd_.reset();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string name = randomName(prefix);
        if (name.empty()) return file;
        // O_EXCL makes the open fail on whatever already has the name, a symbolic link included,
        // so the file is new when this succeeds.
        file.fd_.reset(::openat(folder, name.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file.fd_) {
            file.name_ = name;
            file.removedOnSignal_ = std::make_unique<RemovedOnSignal>(folder, name);
            file.markInUse();
            return file;
        }
        if (errno != EEXIST) return file;
    }
    return file;
}

ScratchFile& ScratchFile::operator=(ScratchFile&& other) noexcept {
    if (this != &other) {
        // Must come before the members are replaced: it needs the old folder, name and descriptor
        // together to find and check the old file.
        removeName();
        folder_ = other.folder_;
        prefix_ = std::move(other.prefix_);
        fd_ = std::move(other.fd_);
        name_ = std::move(other.name_);
        removedOnSignal_ = std::move(other.removedOnSignal_);
        // A moved-from string may still hold text; cleared, it gives the other object's destructor
        // nothing to remove.
        other.name_.clear();
    }
    return *this;
}

ScratchFile::~ScratchFile() { removeName(); }

void ScratchFile::markInUse() {
    // Held by the open file for as long as this process lives; a sweep of leftovers takes it
    // first and so never removes a file a running save still has.
    ::flock(fd_.get(), LOCK_SH | LOCK_NB);
}

bool ScratchFile::bind(const Binding& binding) { return setBinding(fd_.get(), binding); }

bool ScratchFile::giveName() {
    if (!name_.empty()) return true;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string name = attempt == 0 ? firstScratchName(prefix_) : randomName(prefix_);
        if (name.empty()) return false;
        // linkat never replaces an existing name, so a clash shows as EEXIST and the next round
        // draws a random one.
        int linked = ::linkat(AT_FDCWD, procPath(fd_.get()).c_str(), folder_, name.c_str(),
                              AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT)
            linked = ::linkat(fd_.get(), "", folder_, name.c_str(), AT_EMPTY_PATH);
        if (linked == 0) {
            name_ = name;
            removedOnSignal_ = std::make_unique<RemovedOnSignal>(folder_, name);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

bool ScratchFile::renameOver(const std::string& target) {
    if (!giveName()) return false;
    // The name may have come to hold another file since it was given; renaming that one would put
    // foreign content over the target.
    if (!namesTheFile(folder_, name_, fd_.get())) {
        errno = ESTALE;
        return false;
    }
    if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) return false;
    // Only after the rename: until then a signal or the destructor must still find the scratch
    // name to remove.
    removedOnSignal_.reset();
    name_.clear();
    return true;
}

bool ScratchFile::removeName() {
    if (name_.empty()) return true;
    removedOnSignal_.reset();
    bool removed = true;
    if (namesTheFile(folder_, name_, fd_.get()))
        removed = ::unlinkat(folder_, name_.c_str(), 0) == 0 || errno == ENOENT;
    if (removed) name_.clear();
    return removed;
}

// Forgets the name without touching the file, so name() is empty afterwards; a caller that reports
// the place must read it first.
void ScratchFile::keepName() {
    removedOnSignal_.reset();
    name_.clear();
}

}  // namespace meshfold::platform
