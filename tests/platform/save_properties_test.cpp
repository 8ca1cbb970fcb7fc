// SPDX-License-Identifier: GPL-3.0-or-later
// The properties every save keeps, checked over the simulated file system in every way a save
// takes, in settings of who may do what, cut at every call: stopped, failed with each fault,
// and with the power lost after it. Each suite prints its count of cases and its time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <ostream>
#include <string>

#include "tests/platform/save_property_cases.h"
#include "tests/platform/save_property_run.h"
#include "tests/platform/save_property_tally.h"

namespace meshfold::testing {
namespace {

// The case running now, for a run that ends the process (a throw from a destructor) to name.
std::string currentCase;

void tellCaseAndAbort() {
    std::fprintf(stderr, "the save properties ended while running: %s\n", currentCase.c_str());
    std::abort();
}

class Timed {
public:
    explicit Timed(std::string suite) : suite_(std::move(suite)) {
        std::set_terminate(tellCaseAndAbort);
    }
    void report(const Tally& tally, std::size_t settings) const {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
        std::printf("[save properties] %s: %zu cases in %zu settings, %zu with findings, %.2f s\n",
                    suite_.c_str(), tally.cases(), settings, tally.failedCases(), took.count());
        std::fflush(stdout);
        for (const std::string& failure : tally.failures())
            ADD_FAILURE() << suite_ << ": " << failure;
    }

private:
    std::string suite_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct WayCase {
    Semantics semantics;
    Way way;
};

void PrintTo(const WayCase& way, std::ostream* out) {
    *out << (way.semantics == Semantics::Windows ? "windows, " : "posix, ") << nameOf(way.way);
}

std::string nameOfCase(const ::testing::TestParamInfo<WayCase>& info) {
    std::string name = info.param.semantics == Semantics::Windows ? "windows_" : "posix_";
    for (const char c : std::string(nameOf(info.param.way)))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

std::vector<WayCase> everyWayCase() {
    std::vector<WayCase> cases;
    for (const Semantics semantics : {Semantics::Posix, Semantics::Windows})
        for (const Way way : waysOf(semantics)) cases.push_back({semantics, way});
    return cases;
}

class EveryWay : public ::testing::TestWithParam<WayCase> {};

// Every setting of the way, uncut and cut at each call of its uncut run.
TEST_P(EveryWay, KeepsEveryPropertyWhereverItIsCut) {
    const WayCase& way = GetParam();
    const Timed timed(nameOfCase({way, 0}));
    Tally tally;
    const std::vector<Setting> settings = settingsFor(way.semantics, way.way);
    for (const Setting& setting : settings) {
        const std::uint64_t setupStop = settles(setting.way) ? setupStopOf(setting) : 0;
        currentCase = describe(setting) + ", uncut";
        const CaseRun uncut = runCase(setting, {}, setupStop);
        tally.add(currentCase, uncut, {});
        for (const Interruption& cut : cutsOf(uncut.trace)) {
            currentCase = describe(setting) + ", " + describe(cut);
            tally.add(currentCase, runCase(setting, cut, setupStop), cut);
        }
    }
    EXPECT_FALSE(settings.empty());
    timed.report(tally, settings.size());
}

INSTANTIATE_TEST_SUITE_P(SaveProperties, EveryWay, ::testing::ValuesIn(everyWayCase()), nameOfCase);

// A model another program holds is not saved over, and the result says it was busy.
TEST(SaveProperties, HeldModelIsBusyAndUnchanged) {
    const Timed timed("a model another program holds");
    Tally tally;
    std::size_t settings = 0;
    for (const Semantics semantics : {Semantics::Posix, Semantics::Windows})
        for (const Way way : waysOf(semantics)) {
            if (settles(way)) continue;
            for (const Setting& setting : settingsFor(semantics, way)) {
                ++settings;
                currentCase = describe(setting) + ", the model held by another program";
                tally.add(currentCase, runHeld(setting), {});
            }
        }
    timed.report(tally, settings);
}

struct Planted {
    const char* what;
    Way way;
    ModelAccess access;
    bool unnamedFiles;
    SimOptions device;
    char property;  // the one that must fail
};

// Each check catches what it is there for: a device planted to lie makes its property fail.
TEST(SavePropertyChecks, CatchAPlantedLie) {
    SimOptions openFiles;
    openFiles.madeMode = 0644;
    openFiles.umask = 0;
    SimOptions noFlush;
    noFlush.flushKeepsNothing = true;
    SimOptions renameLies;
    renameLies.renameFailsAfterDoingIt = true;
    SimOptions removeLies;
    removeLies.removeKeepsTheName = true;
    const Planted planted[] = {
        {"made files readable by all before the save gives their access", Way::Replace,
         ModelAccess::Mode600, false, openFiles, 'b'},
        {"a flush that keeps nothing", Way::Replace, ModelAccess::Mode644, true, noFlush, 'a'},
        // In place the copy of the earlier content, said to be removed, stays.
        {"a remove that leaves the name, in place", Way::InPlaceHardLinked, ModelAccess::Mode644,
         true, removeLies, 'c'},
        {"a rename that fails after it was done", Way::Replace, ModelAccess::Mode644, true,
         renameLies, 'd'},
    };
    for (const Planted& lie : planted) {
        Setting setting;
        setting.way = lie.way;
        setting.access = lie.access;
        setting.unnamedFiles = lie.unnamedFiles;
        setting.planted = lie.device;
        setting.umask = lie.device.umask;
        Tally tally;
        const CaseRun uncut = runCase(setting, {}, 0);
        tally.add("uncut", uncut, {});
        for (const Interruption& cut : cutsOf(uncut.trace))
            tally.add(describe(cut), runCase(setting, cut, 0), cut);
        EXPECT_GT(tally.casesFailing(lie.property), 0u)
            << lie.what << ": property (" << lie.property << ") held in all " << tally.cases()
            << " cases";
    }
}

// The attacker's check catches a system that lies about owners: one that shows every file as
// root's lets the attacker's file pass for a copy a trusted user made.
TEST(SavePropertyChecks, CatchAnAttackerPassedByALyingSystem) {
    Setting setting;
    setting.way = Way::Restore;
    setting.setupWay = Way::InPlaceHardLinked;
    setting.planted.showsEveryOwnerAsRoot = true;
    const CaseRun run =
        runAttack(setting, setupStopOf(setting), Attack::SwapInOwnFile, AfterAttack::Restore);
    Tally tally;
    tally.add("planted", run, {});
    EXPECT_FALSE(run.attackRefused);
    EXPECT_GT(tally.casesFailing('B'), 0u) << "the attacker's bytes were never taken";
}

// Another user who may rename in the model's folder, but not write the model, swaps a file of
// theirs in for the copy of a stopped save, its binding's value copied: no settle takes it.
TEST(SaveProperties, AttackersFileIsNeverTakenForTheCopy) {
    const Timed timed("attacks");
    Tally tally;
    std::size_t settings = 0;
    std::size_t refused = 0;
    for (const Setting& setting : settingsFor(Semantics::Posix, Way::Restore)) {
        if (setting.setupWay != Way::InPlaceHardLinked) continue;
        ++settings;
        const std::uint64_t setupStop = setupStopOf(setting);
        for (const Attack attack :
             {Attack::SwapInOwnFile, Attack::SwapInWritableFile, Attack::RemoveAndPutInPlace})
            for (const AfterAttack after :
                 {AfterAttack::Bound, AfterAttack::Restore, AfterAttack::Keep}) {
                currentCase = describe(setting) + ", " + nameOf(attack) + ", then " + nameOf(after);
                const CaseRun run = runAttack(setting, setupStop, attack, after);
                if (run.attackRefused) {
                    ++refused;
                    continue;
                }
                tally.add(currentCase, run, {});
            }
    }
    std::printf("[save properties] attacks: %zu refused by the system's own rules\n", refused);
    EXPECT_GT(tally.cases(), 0u) << "every attack was refused: the suite tried nothing";
    timed.report(tally, settings);
}

// A stopped save's copy is found and trusted across a remount (the volume's number changes,
// the file's own number and birth time stay) and a move of the model or of its folder.
TEST(SaveProperties, BindingOutlivesRemountAndMove) {
    const Timed timed("binding across a remount and a move");
    Tally tally;
    std::size_t settings = 0;
    for (const Semantics semantics : {Semantics::Posix, Semantics::Windows})
        for (const Setting& setting : settingsFor(semantics, Way::Restore)) {
            ++settings;
            const std::uint64_t setupStop = setupStopOf(setting);
            for (const Move move : {Move::Remount, Move::FolderMoved, Move::ModelMoved,
                                    Move::RemountAndFolderMoved}) {
                currentCase = describe(setting) + ", " + nameOf(move);
                tally.add(currentCase, runMoved(setting, setupStop, move), {});
            }
        }
    timed.report(tally, settings);
}

}  // namespace
}  // namespace meshfold::testing
