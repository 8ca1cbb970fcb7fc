/*
 * Keeps files as strings in maps, so code that loads and saves through the reader and writer
 * interfaces runs without a disk. Opening for reading copies the stored text into a source behind
 * a real BufferedLineReader; opening for saving hands out a writer that gathers text and stores it
 * only on commit. Both ends share the file system's maps and its failure settings, which decide
 * what is refused. Version counts feed the stamps by which a save notices that a file changed
 * since it was read.
 */
#include "tests/core/fakes.h"

#include <functional>

#include <algorithm>
#include <cstring>

namespace meshfold::testing {

namespace {

class MemorySource final : public ByteSource {
public:
    MemorySource(std::string bytes, std::optional<std::size_t> failAfter)
        : bytes_(std::move(bytes)), failAfter_(failAfter) {}

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override {
        // With a limit of 5, 8 bytes and a capacity of 4, the calls return 4, 1, then -1. A limit
        // beyond the content is never reached, so such a read ends normally with 0.
        if (failAfter_ && position_ >= *failAfter_) return -1;
        std::size_t n = std::min(capacity, bytes_.size() - position_);
        if (failAfter_) n = std::min(n, *failAfter_ - position_);
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }
    std::string error() const override { return "Input/output error"; }
    std::optional<std::uint64_t> sizeHint() const override { return bytes_.size(); }

private:
    std::string bytes_;
    std::optional<std::size_t> failAfter_;
    std::size_t position_ = 0;
};

// Holds a reference to the file system, which must outlive it. A writer dropped without a commit
// leaves the stored file untouched.
class MemoryWriter final : public LineWriter {
public:
    MemoryWriter(MemoryFileSystem& files, std::string path)
        : files_(files), path_(std::move(path)) {}

    void writeLine(std::string_view line) override {
        content_.append(line);
        content_.append("\r\n");
    }
    void writeBytes(std::string_view bytes) override { content_.append(bytes); }
    bool commit() override {
        // Looked up at commit, not at opening, so a failure set in between still takes effect;
        // files, versions and the commit count then stay as they were.
        if (files_.failCommit) return false;
        files_.files[path_] = content_;
        ++files_.versions[path_];
        ++files_.commits;
        return true;
    }
    std::optional<FileStamp> savedStamp() const override { return files_.stampOf(path_); }
    std::string error() const override { return files_.failCommit.value_or(""); }
    std::string notice() const override { return files_.commitNotice; }
    bool leftAsItWas() const override { return !files_.commitLeavesTrouble; }

private:
    MemoryFileSystem& files_;
    std::string path_;
    std::string content_;
};

}  // namespace

Opened<LineReader> MemoryFileSystem::openForReading(const std::string& path) {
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
        opened.file = std::make_unique<BufferedLineReader>(
            std::make_unique<MemorySource>(file->second, failReadingAfterBytes), readBlockSize);
        opened.stamp = stampOf(path);
    }
    return opened;
}

Opened<LineWriter> MemoryFileSystem::openForSaving(const std::string& path,
                                                   const ReplaceOptions& options) {
    lastSaveOptions = options;
    Opened<LineWriter> opened;
    // Checked ahead of the other refusals, and only for a path that exists: an expected stamp does
    // not stop a save to a missing file.
    if (options.expected && files.contains(path) && *options.expected != stampOf(path)) {
        opened.error = kChangedWhileRead;
    } else if (refuseOpenForSaving) {
        opened.error = *refuseOpenForSaving;
    } else if (!path.empty() && path.back() == '/') {
        opened.error = "it is a folder, not a file";
    } else {
        opened.file = std::make_unique<MemoryWriter>(*this, path);
    }
    return opened;
}

// The version tells apart contents of equal length: replacing "abc" with "xyz" through touch()
// keeps size 3 but raises the version. A path with no entry counts as size 0, version 0.
FileStamp MemoryFileSystem::stampOf(const std::string& path) const {
    const auto file = files.find(path);
    const auto version = versions.find(path);
    return FileStamp{FileIdentity{1, std::hash<std::string>{}(path)},
                     file == files.end() ? 0 : file->second.size(),
                     version == versions.end() ? 0 : version->second, 0};
}

void MemoryFileSystem::touch(const std::string& path, std::string content) {
    files[path] = std::move(content);
    ++versions[path];
}

bool MemoryFileSystem::restoreEarlierContent(const std::string& path, std::string& error) {
    const auto earlier = earlierContent.find(path);
    if (earlier == earlierContent.end()) {
        error = "no save of it was stopped halfway";
        return false;
    }
    // Must precede the erase, which invalidates the iterator the content is read through.
    touch(path, earlier->second);
    earlierContent.erase(earlier);
    return true;
}

bool MemoryFileSystem::keepAsItIs(const std::string& path, std::string& error) {
    // Drops only the earlier copy; content and version stay, so the file's stamp does too.
    if (earlierContent.erase(path) == 0) {
        error = "no save of it was stopped halfway";
        return false;
    }
    return true;
}

}  // namespace meshfold::testing
