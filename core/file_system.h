#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_source.h"
#include "core/file_identity.h"
#include "core/line_reader.h"

namespace meshfold {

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
    std::unique_ptr<File> file;  // null on a failure
    std::string error;           // why, for a message naming the file
    // The file opened for reading as it was then, so a later save can insist on replacing
    // this very file, unchanged.
    std::optional<FileStamp> stamp;
    // Set, with the file null and `error` saying so, when the file carries the mark of a save
    // that was stopped halfway: it is not read until the user has chosen what to keep.
    std::optional<UnfinishedSave> unfinished;
};

// How a replacement is made.
struct ReplaceOptions {
    // The file that was read, as it was then: the save fails, changing nothing, when the name
    // has come to name another file or the file has been written to since (a missing one is
    // created anew).
    std::optional<FileStamp> expected;
    // Keep the file's old content as NAME.bak, which takes that name only once the file itself
    // has been replaced.
    bool backup = false;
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
    // The size and last modification of the regular file `path` names (through symbolic
    // links); nothing when it names none. File systems without real files have none to give.
    virtual std::optional<FileFacts> regularFileFacts(const std::string& path) {
        static_cast<void>(path);
        return std::nullopt;
    }
    // For a file with an unfinished save: puts its earlier content back in one step and
    // forgets the stopped save. False with `error` when it could not; nothing was changed then.
    virtual bool restoreEarlierContent(const std::string& path, std::string& error) {
        static_cast<void>(path);
        error = "this file system keeps no earlier content";
        return false;
    }
    // For a file with an unfinished save: keeps the file as it now is, and forgets the stopped
    // save and the earlier content it kept.
    virtual bool keepAsItIs(const std::string& path, std::string& error) {
        static_cast<void>(path);
        error = "this file system keeps no earlier content";
        return false;
    }
};

// The end of a message for a file that was written to while it was read, or between its load
// and its save: what was read may be a mix, so nothing is saved from it.
inline constexpr const char* kChangedWhileRead = "the file changed while it was read";

}  // namespace meshfold
