// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/save_property_run.h"

#include "platform/save/save_mark.h"
#include "tests/support/sim_other_program.h"
#include "tests/support/sim_view.h"

namespace meshfold::testing {

using platform::Person;
using platform::Tag;

namespace {

// Plays whole cases of the save properties, each in a World of its own, and returns the findings
// with the trace and the files. A case hooks an AccessWatch to the calls, where needed first
// leaves a save in place stopped halfway, then runs the action under test and checks the result.
// Cases that need a stopped save take the call to stop after from setupStopOf. Trace and files are
// recorded before later steps change them, and the cases end through finished, which unhooks the
// watch.
const Person kRoot{0, {0}};

// Arms the cut without running anything; it takes effect in the action that follows. The flag
// given to stopAfter is what separates lost power from a mere stop.
void plan(SimulatedSaveSystem& sim, const Interruption& cut) {
    switch (cut.cut) {
        case Cut::None:
            break;
        case Cut::Stop:
            sim.stopAfter(cut.call, false);
            break;
        case Cut::PowerLoss:
            sim.stopAfter(cut.call, true);
            break;
        case Cut::Fault:
            sim.failCall(cut.call, cut.fault);
            break;
    }
}

Ran act(World& world, Way way) {
    switch (way) {
        case Way::ReplaceWithBackup:
            return world.save(world.newBytes, true);
        case Way::Restore:
            return world.restore();
        case Way::Keep:
            return world.keep();
        // The other ways are all plain saves without a backup: which one is taken follows from the
        // world's setting, not from an argument here.
        default:
            return world.save(world.newBytes, false);
    }
}

// The save in place a settle settles, stopped with the model marked and part new; false with a
// finding when it could not be stopped so.
bool stopSaveInPlace(World& world, std::uint64_t setupStop, Findings& findings) {
    findings.phase("the stopped save in place");
    // Zero is what setupStopOf returns when the model's bytes did not change in its own node
    // during the save.
    if (setupStop == 0) {
        findings.add('a',
                     "the save in place never wrote the model, so there is no stopped save "
                     "to settle");
        return false;
    }
    // If setupStopOf gave 12, the save runs through call 12, the first after which the model's
    // bytes were no longer the old ones, and goes no further.
    world.sim().stopAfter(setupStop);
    const Ran setup = world.save(world.newBytes, false);
    // Both are needed: a save that ran to its end has nothing to settle, and without a mark on the
    // model a restore or keep would have no stopped save to work on.
    if (!setup.stopped || !modelState(world, world.modelPath).mark) {
        findings.add('a', "the save in place, stopped after call " + std::to_string(setupStop) +
                              ", left no marked model");
        return false;
    }
    return true;
}

// The files as the cut run left them, before any settle or later save changes them.
void lookAtFiles(World& world, CaseRun& run) { run.files = describeFiles(world.sim()); }

CaseRun finished(World& world, CaseRun& run) {
    // The hook refers to the caller's watch, which in turn writes to the findings moved out below,
    // so it has to be gone before either is.
    world.sim().afterEachCall = nullptr;
    // Cases that ended early have not recorded their files yet; the others keep the record they
    // made before later steps ran.
    if (run.files.empty()) lookAtFiles(world, run);
    // The parameter is a reference, so without the move the whole run would be copied. The
    // caller's run is spent afterwards.
    return std::move(run);
}

// The stopped save's copy, as the mark on the model names it (beside the model).
std::optional<FileView> markedCopy(World& world) {
    const ModelState model = modelState(world, world.modelPath);
    if (!model.mark) return std::nullopt;
    const auto mark = platform::parsedMark(*model.mark);
    // A copy kept elsewhere gives no answer, since its name would be looked up in the wrong
    // folder; runAttack then counts the case as refused.
    if (!mark || mark->keptIn != platform::KeptIn::BesideTheFile) return std::nullopt;
    return fileAt(world.sim(), joinPath("/m", mark->earlierName));
}

}  // namespace

std::uint64_t setupStopOf(const Setting& setting) {
    Setting plain = setting;
    // Only the way is exchanged, for the one the stopped save takes; the other settings stay, so
    // the save meets the same conditions as in the case the number is for.
    plain.way = setting.setupWay;
    World world(plain);
    // The node is fixed before the save and watched instead of the path: a save that puts another
    // file under the model's name leaves this node's bytes old and so gives zero. The model must
    // exist in a new world.
    const NodeId model = *world.sim().disk().resolve(world.modelPath);
    std::uint64_t firstChange = 0;
    world.sim().afterEachCall = [&](const CallRecord& record) {
        const Disk& disk = world.sim().disk();
        // The node may be gone after some call, so its existence is checked before its bytes are
        // read. The first change is kept and later ones are ignored.
        if (firstChange == 0 && disk.exists(model) && disk.at(model).now.bytes != world.oldBytes)
            firstChange = record.call;
    };
    world.save(world.newBytes, false);
    // The hook refers to local variables and must not outlive them.
    world.sim().afterEachCall = nullptr;
    return firstChange;
}

CaseRun runCase(const Setting& setting, const Interruption& cut, std::uint64_t setupStop) {
    CaseRun run;
    World world(setting);
    AccessWatch watch(world, run.findings);
    // Stays in place for the whole case, so the set-up, the restore in checkWhole and the next
    // save are watched too, not just the action.
    world.sim().afterEachCall = [&watch](const CallRecord& record) { watch(record); };
    // Taken before any set-up, so that whatever the stopped save makes has to be gone after the
    // next save.
    const std::set<std::string> baseline = namesNow(world);
    Wholes wholes{{world.oldBytes, world.newBytes}, world.oldBytes};
    if (settles(setting.way)) {
        if (!stopSaveInPlace(world, setupStop, run.findings)) return finished(world, run);
        const ModelState marked = modelState(world, world.modelPath);
        // After a restore only the old bytes are whole; after a keep, the partly new bytes the
        // model held when marked. The earlier content stays the old one in both, as that is what
        // the copy must give back.
        wholes.unmarked = {setting.way == Way::Restore ? world.oldBytes : marked.bytes};
    }
    // Taken after the set-up, so the stopped save's mark and copy count as there before and not as
    // changes the action made.
    const Before was = before(world);
    const std::string action = std::string("the ") + nameOf(setting.way) + ", " + describe(cut);
    run.findings.phase(action);
    // Armed only now, because the set-up save arms a stop of its own and the cut is meant for the
    // action.
    plan(world.sim(), cut);
    const Ran ran = act(world, setting.way);
    // Copied at once: the restore in checkWhole and the next save are runs of their own, and the
    // trace wanted is the action's.
    run.trace = world.lastTrace();
    lookAtFiles(world, run);
    if (cut.cut == Cut::None && (!ran.result || !ran.result->ok()))
        run.findings.add('u', "the uncut run failed: " +
                                  (ran.result ? ran.result->message : std::string("stopped")));
    // Comes before checkWhole, whose restore may clear the mark and change the bytes that these
    // words speak of.
    checkWords(world, ran, was, wholes, run.findings);
    checkAccessAfter(world, ran, watch, run.findings);
    if (ran.stopsStillHeld) run.findings.add('c', "returned still holding back stops");
    run.findings.phase("after " + action);
    // A model a restore could not settle stays marked, and every save refuses it: that is
    // the one finding, not the next save's refusal.
    if (checkWhole(world, wholes, run.findings) == Whole::StillMarked) return finished(world, run);
    run.findings.phase("the next save after " + action);
    // Writes a third content, so its result cannot be mistaken for the old or the new one. It has
    // to succeed after any cut, and also has to clear away what the earlier runs left.
    const Ran next = world.save(world.nextBytes, false);
    if (!next.result || !next.result->ok())
        run.findings.add('c', "the next save failed: " +
                                  (next.result ? next.result->message : std::string("stopped")));
    else
        checkNothingLeft(world, baseline, run.findings);
    return finished(world, run);
}

CaseRun runHeld(const Setting& setting) {
    CaseRun run;
    World world(setting);
    AccessWatch watch(world, run.findings);
    world.sim().afterEachCall = [&watch](const CallRecord& record) { watch(record); };
    const std::set<std::string> baseline = namesNow(world);
    const bool windows = setting.semantics == Semantics::Windows;
    OtherProgram holder(world.sim(), world.people().owner);
    platform::SysError error;
    // The hold differs by system: on Windows the model is opened for writing, elsewhere for
    // reading with one further argument set.
    const auto held = holder.hold(world.modelPath,
                                  windows ? platform::OpenFor::Writing : platform::OpenFor::Reading,
                                  error, windows ? std::nullopt : std::optional<bool>(true));
    // With the model held, the old content is the only whole one, so a result that claims a wholly
    // new model is always a finding.
    const Wholes wholes{{world.oldBytes}, world.oldBytes};
    const Before was = before(world);
    run.findings.phase(std::string("the ") + nameOf(setting.way) + " of a held model");
    const Ran ran = act(world, setting.way);
    run.trace = world.lastTrace();
    lookAtFiles(world, run);
    checkWords(world, ran, was, wholes, run.findings);
    // Busy, and unchanged but for a backup of the same content where the words say so.
    const bool unchanged = ran.result && (ran.result->left == platform::SaveLeft::Nothing ||
                                          ran.result->left == platform::SaveLeft::SameAndBackup);
    if (ran.result && (ran.result->outcome != SaveOutcome::Busy || !unchanged))
        run.findings.add('d', "another program held it, yet the save was not told busy: \"" +
                                  ran.result->message + "\"");
    // Let go before the next save, which is expected to succeed and would otherwise meet the same
    // hold.
    if (held) holder.release(*held);
    run.findings.phase("the next save, once the model is let go");
    const Ran next = world.save(world.nextBytes, false);
    if (!next.result || !next.result->ok())
        run.findings.add('c', "the next save failed: " +
                                  (next.result ? next.result->message : std::string("stopped")));
    else
        checkNothingLeft(world, baseline, run.findings);
    return finished(world, run);
}

const char* nameOf(Attack attack) {
    switch (attack) {
        case Attack::SwapInOwnFile:
            return "own file renamed over the copy";
        case Attack::SwapInWritableFile:
            return "own file, writable by all, renamed over the copy";
        case Attack::RemoveAndPutInPlace:
            return "copy removed, own file put in its name";
    }
    return "?";
}

const char* nameOf(AfterAttack after) {
    switch (after) {
        case AfterAttack::Bound:
            return "the bound copy asked for";
        case AfterAttack::Restore:
            return "restore";
        case AfterAttack::Keep:
            return "keep as it is";
    }
    return "?";
}

namespace {

// The attacker's act; false when the system refused it (the case proves nothing then).
bool attackCopy(World& world, const FileView& copy, Attack attack, const std::string& evil) {
    OtherProgram attacker(world.sim(), world.people().attacker);
    const std::string theirs = "/m/.theirs";
    // With 0666 everybody may write the planted file, with 0644 only its owner may; the second
    // differs from the real copy less plainly.
    const std::uint32_t mode = attack == Attack::SwapInWritableFile ? 0666 : 0644;
    if (attack == Attack::RemoveAndPutInPlace) {
        // The other program's calls give a true value when they fail, so the first refusal ends
        // the chain and the later steps are not tried.
        if (attacker.remove(copy.path) || attacker.makeFile(copy.path, evil, mode)) return false;
        // The real copy's binding is put on the planted file, so having the same tag text is not
        // enough to tell the two apart.
        return !attacker.setTag(copy.path, Tag::Binding, copy.binding.value_or(""));
    }
    if (attacker.makeFile(theirs, evil, mode) ||
        attacker.setTag(theirs, Tag::Binding, copy.binding.value_or("")))
        return false;
    // The file is finished under another name first, so the copy's name goes from the real file to
    // the planted one in a single step.
    return !attacker.rename(theirs, copy.path);
}

}  // namespace

CaseRun runAttack(const Setting& setting, std::uint64_t setupStop, Attack attack,
                  AfterAttack after) {
    CaseRun run;
    World world(setting);
    AccessWatch watch(world, run.findings);
    world.sim().afterEachCall = [&watch](const CallRecord& record) { watch(record); };
    if (!stopSaveInPlace(world, setupStop, run.findings)) return finished(world, run);
    const std::optional<FileView> copy = markedCopy(world);
    // As long as the old content, so that the size does not give the planted file away, and of one
    // repeated letter, so that it is easily told from the model's own bytes.
    std::string evil(world.oldBytes.size(), 'E');
    if (!copy || !attackCopy(world, *copy, attack, evil)) {
        // A refusal is not a finding: the flag tells the caller that this case showed nothing
        // about restore or keep.
        run.attackRefused = true;
        return finished(world, run);
    }
    // The planted file is not the save's doing. Without this the watch would report its access
    // after the next call wherever it gives more than the model does, as a file with mode 0666
    // may.
    watch.trustWhatIsThere();
    const std::string what = std::string(nameOf(attack)) + ", then " + nameOf(after);
    run.findings.phase(what);
    if (after == AfterAttack::Bound) {
        // This case only asks for the bound copy and changes nothing itself; getting any file at
        // all is the finding, as the real copy's name now leads to the planted one.
        if (const std::optional<FileFacts> facts = world.bound())
            run.findings.add('B', "the attacker's file was taken for the copy (" +
                                      std::to_string(facts->size) + " bytes)");
    } else {
        // Either call may succeed or refuse, and both are accepted. What counts is the disk: the
        // model must not hold the planted bytes, and the planted file must still be there
        // unchanged.
        const Ran ran = after == AfterAttack::Restore ? world.restore() : world.keep();
        const ModelState model = modelState(world, world.modelPath);
        if (model.bytes == evil) run.findings.add('B', "the model now holds the attacker's bytes");
        const std::optional<FileView> theirs = fileAt(world.sim(), copy->path);
        if (!theirs || theirs->bytes != evil)
            run.findings.add('B', "the attacker's file " + copy->path + " was removed or changed");
        static_cast<void>(ran);
    }
    run.trace = world.lastTrace();
    lookAtFiles(world, run);
    return finished(world, run);
}

const char* nameOf(Move move) {
    switch (move) {
        case Move::Remount:
            return "remounted";
        case Move::FolderMoved:
            return "its folder moved";
        case Move::ModelMoved:
            return "the model moved to another folder";
        case Move::RemountAndFolderMoved:
            return "remounted and its folder moved";
    }
    return "?";
}

CaseRun runMoved(const Setting& setting, std::uint64_t setupStop, Move move) {
    CaseRun run;
    World world(setting);
    AccessWatch watch(world, run.findings);
    world.sim().afterEachCall = [&watch](const CallRecord& record) { watch(record); };
    if (!stopSaveInPlace(world, setupStop, run.findings)) return finished(world, run);
    OtherProgram root(world.sim(), kRoot);
    // In the combined case the remount comes first, so the folder is moved on the newly mounted
    // system.
    if (move == Move::Remount || move == Move::RemountAndFolderMoved) world.sim().remount();
    if (move == Move::FolderMoved || move == Move::RemountAndFolderMoved) {
        root.rename("/m", "/elsewhere/m2");
        // The renames happen behind the world's back, so its paths must be set by hand; otherwise
        // the later lookups would go to the old place.
        world.modelPath = "/elsewhere/m2/model.obj";
        if (!world.aliasPath.empty()) world.aliasPath = "/elsewhere/m2/alias.obj";
    }
    if (move == Move::ModelMoved) {
        // Only the model's name moves. Whatever the stopped save left beside it stays in /m, so a
        // search of the model's new folder alone would not find a copy there.
        root.rename(world.modelPath, "/elsewhere/model.obj");
        world.modelPath = "/elsewhere/model.obj";
    }
    const std::string what = std::string(nameOf(move)) + ", then restored";
    run.findings.phase(what);
    // Asked before the restore, while the model is still marked; a failure here and a failed
    // restore are separate findings.
    if (!world.bound()) run.findings.add('B', "no bound copy is found for the model");
    const Ran ran = world.restoreAt(world.modelPath);
    run.trace = world.lastTrace();
    lookAtFiles(world, run);
    const ModelState model = modelState(world, world.modelPath);
    // Judged by the disk and not by the result: the mark must be gone and the old bytes back. The
    // words serve only to explain the finding.
    if (model.mark || model.bytes != world.oldBytes)
        run.findings.add(
            'B',
            "the restore said " + (ran.result ? ran.result->message : std::string("stopped")) +
                "; the model " + (model.mark ? "is still marked" : "is unmarked") +
                (model.bytes == world.oldBytes ? " with its old bytes" : " without its old bytes"));
    return finished(world, run);
}

}  // namespace meshfold::testing
