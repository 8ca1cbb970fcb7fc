// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_system.h"
#include "platform/save/save_result.h"
#include "platform/save/save_system.h"

namespace meshfold::platform {

// The save machine: every way a save goes (replace by rename, with a backup, in place guarded
// by a mark and a bound copy of the earlier content, restore, keep as it is) as one table of
// steps (save_steps.cpp), walked by one engine over a SaveSystem. Portable: the same code runs
// on every platform and over the simulated file system of the tests.

// What a caller asks of a save besides the content.
struct SaveRequest {
    std::string path;
    ReplaceOptions options;
    // Told while another program holds the file; empty: wait the whole patience.
    LockWait wait;
};

// A save begun: the new content goes in through the LineWriter calls, commit() walks the
// steps. Dropped without a commit, whatever it made is removed.
class SaveRun : public LineWriter {
public:
    virtual SaveResult finish() = 0;
    // LineWriter's account, from finish().
    bool commit() override;
    std::string error() const override;
    SaveOutcome outcome() const override;
    std::string notice() const override;
    bool leftAsItWas() const override;
    std::optional<FileStamp> savedStamp() const override;
    virtual SaveMethod method() const = 0;

protected:
    SaveResult result_;
};

// Begins a save of `request.path`: null with `refused` saying why when it cannot start
// (nothing was changed then).
std::unique_ptr<SaveRun> beginSave(SaveSystem& system, const SaveRequest& request,
                                   SaveResult& refused);

// The way a save of `path` would go and why, for a person, changing nothing.
std::string describeSave(SaveSystem& system, const std::string& path);

// A stopped save in place settled: its earlier content put back, or the model kept as it is;
// the mark and the copy gone either way. Only a copy that nobody but those who may write the
// model could have made, bound to this model and mark, is read or removed.
SaveResult restoreEarlier(SaveSystem& system, const std::string& path, const LockWait& wait);
SaveResult keepAsItIs(SaveSystem& system, const std::string& path, const LockWait& wait);
// The size and time of the copy a restore would use; nothing when there is none.
std::optional<FileFacts> boundEarlierContent(SaveSystem& system, const std::string& path);

}  // namespace meshfold::platform
