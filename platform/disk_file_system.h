#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/file_system.h"

namespace meshfold::platform {

// The real file system: paths are UTF-8 text; a doubled separator is taken as one.
class DiskFileSystem final : public FileSystem {
public:
    std::string_view separator() const override;
    Opened<LineReader> openForReading(const std::string& path) override;
    Opened<LineWriter> openForReplacing(const std::string& path) override;

    // Standard input and output, for the command-line tool.
    static std::unique_ptr<LineReader> standardInput();
    static std::unique_ptr<LineWriter> standardOutput();
};

// The path as the file layer takes it: doubled separators collapsed, native separators.
std::string normalizedPath(const std::string& path);

// A stable-storage copy of `path` beside it, named `path.bak`; replaces an older copy.
bool backUpFile(const std::string& path, std::string& error);

}  // namespace meshfold::platform
