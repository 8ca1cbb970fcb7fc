// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_steps.h"

#include "core/translation.h"
#include "platform/save/access_rule.h"
#include "platform/save/lock_wait.h"
#include "platform/save/save_ops.h"

namespace meshfold::platform {

namespace {

// --- the checks between steps ---

// Checked again between steps, as the model can change under a running save: a link or another
// file put in its place, or a write into it, stops the save (a new file's name must stay free).
bool stillTheFileRead(Saving& s) {
    SysError error;
    const FileLook now = s.sys.look(s.folder(), s.place.name, error);
    if (s.found.kind == FileKind::Missing) return now.kind == FileKind::Missing && !error;
    if (now.kind != FileKind::Regular || !s.model) return false;
    FileStamp stamp = now.stamp;
    if (s.expected.contentSum) stamp.contentSum = s.sys.contentSum(*s.model, s.expected.size);
    if (s.expected.contentSum && !stamp.contentSum) return false;
    if (!(stamp == s.expected)) return false;
    // A second name given to the file meanwhile would be split off by the rename.
    return s.way != SaveMethod::Replace || now.links == 1;
}

bool changedWhileRead(Saving& s) {
    return s.fail(SaveOutcome::ChangedWhileRead, kChangedWhileRead);
}

// A tag or claimed room moves the model's stamp: later checks compare with the moved one, or
// the save would take its own change for somebody else's.
void expectModelAsItIs(Saving& s) {
    if (const auto stamp = stampWithSum(s.sys, *s.model)) {
        const auto sum = s.expected.contentSum;
        s.expected = *stamp;
        if (sum && !stamp->contentSum) s.expected.contentSum = sum;
    }
}

// The earlier content a restore or a stopped save falls back on: the copy kept by this save,
// or the one the mark already names.
SysFile* earlierFile(Saving& s) {
    if (s.adopted) return s.adopted->file.get();
    return s.copy.made.file.get();
}

// Puts back the modification time the model had. Only a file's owner may set it, so another
// user who may write the model is told the time moved.
void putTimeBack(Saving& s) {
    if (!s.sys.setModified(*s.model, s.found.stamp.modifiedNs)) return;
    s.tell(text::translated(
        "Save", "its modification time could not be put back (only its owner may set it)"));
    if (s.result.left == SaveLeft::Nothing) s.result.left = SaveLeft::Traces;
}

// Puts the earlier content back over a model this save wrote into; false when it could not.
bool writeEarlierBack(Saving& s) {
    SysFile* earlier = earlierFile(s);
    if (earlier == nullptr) return false;
    if (s.sys.copy(*earlier, *s.model, s.oldSize) || s.sys.truncate(*s.model, s.oldSize) ||
        s.sys.flush(*s.model))
        return false;
    putTimeBack(s);
    s.overwritten = false;
    return true;
}

bool removeMadeName(Saving& s, MadeIn& made) {
    if (!made.valid() || made.made.name.empty()) return true;
    if (!s.sys.names(*made.folder, made.made.name, *made.made.file)) return true;
    if (s.sys.remove(*made.folder, made.made.name)) return false;
    made.made.name.clear();
    s.sys.syncFolder(*made.folder);
    return true;
}

// --- the steps ---

bool flushContent(Saving& s) {
    if (SysError error = s.sys.flush(*s.content.made.file)) return s.failIo(error);
    return true;
}

// A model another program holds open so that it cannot be replaced (a viewer, on Windows)
// is found before the backup takes its name, so a failed save leaves an older NAME.bak as it
// was.
bool notHeldElsewhere(Saving& s) {
    if (!s.model) return true;
    const SysError held = s.sys.mayWrite(s.folder(), s.place.name);
    return held.fault != Fault::Held || s.fail(SaveOutcome::Busy, held.text);
}

// From here each step runs to its end: a terminating signal waits for the last one.
bool takeHold(Saving& s) {
    s.sys.holdStops();
    s.stopsHeld = true;
    if (s.model) {
        const SysError locked = lockWaiting(s.sys, *s.model, true, s.place.name, s.request.wait);
        if (locked.fault == Fault::Held)
            return s.fail(SaveOutcome::Busy, text::translated("Save", kStillHeld));
        if (locked) return s.failIo(locked);
        s.locked = true;
    }
    if (!stillTheFileRead(s)) return changedWhileRead(s);
    return s.way != SaveMethod::Replace || notHeldElsewhere(s);
}

// A larger content's room is claimed first, so a full disk is met while the file is whole.
bool claimRoom(Saving& s) {
    if (s.written <= s.oldSize) return true;
    const SysError claimed = s.sys.claimRoom(*s.model, s.written);
    if (claimed.fault == Fault::Unsupported) return true;
    s.roomClaimed = true;  // even a failed claim may have taken some blocks
    if (claimed)
        return s.failIo(claimed, text::translated("Save", "there is no room for its new content"));
    expectModelAsItIs(s);
    return true;
}

// Claimed room is given back and the file's time put back: a failed save leaves no trace.
bool giveRoomBack(Saving& s) {
    if (!s.roomClaimed) return true;
    if (s.sys.truncate(*s.model, s.oldSize)) {
        s.tell(text::translated("Save",
                                "the room claimed for its new content could not be given back"));
        s.result.left = SaveLeft::Traces;
        return true;
    }
    putTimeBack(s);
    s.roomClaimed = false;
    return true;
}

bool flushCopy(Saving& s, SysFile& copy, const std::string& cannot) {
    if (SysError flushed = s.sys.flush(copy)) return s.failIo(flushed, cannot);
    return true;
}

// Keeps the earlier content before a write in place. It is flushed, bound, and narrowed to the
// model's readers and writers while it has no name, so nobody else can open it in between.
bool copyEarlier(Saving& s) {
    if (s.adopted) return true;
    SysError error;
    s.copy.folder = &s.madeFolder();
    s.copy.prefix = scratchPrefix(ScratchRole::Earlier, s.place.name, s.keptIn());
    s.copy.made = s.sys.make(*s.copy.folder, s.copy.prefix, error);
    const std::string cannot =
        text::translated("Save", "cannot keep a copy of its earlier content");
    if (!s.copy.valid()) return s.failIo(error, cannot);
    SysFile& copy = *s.copy.made.file;
    if (SysError copied = s.sys.copy(*s.model, copy, s.oldSize)) return s.failIo(copied, cannot);
    s.sys.setModified(copy, s.found.stamp.modifiedNs);
    if (SysError bound = s.sys.setTag(copy, Tag::Binding, bindingText(s.binding)))
        return s.failIo(bound, cannot);
    // The state folder is this user's alone: there the copy stays 0600.
    if (!s.beside) return flushCopy(s, copy, cannot);
    const auto [owner, group] = s.sys.giveOwner(copy, s.me.user, s.modelAccess.group);
    const AccessList wanted = accessFor(s.modelAccess, owner, group);
    if (SysError given = s.sys.setAccess(copy, wanted)) return s.failIo(given, cannot);
    // Never more readable than the model: a file system that kept less of the list may have
    // kept a wider group entry.
    if (widens(s.sys.access(copy), s.modelAccess))
        return s.fail(SaveOutcome::Io,
                      text::translated("Save",
                                       "cannot keep a copy of its earlier content: its file "
                                       "system cannot keep it as private as the file"));
    return flushCopy(s, copy, cannot);
}

bool nameCopy(Saving& s) {
    if (s.adopted) return true;
    if (SysError named = s.sys.giveName(*s.copy.folder, s.copy.made, s.copy.prefix))
        return s.failIo(named,
                        text::translated("Save", "cannot keep a copy of its earlier content"));
    s.sys.syncFolder(*s.copy.folder);
    // Written to by something else during the copy, the copy is no earlier content.
    return stillTheFileRead(s) || changedWhileRead(s);
}

bool removeCopyName(Saving& s) {
    if (s.adopted) return true;
    return removeMadeName(s, s.copy) ||
           (s.tell(text::arg(text::translated("Save", "its copy %1 could not be removed"),
                             {s.copyPath()})),
            true);
}

bool setMark(Saving& s) {
    if (s.adopted) return true;
    s.mark = SaveMark{s.keptIn(), s.copy.made.name, s.binding.token, s.oldSize,
                      s.beside ? s.place.folderPath : s.statePath};
    if (SysError error = s.sys.setTag(*s.model, Tag::Mark, markText(s.mark))) {
        s.failIo(error, text::translated("Save", "cannot mark the file while it is written"));
        // Set but not made durable, it goes before its copy does; one that stays keeps it.
        if (!s.sys.tag(*s.model, Tag::Mark) || !s.sys.clearTag(*s.model, Tag::Mark)) return false;
        s.result.left = SaveLeft::Marked;
        s.undoBlocked = true;
        return false;
    }
    expectModelAsItIs(s);
    return true;
}

bool clearMarkToUndo(Saving& s) {
    if (s.adopted) return true;
    if (!s.sys.clearTag(*s.model, Tag::Mark)) return true;
    s.result.left = SaveLeft::Marked;
    return false;
}

bool overwrite(Saving& s) {
    s.overwritten = true;
    SysError error = s.sys.copy(*s.content.made.file, *s.model, s.written);
    if (!error) error = s.sys.truncate(*s.model, s.written);
    if (!error) error = s.sys.flush(*s.model);
    if (!error) return true;
    s.failIo(error);
    // A restore's model stays marked with the copy it was putting back: restore it again.
    if (!s.adopted && writeEarlierBack(s)) return false;
    s.result.left = SaveLeft::Marked;
    s.undoBlocked = true;
    return false;
}

bool writeBackToUndo(Saving& s) {
    if (!s.overwritten || (!s.adopted && writeEarlierBack(s))) return true;
    s.result.left = SaveLeft::Marked;
    return false;
}

// A save asked for a backup does not go on without it: the rename would lose the old content.
bool nameBackup(Saving& s) {
    if (!s.backup.valid()) return true;
    const std::string name = s.place.name + ".bak";
    SysError error = s.sys.giveName(s.folder(), s.backup.made, s.backup.prefix);
    if (!error) error = s.sys.rename(s.folder(), s.backup.made.name, name);
    if (error)
        return s.failIo(error,
                        text::arg(text::translated("Save", "cannot keep the backup %1"), {name}));
    s.backup.made.name.clear();
    s.backupNamed = true;
    s.sys.clearTag(*s.backup.made.file, Tag::Binding);
    s.sys.syncFolder(s.folder());
    return true;
}

// A failure after the backup was named loses nothing (it holds the old bytes); the result says so.
bool backupStays(Saving& s) {
    if (s.backupNamed && s.result.left == SaveLeft::Nothing)
        s.result.left = SaveLeft::SameAndBackup;
    return true;
}

bool nameContent(Saving& s) {
    if (SysError error = s.sys.giveName(s.folder(), s.content.made, s.content.prefix))
        return s.failIo(error);
    return true;
}

bool removeContentName(Saving& s) { return removeMadeName(s, s.content) || true; }

// A restore by rename binds the copy it puts back to the file that becomes the model, so that
// a stop before the copy is removed leaves it to that model's next save.
bool bindAdoptedToContent(Saving& s) {
    if (!s.adopted) return true;
    SysError error;
    const FileLook content = s.sys.look(*s.content.made.file, error);
    if (error) return true;
    s.sys.setTag(*s.adopted->file, Tag::Binding,
                 bindingText(Binding{content.key.number, content.key.bornNs, s.binding.token}));
    s.sys.setTag(*s.content.made.file, Tag::Binding,
                 bindingText(Binding{content.key.number, content.key.bornNs, s.binding.token}));
    return true;
}

bool renameOver(Saving& s) {
    if (SysError error = s.sys.rename(s.folder(), s.content.made.name, s.place.name)) {
        if (error.fault == Fault::Held)
            return s.fail(SaveOutcome::Busy, text::translated("Save", kStillHeld));
        return s.failIo(error);
    }
    s.content.made.name.clear();
    // The model now: it belongs to no other file. Cleared before the folder's flush, which
    // then makes both durable in one commit of the journal. A restore's stays until the copy
    // it put back is gone: a stop before leaves the model bound, which has its next save
    // look for that copy.
    if (!s.adopted) s.sys.clearTag(*s.content.made.file, Tag::Binding);
    s.sys.syncFolder(s.folder());
    return true;
}

// --- past the point of no return ---

bool takeStampOfTheNew(Saving& s) {
    s.result.saved = stampWithSum(s.sys, *s.content.made.file);
    return true;
}

bool removeAdopted(Saving& s) {
    if (!s.adopted) return true;
    EarlierCopy& copy = *s.adopted;
    if (s.sys.names(*copy.folder, copy.name, *copy.file) && s.sys.remove(*copy.folder, copy.name)) {
        s.tell(text::arg(
            text::translated("Save",
                             "its copy from before the stopped save, %1, could not be "
                             "removed; a later save of it by that copy's owner removes it"),
            {copy.path}));
        s.result.left = SaveLeft::CopyStays;
        return false;
    }
    s.sys.syncFolder(*copy.folder);
    if (s.way == SaveMethod::Replace && s.content.valid())
        s.sys.clearTag(*s.content.made.file, Tag::Binding);
    return true;
}

bool clearMark(Saving& s) {
    if (SysError error = s.sys.clearTag(*s.model, Tag::Mark)) {
        // Removed but not flushed, the mark may come back after a crash: its copy stays,
        // bound, until a later save finds no mark naming it.
        s.keepCopy = true;
        if (s.sys.tag(*s.model, Tag::Mark)) {
            // Every reader still takes the model for a stopped save: no save to speak of.
            s.markStuck = true;
            s.result.left = SaveLeft::Marked;
            return s.failIo(
                error, text::translated("Save", "cannot remove its mark of an unfinished save"));
        }
        s.tell(text::arg(
            text::translated("Save",
                             "its mark of an unfinished save was removed but could not be "
                             "flushed (%1); its earlier content is kept in %2"),
            {error.text, s.copyPath()}));
        s.result.left = SaveLeft::CopyStays;
        return false;
    }
    return true;
}

bool removeCopy(Saving& s) {
    if (s.keepCopy) return true;
    if (s.adopted) return removeAdopted(s);
    if (!removeMadeName(s, s.copy)) {
        s.tell(text::arg(
            text::translated("Save",
                             "its copy %1 could not be removed; the next save of it removes it"),
            {s.copyPath()}));
        s.result.left = SaveLeft::CopyStays;
    }
    return true;
}

bool takeSavedStamp(Saving& s) {
    // A binding a stopped restore left on the model itself goes with it.
    if (s.sys.tag(*s.model, Tag::Binding)) s.sys.clearTag(*s.model, Tag::Binding);
    s.result.saved = stampWithSum(s.sys, *s.model);
    return true;
}

// --- keeping a stopped save as it is ---

bool lockMarked(Saving& s) {
    s.sys.holdStops();
    s.stopsHeld = true;
    const SysError locked = lockWaiting(s.sys, *s.model, true, s.place.name, s.request.wait);
    if (locked.fault == Fault::Held)
        return s.fail(SaveOutcome::Busy, text::translated("Save", kStillHeld));
    s.locked = !locked;
    return true;
}

bool clearMarkToKeep(Saving& s) {
    if (SysError error = s.sys.clearTag(*s.model, Tag::Mark)) {
        if (!s.sys.tag(*s.model, Tag::Mark)) {
            s.result.left = SaveLeft::CopyStays;
            return s.failIo(
                error,
                text::arg(
                    text::translated("Save",
                                     "its mark was removed but could not be made durable, so it "
                                     "may come back after a power loss; its earlier content "
                                     "stays in %1"),
                    {s.adopted ? s.adopted->path : text::translated("Save", "its copy")}));
        }
        return s.failIo(error,
                        text::translated("Save", "cannot remove its mark of an unfinished save"));
    }
    s.sys.syncFolder(s.folder());
    return true;
}

constexpr Step kReplace[] = {
    {"write and flush the new content, bound, with the model's owner, access list and "
     "attributes (unnamed where the file system allows)",
     "", "the model unchanged; nothing (a named new content is removed by the next save)",
     flushContent, nullptr},
    {"hold back stops, take the lock, check the stamp (and the sum on coarse clocks) and that "
     "no other program holds the model open against a replace",
     "", "the same", takeHold, nullptr},
    {"name the backup `NAME.bak` (with `--backup`), clear its binding, flush the folder",
     "nothing: `NAME.bak` holds the model's same content, and the words say so",
     "the model unchanged, `NAME.bak` holds the same bytes", nameBackup, backupStays},
    {"a restore: bind its copy to the new content", "", "the same", bindAdoptedToContent, nullptr},
    {"name the new content `.NAME.meshfold-saving-R`", "remove that name",
     "the model unchanged and that bound name, removed by the next save", nameContent,
     removeContentName},
    {"rename it over the model, clear its binding, flush the folder", "",
     "the model wholly new (a restore: and its copy, bound to it, removed by the next save)",
     renameOver, nullptr},
    {"take the new model's stamp", "", "the model wholly new", takeStampOfTheNew, nullptr, true},
    {"a restore: remove the copy it put back, then clear the new model's binding", "",
     "the model wholly new", removeAdopted, nullptr, true},
};

constexpr Step kInPlace[] = {
    {"write and flush the new content (unnamed, 0600)", "", "the model unchanged, nothing",
     flushContent, nullptr},
    {"hold back stops, take the lock, check the stamp", "", "the same", takeHold, nullptr},
    {"claim the room a larger content needs", "give the room back, put the time back",
     "the model unchanged (room claimed past its end)", claimRoom, giveRoomBack},
    {"copy the model into an unnamed file, bind it, give it at most the model's readers and "
     "writers, flush it (not for a restore)",
     "", "the same", copyEarlier, nullptr},
    {"name the copy `.NAME.meshfold-earlier-R`, flush the folder, check the stamp again",
     "remove the copy", "the model unchanged and the bound copy, removed by the next save",
     nameCopy, removeCopyName},
    {"set the mark (copy name, token, size, folder) and flush it",
     "clear the mark; one that cannot be cleared keeps its copy",
     "the model marked, its bound copy whole: `--restore` puts the old bytes back", setMark,
     clearMarkToUndo},
    {"overwrite the model, cut it to size, flush it",
     "write the copy back over it; one that cannot be written back stays marked",
     "the model marked (part new), its bound copy whole", overwrite, writeBackToUndo},
    {"name the backup `NAME.bak` (with `--backup`): the older one stays until here", "",
     "the model marked (new), its bound copy whole", nameBackup, nullptr},
    {"clear the mark and flush it", "",
     "the model wholly new and the bound copy, removed by the next save", clearMark, nullptr, true},
    {"remove the copy (a restore: the copy it put back), take the stamp", "",
     "the model wholly new, nothing", removeCopy, nullptr, true},
    {"clear a binding a stopped restore left on the model", "", "the model wholly new",
     takeSavedStamp, nullptr, true},
};

constexpr Step kKeep[] = {
    {"hold back stops, take the lock", "", "the model marked, its copy whole", lockMarked, nullptr},
    {"clear the mark and flush it", "",
     "the model as it is and the bound copy, removed by the "
     "next save",
     clearMarkToKeep, nullptr},
    {"remove the copy, if it is one this model's save kept", "", "the model as it is, nothing",
     removeAdopted, nullptr, true},
};

constexpr WayTable kWays[] = {
    {"replace (a restore where the folder takes new files)",
     "new content beside the model, unnamed (`O_TMPFILE`; delete-on-close on Windows), or "
     "named from the start where the file system has no unnamed files",
     kReplace},
    {"in place, guarded (a restore where it does not)",
     "new content beside the model, or in this user's state folder where the folder takes no "
     "new file; the copy of the earlier content likewise",
     kInPlace},
    {"keep as it is", "the mark's copy, found and trusted", kKeep},
};

std::string cell(const char* text) { return *text == '\0' ? "-" : text; }

}  // namespace

std::span<const Step> stepsFor(SaveMethod way) {
    if (way == SaveMethod::Replace) return kReplace;
    return kInPlace;
}

std::span<const Step> keepSteps() { return kKeep; }

std::span<const WayTable> everyWay() { return kWays; }

std::string stepsTableText() {
    std::string text =
        "| way | step | what it does | what undoes it | a stop right after it leaves |\n"
        "|---|---|---|---|---|\n";
    for (const WayTable& way : kWays) {
        int number = 1;
        for (const Step& step : way.steps) {
            text += "| " + std::string(number == 1 ? way.way : "") + " | " +
                    std::to_string(number) + (step.finishing ? " (finishing)" : "") + " | " +
                    step.does + " | " + cell(step.undoes) + " | " + step.leavesWhenStopped + " |\n";
            ++number;
        }
    }
    return text;
}

}  // namespace meshfold::platform
