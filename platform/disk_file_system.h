// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/file_system.h"
#include "platform/paths.h"

namespace meshfold::platform {

// The real file system: paths are UTF-8 text; a doubled separator is taken as one.
class DiskFileSystem final : public FileSystem {
public:
    DiskFileSystem() = default;
    // Whoever was told of waits is told no more.
    ~DiskFileSystem() override;
    DiskFileSystem(const DiskFileSystem&) = delete;
    DiskFileSystem& operator=(const DiskFileSystem&) = delete;
    std::string_view separator() const override;
    Opened<LineReader> openForReading(const std::string& path) override;
    Opened<ByteSource> openBytesForReading(const std::string& path) override;
    Opened<ByteSource> openBytesForViewing(const std::string& path) override;
    Opened<LineWriter> openForSaving(const std::string& path,
                                     const ReplaceOptions& options) override;
    std::optional<FileFacts> regularFileFacts(const std::string& path) override;
    std::optional<FileFacts> boundEarlierContent(const std::string& path,
                                                 const UnfinishedSave& save) override;
    Settled restoreEarlierContent(const std::string& path) override;
    Settled keepAsItIs(const std::string& path) override;
    void setLockWait(LockWait wait) override;
    std::string describeSave(const std::string& path) override;
    std::unique_ptr<ByteSource> openStandardInput() override;
    std::unique_ptr<LineWriter> openStandardOutput() override;
    bool standardOutputReaderGone() const override;
    bool isProcessStream(const std::string& path) override;
    bool isNullDevice(const std::string& path) override;
    std::optional<FileIdentity> identity(const std::string& path) override;
    // In disk_folders.cpp.
    FolderListing listFolder(const std::string& folder, FolderEntryKind kind) override;
    bool canListFolder(const std::string& folder, std::string& error) override;
    std::optional<std::uint64_t> regularFileSize(const std::string& path) override;
    // In disk_kept_files.cpp.
    std::string keptFilesFolder() override;
    Opened<LineWriter> openForKeeping(const std::string& path) override;
    bool removeKept(const std::string& path) override;

private:
    // The window's or the command line's: told of the waits of saves that bring none of their
    // own, of restores and of reads.
    LockWait wait_;
};

}  // namespace meshfold::platform
