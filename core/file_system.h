// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/byte_source.h"
#include "core/file_identity.h"
#include "core/folder_listing.h"
#include "core/line_reader.h"
#include "core/translation.h"

namespace meshfold {

// What became of a save (or of the attempt to start one), for the caller to act on; the
// message beside it is for a person and is never compared.
enum class SaveOutcome {
    Saved,
    // Another file took the name, or something wrote to the file, since it was read: nothing
    // was changed.
    ChangedWhileRead,
    // Another program held the file all the while it was waited for: nothing was changed.
    Busy,
    // The file or its folder may not be written: nothing was changed.
    ReadOnly,
    // This file is not saved this way (a folder, a stopped save to settle first...).
    Refused,
    // A step failed on the way; leftAsItWas() tells whether anything was left changed.
    Io,
};

// Told while a save or a read waits for another program to release the file `name`, about
// every 20 ms (`first` on the first call of a wait); false gives up waiting, which fails the
// file as Busy and changes nothing.
using LockWait = std::function<bool(const std::string& name, bool first)>;

// Receives the lines of a replacement file. Nothing reaches the target until commit() succeeds;
// a writer dropped without a commit leaves the target as it was and no temporary file behind.
class LineWriter {
public:
    virtual ~LineWriter() = default;
    // Writes the line followed by CR LF. A failure is remembered and reported by commit().
    virtual void writeLine(std::string_view line) = 0;
    // Writes the bytes as they are, line ends included: a copy of a stretch that needs no
    // change, for a caller that streams whole blocks.
    virtual void writeBytes(std::string_view bytes) = 0;
    // Writes the pieces one after another, as writeBytes would; the bytes need stay valid only
    // for the call. A writer that can hand them to the system in one gathered write does.
    virtual void writeGathered(const std::string_view* pieces, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) writeBytes(pieces[i]);
    }
    // Flushes to disk and replaces the target in one step; false with error() on a failure.
    virtual bool commit() = 0;
    virtual std::string error() const = 0;
    // After commit(): what became of it.
    virtual SaveOutcome outcome() const {
        return error().empty() ? SaveOutcome::Saved : SaveOutcome::Io;
    }
    // After a successful commit: what the new file could not keep of the old (an extended
    // attribute its file system refused), for the user to hear of; empty when it kept all.
    virtual std::string notice() const { return {}; }
    // After a failure: whether the target and its folder are exactly as they were. False when
    // something could not be cleaned up or a file written in place was left unfinished.
    virtual bool leftAsItWas() const { return true; }
    // After a successful commit: the file as it now is, so that a later save of the same
    // content can tell its own write from somebody else's.
    virtual std::optional<FileStamp> savedStamp() const { return std::nullopt; }
};

// What a person is shown of a file to tell two versions of it apart.
struct FileFacts {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // since 1970-01-01 UTC
    bool operator==(const FileFacts&) const = default;
};

// A save that wrote into the file itself and was stopped before it ended: the file may hold
// part of the new content. Its content from before that save is kept whole elsewhere.
struct UnfinishedSave {
    std::string earlier;  // where that earlier content is, for a person
};

template <typename File>
struct Opened {
    std::unique_ptr<File> file;             // null on a failure
    std::string error;                      // why, for a message naming the file
    SaveOutcome outcome = SaveOutcome::Io;  // for a writer that could not be opened
    // The file's stamp when it was opened for reading, so a later save can refuse a file
    // replaced or written to since.
    std::optional<FileStamp> stamp;
    // Set, with the file null and `error` saying so, when the file carries the mark of a save
    // that was stopped halfway: it is not read until the user has chosen what to keep.
    std::optional<UnfinishedSave> unfinished;
};

// How a replacement is made.
struct ReplaceOptions {
    // The stamp of the file that was read: the save fails, changing nothing, when the name
    // now leads to another file or the file has been written to since (a missing one is
    // created anew).
    std::optional<FileStamp> expected;
    // Keep the file's old content as NAME.bak, which takes that name only once the file itself
    // has been replaced.
    bool backup = false;
    // Told while another program holds the file, by the caller whose save it is (the window
    // keeps itself served; a Convert All run its own cancel). Empty: the file system's own.
    LockWait wait;
};

// Options for a save held to the file as `stamp` says it was, with no backup.
inline ReplaceOptions heldTo(std::optional<FileStamp> stamp) {
    ReplaceOptions options;
    options.expected = std::move(stamp);
    return options;
}

// What settling a stopped save did.
struct Settled {
    bool done = false;
    std::string error;   // when not done: why, in words true of what was left
    std::string notice;  // when done: what the user should still hear of
    // When not done: whether the file and its copy are exactly as they were.
    bool leftAsItWas = true;
};

