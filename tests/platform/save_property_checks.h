// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/save_property_world.h"
#include "tests/support/sim_calls.h"

namespace meshfold::testing {

// The properties a save keeps, checked on a World after each call and after each run.
//   a  the model is wholly old, wholly new, or marked with a bound copy that restores the old
//      bytes (and keeps every name it had)
//   b  nobody may read or write a file the save names who could not read or write the model;
//      after a save the model's readers and writers are those it had, or the words say who lost
//   b' a restore or a keep trusts no file that someone who may not write the model could have
//      made or changed, and finds the copy across a remount and a move
//   c  after the next save, nothing a save made is left
//   d  the result's outcome and `left` say what is on the disk
//   u  (beneath them all) the way's own run, uncut, succeeds

struct Violation {
    char property = 'a';  // 'a', 'b', 'B' (b'), 'c', 'd', 'u'
    std::string where;    // the run it was found in
    std::string what;
};

class Findings {
public:
    // The run the next findings are found in.
    void phase(std::string where) { where_ = std::move(where); }
    void add(char property, std::string what) {
        found_.push_back({property, where_, std::move(what)});
    }
    const std::vector<Violation>& all() const { return found_; }

private:
    std::vector<Violation> found_;
    std::string where_;
};

// The model as it now is.
struct ModelState {
    bool exists = false;
    std::string bytes;
    std::optional<std::string> mark;
    NodeId node = 0;
    bool aliasIsModel = true;  // its second name (where it has one) still names it
    std::int64_t modifiedNs = 0;
    std::uint64_t claimed = 0;
};
ModelState modelState(World& world, const std::string& path);

// What the disk held before a run, for the words of its result to be held to.
struct Before {
    ModelState model;
    std::set<std::string> names;  // in the model's folder and the saver's state folder
    std::optional<std::string> backup;
};
Before before(World& world);
// Every name of the folders a save makes files in (the model's, the saver's state folder, the
// folder models are moved to).
std::set<std::string> namesNow(World& world);

// b, at every instant: checked after each call, as the simulation's hook.
class AccessWatch {
public:
    AccessWatch(World& world, Findings& findings);
    // Files there now are the test's or another user's, not the save's: they are looked at
    // only when their access changes.
    void trustWhatIsThere();
    void operator()(const CallRecord& record);
    // What each person of the universe could do with the model when the world was made.
    std::uint8_t bound(const platform::Person& person) const;

private:
    bool reachable(NodeId folder, const platform::Person& person) const;

    World& world_;
    Findings& findings_;
    std::vector<platform::Person> people_;
    std::map<std::uint32_t, std::uint8_t> bounds_;
    std::map<NodeId, platform::AccessList> trusted_;
};

// What a run was to leave unmarked: the contents that are whole (the old, the new; a keep's
// the content it keeps), and the bytes a restore of a marked model must give back.
struct Wholes {
    std::vector<std::string> unmarked;
    std::string earlier;
};

// a: how the model was found, and, when it was marked, how the restore that must settle it
// went.
enum class Whole { Unmarked, Restored, StillMarked };
Whole checkWhole(World& world, const Wholes& wholes, Findings& findings);
// d: the words of `ran` against the disk, given what it held before.
void checkWords(World& world, const Ran& ran, const Before& before, const Wholes& wholes,
                Findings& findings);
// b: after a successful run, the model's readers and writers against those it had.
void checkAccessAfter(World& world, const Ran& ran, const AccessWatch& watch, Findings& findings);
// c: after the next save, no name a save made is left beside the ones it means to leave.
void checkNothingLeft(World& world, const std::set<std::string>& baseline, Findings& findings);

}  // namespace meshfold::testing
