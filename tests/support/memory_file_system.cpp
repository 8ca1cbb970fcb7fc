// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memory_file_system.h"

#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "core/line_reader.h"

namespace meshfold::testing {

namespace {

// Keeps files as strings in a map and acts as a disk for opening, saving and settling stopped
// saves. A save gathers its text apart and replaces the file at commit(), raising the version of
// its path. Stamps are worked out from the path, the size and that version, which lets a save
// notice that the file changed since it was read. Paths in earlierContent count as stopped halfway
// until one of the two settling calls removes them. Writers and stamped sources refer back to the
// file system, so it must outlive them.
class MemoryWriter final : public LineWriter {
public:
    MemoryWriter(MemoryFileSystem& files, std::string path)
        : files_(files), path_(std::move(path)) {}

    // Only gathers the text; the file in the map stays as it was until commit().
    void writeLine(std::string_view line) override {
        content_.append(line);
        content_.append("\r\n");
    }
    void writeBytes(std::string_view bytes) override { content_.append(bytes); }
    bool commit() override {
        // Both failures come before the map is touched, so the old content, its version and the
        // commit count stay unchanged.
        if (files_.commitRunsOutOfMemory) throw std::bad_alloc();
        if (files_.failCommit) return false;
        files_.files[path_] = content_;
        // Without this, a save of the same length would leave the stamp equal to the one before
        // it.
        ++files_.versions[path_];
        ++files_.commits;
        return true;
    }
    // Worked out when asked, so it describes the file at that moment: before commit() that is
    // still the old one.
    std::optional<FileStamp> savedStamp() const override { return files_.stampOf(path_); }
    std::string error() const override { return files_.failCommit.value_or(""); }
    std::string notice() const override { return files_.commitNotice; }
    bool leftAsItWas() const override { return !files_.commitLeavesTrouble; }

private:
    MemoryFileSystem& files_;
    std::string path_;
    std::string content_;
};

// A kept file: its bytes reach the file at once, as a plain write on a disk does.
class KeptWriter final : public LineWriter {
public:
    KeptWriter(MemoryFileSystem& files, std::string path) : files_(files), path_(std::move(path)) {
        // The lookup alone creates the empty file, so a second openForKeeping() of the path is
        // refused even before anything is written.
        files_.files[path_];
    }
    void writeLine(std::string_view line) override {
        writeBytes(line);
        writeBytes("\r\n");
    }
    void writeBytes(std::string_view bytes) override { files_.files[path_].append(bytes); }
    // The bytes are already in the file. Neither writing nor this raises the version, so the stamp
    // of a kept file changes only with its size.
    bool commit() override { return true; }
    std::string error() const override { return {}; }

private:
    MemoryFileSystem& files_;
    std::string path_;
};

// The bytes of a file as they were opened, stamped; the stamp now is the file's as it is.
class StampedSource final : public ByteSource {
public:
    // The path must name an existing file, since at() throws otherwise. path_ is declared before
    // bytes_ and stamp_ and so is set first; they read it after the argument was moved from. The
    // bytes are a copy, so later changes to the file don't reach this source.
    StampedSource(const MemoryFileSystem& files, std::string path)
        : files_(files),
          path_(std::move(path)),
          bytes_(files.files.at(path_), MemoryReads{}),
          stamp_(files.stampOf(path_)) {}

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        return bytes_.read(buffer, capacity);
    }
    std::string error() const override { return bytes_.error(); }
    std::optional<std::uint64_t> sizeHint() const override { return stamp_.size; }
    std::optional<FileStamp> stamp() const override { return stamp_; }
    std::optional<FileStamp> stampNow() const override {
        // For a missing file stampOf() would still give a stamp, with size 0, so the absence has
        // to be told apart here.
        if (!files_.files.contains(path_)) return std::nullopt;
        return files_.stampOf(path_);
    }

private:
    const MemoryFileSystem& files_;
    std::string path_;
    MemoryByteSource bytes_;
    FileStamp stamp_;
};

}  // namespace

// Unlike openForReading(), this neither adds to readOpens nor looks at earlierContent or the read
// settings.
Opened<ByteSource> MemoryFileSystem::openBytesForReading(const std::string& path) {
    Opened<ByteSource> opened;
    if (refuseOpenForReading) {
        opened.error = *refuseOpenForReading;
    } else if (!files.contains(path)) {
        opened.error = "No such file or directory";
    } else {
        opened.file = std::make_unique<StampedSource>(*this, path);
        opened.stamp = stampOf(path);
    }
    return opened;
}

Opened<LineWriter> MemoryFileSystem::openForKeeping(const std::string& path) {
    Opened<LineWriter> opened;
    // A set refusal wins over the check for an existing file, and an existing file is never
    // overwritten.
    if (refuseKeeping)
        opened.error = *refuseKeeping;
    else if (files.contains(path))
        opened.error = "File exists";
    else
        opened.file = std::make_unique<KeptWriter>(*this, path);
    return opened;
}

