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
    // The same file as bytes, for a reader that takes its lines itself (the CLI's stream).
    static Opened<ByteSource> openBytesForReading(const std::string& path);
    Opened<LineWriter> openForSaving(const std::string& path,
                                     const ReplaceOptions& options) override;
    bool restoreEarlierContent(const std::string& path, std::string& error) override;
    bool keepAsItIs(const std::string& path, std::string& error) override;
    // How a save of `path` would go and why, for a person (the CLI's dry run).
    static std::string saveMethod(const std::string& path);
};

}  // namespace meshfold::platform
