// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/undo/put_back.h"

#include <memory>

#include "core/undo/kept_copy.h"

namespace meshfold {

namespace {

PutBackResult result(PutBackOutcome outcome, std::string reason, bool leftAsItWas = true) {
    return {outcome, std::move(reason), std::nullopt, leftAsItWas};
}

PutBackResult saveFailure(SaveOutcome outcome, const std::string& error, bool leftAsItWas) {
    if (outcome == SaveOutcome::ChangedWhileRead)
        return result(PutBackOutcome::ChangedSince, "it has changed since it was converted");
    return result(PutBackOutcome::Failed, error, leftAsItWas);
}

}  // namespace

PutBackResult putBack(const KeptModel& kept, FileSystem& files,
                      const std::function<void()>& yield) {
    // A save held to a file that is gone would make it anew: a model removed since is left so.
    if (!files.regularFileFacts(kept.model))
        return result(PutBackOutcome::ChangedSince, "it is no longer there");
    Opened<ByteSource> copy = files.openBytesForReading(kept.copy);
    if (!copy.file)
        return result(PutBackOutcome::CopyLost, "its kept copy cannot be read: " + copy.error);
    ReplaceOptions options;
    options.expected = kept.saved;
    Opened<LineWriter> opened = files.openForSaving(kept.model, options);
    if (!opened.file) return saveFailure(opened.outcome, opened.error, true);
    // Nothing reaches the model before commit(): a copy that fails to read leaves it as it is.
    const std::string why = copyRange(*copy.file, kept.offset, kept.bytes, *opened.file, yield);
    if (!why.empty())
        return result(PutBackOutcome::CopyLost, "its kept copy cannot be read: " + why);
    copy.file.reset();
    LineWriter& writer = *opened.file;
    if (!writer.commit())
        return saveFailure(writer.outcome(), writer.error(), writer.leftAsItWas());
    PutBackResult done = result(PutBackOutcome::PutBack, {});
    done.nowStamp = writer.savedStamp();
    return done;
}

}  // namespace meshfold
