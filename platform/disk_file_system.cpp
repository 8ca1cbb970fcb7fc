// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disk_file_system.h"

#include "platform/file_byte_source.h"
#include "platform/file_identity.h"
#include "platform/null_device.h"
#include "platform/paths.h"
#include "platform/save/atomic_file.h"
#include "platform/save/lock_wait.h"
#include "platform/standard_streams.h"

namespace meshfold::platform {

// Adapts the file system interface to the platform functions: most paths go through normalizedPath
// first, and results come back as Opened, Settled or optional values. A failed open leaves the
// file pointer null with the error text beside it. The object's one state is wait_, which
// setLockWait also installs for the whole process: saves and restores are handed the member, reads
// use the process's one. The destructor therefore clears the process's one, which would otherwise
// keep the callback after this object is gone.
DiskFileSystem::~DiskFileSystem() { platform::setLockWait({}); }

std::string_view DiskFileSystem::separator() const { return pathSeparator(); }

Opened<ByteSource> DiskFileSystem::openBytesForReading(const std::string& path) {
    Opened<ByteSource> opened;
    opened.file = openFileByteSource(normalizedPath(path), opened.error, &opened.unfinished);
    // The stamp is the one the source took at opening; a refused file leaves it unset.
    if (opened.file) opened.stamp = opened.file->stamp();
    return opened;
}

Opened<ByteSource> DiskFileSystem::openBytesForViewing(const std::string& path) {
    Opened<ByteSource> opened;
    // Neither stamp nor unfinished is filled in here, so a caller cannot tell from the result that
    // the file carries a mark.
    opened.file = openFileForViewing(normalizedPath(path), opened.error);
    return opened;
}

Opened<LineReader> DiskFileSystem::openForReading(const std::string& path) {
    Opened<ByteSource> bytes = openBytesForReading(path);
    Opened<LineReader> opened;
    opened.error = std::move(bytes.error);
    opened.stamp = bytes.stamp;
    // Carried over even when no file was opened, since a stopped save is reported with a null
    // file.
    opened.unfinished = std::move(bytes.unfinished);
    if (bytes.file) opened.file = std::make_unique<BufferedLineReader>(std::move(bytes.file));
    return opened;
}

Opened<LineWriter> DiskFileSystem::openForSaving(const std::string& path,
                                                 const ReplaceOptions& options) {
    Opened<LineWriter> opened;
    ReplaceOptions held = options;
    // A wait that comes with the options wins; the copy exists because the caller's options are
    // const.
    if (!held.wait) held.wait = wait_;
    opened.file = AtomicFile::create(normalizedPath(path), held, opened.error, opened.outcome);
    return opened;
}

std::optional<FileFacts> DiskFileSystem::regularFileFacts(const std::string& path) {
    return platform::regularFileFacts(path);
}

std::optional<FileFacts> DiskFileSystem::boundEarlierContent(const std::string& path,
                                                             const UnfinishedSave&) {
    // The earlier content is looked up by the path alone; the save passed in is not consulted.
    return platform::boundEarlierContent(normalizedPath(path));
}

Settled DiskFileSystem::restoreEarlierContent(const std::string& path) {
    return platform::restoreEarlierContent(normalizedPath(path), wait_);
}

Settled DiskFileSystem::keepAsItIs(const std::string& path) {
    return platform::keepAsItIs(normalizedPath(path), wait_);
}

void DiskFileSystem::setLockWait(LockWait wait) {
    // The readers' waits for a running save still go to the process's one.
    platform::setLockWait(wait);
    // Moved last: the call above still needs the callback whole.
    wait_ = std::move(wait);
}

std::string DiskFileSystem::describeSave(const std::string& path) {
    return platform::describeSave(normalizedPath(path));
}

std::unique_ptr<ByteSource> DiskFileSystem::openStandardInput() {
    return standardInputByteSource();
}

std::unique_ptr<LineWriter> DiskFileSystem::openStandardOutput() { return standardOutputWriter(); }

bool DiskFileSystem::standardOutputReaderGone() const {
    return platform::standardOutputReaderGone();
}

bool DiskFileSystem::isProcessStream(const std::string& path) { return isProcessStreamPath(path); }

bool DiskFileSystem::isNullDevice(const std::string& path) { return platform::isNullDevice(path); }

std::optional<FileIdentity> DiskFileSystem::identity(const std::string& path) {
    return fileIdentity(path);
}

}  // namespace meshfold::platform