// True only if there was a file to remove. Its version stays behind, so a file saved there later
// counts on from it.
bool MemoryFileSystem::removeKept(const std::string& path) { return files.erase(path) > 0; }

Opened<LineReader> MemoryFileSystem::openForReading(const std::string& path) {
    // Counts refused attempts too.
    ++readOpens;
    Opened<LineReader> opened;
    const auto file = files.find(path);
    if (refuseOpenForReading) {
        opened.error = *refuseOpenForReading;
    } else if (earlierContent.contains(path)) {
        opened.error = "a save of it was stopped halfway";
        opened.unfinished = UnfinishedSave{path + ".earlier"};
    } else if (file == files.end()) {
        opened.error = "No such file or directory";
    } else {
        // Settings entered for this path replace the shared ones as a whole; they are not merged.
        const auto own = readSettings.find(path);
        const ReadSettings& settings = own == readSettings.end() ? reading : own->second;
        opened.file = std::make_unique<BufferedLineReader>(
            std::make_unique<MemoryByteSource>(file->second, settings.reads), settings.blockSize);
        opened.stamp = stampOf(path);
    }
    return opened;
}

Opened<LineWriter> MemoryFileSystem::openForSaving(const std::string& path,
                                                   const ReplaceOptions& options) {
    // Counted and recorded before any check, so a refused save leaves its options to be looked at
    // as well.
    ++saveOpens;
    lastSaveOptions = options;
    Opened<LineWriter> opened;
    // Only a file that exists can fail this: if it was read at version 3 and touch() made it 4,
    // the stamps differ and the save is refused. A file that has vanished passes and is created
    // anew by commit().
    if (options.expected && files.contains(path) && *options.expected != stampOf(path)) {
        opened.error = kChangedWhileRead;
        opened.outcome = SaveOutcome::ChangedWhileRead;
    } else if (refuseOpenForSaving) {
        opened.error = *refuseOpenForSaving;
    } else if (!path.empty() && path.back() == '/') {
        opened.error = "it is a folder, not a file";
    } else {
        opened.file = std::make_unique<MemoryWriter>(*this, path);
    }
    return opened;
}

// Works for any path: an unknown one gives size 0 and version 0. The identity comes from the path
// alone, so it stays the same over saves.
FileStamp MemoryFileSystem::stampOf(const std::string& path) const {
    const auto file = files.find(path);
    const auto version = versions.find(path);
    return FileStamp{FileIdentity{1, std::hash<std::string>{}(path)},
                     file == files.end() ? 0 : file->second.size(),
                     version == versions.end() ? 0 : version->second, 0, std::nullopt};
}

// Changes a file without a save: the version rises, so earlier stamps no longer match, but commits
// stays as it is.
void MemoryFileSystem::touch(const std::string& path, std::string content) {
    files[path] = std::move(content);
    ++versions[path];
}

std::optional<FileFacts> MemoryFileSystem::regularFileFacts(const std::string& path) {
    constexpr std::string_view kEarlier = ".earlier";
    // These are the names openForReading() gives for stopped saves. They are not in files:
    // "/a.obj.earlier" is looked up in earlierContent as "/a.obj".
    if (path.ends_with(kEarlier)) {
        const std::string file = path.substr(0, path.size() - kEarlier.size());
        const auto earlier = earlierContent.find(file);
        // Content marked in earlierGone is reported as missing, though its entry is still there
        // and openForReading() still tells of a stopped save.
        if (earlier == earlierContent.end() || earlierGone[file]) return std::nullopt;
        return FileFacts{earlier->second.size(), 0};
    }
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    const auto version = versions.find(path);
    const std::int64_t seconds = version == versions.end() ? 0 : version->second;
    // The version serves as the time in seconds, so version 2 gives 2'000'000'000 and each change
    // moves the time by a full second.
    return FileFacts{found->second.size(), seconds * 1'000'000'000};
}

Settled MemoryFileSystem::restoreEarlierContent(const std::string& path) {
    const auto earlier = earlierContent.find(path);
    if (earlier == earlierContent.end())
        return Settled{false, "no save of it was stopped halfway", {}};
    // Must come before the erase, which ends the life of the content being copied. As the version
    // rises, stamps taken before the restore no longer match.
    touch(path, earlier->second);
    earlierContent.erase(earlier);
    return Settled{true, {}, {}};
}

Settled MemoryFileSystem::keepAsItIs(const std::string& path) {
    // Drops only the earlier content; the file and its version stay untouched. A second call finds
    // nothing to erase and reports failure.
    if (earlierContent.erase(path) == 0)
        return Settled{false, "no save of it was stopped halfway", {}};
    return Settled{true, {}, {}};
}

}  // namespace meshfold::testing
