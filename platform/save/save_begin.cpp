// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_begin.h"

#include "core/translation.h"
#include "platform/save/earlier_copy.h"
#include "platform/save/lock_wait.h"
#include "platform/save/save_ops.h"
#include "platform/save/save_sweep.h"

namespace meshfold::platform {

namespace {

// The longest name a folder takes.
constexpr std::size_t kLongestName = 255;

// The one decision of how a file is saved, from what is there now.
struct Plan {
    SaveMethod way = SaveMethod::Replace;
    bool beside = true;
    // The way and why, in English like the rest of the dry run's "save:" line.
    std::string why;
    // Why it goes in place, in the user's language, for a refusal that builds on it.
    std::string inPlaceReason;
    std::string refusal;
    SaveOutcome refusedAs = SaveOutcome::Refused;
};

Plan refused(std::string why, SaveOutcome as = SaveOutcome::Refused) {
    Plan plan;
    plan.refusal = std::move(why);
    plan.refusedAs = as;
    return plan;
}

// `reason` is a marked pattern, with `value` for its %1.
Plan inPlace(const char* reason, bool beside, const std::string& value = {}) {
    Plan plan;
    plan.way = SaveMethod::GuardedInPlace;
    plan.beside = beside;
    plan.why = "in place, guarded: " + text::arg(reason, {value});
    plan.inPlaceReason = text::arg(text::translated("Save", reason), {value});
    return plan;
}

std::string refusalOf(SaveSystem& sys, SysFolder& folder, const std::string& name,
                      const FileLook& file, SaveOutcome& as) {
    as = SaveOutcome::Refused;
    if (file.kind == FileKind::Folder)
        return text::translated("Save", "it is a folder, not a file");
    if (file.kind != FileKind::Regular) return text::translated("Save", "it is not a regular file");
    as = SaveOutcome::ReadOnly;
    // Refused even where the rename, or root's privilege, would let it through: a read-only
    // model is one its owner means to keep.
    if (file.readOnly)
        return text::translated("Save", "the file is read-only; make it writable first");
    if (file.immutable)
        return text::translated("Save",
                                "the file is marked immutable or append-only (chattr); make it "
                                "writable first");
    if (const SysError denied = sys.mayWrite(folder, name)) {
        // Held open by another program (a viewer, the game), it is busy, not read-only: said
        // now, before anything is written.
        if (denied.fault == Fault::Held) as = SaveOutcome::Busy;
        return denied.text;
    }
    return {};
}

Plan planFor(SaveSystem& sys, SysFolder& folder, const std::string& name, const FileLook& file) {
    const FolderLook place = sys.lookAtFolder(folder, file);
    if (file.kind == FileKind::Missing) {
        if (place.takesFiles) {
            Plan plan;
            plan.why = "created: a new file renamed into place";
            return plan;
        }
        return refused(
            place.appendOnly
                ? text::translated("Save",
                                   "its folder lets no file be renamed into place (append-only)")
                : text::translated("Save", "its folder takes no new file"),
            SaveOutcome::ReadOnly);
    }
    SaveOutcome as = SaveOutcome::Refused;
    if (std::string why = refusalOf(sys, folder, name, file, as); !why.empty())
        return refused(why, as);
    const bool beside = place.takesFiles && place.privateCopies;
    if (file.links > 1)
        return inPlace(
            MESHFOLD_TRANSLATE_NOOP(
                "Save", "the file has %1 names (hard links), which replacing it would split"),
            beside, std::to_string(file.links));
    if (!place.takesFiles)
        return inPlace(MESHFOLD_TRANSLATE_NOOP("Save", "its folder takes no new file"), false);
    if (place.stickyNotOurs)
        return inPlace(MESHFOLD_TRANSLATE_NOOP("Save",
                                               "its folder is shared (sticky) and lets only "
                                               "the file's owner replace it"),
                       beside);
    Plan plan;
    plan.why = "replaced: a new file written beside it and renamed over it";
    if (place.linksHidden)
        plan.why +=
            " (its file system may not show other names the file has: any such name "
            "keeps the old content)";
    return plan;
}

// Stopped halfway, a save in place leaves a file that only its mark tells from a whole one:
// where no mark can be set, it is not begun.
Plan checkedForTags(SaveSystem& sys, Plan plan, SysFile* model) {
    if (plan.way != SaveMethod::GuardedInPlace || model == nullptr || sys.keepsTags(*model))
        return plan;
    return refused(text::arg(text::translated("Save",
                                              "%1, so it would be written in place, and its "
                                              "file system keeps no %2 to mark such a save "
                                              "unfinished"),
                             {plan.inPlaceReason, text::translated("Save", sys.tagsName())}));
}

bool refuse(Saving& s, SaveOutcome outcome, std::string why) {
    return s.fail(outcome, std::move(why));
}

bool holdTarget(Saving& s) {
    SysError error;
    auto place = s.sys.hold(s.request.path, error);
    if (!place) return refuse(s, SaveOutcome::Refused, error.text);
    s.place = std::move(*place);
    s.found = s.sys.look(s.folder(), s.place.name, error);
    if (error) return s.failIo(error);
    // A link put there since the walk.
    if (s.found.kind == FileKind::Link)
        return refuse(s, SaveOutcome::ChangedWhileRead, kChangedWhileRead);
    return true;
}

// Refuses a model that changed after it was read, or between the look and the open: saving
// over it would lose that change.
bool openModel(Saving& s) {
    const auto& expected = s.request.options.expected;
    // A file read and since removed is written anew.
    if (s.found.kind == FileKind::Missing) return true;
    if (expected && !(s.found.stamp == *expected))
        return refuse(s, SaveOutcome::ChangedWhileRead, kChangedWhileRead);
    const bool inPlace = s.way == SaveMethod::GuardedInPlace;
    SysError error;
    s.model =
        s.sys.open(s.folder(), s.place.name, inPlace ? OpenFor::Writing : OpenFor::Reading, error);
    // A file that may be written but not read is replaced all the same; in place it must be
    // read for the copy of its earlier content.
    if (!s.model && inPlace) {
        if (error.fault == Fault::Held)
            return refuse(s, SaveOutcome::Busy, text::translated("Save", kStillHeld));
        return s.failIo(error);
    }
    if (s.model) {
        const FileLook opened = s.sys.look(*s.model, error);
        FileStamp now = opened.stamp;
        if (error || !(now == s.found.stamp))
            return refuse(s, SaveOutcome::ChangedWhileRead, kChangedWhileRead);
        s.modelAccess = s.sys.access(*s.model);
        s.tags = s.sys.keepsTags(*s.model);
        s.found.key = opened.key;
    }
    s.expected = s.found.stamp;
    // The sum of the bytes that were read travels with the stamp they were read under.
    if (expected) s.expected.contentSum = expected->contentSum;
    s.oldSize = s.found.stamp.size;
    return true;
}

// Saved over, a file whose save in place was stopped would lose the only word of where its
// earlier content is: it is settled first.
bool notUnsettled(Saving& s) {
    if (s.adopted || !s.model) return true;
    std::optional<SaveMark> mark;
    const MarkFound found = stoppedSaveOf(s.sys, *s.model, s.place.name, s.request.wait, mark);
    if (found == MarkFound::None) return true;
    if (found == MarkFound::StillHeld)
        return refuse(s, SaveOutcome::Busy, text::translated("Save", kStillHeld));
    MarkedModel marked;
    marked.place.folderPath = s.place.folderPath;
    marked.mark = mark;
    marked.look = s.found;
    if (mark && mark->keptIn == KeptIn::StateFolder)
        marked.statePath = stateFolderNamed(s.sys, marked);
    return refuse(s, SaveOutcome::Refused, settleFirstMessage(marked.earlierPath()));
}

bool decide(Saving& s) {
    Plan plan = planFor(s.sys, s.folder(), s.place.name, s.found);
    if (!plan.refusal.empty()) return refuse(s, plan.refusedAs, plan.refusal);
    s.way = plan.way;
    s.beside = plan.beside;
    if (!openModel(s)) return false;
    plan = checkedForTags(s.sys, plan, s.model.get());
    if (!plan.refusal.empty()) return refuse(s, plan.refusedAs, plan.refusal);
    if (!notUnsettled(s)) return false;
    if (s.found.kind == FileKind::Missing) return true;
    const auto token = s.sys.randomToken();
    if (!token)
        return refuse(s, SaveOutcome::Io,
                      text::translated("Save", "the system gives no random bytes"));
    s.binding = Binding{s.found.key.number, s.found.key.bornNs, *token};
    return true;
}

bool openStateFolder(Saving& s) {
    if (s.beside) return true;
    s.stateFolder = s.sys.stateFolder(true, s.statePath);
    if (s.stateFolder) return true;
    return refuse(s, SaveOutcome::Refused,
                  text::translated("Save",
                                   "its folder takes no new file, and there is no state folder of "
                                   "this user's to hold the new content while the file is "
                                   "written in place"));
}

// A file the save makes, bound to the model where there is one: unbound, a leftover of a
// killed save is one a later save cannot prove its own.
bool makeFile(Saving& s, MadeIn& made, ScratchRole role, SysFolder& folder) {
    SysError error;
    made.folder = &folder;
    made.prefix = scratchPrefix(
        role, s.place.name, &folder == &s.folder() ? KeptIn::BesideTheFile : KeptIn::StateFolder);
    made.made = s.sys.make(folder, made.prefix, error);
    if (!made.valid()) return s.failIo(error);
    if (!s.tags || !s.model) return true;
    if (SysError bound = s.sys.setTag(*made.made.file, Tag::Binding, bindingText(s.binding)))
        return s.failIo(bound);
    return true;
}

// What was not kept of the model, told of the file the save makes or of its backup.
void tellNotKept(Saving& s, bool ofBackup, const std::string& sentence) {
    s.tell(ofBackup ? text::arg(text::translated("Save", "the backup %1"), {sentence}) : sentence);
}

// The model's owner, group, readers and writers and attributes, as far as this user may give
// them; who could not be kept is said.
bool giveModelAccess(Saving& s, SysFile& file, bool ofBackup) {
    const auto [owner, group] = s.sys.giveOwner(file, s.found.owner, s.modelAccess.group);
    const AccessList wanted = accessFor(s.modelAccess, owner, group);
    if (SysError error = s.sys.setAccess(file, wanted)) return s.failIo(error);
    const std::string extras = s.sys.copyExtras(*s.model, file);
    if (!extras.empty()) tellNotKept(s, ofBackup, extras);
    const std::string lost = accessLost(s.modelAccess, s.sys.access(file));
    if (!lost.empty())
        tellNotKept(
            s, ofBackup,
            text::arg(text::translated("Save", "could not keep every reader and writer: %1"),
                      {lost}));
    return true;
}

bool makeContent(Saving& s) {
    if (!makeFile(s, s.content, ScratchRole::Saving, s.madeFolder())) return false;
    if (s.way == SaveMethod::GuardedInPlace) return true;
    if (!s.model) {
        if (s.found.kind != FileKind::Missing) return true;
        if (SysError error = s.sys.giveNewFileAccess(*s.content.made.file)) return s.failIo(error);
        return true;
    }
    return giveModelAccess(s, *s.content.made.file, false);
}

// Why NAME.bak cannot be made; empty when it can be tried.
std::string backupRefusal(Saving& s, const std::string& name) {
    if (name.size() > kLongestName)
        return text::arg(text::translated("Save", "the backup's name %1 would be too long"),
                         {name});
    // A save in place may keep its own files in the state folder; the backup is always beside.
    if (!s.beside && !s.sys.lookAtFolder(s.folder(), s.found).takesFiles)
        return text::arg(
            text::translated("Save", "cannot back up to %1: its folder takes no new file"), {name});
    // Found only at the last step, a folder in the way is better told at once.
    SysError error;
    if (s.sys.look(s.folder(), name, error).kind == FileKind::Folder)
        return text::arg(text::translated("Save", "cannot back up to %1: it is a folder"), {name});
    if (!s.model)
        return text::arg(text::translated("Save", "cannot back up to %1: the file cannot be read"),
                         {name});
    return {};
}

bool makeBackup(Saving& s) {
    if (!s.request.options.backup || s.found.kind == FileKind::Missing) return true;
    const std::string name = s.place.name + ".bak";
    if (std::string why = backupRefusal(s, name); !why.empty())
        return refuse(s, SaveOutcome::Refused, why);
    const std::string cannot = text::arg(text::translated("Save", "cannot back up to %1"), {name});
    if (!makeFile(s, s.backup, ScratchRole::Backup, s.folder())) return false;
    SysFile& backup = *s.backup.made.file;
    if (SysError error = s.sys.copy(*s.model, backup, s.oldSize)) return s.failIo(error, cannot);
    if (!giveModelAccess(s, backup, true)) return false;
    if (SysError error = s.sys.flush(backup)) return s.failIo(error, cannot);
    return true;
}

// Only where a save leaves named files for more than an instant: one in place (its copy of
// the earlier content), one with a backup, and any whose new content has a name from the start.
// A plain replacement names its file only for the rename, and its folder may hold thousands
// of files that would be listed for nothing.
void sweepFor(Saving& s) {
    // A binding on the model itself is what a restore by rename stopped before its end leaves,
    // with the copy it put back bound to the model.
    const bool namesFiles = s.way == SaveMethod::GuardedInPlace || s.request.options.backup ||
                            !s.content.made.name.empty() ||
                            (s.model && s.tags && s.sys.tag(*s.model, Tag::Binding));
    if (s.adopted) return;
    if (namesFiles)
        sweepLeftovers(s);
    else
        sweepFirstName(s);
}

}  // namespace

bool prepareSave(Saving& s) {
    s.me = s.sys.me();
    if (!holdTarget(s) || !decide(s) || !openStateFolder(s) || !makeContent(s)) return false;
    sweepFor(s);
    if (!makeBackup(s)) return false;
    // Replaced, the model is not used again until the steps take hold of it.
    if (s.model && s.way == SaveMethod::Replace) s.sys.rest(*s.model);
    return true;
}

std::string describePlan(SaveSystem& sys, const std::string& path) {
    SysError error;
    auto place = sys.hold(path, error);
    if (!place) return "not saved: " + error.text;
    const FileLook file = sys.look(*place->folder, place->name, error);
    Plan plan = planFor(sys, *place->folder, place->name, file);
    if (plan.refusal.empty() && plan.way == SaveMethod::GuardedInPlace) {
        auto model = sys.open(*place->folder, place->name, OpenFor::Reading, error);
        plan = checkedForTags(sys, plan, model.get());
    }
    return plan.refusal.empty() ? plan.why : "not saved: " + plan.refusal;
}

}  // namespace meshfold::platform
