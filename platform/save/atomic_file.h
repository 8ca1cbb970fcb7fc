// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_system.h"
#include "platform/save/save_method.h"

namespace meshfold::platform {

// Hand-written rather than QSaveFile: QSaveFile writes through an unnamed O_TMPFILE file that it
// links in under a temporary name and renames over the target, keeping only the permission
// bits. It flushes no folder, so a crash can lose the rename, and it copies no owner, group,
// ACL or extended attribute, so saving another user's file (as root, say) hands it to the
// saver and drops its ACL and labels.
//
// A replacement for one file, and the LineWriter the conversion writes it through. The path is
// taken once: its folder is held open and every later step is taken there, by name. Until
// commit() succeeds the target is untouched; dropped without a commit, whatever was made for it
// is removed.
class AtomicFile : public LineWriter {
public:
    // Prepares the replacement of the file `path` names (through a symbolic link, the file it
    // leads to). Null with `error` and `outcome` set when it cannot be saved; nothing has been
    // changed then.
    static std::unique_ptr<AtomicFile> create(const std::string& path,
                                              const ReplaceOptions& options, std::string& error,
                                              SaveOutcome& outcome);
    // The same, for a caller that needs only the message.
    static std::unique_ptr<AtomicFile> create(const std::string& path,
                                              const ReplaceOptions& options, std::string& error) {
        SaveOutcome outcome = SaveOutcome::Io;
        return create(path, options, error, outcome);
    }

    // The bytes as they are; and `size` bytes followed by CR LF.
    void append(const char* data, std::size_t size) { writeBytes(std::string_view(data, size)); }
    void appendLine(const char* data, std::size_t size) { writeLine(std::string_view(data, size)); }
    virtual SaveMethod method() const = 0;
};

// The way a save of `path` would go and why, in a few words for a person ("replaced: a new file
// renamed over it"), without changing anything.
std::string describeSave(const std::string& path);

// For a file whose save in place was stopped halfway (it carries the mark of it): puts the
// content it had before that save back in one step, or keeps it as it is now; either way the
// mark and the kept copy are gone afterwards. Not done, with its error, when it could not be
// done; nothing was changed then. A copy is used or removed only when it is the one that save
// kept for this file; keeping a file whose mark names no such copy removes the mark alone.
// `wait` is told while another program holds the file.
Settled restoreEarlierContent(const std::string& path, const LockWait& wait = {});
Settled keepAsItIs(const std::string& path, const LockWait& wait = {});
// The size and last modification of the earlier content a stopped save of `path` kept, when
// it is the copy a restore would use; nothing when there is none.
std::optional<FileFacts> boundEarlierContent(const std::string& path);

}  // namespace meshfold::platform
