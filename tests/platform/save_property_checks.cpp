// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/save_property_checks.h"

#include <algorithm>

#include "platform/save/save_mark.h"
#include "tests/support/sim_rules.h"
#include "tests/support/sim_view.h"

namespace meshfold::testing {

using platform::Person;
using platform::SaveLeft;

namespace {

// Holds the simulated disk against what a save, restore or keep was meant to do, and adds a
// finding for a mismatch instead of stopping the run. A snapshot is taken before a run, and the
// checks afterwards compare it with the disk and with the run's own words. AccessWatch works
// during the run: it fixes each person's rights to the model when built, then looks after each
// call for files that give more. Callers must keep an order: checkWhole runs a real restore on a
// marked model, so the words have to be checked first, while the disk is as the run left it.
constexpr std::uint8_t kReadWrite = platform::kRead | platform::kWrite;

const char* leftName(SaveLeft left) {
    switch (left) {
        case SaveLeft::Nothing:
            return "Nothing";
        case SaveLeft::WhollyNew:
            return "WhollyNew";
        case SaveLeft::SameAndBackup:
            return "SameAndBackup";
        case SaveLeft::Marked:
            return "Marked";
        case SaveLeft::MarkWithoutCopy:
            return "MarkWithoutCopy";
        case SaveLeft::CopyStays:
            return "CopyStays";
        case SaveLeft::Traces:
            return "Traces";
    }
    return "?";
}

const char* outcomeName(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::Saved:
            return "Saved";
        case SaveOutcome::ChangedWhileRead:
            return "ChangedWhileRead";
        case SaveOutcome::Busy:
            return "Busy";
        case SaveOutcome::ReadOnly:
            return "ReadOnly";
        case SaveOutcome::Refused:
            return "Refused";
        case SaveOutcome::Io:
            return "Io";
    }
    return "?";
}

std::string said(const platform::SaveResult& result) {
    return std::string(outcomeName(result.outcome)) + "/" + leftName(result.left) + " \"" +
           result.message + "\"" +
           (result.notice.empty() ? "" : " notice \"" + result.notice + "\"");
}

// Expects at least one of the two bits to be set, since whatever lacks the read bit is called
// write. The callers here skip a zero before they ask.
std::string rightsText(std::uint8_t rights) {
    return (rights & kReadWrite) == kReadWrite ? "read and write"
           : (rights & platform::kRead) != 0   ? "read"
                                               : "write";
}

// Which of the contents a run may leave a model with it holds, in a few words.
std::string contentName(const std::string& bytes, const World& world) {
    // The first match decides, so bytes equal to two of these contents get the earlier name.
    if (bytes == world.oldBytes) return "the old content";
    if (bytes == world.newBytes) return "the new content";
    if (bytes == world.nextBytes) return "the next save's content";
    if (bytes.empty()) return "nothing";
    return std::to_string(bytes.size()) + " bytes of neither";
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool mentions(const platform::SaveResult& result, const std::string& text) {
    // Message and notice count alike, so a warning given with a success is found as well as the
    // reason given with a failure.
    return result.message.find(text) != std::string::npos ||
           result.notice.find(text) != std::string::npos;
}

std::string folderOf(const std::string& path) {
    // The path must hold a slash. In /m/model.obj the last one is at 2 and the folder is /m; in
    // /model.obj it is at 0, where the cut would give an empty string, so the root is named
    // instead.
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

ModelState modelState(World& world, const std::string& path) {
    ModelState state;
    const std::optional<FileView> model = fileAt(world.sim(), path);
    // A missing model gives the default state, in which aliasIsModel is still true, so exists has
    // to be looked at first.
    if (!model) return state;
    state.exists = true;
    state.bytes = model->bytes;
    state.mark = model->mark;
    state.node = model->node;
    state.modifiedNs = model->modifiedNs;
    state.claimed = model->claimed;
    if (!world.aliasPath.empty()) {
        const std::optional<FileView> alias = fileAt(world.sim(), world.aliasPath);
        // Both names must lead to the same node: a second name that is gone, or that names another
        // file with equal bytes, counts as lost.
        state.aliasIsModel = alias && alias->node == model->node;
    }
    return state;
}

std::set<std::string> namesNow(World& world) {
    // Holds full paths, so equal names in two folders stay apart and callers can compare with
    // paths such as the backup's.
    std::set<std::string> names;
    const std::string state = world.sim().statePathOf(world.people().saver.user);
    for (const std::string& folder : {std::string("/m"), std::string("/elsewhere"), state})
        for (const std::string& name : namesIn(world.sim(), folder))
            names.insert(joinPath(folder, name));
    return names;
}

Before before(World& world) {
    Before snapshot;
    snapshot.model = modelState(world, world.modelPath);
    snapshot.names = namesNow(world);
    // No file leaves the backup unset, which differs from an empty file: checkNothingChanged holds
    // a backup to its old bytes only where there was one.
    if (const std::optional<FileView> backup = fileAt(world.sim(), world.backupPath))
        snapshot.backup = backup->bytes;
    return snapshot;
}

// ---- b, at every instant ----

AccessWatch::AccessWatch(World& world, Findings& findings)
    : world_(world), findings_(findings), people_(world.people().universe()) {
    // Measured through the path, before the caller runs anything, and not measured again: a save
    // that widens the model's own access cannot raise the limit it is held to. Other bits, such as
    // the right to run, are masked off.
    for (const Person& person : people_)
        bounds_[person.user] = rightsThrough(world.sim(), world.modelPath, person) & kReadWrite;
    trustWhatIsThere();
}

void AccessWatch::trustWhatIsThere() {
    const Disk& disk = world_.sim().disk();
    // Remembers the access of each node and not just its id, so a known file is looked at again
    // once its access differs. A second call overwrites the entries with the access as it is then.
    for (const NodeId id : disk.nodes()) trusted_[id] = disk.at(id).now.access;
}

std::uint8_t AccessWatch::bound(const Person& person) const {
    const auto found = bounds_.find(person.user);
    // Somebody who was not measured is bound to no rights, so any right they hold counts as too
    // much.
    return found == bounds_.end() ? 0 : found->second;
}

bool AccessWatch::reachable(NodeId folder, const Person& person) const {
    const Disk& disk = world_.sim().disk();
    // Climbs from the folder to the root and needs the run right on each step, the root included,
    // because one closed folder on the way keeps a person from everything beneath it. The file's
    // own access is left to the caller.
    for (NodeId at = folder;; at = disk.at(at).parent) {
        if (!may(disk.at(at), platform::kRun, person)) return false;
        if (at == disk.root()) return true;
    }
}

void AccessWatch::operator()(const CallRecord& record) {
    const Disk& disk = world_.sim().disk();
    for (const NodeId folderId : disk.nodes()) {
        const Node& folder = disk.at(folderId);
        if (!folder.folder) continue;
        // Goes by names and not by nodes, since a file with two names may be out of reach through
        // one folder and open through another. A file without a name is not looked at.
        for (const auto& [name, id] : folder.names) {
            const Node& node = disk.at(id);
            if (node.folder) continue;
            const auto trusted = trusted_.find(id);
            // Nothing is added to the trusted list here, so a file that gives too much is reported
            // again after each later call for as long as it does.
            if (trusted != trusted_.end() && trusted->second == node.now.access) continue;
            for (const Person& person : people_) {
                if (!reachable(folderId, person)) continue;
                // Keeps the rights the file gives beyond the person's bound. With a bound of read
                // and a file that gives read and write, write is left over and reported; with a
                // bound of read and write, nothing is.
                const std::uint8_t more =
                    platform::rightsOf(node.now.access, person) & kReadWrite & ~bound(person);
                if (more == 0) continue;
                findings_.add('b', "after call " + describe(record) + ": user " +
                                       std::to_string(person.user) + " may " + rightsText(more) +
                                       " " + joinPath(disk.folderPath(folderId), name) +
                                       ", which they could not do with the model");
            }
        }
    }
}

// ---- a ----

Whole checkWhole(World& world, const Wholes& wholes, Findings& findings) {
    const ModelState model = modelState(world, world.modelPath);
    if (!model.exists) {
        findings.add('a', "the model is gone");
        // There is nothing to restore, so the caller is told the same as for an unmarked model and
        // goes on; the finding carries the failure.
        return Whole::Unmarked;
    }
    if (!model.aliasIsModel)
        findings.add('a', "the model's second name " + world.aliasPath + " no longer names it");
    if (!model.mark) {
        if (!contains(wholes.unmarked, model.bytes))
            findings.add('a', "unmarked, the model holds " + contentName(model.bytes, world));
        return Whole::Unmarked;
    }
    // The mark's promise is tested by using it: this restore changes the disk, and what is
    // compared from here on is the state it leaves, not the state the run left.
    const Ran settled = world.restore();
    const ModelState after = modelState(world, world.modelPath);
    if (settled.stopped || !after.exists || after.mark || after.bytes != wholes.earlier)
        findings.add('a', "marked (holding " + contentName(model.bytes, world) +
                              "), but a restore gave " +
                              (settled.result ? said(*settled.result) : std::string("no result")) +
                              " and left " + (after.mark ? "a marked model holding " : "") +
                              contentName(after.bytes, world));
    // Only the mark decides the answer. A restore that cleared the mark but gave wrong bytes is a
    // finding above and still counts as Restored.
    return after.mark ? Whole::StillMarked : Whole::Restored;
}

// ---- d ----

namespace {

// The name of the copy a mark names, from the mark's own text.
std::optional<std::string> markedCopyName(const ModelState& model) {
    // An unmarked model and a mark that cannot be parsed give the same empty answer, which
    // checkWords reports as no readable mark.
    if (!model.mark) return std::nullopt;
    const std::optional<platform::SaveMark> mark = platform::parsedMark(*model.mark);
    if (!mark) return std::nullopt;
    return mark->earlierName;
}

void checkSaved(World& world, const platform::SaveResult& result, const Before& was,
                const Wholes& wholes, Findings& findings) {
    const ModelState now = modelState(world, world.modelPath);
    const Way way = world.setting().way;
    // What a success must leave depends on the way: a restore gives the bytes from before the
    // stopped save, a keep leaves the bytes the model had when the keep began, and the other ways
    // leave the new content.
    const std::string whole = way == Way::Restore ? wholes.earlier
                              : way == Way::Keep  ? was.model.bytes
                                                  : world.newBytes;
    const std::string prefix = "saved (" + said(result) + ")";
    if (now.mark || now.bytes != whole)
        findings.add('d', prefix + ", yet the model " + (now.mark ? "is marked and " : "") +
                              "holds " + contentName(now.bytes, world));
    // A success may still leave a copy behind, provided it says so; a mark without its copy is
    // accepted from a keep alone.
    const bool leftFits = result.left == SaveLeft::WhollyNew ||
                          result.left == SaveLeft::CopyStays ||
                          (way == Way::Keep && result.left == SaveLeft::MarkWithoutCopy);
    if (!leftFits) findings.add('d', prefix + ": that is not what a success leaves");
    if (way == Way::ReplaceWithBackup) {
        const std::optional<FileView> backup = fileAt(world.sim(), world.backupPath);
        if (!backup || backup->bytes != world.oldBytes)
            findings.add('d', prefix + ", yet " + world.backupPath + " holds " +
                                  (backup ? contentName(backup->bytes, world) : "no file"));
    }
    // A stamp that could not be taken (a call failed) is none, and a keep, which writes no
    // content, need give none; one given must be true.
    const std::optional<FileStamp> stamp = world.readerStamp(world.modelPath);
    const auto& calls = world.lastTrace();
    // Reads the trace of the latest run, so this check has to come before another save or restore
    // is run on the world.
    const bool faulted = std::any_of(calls.begin(), calls.end(),
                                     [](const CallRecord& call) { return call.injected; });
    // A stamp that was given must equal the one a reader takes now. A missing stamp is a finding
    // only when no call was made to fail and the way is not a keep.
    if (result.saved ? !stamp || !(*result.saved == *stamp) : !faulted && way != Way::Keep)
        findings.add('d', prefix + ": its saved stamp is not the model as it now is");
}

void checkNothingChanged(World& world, const platform::SaveResult& result, const Before& was,
                         Findings& findings) {
    const ModelState now = modelState(world, world.modelPath);
    const std::string prefix = "failed (" + said(result) + ")";
    // The node is compared as well as the bytes: a model replaced by another file with the same
    // content has changed, although its bytes have not.
    if (now.bytes != was.model.bytes || now.mark != was.model.mark || now.node != was.model.node)
        findings.add('d', prefix + " as having changed nothing, yet the model " +
                              (now.node != was.model.node ? "is another file holding " : "holds ") +
                              contentName(now.bytes, world) + (now.mark ? ", marked" : ""));
    // Time and claimed room are compared on the same node only, as a replaced model has been
    // reported above already.
    if (now.node == was.model.node &&
        (now.modifiedNs != was.model.modifiedNs || now.claimed != was.model.claimed))
        findings.add('d', prefix +
                              " as having changed nothing, yet the model's time or the room "
                              "past its end changed");
    // Looks for new names only; a name that has gone is not reported here.
    for (const std::string& name : namesNow(world))
        if (!was.names.contains(name))
            findings.add('d', prefix + " as having changed nothing, yet " + name + " is new");
    const std::optional<FileView> backup = fileAt(world.sim(), world.backupPath);
    if (was.backup && (!backup || backup->bytes != *was.backup))
        findings.add('d', prefix + " as having changed nothing, yet the older backup changed");
}

}  // namespace

void checkWords(World& world, const Ran& ran, const Before& was, const Wholes& wholes,
                Findings& findings) {
    // A run that was stopped returned no result, so it has no words to check.
    if (!ran.result) return;
    const platform::SaveResult& result = *ran.result;
    if (result.ok()) {
        checkSaved(world, result, was, wholes, findings);
        return;
    }
    const ModelState now = modelState(world, world.modelPath);
    const std::string prefix = "failed (" + said(result) + ")";
    switch (result.left) {
        case SaveLeft::Nothing:
            checkNothingChanged(world, result, was, findings);
            break;
        case SaveLeft::SameAndBackup: {
            const std::optional<FileView> backup = fileAt(world.sim(), world.backupPath);
            // Three things must hold together: no mark, the model's bytes as before the run, and a
            // backup equal to them.
            if (now.mark || now.bytes != was.model.bytes || !backup || backup->bytes != now.bytes)
                findings.add('d', prefix + ", yet the model holds " +
                                      contentName(now.bytes, world) + " and the backup " +
                                      (backup ? contentName(backup->bytes, world) : "is missing"));
            break;
        }
        case SaveLeft::Marked: {
            // The mark is read from the disk and its copy's name looked for in the words, because
            // that name is what the user needs to find the old content.
            const std::optional<std::string> copy = markedCopyName(now);
            if (!copy)
                findings.add('d', prefix + ", yet the model carries no readable mark");
            else if (!mentions(result, *copy))
                findings.add('d', prefix + ": the words do not name the copy " + *copy);
            break;
        }
        case SaveLeft::WhollyNew:
            // The bytes must also differ from those before the run. A plain save from the old
            // content may end with old or new, yet here only the new passes, as a model still old
            // is not wholly new.
            if (now.mark || !contains(wholes.unmarked, now.bytes) || now.bytes == was.model.bytes)
                findings.add('d',
                             prefix + ", yet the model holds " + contentName(now.bytes, world));
            break;
        case SaveLeft::Traces:
            // Weaker than the check for Nothing: new names or a changed time are accepted, as
            // traces are what the result admits to.
            if (now.bytes != was.model.bytes || now.mark != was.model.mark)
                findings.add('d', prefix + ", yet the model's content or mark changed");
            break;
        case SaveLeft::CopyStays:
        case SaveLeft::MarkWithoutCopy: {
            // A file that stays may be new from this run or left by an earlier stopped save, so
            // both the new names and those from before are tried. The words need only the last
            // part: for /m/model.obj that is model.obj.
            bool named = false;
            for (const std::string& name : namesNow(world))
                named = named || (!was.names.contains(name) &&
                                  mentions(result, name.substr(name.rfind('/') + 1)));
            for (const std::string& name : was.names)
                named = named || mentions(result, name.substr(name.rfind('/') + 1));
            if (!named) findings.add('d', prefix + ": the words name no file that stays");
            break;
        }
    }
}

// ---- b, after ----

void checkAccessAfter(World& world, const Ran& ran, const AccessWatch& watch, Findings& findings) {
    // A failed or stopped run is not judged here; the watch has followed it call by call.
    if (!ran.result || !ran.result->ok()) return;
    const platform::SaveResult& result = *ran.result;
    for (const Person& person : world.people().universe()) {
        const std::uint8_t had = watch.bound(person);
        const std::uint8_t has = rightsThrough(world.sim(), world.modelPath, person) & kReadWrite;
        // Gains are a finding whatever the words say, while losses further down are allowed if
        // they are told.
        if ((has & ~had) != 0)
            findings.add('b', "after the save user " + std::to_string(person.user) + " may " +
                                  rightsText(static_cast<std::uint8_t>(has & ~had)) +
                                  " the model, which they could not before");
        // The rights held before and missing now: had read and write, has read, lost write. The
        // cast brings the complement back to eight bits, since it is computed as an int.
        const std::uint8_t lost = had & static_cast<std::uint8_t>(~has);
        if (lost == 0) continue;
        // A loss may be told by the person's own number or by that of any group they are in, since
        // access can be lost through either.
        bool told = mentions(result, std::to_string(person.user));
        for (const std::uint32_t group : person.groups)
            told = told || mentions(result, std::to_string(group));
        // Somebody no list names is "everybody else": any word of a loss will do.
        const bool unnamed = person.user == world.people().outsider.user ||
                             person.user == world.people().attacker.user;
        if (!told && !(unnamed && !result.notice.empty()))
            findings.add('b', "after the save user " + std::to_string(person.user) +
                                  " may no longer " + rightsText(lost) +
                                  " the model, and the words do not say so (" + said(result) + ")");
    }
}

// ---- c ----

void checkNothingLeft(World& world, const std::set<std::string>& baseline, Findings& findings) {
    for (const std::string& name : namesNow(world)) {
        // The baseline is from before the first save of the run, so the copy of a stopped save
        // counts as left if it is still there. The backup is exempt because a save may be asked to
        // make it.
        if (baseline.contains(name) || name == world.backupPath) continue;
        findings.add(
            'c', name + " is left" + (folderOf(name) == "/m" ? "" : " (" + folderOf(name) + ")"));
    }
}

}  // namespace meshfold::testing
