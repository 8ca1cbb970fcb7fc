// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_state.h"

#include "core/translation.h"
#include "platform/error_text.h"

namespace meshfold::platform {

// Puts the state of a running save into words a person can read. Steps record a failure through
// fail or failIo and add side remarks through tell; sayWhatWasLeft then completes the message from
// result.left. It reads the flags and the copy's name as they stand, so it belongs after the last
// undo.
std::string Saving::copyPath() const {
    if (adopted) return adopted->path;
    return joinedPath(beside ? place.folderPath : statePath, copy.made.name);
}

std::string Saving::markedWords() const {
    // Tested before overwritten, which is still true once the new content is wholly written.
    if (markStuck)
        return text::translated("Save",
                                "the file holds its new content but is still marked as unfinished");
    if (overwritten) return text::translated("Save", "the file is unfinished");
    return text::translated("Save", "the file is as it was, but its mark could not be removed");
}

bool Saving::fail(SaveOutcome outcome, std::string why) {
    // An outcome of Saved means no failure so far, so a later failure, such as one met while
    // undoing, cannot replace the first.
    if (result.outcome == SaveOutcome::Saved) {
        result.outcome = outcome;
        result.message = std::move(why);
    }
    return false;
}

bool Saving::failIo(const SysError& error, const std::string& what) {
    const std::string text =
        error.text.empty() ? text::translated("Save", "the system gave no reason") : error.text;
    // With "cannot mark the file" and "disk full" this gives "cannot mark the file: disk full".
    return fail(SaveOutcome::Io,
                what.empty() ? text : text::arg(text::translated("Save", "%1: %2"), {what, text}));
}

void Saving::tell(const std::string& sentence) { appendSentence(result.notice, sentence); }

void Saving::sayWhatWasLeft() {
    switch (result.left) {
        case SaveLeft::Nothing:
        case SaveLeft::WhollyNew:
        case SaveLeft::MarkWithoutCopy:
            break;
        case SaveLeft::SameAndBackup:
            appendSentence(
                result.message,
                text::arg(text::translated(
                              "Save", "the file is as it was, and %1 now holds that same content"),
                          {place.name + ".bak"}));
            break;
        case SaveLeft::Marked:
            appendSentence(
                result.message,
                text::arg(text::translated(
                              "Save", "%1, and its content from before this save is kept in %2"),
                          {markedWords(), copyPath()}));
            break;
        // Nothing is added for these two, as the steps that set them have already put the details
        // in the notice or the message.
        case SaveLeft::CopyStays:
        case SaveLeft::Traces:
            break;
    }
    // What a save that did not happen would have kept is no news; what a failure left is.
    if (result.left != SaveLeft::Nothing) appendSentence(result.message, result.notice);
    // Emptied even when it was not appended, so a failed save hands its words over in the message
    // alone.
    result.notice.clear();
}

}  // namespace meshfold::platform
