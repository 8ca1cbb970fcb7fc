// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/save_property_cases.h"
#include "tests/platform/save_property_checks.h"
#include "tests/platform/save_property_world.h"

namespace meshfold::testing {

// One case run from a fresh world: what its checks found, the calls of its cut run and the
// files it left, for the report.
struct CaseRun {
    Findings findings;
    std::vector<CallRecord> trace;
    std::string files;
    bool attackRefused = false;  // the system kept the attacker from it: nothing was tried
};

// Where a settle's setup stops its save in place: right after the call that first changed the
// model's content (marked, part new); 0 when that save never did.
std::uint64_t setupStopOf(const Setting& setting);

// A case: the world of `setting` (for a settle, first a save in place stopped after
// `setupStop`), the way's run cut as `cut` says, then every property checked, a marked model
// restored and the model saved once more.
CaseRun runCase(const Setting& setting, const Interruption& cut, std::uint64_t setupStop);

// Another program holds the model all the while (its lock on POSIX; open for writing, shared
// for reading only, on Windows): the save gives up waiting (its LockWait says so), is Busy and
// changes nothing (but a backup of the same content, where its words say so); once the model
// is let go, the next save goes through and leaves nothing.
CaseRun runHeld(const Setting& setting);

// What another user who may rename in the model's folder does to the copy of a stopped save.
enum class Attack {
    SwapInOwnFile,        // their own file, the binding's value copied, renamed over the copy
    SwapInWritableFile,   // the same, left writable by everybody
    RemoveAndPutInPlace,  // the copy removed, their file given its name
};
enum class AfterAttack { Bound, Restore, Keep };
const char* nameOf(Attack attack);
const char* nameOf(AfterAttack after);
// After a stopped save in place of `setting`: the attack, then one settle, which must not take
// the attacker's file for the copy.
CaseRun runAttack(const Setting& setting, std::uint64_t setupStop, Attack attack,
                  AfterAttack after);

// What happens to a stopped save's files before its settle.
enum class Move { Remount, FolderMoved, ModelMoved, RemountAndFolderMoved };
const char* nameOf(Move move);
// After a stopped save in place of `setting`: the move, then a restore at the model's new path,
// which must find its copy and put the old bytes back.
CaseRun runMoved(const Setting& setting, std::uint64_t setupStop, Move move);

}  // namespace meshfold::testing
