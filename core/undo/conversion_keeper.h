// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"

namespace meshfold {

// The copy of a model's content that a conversion is about to replace, kept so that the
// conversion can be undone. Handed out by keepBefore(), made whole by finishCopy() before the
// conversion's save commits, then settled by saved() or notSaved().
struct KeptCopy {
    std::uint64_t id = 0;  // 0: nothing was kept
    // The model's stamp as the copy read it: a copy of other content than the conversion read
    // would undo it wrongly.
    std::optional<FileStamp> read;
    std::string failure;  // when nothing was kept: why, for the user
    bool kept() const { return id != 0; }
};

// What keeps a model's content before a conversion replaces it. Called on whatever thread
// converts (Convert All's own): an implementation is safe to call from any thread.
class ConversionKeeper {
public:
    virtual ~ConversionKeeper() = default;
    // A conversion begins (one model, or a run of many); its number for keepBefore().
    virtual std::uint64_t beginConversion() = 0;
    // Begins to copy the bytes of `model` as they are now, for the conversion `conversion`:
    // the model is opened at once, its bytes copied meanwhile, while the conversion reads it.
    virtual KeptCopy keepBefore(std::uint64_t conversion, const std::string& model) = 0;
    // Waits until the copy is whole; false, with `copy.failure` set, when it could not be made.
    // Called before the conversion's save commits: a save in place overwrites what is copied,
    // and Windows replaces no file held open.
    virtual bool finishCopy(KeptCopy& copy) = 0;
    // The conversion replaced the model: it read it as `read` and left it as `saved`. A copy
    // of other content than the conversion read is of no use and is dropped.
    virtual void saved(const KeptCopy& copy, const FileStamp& read, const FileStamp& saved) = 0;
    // The model was not replaced: the copy is dropped.
    virtual void notSaved(const KeptCopy& copy) = 0;
};

}  // namespace meshfold