// The file operations the conversion needs; the platform layer provides the real ones.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The separator placed between a folder path and a file name.
    virtual std::string_view separator() const = 0;
    virtual Opened<LineReader> openForReading(const std::string& path) = 0;
    // The same file as bytes, for a reader that takes its lines itself (the command line's
    // stream). File systems without real files (test doubles) have none to give.
    virtual Opened<ByteSource> openBytesForReading(const std::string& path) {
        Opened<ByteSource> opened;
        opened.error = "no file " + path + " to read as bytes";
        return opened;
    }
    // The file as it is, for a person to look at, even one carrying the mark of a stopped save
    // (which openBytesForReading refuses). Never to condense or save from.
    virtual Opened<ByteSource> openBytesForViewing(const std::string& path) {
        return openBytesForReading(path);
    }
    // How a save of `path` would go and why, for a person (the dry run), changing nothing.
    virtual std::string describeSave(const std::string& path) {
        static_cast<void>(path);
        return "replaced";
    }
    // Starts a replacement of the file at `path`: a new file beside it that commit() puts in
    // its place, keeping the original's permissions; through a symbolic link, the target is
    // replaced and the link kept. `options` hold the file that was read and the backup asked
    // for.
    virtual Opened<LineWriter> openForSaving(const std::string& path,
                                             const ReplaceOptions& options) = 0;
    // The process's standard input as bytes, for a command in a pipe; none where there is no
    // process to read from (test doubles).
    virtual std::unique_ptr<ByteSource> openStandardInput() { return nullptr; }
    // Lines written to the process's standard output as they come, each with CR LF, flushed by
    // commit(); none where there is no process to write to.
    virtual std::unique_ptr<LineWriter> openStandardOutput() { return nullptr; }
    // Whether the process's standard output is a pipe whose reader has gone (`| head -1`), and
    // the process is to end there quietly, as a filter does: what a failed write to it means.
    // False where a lost output is to be reported instead (a started-up choice to ignore the
    // signal, a system without one, test doubles).
    virtual bool standardOutputReaderGone() const { return false; }
    // Whether `path` leads, through any of its links, to a stream of the process (/dev/stdin,
    // /dev/fd/N) rather than a file: reading or replacing "the file" by such a name would reach
    // another file than the one meant.
    virtual bool isProcessStream(const std::string& path) {
        static_cast<void>(path);
        return false;
    }
    // Whether `path` names the null device, whose writes vanish: output sent there is
    // discarded, not saved like a model.
    virtual bool isNullDevice(const std::string& path) {
        static_cast<void>(path);
        return false;
    }
    // The identity of the file `path` names, through links, to tell two names of one file
    // apart from two files; nothing when it names none.
    virtual std::optional<FileIdentity> identity(const std::string& path) {
        static_cast<void>(path);
        return std::nullopt;
    }
    // The regular files or the sub-folders of `folder`. File systems without folders have
    // none to list.
    virtual FolderListing listFolder(const std::string& folder, FolderEntryKind kind) {
        static_cast<void>(kind);
        FolderListing listing;
        listing.error = "this file system has no folder " + folder;
        return listing;
    }
    // Whether `folder` names a folder that can be listed; `error` says why not.
    virtual bool canListFolder(const std::string& folder, std::string& error) {
        FolderListing listing = listFolder(folder, FolderEntryKind::Folders);
        if (!listing.ok) error = std::move(listing.error);
        return listing.ok;
    }
    // The size of the regular file `path` names (through links); nothing when it names none.
    virtual std::optional<std::uint64_t> regularFileSize(const std::string& path) {
        const std::optional<FileFacts> facts = regularFileFacts(path);
        if (!facts) return std::nullopt;
        return facts->size;
    }
    // The size and last modification of the regular file `path` names (through symbolic
    // links); nothing when it names none. File systems without real files have none to give.
    virtual std::optional<FileFacts> regularFileFacts(const std::string& path) {
        static_cast<void>(path);
        return std::nullopt;
    }
    // The size and last modification of the earlier content that the unfinished save `save`
    // of `path` kept, when a restore can use it: nothing when it is gone or is no copy kept for
    // this file. A file system that keeps no binding takes the file the save names.
    virtual std::optional<FileFacts> boundEarlierContent(const std::string& path,
                                                         const UnfinishedSave& save) {
        static_cast<void>(path);
        return regularFileFacts(save.earlier);
    }
    // For a file with an unfinished save: puts its earlier content back in one step and
    // forgets the stopped save. False with `error` when it could not; nothing was changed then.
    virtual Settled restoreEarlierContent(const std::string& path) {
        static_cast<void>(path);
        return Settled{false, "this file system keeps no earlier content", {}};
    }
    // For a file with an unfinished save: keeps the file as it now is, and forgets the stopped
    // save and the earlier content it kept.
    virtual Settled keepAsItIs(const std::string& path) {
        static_cast<void>(path);
        return Settled{false, "this file system keeps no earlier content", {}};
    }
    // Who is told while a file is waited for (see LockWait); the file system's one for all.
    virtual void setLockWait(LockWait wait) { static_cast<void>(wait); }

    // What a window keeps for as long as it runs (the content its conversions replaced, so
    // that each can be undone): a folder of this user's alone, made when missing, empty where
    // none can be had. Files another run left there after a crash are removed first.
    virtual std::string keptFilesFolder() { return {}; }
    // A new file at `path` in that folder, that only this user may read, written as it comes
    // and never flushed (it serves this run alone); commit() closes it.
    virtual Opened<LineWriter> openForKeeping(const std::string& path) {
        Opened<LineWriter> opened;
        opened.error = "this file system keeps nothing for a run: no file " + path;
        return opened;
    }
    // Removes a file made by openForKeeping(), or the emptied folder; false when it could not.
    virtual bool removeKept(const std::string& path) {
        static_cast<void>(path);
        return false;
    }
};

// The end of a message for a file that was written to while it was read, or between its load
// and its save: what was read may be a mix, so nothing is saved from it.
inline constexpr const char* kChangedWhileRead =
    MESHFOLD_TRANSLATE_NOOP("FileSystem", "the file changed while it was read");

}  // namespace meshfold
