#pragma once

#include <string>

#include "core/file_system.h"
#include "platform/paths.h"

namespace meshfold::platform {

// The real file system: paths are UTF-8 text; a doubled separator is taken as one.
class DiskFileSystem final : public FileSystem {
public:
    std::string_view separator() const override;
    Opened<LineReader> openForReading(const std::string& path) override;
    Opened<ByteSource> openBytesForReading(const std::string& path) override;
    Opened<ByteSource> openBytesForViewing(const std::string& path) override;
    Opened<LineWriter> openForSaving(const std::string& path,
                                     const ReplaceOptions& options) override;
    std::optional<FileFacts> regularFileFacts(const std::string& path) override;
    bool restoreEarlierContent(const std::string& path, std::string& error) override;
    bool keepAsItIs(const std::string& path, std::string& error) override;
    std::string describeSave(const std::string& path) override;
};

}  // namespace meshfold::platform
