#include "platform/disk_file_system.h"

#include "platform/file_byte_source.h"
#include "platform/file_identity.h"
#include "platform/paths.h"
#include "platform/save/atomic_file.h"

namespace meshfold::platform {

namespace {

// Hands the conversion's lines to an AtomicFile, each with the CR LF the format asks for.
class AtomicLineWriter final : public LineWriter {
public:
    explicit AtomicLineWriter(std::unique_ptr<AtomicFile> file) : file_(std::move(file)) {}

    void writeLine(std::string_view line) override { file_->appendLine(line.data(), line.size()); }
    void writeBytes(std::string_view bytes) override { file_->append(bytes.data(), bytes.size()); }
    void writeGathered(const std::string_view* pieces, std::size_t count) override {
        file_->appendGathered(pieces, count);
    }
    bool commit() override { return file_->commit(); }
    std::string error() const override { return file_->error(); }
    std::string notice() const override { return file_->notice(); }
    bool leftAsItWas() const override { return file_->leftAsItWas(); }
    std::optional<FileStamp> savedStamp() const override { return file_->savedStamp(); }

private:
    std::unique_ptr<AtomicFile> file_;
};

}  // namespace

std::string_view DiskFileSystem::separator() const { return pathSeparator(); }

Opened<ByteSource> DiskFileSystem::openBytesForReading(const std::string& path) {
    Opened<ByteSource> opened;
    opened.file = openFileByteSource(normalizedPath(path), opened.error, &opened.unfinished);
    if (opened.file) opened.stamp = opened.file->stamp();
    return opened;
}

Opened<ByteSource> DiskFileSystem::openBytesForViewing(const std::string& path) {
    Opened<ByteSource> opened;
    opened.file = openFileForViewing(normalizedPath(path), opened.error);
    return opened;
}

Opened<LineReader> DiskFileSystem::openForReading(const std::string& path) {
    Opened<ByteSource> bytes = openBytesForReading(path);
    Opened<LineReader> opened;
    opened.error = std::move(bytes.error);
    opened.stamp = bytes.stamp;
    opened.unfinished = std::move(bytes.unfinished);
    if (bytes.file) opened.file = std::make_unique<BufferedLineReader>(std::move(bytes.file));
    return opened;
}

Opened<LineWriter> DiskFileSystem::openForSaving(const std::string& path,
                                                 const ReplaceOptions& options) {
    Opened<LineWriter> opened;
    auto file = AtomicFile::create(normalizedPath(path), options, opened.error);
    if (file) opened.file = std::make_unique<AtomicLineWriter>(std::move(file));
    return opened;
}

std::optional<FileFacts> DiskFileSystem::regularFileFacts(const std::string& path) {
    return platform::regularFileFacts(path);
}

bool DiskFileSystem::restoreEarlierContent(const std::string& path, std::string& error) {
    return platform::restoreEarlierContent(normalizedPath(path), error);
}

bool DiskFileSystem::keepAsItIs(const std::string& path, std::string& error) {
    return platform::keepAsItIs(normalizedPath(path), error);
}

std::string DiskFileSystem::describeSave(const std::string& path) {
    return platform::describeSave(normalizedPath(path));
}

}  // namespace meshfold::platform
