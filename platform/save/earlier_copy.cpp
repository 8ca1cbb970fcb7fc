// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/earlier_copy.h"

#include <vector>

#include "core/translation.h"
#include "platform/save/lock_wait.h"
#include "platform/save/save_ops.h"

namespace meshfold::platform {

namespace {

// The groups whose members may make files in the folder: whoever made one there, and may not
// write in it as themselves, is a member of one of them.
std::vector<std::uint32_t> groupsThatMayWrite(const AccessList& folder) {
    // Each named group is tried alone, by a person who is no known user, so the answer tells what
    // membership of that one group is enough for.
    std::vector<std::uint32_t> groups;
    for (const std::uint32_t group : namedGroupsOf(folder))
        if ((rightsOf(folder, Person{kNoUser, {group}}) & kWrite) != 0) groups.push_back(group);
    return groups;
}

// Whoever owns the copy could have written anything into it: only one who may write the model
// anyway is trusted. Where the user database knows nothing of the owner's groups, the folder
// tells: the owner put the copy there, so it is its owner or in a group that may write in it.
bool trustedOwner(SaveSystem& sys, SysFolder& folder, const AccessList& copy,
                  const AccessList& model) {
    // Root and the model's owner need no look at the rights: either could give themselves write
    // access to the model anyway.
    if (copy.owner == 0 || copy.owner == model.owner) return true;
    const Person me = sys.me();
    const Person owner = copy.owner == me.user ? me : sys.person(copy.owner);
    if ((rightsOf(model, owner) & kWrite) != 0) return true;
    const AccessList place = sys.folderAccess(folder);
    // An owner who may write in the folder without any group could have put the copy there while
    // in none of them, so the folder tells nothing about their groups.
    if ((rightsOf(place, Person{copy.owner, {}}) & kWrite) != 0) return false;
    const std::vector<std::uint32_t> groups = groupsThatMayWrite(place);
    // Without this, the loop below would have nothing to test and would pass any owner.
    if (groups.empty()) return false;
    // Which group let the owner in is not known, so every one of them must be able to write the
    // model. With groups 100 and 200 writing in the folder and only 100 writing the model, the
    // owner may be in 200 alone, and the copy is turned down.
    for (const std::uint32_t group : groups)
        if ((rightsOf(model, Person{copy.owner, {group}}) & kWrite) == 0) return false;
    return true;
}

// Accepts the copy the mark names only after its kind, its name, its tie to this model and its
// rights have all passed, in that order. Needs `marked.mark` set. On failure `why` holds the end
// of a sentence, which findEarlierCopy puts after the copy's path.
std::optional<EarlierCopy> copyIn(SaveSystem& sys, std::unique_ptr<SysFolder> folder,
                                  const std::string& folderPath, const MarkedModel& marked,
                                  std::string& why) {
    const SaveMark& mark = *marked.mark;
    SysError error;
    const FileLook named = sys.look(*folder, mark.earlierName, error);
    if (named.kind != FileKind::Regular) {
        why = text::translated("Save", "is missing or is no regular file");
        return std::nullopt;
    }
    EarlierCopy copy;
    copy.file = sys.open(*folder, mark.earlierName, OpenFor::Reading, error);
    // The name was looked at before the open, and may have come to lead elsewhere since; from here
    // on the checks ask the open file, not the name.
    if (!copy.file || !sys.names(*folder, mark.earlierName, *copy.file)) {
        why = text::translated("Save", "cannot be opened");
        return std::nullopt;
    }
    const FileLook opened = sys.look(*copy.file, error);
    const auto bindingTag = sys.tag(*copy.file, Tag::Binding);
    const auto binding = bindingTag ? parsedBinding(*bindingTag) : std::nullopt;
    // The binding ties a copy to one file, by its number and time of birth, and to one save, by
    // its token. A file that merely has the right name and size does not match, nor does the copy
    // of another save of the same model.
    const Binding wanted{marked.look.key.number, marked.look.key.bornNs, mark.token};
    // A second hard link, a size other than the mark's or a binding that is absent or unreadable
    // each rule the copy out.
    if (error || opened.links != 1 || opened.stamp.size != mark.size || !binding ||
        !binding->matches(wanted)) {
        why = text::translated("Save", "was not kept for it by that save");
        return std::nullopt;
    }
    const AccessList copyAccess = sys.access(*copy.file);
    const AccessList modelAccess = sys.access(*marked.file);
    if (!trustedOwner(sys, *folder, copyAccess, modelAccess) || widens(copyAccess, modelAccess)) {
        why = text::translated(
            "Save", "belongs to, or may be written by, someone who may not write the file");
        return std::nullopt;
    }
    // Moved only now, as the owner check above still needed the folder; the result keeps it open
    // along with the file.
    copy.folder = std::move(folder);
    copy.name = mark.earlierName;
    copy.path = joinedPath(folderPath, mark.earlierName);
    copy.size = mark.size;
    copy.facts = FileFacts{opened.stamp.size, opened.stamp.modifiedNs};
    return copy;
}

}  // namespace

// Gives this user's own state folder when the mark names that one or no absolute path, and an
// empty string when the folder named cannot be opened or its owner does not fit. Needs
// `marked.mark` set.
std::string stateFolderNamed(SaveSystem& sys, const MarkedModel& marked) {
    std::string own;
    sys.stateFolder(false, own);
    const std::string& named = marked.mark->keptFolder;
    if (!named.starts_with('/') || named == own) return own;
    // Another user's state folder is named only when it is one of theirs who may write the
    // model (or root's): the mark's text alone would let its writer name any place.
    const auto folder = sys.openFolder(named);
    if (!folder) return {};
    const std::uint32_t owner = sys.folderAccess(*folder).owner;
    return owner == marked.look.owner || owner == 0 ? named : std::string();
}

// For messages only: the path is put together from the mark and nothing is opened, so the copy
// need not be there.
std::string MarkedModel::earlierPath() const {
    if (!mark) return text::translated("Save", "(unreadable)");
    if (mark->keptIn == KeptIn::BesideTheFile)
        return joinedPath(place.folderPath, mark->earlierName);
    // stateFolderNamed gave no folder it could vouch for, so the text names none rather than
    // repeat the mark's.
    if (statePath.empty()) return text::translated("Save", kAnotherUsersStateFolder);
    return joinedPath(statePath, mark->earlierName);
}

// Stopped may come with an empty `mark`: the file carries one, but it could not be parsed. Callers
// must test for that before they use it.
MarkFound stoppedSaveOf(SaveSystem& sys, SysFile& model, const std::string& name,
                        const LockWait& wait, std::optional<SaveMark>& mark) {
    // The mark is read anew on each round, since the save waited for may have changed or removed
    // it. Held at first and without a mark on the second look, the file gives None.
    for (int look = 0; look < 3; ++look) {
        const auto text = sys.tag(model, Tag::Mark);
        if (!text) return MarkFound::None;
        mark = parsedMark(*text);
        const SysError free = sys.tryLock(model, false);
        // Only a lock held elsewhere means a running save; where locking fails otherwise, the mark
        // alone decides, and there is no lock to give up.
        if (free.fault != Fault::Held) {
            if (!free) sys.unlock(model);
            return MarkFound::Stopped;
        }
        // A save holds the file: it is running, not stopped.
        if (lockWaiting(sys, model, false, name, wait)) return MarkFound::StillHeld;
        sys.unlock(model);
    }
    // Each of the three looks met a save that held the file and then ended, so the caller is told
    // it is busy instead of waiting without end.
    return MarkFound::StillHeld;
}

// `failure` is set only when nothing is returned. A model whose mark cannot be read is still
// returned, with `mark` empty, and findEarlierCopy then gives the reason.
std::optional<MarkedModel> openMarked(SaveSystem& sys, const std::string& path,
                                      const LockWait& wait, SaveResult& failure) {
    MarkedModel marked;
    SysError error;
    auto place = sys.hold(path, error);
    if (!place) {
        failure = SaveResult{SaveOutcome::Refused, SaveLeft::Nothing, error.text, {}, {}};
        return std::nullopt;
    }
    marked.place = std::move(*place);
    marked.file = sys.open(*marked.place.folder, marked.place.name, OpenFor::Reading, error);
    if (marked.file) marked.look = sys.look(*marked.file, error);
    // `error` is tested too, as the file may open and the look at it still fail.
    if (!marked.file || error) {
        failure = SaveResult{SaveOutcome::Io, SaveLeft::Nothing, error.text, {}, {}};
        return std::nullopt;
    }
    switch (stoppedSaveOf(sys, *marked.file, marked.place.name, wait, marked.mark)) {
        case MarkFound::Stopped:
            if (marked.mark && marked.mark->keptIn == KeptIn::StateFolder)
                marked.statePath = stateFolderNamed(sys, marked);
            return marked;
        case MarkFound::None:
            failure = SaveResult{SaveOutcome::Refused,
                                 SaveLeft::Nothing,
                                 text::translated("Save",
                                                  "no save of it was stopped halfway; there is "
                                                  "nothing to restore or keep"),
                                 {},
                                 {}};
            return std::nullopt;
        case MarkFound::StillHeld:
        case MarkFound::Failed:
            break;
    }
    failure = SaveResult{
        SaveOutcome::Busy, SaveLeft::Nothing, text::translated("Save", kStillHeld), {}, {}};
    return std::nullopt;
}

namespace {

// The copy in this user's state folder; `why` set when it is another user's to restore.
std::optional<EarlierCopy> copyInStateFolder(SaveSystem& sys, const MarkedModel& marked,
                                             std::string& found, std::string& why) {
    // Only this user's own folder is searched, even when the mark names another's.
    std::string statePath;
    if (auto folder = sys.stateFolder(false, statePath))
        if (auto copy = copyIn(sys, std::move(folder), statePath, marked, found)) return copy;
    // The folders differ, so the copy is another user's to restore. When they are the same, `why`
    // stays empty and the caller words the failure from `found`.
    if (marked.statePath != statePath)
        why =
            text::arg(marked.statePath.empty()
                          ? text::translated("Save",
                                             "its content from before the stopped save is kept in "
                                             "%1: only that user can restore it")
                          : text::translated("Save",
                                             "its content from before the stopped save is kept in "
                                             "%1, the state folder of the user whose "
                                             "save it was: only that user can restore it"),
                      {marked.earlierPath()});
    return std::nullopt;
}

// The copy beside the model, or, the model moved since the mark was set, where the mark says
// it was kept.
std::optional<EarlierCopy> copyBeside(SaveSystem& sys, const MarkedModel& marked,
                                      std::string& found) {
    // Opened afresh, since copyIn takes the folder over and `marked` must keep its own.
    if (auto here = sys.openFolder(marked.place.folderPath))
        if (auto copy = copyIn(sys, std::move(here), marked.place.folderPath, marked, found))
            return copy;
    const std::string& kept = marked.mark->keptFolder;
    if (kept.empty() || kept == marked.place.folderPath) return std::nullopt;
    auto there = sys.openFolder(kept);
    // Kept apart from `found`, so that the message goes on telling about the folder the model is
    // in now, which is the path earlierPath gives.
    std::string foundThere;
    if (!there) return std::nullopt;
    return copyIn(sys, std::move(there), kept, marked, foundThere);
}

}  // namespace

std::optional<EarlierCopy> findEarlierCopy(SaveSystem& sys, const MarkedModel& marked,
                                           std::string& why) {
    if (!marked.mark) {
        why = text::translated(
            "Save", "its mark of a stopped save cannot be read, so it names no copy of this file");
        return std::nullopt;
    }
    std::string found;
    std::optional<EarlierCopy> copy = marked.mark->keptIn == KeptIn::StateFolder
                                          ? copyInStateFolder(sys, marked, found, why)
                                          : copyBeside(sys, marked, found);
    // A reason already given by copyInStateFolder says more than the general one below, so it
    // stands.
    if (copy || !why.empty()) return copy;
    why = text::arg(
        text::translated("Save", "its mark names no copy of this file's earlier content (%1 %2)"),
        {marked.earlierPath(), found});
    return std::nullopt;
}

}  // namespace meshfold::platform
