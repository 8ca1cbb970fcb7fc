#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace meshfold::platform {

// A replacement for one file, written beside it under a hidden temporary name, flushed to disk
// and renamed over the target in one step. Until commit() succeeds the target is untouched;
// dropped without a commit, the temporary file is removed.
class AtomicFile {
public:
    // Prepares the replacement of `target` (already resolved through any symbolic link).
    // `modeSource` names the file whose permissions the result takes; empty: the target's own.
    static std::unique_ptr<AtomicFile> create(const std::string& target, std::string& error,
                                              const std::string& modeSource = {});
    virtual ~AtomicFile() = default;

    virtual void append(const char* data, std::size_t size) = 0;
    // Appends `size` bytes and then CR LF: one call per line of a model with millions of them.
    virtual void appendLine(const char* data, std::size_t size) = 0;
    virtual bool commit() = 0;
    virtual const std::string& error() const = 0;
};

}  // namespace meshfold::platform
