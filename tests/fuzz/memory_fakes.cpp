#include "tests/fuzz/memory_fakes.h"

namespace meshfold::fuzz {

namespace {

// Keeps the replacement apart until commit(), as the real one keeps it in a temporary file.
class MemoryLineWriter final : public LineWriter {
public:
    MemoryLineWriter(MemoryFileSystem& files, std::string path)
        : files_(files), path_(std::move(path)) {}
    void writeLine(std::string_view line) override {
        pending_.append(line);
        pending_.append("\r\n");
    }
    void writeBytes(std::string_view bytes) override { pending_.append(bytes); }
    bool commit() override {
        files_.files[path_] = std::move(pending_);
        return true;
    }
    std::string error() const override { return {}; }

private:
    MemoryFileSystem& files_;
    std::string path_;
    std::string pending_;
};

}  // namespace

Opened<LineReader> MemoryFileSystem::openForReading(const std::string& path) {
    ++readOpens;
    Opened<LineReader> opened;
    const auto file = files.find(path);
    if (file == files.end()) {
        opened.error = "No such file or directory";
        return opened;
    }
    const auto found = readSettings.find(path);
    const ReadSettings settings = found == readSettings.end() ? ReadSettings{} : found->second;
    auto source = std::make_unique<MemoryByteSource>(file->second, 
        testing::MemoryReads{settings.chunk, settings.failAt, settings.tellsSize});
    opened.file = std::make_unique<BufferedLineReader>(std::move(source), settings.blockSize);
    return opened;
}

Opened<LineWriter> MemoryFileSystem::openForSaving(const std::string& path,
                                                   const ReplaceOptions& options) {
    static_cast<void>(options);
    ++replaceOpens;
    Opened<LineWriter> opened;
    opened.file = std::make_unique<MemoryLineWriter>(*this, path);
    return opened;
}

std::string FakeWindow::file1Entry(int index) const {
    if (index < 0 || index >= static_cast<int>(entries.size())) return {};
    return entries[static_cast<std::size_t>(index)];
}

void FakeWindow::processEvents() {
    yields.push_back({status, command1Enabled});
    if (onFirstYield) {
        const auto action = std::move(onFirstYield);
        onFirstYield = nullptr;
        action();
    }
}

}  // namespace meshfold::fuzz
