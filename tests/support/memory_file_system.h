// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/file_system.h"
#include "tests/support/memory_byte_source.h"

namespace meshfold::testing {

// How a file of a MemoryFileSystem is read: the reader's block and the reads beneath it.
struct ReadSettings {
    std::size_t blockSize = 64 * 1024;
    MemoryReads reads{0, std::nullopt, true};
};

// Files held in memory, with switches that make an operation fail. A save is kept apart until
// its commit, as a real one is kept in a temporary file.
class MemoryFileSystem final : public FileSystem {
public:
    std::map<std::string, std::string> files;
    std::optional<std::string> refuseOpenForReading;  // the reason given
    std::optional<std::string> refuseOpenForSaving;   // the reason given
    std::optional<std::string> failCommit;            // the reason given
    bool commitRunsOutOfMemory = false;               // commit() throws std::bad_alloc
    // How every file is read, but those with settings of their own.
    ReadSettings reading;
    std::map<std::string, ReadSettings> readSettings;
    int commits = 0;
    int readOpens = 0;
    int saveOpens = 0;

    std::string_view separator() const override { return "/"; }
    Opened<LineReader> openForReading(const std::string& path) override;
    Opened<LineWriter> openForSaving(const std::string& path,
                                     const ReplaceOptions& options) override;

    // What a real file system reports beside the work: a note on a successful commit (an
    // attribute not kept), a failed commit that could not clean up.
    std::string commitNotice;
    bool commitLeavesTrouble = false;
    // The options of the last save. Each file's stamp is its identity (from the path), its
    // size and its version, which every commit and every write by "another program"
    // (touch()) moves on; a save held to another stamp is refused, as on a disk.
    std::optional<ReplaceOptions> lastSaveOptions;
    std::map<std::string, std::int64_t> versions;
    FileStamp stampOf(const std::string& path) const;
    void touch(const std::string& path, std::string content);
    // Files whose save was stopped halfway: the earlier content each kept, which a restore
    // puts back and a keep drops.
    std::map<std::string, std::string> earlierContent;

    // Every file is one of the map's; a file's time is its version in seconds. The earlier
    // content of a file lies under its path + ".earlier" unless that copy is listed as gone.
    std::optional<FileFacts> regularFileFacts(const std::string& path) override;
    std::map<std::string, bool> earlierGone;

    Settled restoreEarlierContent(const std::string& path) override;
    Settled keepAsItIs(const std::string& path) override;

    // Folders are the paths the files lie under, none of them hidden: a file "/m/sub/a.obj"
    // makes "/m" hold the folder "sub" and "/m/sub" the file "a.obj". A folder listed in
    // `unreadableFolders` cannot be read, for the reason given. `afterListing` is told of each
    // folder listed once its names are taken, so a test can change the files meanwhile.
    std::map<std::string, std::string> unreadableFolders;
    std::function<void(const std::string& folder)> afterListing;
    FolderListing listFolder(const std::string& folder, FolderEntryKind kind) override;

    // The files' bytes, stamped as openForReading stamps them.
    Opened<ByteSource> openBytesForReading(const std::string& path) override;
    // What a run keeps lies among the files, under kKeptFolder; `refuseKeeping` is the reason
    // a new kept file is refused, when set.
    static constexpr const char* kKeptFolder = "/kept";
    std::optional<std::string> refuseKeeping;
    std::string keptFilesFolder() override { return kKeptFolder; }
    Opened<LineWriter> openForKeeping(const std::string& path) override;
    bool removeKept(const std::string& path) override;
};

}  // namespace meshfold::testing
