// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/file_identity.h"
#include "core/file_system.h"

namespace meshfold {

// One model's content from before a conversion, and the model as the conversion left it.
struct KeptModel {
    std::string model;         // the model's path
    std::string copy;          // the file its earlier content is kept in
    std::uint64_t offset = 0;  // where in that file it begins (small models share one)
    std::uint64_t bytes = 0;
    FileStamp read;   // the model as the conversion read it: the copy's content
    FileStamp saved;  // the model as the conversion left it
};

// What became of putting a model's earlier content back.
enum class PutBackOutcome {
    PutBack,
    // The model is no longer as the conversion left it (written since, replaced, gone):
    // nothing was changed, and the copy is of no more use.
    ChangedSince,
    // The kept copy cannot be read whole: nothing was changed.
    CopyLost,
    // The save failed (a lock held, a full disk...): `reason` says why; it may be tried again.
    Failed,
};

struct PutBackResult {
    PutBackOutcome outcome = PutBackOutcome::Failed;
    std::string reason;                 // for a person; never compared
    std::optional<FileStamp> nowStamp;  // after PutBack: the model as it is now
    bool leftAsItWas = true;            // after Failed: whether the model is as it was
};

// Writes the kept copy's bytes over the model through the same safe save a conversion makes,
// held to the model as the conversion left it, so a model written to since is never
// overwritten. `yield` is called now and then while a large copy is written.
PutBackResult putBack(const KeptModel& kept, FileSystem& files,
                      const std::function<void()>& yield = {});

}  // namespace meshfold
