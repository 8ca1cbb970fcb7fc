#include "platform/disk_file_system.h"

#include "platform/file_byte_source.h"
#include "platform/file_identity.h"
#include "platform/null_device.h"
#include "platform/paths.h"
#include "platform/save/atomic_file.h"
#include "platform/save/lock_wait.h"
#include "platform/standard_streams.h"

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
    SaveOutcome outcome() const override { return file_->outcome(); }
    std::string notice() const override { return file_->notice(); }
    bool leftAsItWas() const override { return file_->leftAsItWas(); }
    std::optional<FileStamp> savedStamp() const override { return file_->savedStamp(); }

private:
    std::unique_ptr<AtomicFile> file_;
};

}  // namespace

DiskFileSystem::~DiskFileSystem() { platform::setLockWait({}); }

std::string_view DiskFileSystem::separator() const { return pathSeparator(); }

Opened<ByteSource> DiskFileSystem::openBytesForReading(const std::string& path) {
    Opened<ByteSource> opened;
    opened.file = openFileByteSource(normalizedPath(path), opened.error, &opened.unfinished);
    if (opened.file) opened.stamp = opened.file->stamp();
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
    auto file = AtomicFile::create(normalizedPath(path), options, opened.error, opened.outcome);
    if (file) opened.file = std::make_unique<AtomicLineWriter>(std::move(file));
    return opened;
}

Settled DiskFileSystem::restoreEarlierContent(const std::string& path) {
    return platform::restoreEarlierContent(normalizedPath(path));
}

Settled DiskFileSystem::keepAsItIs(const std::string& path) {
    return platform::keepAsItIs(normalizedPath(path));
}

void DiskFileSystem::setLockWait(LockWait wait) { platform::setLockWait(std::move(wait)); }

std::string DiskFileSystem::describeSave(const std::string& path) {
    return platform::describeSave(normalizedPath(path));
}

std::unique_ptr<ByteSource> DiskFileSystem::openStandardInput() {
    return standardInputByteSource();
}

std::unique_ptr<LineWriter> DiskFileSystem::openStandardOutput() { return standardOutputWriter(); }

bool DiskFileSystem::isProcessStream(const std::string& path) { return isProcessStreamPath(path); }

bool DiskFileSystem::isNullDevice(const std::string& path) { return platform::isNullDevice(path); }

std::optional<FileIdentity> DiskFileSystem::identity(const std::string& path) {
    return fileIdentity(path);
}

}  // namespace meshfold::platform
