// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated file system behind the save seam, by itself: the rules the save properties
// lean on must be the systems' own, or the properties prove nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_other_program.h"
#include "tests/support/sim_view.h"
#include "tests/support/simulated_save_system.h"

namespace meshfold::testing {
namespace {

using platform::Fault;
using platform::OpenFor;
using platform::Person;
using platform::SysError;
using platform::Tag;

// Sets up small folders and files in a simulated system, acts on them as one of four people and
// looks at what is left. The set-up goes through OtherProgram as root, apart from the process
// under test; actAs then picks whom the process's own calls run as, and held opens the folder for
// them. fileAt and namesIn read the outcome by path. Every case starts on a system of its own, so
// nothing passes from one to the next. Within a case the order counts: who acts is chosen before
// the folder is opened, and a power loss or stop comes before the look.
const Person kRoot{0, {0}};
const Person kAnn{1001, {1001, 2000}};  // in group 2000
const Person kBob{1002, {1002, 2000}};  // in group 2000 too
// Shares no group with the others, so for kCid the other bits or a named entry decide.
const Person kCid{1003, {1003}};

// A folder made by root for the test, with `mode` and owner.
void makeFolder(SimulatedSaveSystem& sim, const std::string& path, std::uint32_t mode,
                std::uint32_t owner = 0, std::uint32_t group = 0) {
    OtherProgram root(sim, kRoot);
    // A SysError tests true when something went wrong, so ASSERT_FALSE passes on success.
    ASSERT_FALSE(root.makeFolder(path, mode)) << path;
    platform::AccessList access = platform::listOfMode(owner, group, mode);
    ASSERT_FALSE(root.setAccess(path, access)) << path;
}

// Owner, group and mode are set in one list after root has made the file. A case can so start with
// a file whose owner could not have made it there, such as one of user 1001 in root's 0755 folder.
void makeFile(SimulatedSaveSystem& sim, const std::string& path, const std::string& bytes,
              std::uint32_t mode, std::uint32_t owner, std::uint32_t group) {
    OtherProgram root(sim, kRoot);
    ASSERT_FALSE(root.makeFile(path, bytes, mode)) << path;
    ASSERT_FALSE(root.setAccess(path, platform::listOfMode(owner, group, mode))) << path;
}

// The process's own view of a folder.
std::unique_ptr<platform::SysFolder> held(SimulatedSaveSystem& sim, const std::string& path) {
    return sim.openFolder(path);
}

// The folder and both files have group 2000 in every case, so kAnn and kBob meet them as members
// and kCid as an outsider.
struct StickyCase {
    const char* what;
    std::uint32_t folderMode;
    std::uint32_t folderOwner;
    std::uint32_t fileOwner;
    Person actor;
    bool allowed;
};

class StickyRule : public ::testing::TestWithParam<StickyCase> {};

// In a sticky folder only the file's owner or the folder's may remove or rename over a name;
// elsewhere whoever may write the folder.
TEST_P(StickyRule, DecidesWhoRemovesAndRenamesOver) {
    const StickyCase& c = GetParam();
    // Removing and renaming over each get a fresh system, because whichever is allowed takes the
    // old model away and leaves nothing for the other to be tried on.
    for (const bool byRename : {false, true}) {
        SimulatedSaveSystem sim;
        makeFolder(sim, "/shared", c.folderMode, c.folderOwner, 2000);
        makeFile(sim, "/shared/model.obj", "old", 0664, c.fileOwner, 2000);
        // The file to be renamed is the actor's own, so the sticky rule has no objection to moving
        // it. A refusal in a sticky folder is then about the model being renamed over.
        makeFile(sim, "/shared/other", "x", 0664, c.actor.user, 2000);
        sim.actAs(c.actor);
        auto folder = held(sim, "/shared");
        ASSERT_TRUE(folder);
        const SysError error =
            byRename ? sim.rename(*folder, "other", "model.obj") : sim.remove(*folder, "model.obj");
        EXPECT_EQ(!error, c.allowed)
            << c.what << (byRename ? " (rename over)" : " (remove)") << ": " << error.text;
        EXPECT_EQ(error.fault, c.allowed ? Fault::None : Fault::Denied) << c.what;
        const auto model = fileAt(sim, "/shared/model.obj");
        // After an allowed call the model is gone or holds "x", and both make the left side false.
        // After a refusal it must still be there with its old bytes.
        EXPECT_EQ(model && model->bytes == "old", !c.allowed) << c.what;
    }
}

// In the row for a member, mode 01770 lets kAnn write the folder through group 2000, but the
// folder is 1003's and the file 1002's, so the sticky bit refuses her. In the last row there is no
// sticky bit: kCid falls to the other bits of 0775, which are 5 and hold no write.
INSTANTIATE_TEST_SUITE_P(
    Sim, StickyRule,
    ::testing::Values(
        StickyCase{"plain folder, another's file", 0777, 0, 1002, kAnn, true},
        StickyCase{"sticky folder, another's file", 01777, 0, 1002, kAnn, false},
        StickyCase{"sticky folder, own file", 01777, 0, 1001, kAnn, true},
        StickyCase{"sticky folder of one's own, another's file", 01777, 1001, 1002, kAnn, true},
        StickyCase{"sticky folder, root", 01777, 1002, 1002, kRoot, true},
        StickyCase{"group-writable sticky folder, a member", 01770, 1003, 1002, kAnn, false},
        StickyCase{"group-writable folder, not a member", 0775, 1002, 1002, kCid, false}));

struct GroupCase {
    const char* what;
    std::uint32_t folderMode;
    Person maker;
    std::uint32_t group;
};

class NewFileGroup : public ::testing::TestWithParam<GroupCase> {};

// A file made in a setgid folder takes the folder's group; elsewhere its maker's primary group.
TEST_P(NewFileGroup, FollowsTheFolder) {
    const GroupCase& c = GetParam();
    // A file can be made without a name or with one from the start, and the group rule has to hold
    // for both.
    for (const bool unnamed : {true, false}) {
        SimOptions options;
        options.unnamedFiles = unnamed;
        SimulatedSaveSystem sim(options);
        // Neither maker is in group 3000, so finding it on the new file means it came from the
        // folder.
        makeFolder(sim, "/work", c.folderMode, 0, 3000);
        sim.actAs(c.maker);
        auto folder = held(sim, "/work");
        SysError error;
        platform::MadeFile made = sim.make(*folder, ".x.", error);
        ASSERT_FALSE(error) << c.what << ": " << error.text;
        // Shows that the option took effect, so that the two rounds really cover both kinds of
        // file.
        EXPECT_EQ(made.name.empty(), unnamed) << c.what;
        EXPECT_EQ(sim.access(*made.file).group, c.group) << c.what;
        EXPECT_EQ(sim.access(*made.file).owner, c.maker.user) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Sim, NewFileGroup,
                         ::testing::Values(GroupCase{"plain", 0777, kAnn, 1001},
                                           GroupCase{"setgid", 02777, kAnn, 3000},
                                           GroupCase{"setgid, root", 02777, kRoot, 3000},
                                           GroupCase{"plain, root", 0777, kRoot, 0}));

// The umask takes its bits from what a made file asks for.
TEST(SimUmask, TakesBitsFromMadeFiles) {
    struct Case {
        std::uint32_t umask;
        std::uint32_t asked;
        std::uint32_t mode;
    };
    // The umask clears bits, it is not subtracted: 0666 under 022 gives 0644, 0600 under 022 stays
    // 0600 as they share no bit, and 0600 under 0277 loses the owner's write and gives 0400.
    for (const Case c : {Case{022, 0666, 0644}, Case{077, 0666, 0600}, Case{0, 0666, 0666},
                         Case{022, 0600, 0600}, Case{0277, 0600, 0400}}) {
        SimOptions options;
        options.umask = c.umask;
        options.madeMode = c.asked;
        SimulatedSaveSystem sim(options);
        makeFolder(sim, "/work", 0777);
        sim.actAs(kAnn);
        SysError error;
        platform::MadeFile made = sim.make(*held(sim, "/work"), ".x.", error);
        ASSERT_FALSE(error);
        // The whole list is compared, so the owner, the primary group 1001 and the absence of
        // extra entries are checked along with the mode.
        EXPECT_EQ(sim.access(*made.file), platform::listOfMode(1001, 1001, c.mode))
            << "umask " << c.umask << " asked " << c.asked;
    }
}

// Each step of a save, and whether the power going after it (and nothing more) keeps it.
struct PowerCase {
    const char* what;
    // Gets the work folder and the model open for writing, both as kAnn. A plain function pointer
    // takes only lambdas without captures, so a row can work on nothing but these arguments.
    void (*act)(SimulatedSaveSystem&, platform::SysFolder&, platform::SysFile&);
    const char* path;   // a file to look at after the power loss
    const char* bytes;  // what it holds then; null: it is gone
    // The model carries a mark before the act, so true means that it outlived the power loss. A
    // newly made file has none.
    bool marked;
    bool bound = false;
};

class PowerLoss : public ::testing::TestWithParam<PowerCase> {};

// What a power loss keeps: content flushed, names synced, the mark set or cleared (which flushes
// the file); what it drops: writes, names and bindings not yet flushed or synced.
TEST_P(PowerLoss, DropsWhatWasNotFlushed) {
    const PowerCase& c = GetParam();
    SimulatedSaveSystem sim;
    makeFolder(sim, "/work", 0777);
    makeFile(sim, "/work/model.obj", "old", 0644, 1001, 1001);
    // This set-up has to count as already on disk: the rows without a flush expect "old" and the
    // earlier mark back after the power loss.
    OtherProgram(sim, kRoot).setTag("/work/model.obj", Tag::Mark, "earlier mark");
    sim.actAs(kAnn);
    auto folder = held(sim, "/work");
    SysError error;
    auto model = sim.open(*folder, "model.obj", OpenFor::Writing, error);
    ASSERT_TRUE(model) << error.text;
    c.act(sim, *folder, *model);
    // The model is still open when the power goes, so closing it can have no part in what is kept.
    sim.powerLoss();
    model.reset();
    const auto file = fileAt(sim, c.path);
    ASSERT_EQ(file.has_value(), c.bytes != nullptr) << c.what << "\n" << describeFiles(sim);
    if (!file) return;
    EXPECT_EQ(file->bytes, c.bytes) << c.what;
    EXPECT_EQ(file->mark.has_value(), c.marked) << c.what;
    EXPECT_EQ(file->binding.has_value(), c.bound) << c.what;
}

// Makes a file, fills it and names it new.obj, with the content flush and the folder sync each
// left out on request. giveName has to come before the rename: a file made without a name has an
// empty made.name until then, and the rename starts from that name.
void madeAndNamed(SimulatedSaveSystem& sim, platform::SysFolder& folder, bool flushed,
                  bool synced) {
    SysError error;
    platform::MadeFile made = sim.make(folder, "new.", error);
    sim.write(*made.file, 0, "new");
    if (flushed) sim.flush(*made.file);
    sim.giveName(folder, made, "new.");
    sim.rename(folder, made.name, "new.obj");
    if (synced) sim.syncFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Sim, PowerLoss,
    ::testing::Values(
        PowerCase{"write, no flush",
                  [](SimulatedSaveSystem& s, platform::SysFolder&, platform::SysFile& m) {
                      // The new text is one byte longer than "old", so a kept length would show as
                      // well as kept bytes.
                      s.write(m, 0, "NEW!");
                  },
                  "/work/model.obj", "old", true},
        PowerCase{"write and flush",
                  [](SimulatedSaveSystem& s, platform::SysFolder&, platform::SysFile& m) {
                      s.write(m, 0, "NEW!");
                      s.flush(m);
                  },
                  "/work/model.obj", "NEW!", true},
        PowerCase{"truncate, no flush",
                  [](SimulatedSaveSystem& s, platform::SysFolder&, platform::SysFile& m) {
                      s.truncate(m, 1);
                  },
                  "/work/model.obj", "old", true},
        PowerCase{"mark cleared",
                  [](SimulatedSaveSystem& s, platform::SysFolder&, platform::SysFile& m) {
                      s.clearTag(m, Tag::Mark);
                  },
                  "/work/model.obj", "old", false},
        PowerCase{"a write, then the mark set again: both flushed",
                  [](SimulatedSaveSystem& s, platform::SysFolder&, platform::SysFile& m) {
                      s.write(m, 0, "NEW!");
                      // No flush is called here. Setting the mark takes the write before it to
                      // disk too, so a mark must not be set before the content it goes with is
                      // meant to last.
                      s.setTag(m, Tag::Mark, "mark");
                  },
                  "/work/model.obj", "NEW!", true},
        PowerCase{"binding set, no flush",
                  [](SimulatedSaveSystem& s, platform::SysFolder&, platform::SysFile& m) {
                      // Unlike the mark, a binding waits for a flush, as the next row shows by
                      // adding one.
                      s.setTag(m, Tag::Binding, "bound");
                  },
                  "/work/model.obj", "old", true, false},
        PowerCase{"binding set and flushed",
                  [](SimulatedSaveSystem& s, platform::SysFolder&, platform::SysFile& m) {
                      s.setTag(m, Tag::Binding, "bound");
                      s.flush(m);
                  },
                  "/work/model.obj", "old", true, true},
        PowerCase{"a made file named, the folder not synced",
                  [](SimulatedSaveSystem& s, platform::SysFolder& f, platform::SysFile&) {
                      madeAndNamed(s, f, true, false);
                  },
                  "/work/new.obj", nullptr, false},
        PowerCase{"a made file named and synced, its content not flushed",
                  [](SimulatedSaveSystem& s, platform::SysFolder& f, platform::SysFile&) {
                      // The name lasts and the content does not: new.obj is there and empty. That
                      // is why the expected bytes are "" here and null in the row above, where the
                      // file is gone.
                      madeAndNamed(s, f, false, true);
                  },
                  "/work/new.obj", "", false},
        PowerCase{"a made file flushed, named and synced",
                  [](SimulatedSaveSystem& s, platform::SysFolder& f, platform::SysFile&) {
                      madeAndNamed(s, f, true, true);
                  },
                  "/work/new.obj", "new", false},
        PowerCase{"a rename over the model, not synced",
                  [](SimulatedSaveSystem& s, platform::SysFolder& f, platform::SysFile&) {
                      madeAndNamed(s, f, true, false);
                      // The new content is flushed, but neither this rename nor the one in
                      // madeAndNamed is synced. The name model.obj falls back to the old file,
                      // which still has its mark.
                      s.rename(f, "new.obj", "model.obj");
                  },
                  "/work/model.obj", "old", true},
        PowerCase{"a rename over the model, synced",
                  [](SimulatedSaveSystem& s, platform::SysFolder& f, platform::SysFile&) {
                      madeAndNamed(s, f, true, false);
                      s.rename(f, "new.obj", "model.obj");
                      // One sync covers both renames. The mark belongs to the old file and not to
                      // the name, so the model now has none.
                      s.syncFolder(f);
                  },
                  "/work/model.obj", "new", false}));

struct StopCase {
    const char* what;
    Semantics semantics;
    bool unnamedFiles;
    bool kept;  // giveName called
    bool survives;
};

class StopOfTheProcess : public ::testing::TestWithParam<StopCase> {};

// A stop drops what only the process held: unnamed files, and on Windows the delete-on-close
// files not yet kept; a file named for good stays.
TEST_P(StopOfTheProcess, DropsWhatOnlyItHeld) {
    const StopCase& c = GetParam();
    SimOptions options;
    options.semantics = c.semantics;
    options.unnamedFiles = c.unnamedFiles;
    SimulatedSaveSystem sim(options);
    makeFolder(sim, "/work", 0777);
    sim.actAs(kAnn);
    auto folder = held(sim, "/work");
    SysError error;
    platform::MadeFile made = sim.make(*folder, ".m.", error);
    ASSERT_FALSE(error) << error.text;
    const std::size_t before = namesIn(sim, "/work").size();
    if (c.kept) sim.giveName(*folder, made, ".m.");
    // The calls made so far are already counted, and giveName runs in some cases only, so the stop
    // is placed from the count: after five calls, stopAfter(6) stops after the write.
    const std::uint64_t madeCalls = sim.calls().calls();
    sim.stopAfter(madeCalls + 1);
    // The stop comes after the write has taken effect, which is why a file that survives holds
    // "content" below.
    EXPECT_THROW(sim.write(*made.file, 0, "content"), SimulatedStop) << c.what;
    EXPECT_TRUE(sim.stopped());
    // The stopped process's objects go; their calls have no effect.
    EXPECT_TRUE(sim.rename(*folder, made.name.empty() ? "x" : made.name, "y")) << c.what;
    // A delete-on-close file is tied to its handle, so the handle goes before the names are
    // counted.
    made.file.reset();
    const std::vector<std::string> names = namesIn(sim, "/work");
    EXPECT_EQ(names.size(), c.survives ? 1u : 0u) << c.what << " (" << before << " before)";
    if (c.survives) {
        EXPECT_EQ(fileAt(sim, "/work/" + names.front())->bytes, "content") << c.what;
    }
}

// The third row survives without giveName: where files cannot be made unnamed, the file has a name
// in the folder from the start, and a stop leaves it lying there.
INSTANTIATE_TEST_SUITE_P(
    Sim, StopOfTheProcess,
    ::testing::Values(StopCase{"POSIX, unnamed", Semantics::Posix, true, false, false},
                      StopCase{"POSIX, unnamed, then named", Semantics::Posix, true, true, true},
                      StopCase{"POSIX, no unnamed files", Semantics::Posix, false, false, true},
                      StopCase{"Windows, delete-on-close", Semantics::Windows, true, false, false},
                      StopCase{"Windows, kept", Semantics::Windows, true, true, true}));

struct HeldCase {
    const char* what;
    Semantics semantics;
    OpenFor heldFor;
    // Expected of the remove as well as of the rename.
    Fault renameOver;
    Fault write;  // another writer's
};

class HeldFile : public ::testing::TestWithParam<HeldCase> {};

// Windows: a file another program holds open for writing (shared for reading only) cannot be
// renamed over, removed or written by anyone else; one held for reading can. POSIX lets all.
TEST_P(HeldFile, KeepsOthersOutAsItsSharingSays) {
    const HeldCase& c = GetParam();
    SimOptions options;
    options.semantics = c.semantics;
    SimulatedSaveSystem sim(options);
    makeFolder(sim, "/work", 0777);
    makeFile(sim, "/work/model.obj", "old", 0666, 1002, 1002);
    makeFile(sim, "/work/new", "new", 0666, 1001, 1001);
    SysError error;
    const auto holder = OtherProgram(sim, kBob).hold("/work/model.obj", c.heldFor, error);
    ASSERT_TRUE(holder) << error.text;
    sim.actAs(kAnn);
    auto folder = held(sim, "/work");
    auto writer = sim.open(*folder, "model.obj", OpenFor::Writing, error);
    EXPECT_EQ(error.fault, c.write) << c.what;
    // Where the open worked, this handle would itself be a hold on the file. It goes first, so
    // that only the other program's hold decides the calls below.
    writer.reset();
    EXPECT_EQ(sim.remove(*folder, "model.obj").fault, c.renameOver) << c.what;
    EXPECT_EQ(sim.rename(*folder, "new", "model.obj").fault, c.renameOver) << c.what;
    // Where nothing is refused, the remove has freed the name and the rename has filled it, so the
    // model reads "new". Where the hold refuses both, "old" is still in place.
    EXPECT_EQ(fileAt(sim, "/work/model.obj")->bytes, c.renameOver == Fault::None ? "new" : "old");
    OtherProgram(sim, kBob).release(*holder);
    EXPECT_FALSE(sim.rename(*folder, "model.obj", "again")) << c.what << ", once let go";
}

INSTANTIATE_TEST_SUITE_P(Sim, HeldFile,
                         ::testing::Values(HeldCase{"Windows, held for writing", Semantics::Windows,
                                                    OpenFor::Writing, Fault::Held, Fault::Held},
                                           HeldCase{"Windows, held for reading", Semantics::Windows,
                                                    OpenFor::Reading, Fault::None, Fault::None},
                                           HeldCase{"POSIX, held for writing", Semantics::Posix,
                                                    OpenFor::Writing, Fault::None, Fault::None}));

// The Nth call overall, or the Nth of one primitive, fails with the fault asked for and does
// nothing; a stop after a call keeps that call's effect and none after it.
TEST(SimCalls, FailAndStopWhereTold) {
    struct Case {
        const char* what;
        void (*plan)(SimulatedSaveSystem&);
        const char* content;  // the file's after three writes of "a", "b", "c"
        // What the last write reports; in the stop case, that is the write tried after the stop.
        Fault third;
    };
    // Failing write 2 still ends in Fault::None, because the third write works and its result
    // replaces the second's. Failing call 3 hits the last write, so its NoSpace is the one left.
    const Case cases[] = {
        {"nothing planned", [](SimulatedSaveSystem&) {}, "abc", Fault::None},
        {"call 3 fails", [](SimulatedSaveSystem& s) { s.failCall(3, Fault::NoSpace); }, "ab",
         Fault::NoSpace},
        {"write 2 fails", [](SimulatedSaveSystem& s) { s.failNth(Primitive::Write, 2, Fault::Io); },
         "ac", Fault::None},
        {"stop after call 2", [](SimulatedSaveSystem& s) { s.stopAfter(2); }, "ab", Fault::Io},
    };
    for (const Case& c : cases) {
        SimulatedSaveSystem sim;
        makeFolder(sim, "/work", 0777);
        sim.actAs(kAnn);
        auto folder = held(sim, "/work");
        SysError error;
        platform::MadeFile made = sim.make(*folder, ".x.", error);
        sim.giveName(*folder, made, ".x.");
        sim.startProcess();  // the writes are calls 1 to 3
        c.plan(sim);
        // Moves on even when a write fails, so each piece keeps its own place: "c" belongs at
        // offset 2 whatever became of "b".
        std::size_t at = 0;
        Fault last = Fault::None;
        try {
            for (const char* piece : {"a", "b", "c"})
                last = sim.write(*made.file, at++, piece).fault;
        } catch (const SimulatedStop& stop) {
            EXPECT_EQ(stop.afterCall, 2u) << c.what;
            // The stopped process tries once more. The call must report a fault and leave the
            // content at "ab".
            last = sim.write(*made.file, 2, "c").fault;
        }
        EXPECT_EQ(last, c.third) << c.what;
        std::string content = fileAt(sim, "/work/" + made.name)->bytes;
        // A failed second write leaves a hole: the file holds "a", a zero byte and "c". Dropping
        // the zero gives "ac".
        std::erase(content, '\0');
        EXPECT_EQ(content, c.content) << c.what << "\n" << sim.calls().traceText();
    }
}

// Inode numbers come back once a file is gone, with another birth time; a remount changes the
// volume and keeps both.
TEST(SimIdentity, NumbersAreReusedAndBirthTimesTellThemApart) {
    SimulatedSaveSystem sim;
    makeFolder(sim, "/work", 0777);
    makeFile(sim, "/work/a", "a", 0644, 1001, 1001);
    const FileView first = *fileAt(sim, "/work/a");
    OtherProgram(sim, kRoot).remove("/work/a");
    // Moves the clock on, so that the second file is born at another time than the first. The
    // reused number alone could not tell them apart.
    sim.disk().tick();
    makeFile(sim, "/work/b", "b", 0644, 1001, 1001);
    const FileView second = *fileAt(sim, "/work/b");
    EXPECT_EQ(second.number, first.number);
    EXPECT_NE(second.bornNs, first.bornNs);
    sim.actAs(kAnn);
    SysError error;
    const platform::FileLook before = sim.look(*held(sim, "/work"), "b", error);
    sim.remount();
    const platform::FileLook after = sim.look(*held(sim, "/work"), "b", error);
    // Only the volume changes, so a key taken before a remount does not equal one taken after it,
    // though number and birth time still match.
    EXPECT_NE(after.key.volume, before.key.volume);
    EXPECT_EQ(after.key.number, before.key.number);
    EXPECT_EQ(after.key.bornNs, before.key.bornNs);
}

struct AccessCase {
    const char* what;
    platform::AccessList list;
    Person person;
    bool reads;
    bool writes;
};

class SimAccess : public ::testing::TestWithParam<AccessCase> {};

// Starts from owner 1001 and group 2000, then adds the named entry and the mask. The mask caps the
// named entry: rights of 6, read and write, under a mask of 4 leave 4, read only.
platform::AccessList withNamed(std::uint32_t mode, platform::AccessEntry named, std::uint8_t mask) {
    platform::AccessList list = platform::listOfMode(1001, 2000, mode);
    list.entries.push_back(named);
    list.entries.push_back({platform::AccessKind::Mask, 0, mask});
    return list;
}

// Opening a file asks rightsOf: read to read, read and write to write; named entries limited
// by the mask.
TEST_P(SimAccess, OpensAsTheListSays) {
    const AccessCase& c = GetParam();
    SimulatedSaveSystem sim;
    // Everybody may pass through this folder, so the outcome rests on the file's own list.
    makeFolder(sim, "/work", 0755);
    makeFile(sim, "/work/model.obj", "old", 0600, 1001, 2000);
    ASSERT_FALSE(OtherProgram(sim, kRoot).setAccess("/work/model.obj", c.list));
    sim.actAs(c.person);
    SysError error;
    auto folder = held(sim, "/work");
    // The opened file is a temporary and is closed at the end of this check, so it cannot get in
    // the way of the open for writing.
    EXPECT_EQ(sim.open(*folder, "model.obj", OpenFor::Reading, error) != nullptr, c.reads)
        << c.what;
    EXPECT_EQ(sim.open(*folder, "model.obj", OpenFor::Writing, error) != nullptr, c.writes)
        << c.what;
    // The rights worked out from the path must agree with what opening the file just showed.
    EXPECT_EQ((rightsThrough(sim, "/work/model.obj", c.person) & platform::kRead) != 0, c.reads);
}

// kCid's own group is 1003, which is how the named group row reaches him. The root row gives
// nobody any rights with mode 0, and root still reads and writes.
INSTANTIATE_TEST_SUITE_P(
    Sim, SimAccess,
    ::testing::Values(
        AccessCase{"owner", platform::listOfMode(1001, 2000, 0600), kAnn, true, true},
        AccessCase{"group member", platform::listOfMode(1001, 2000, 0640), kBob, true, false},
        AccessCase{"outsider", platform::listOfMode(1001, 2000, 0644), kCid, true, false},
        AccessCase{"outsider, no other bits", platform::listOfMode(1001, 2000, 0660), kCid, false,
                   false},
        AccessCase{"named user", withNamed(0640, {platform::AccessKind::User, 1003, 6}, 6), kCid,
                   true, true},
        AccessCase{"named user under a read mask",
                   withNamed(0640, {platform::AccessKind::User, 1003, 6}, 4), kCid, true, false},
        AccessCase{"named group", withNamed(0600, {platform::AccessKind::Group, 1003, 6}, 6), kCid,
                   true, true},
        AccessCase{"root", platform::listOfMode(1001, 2000, 0), kRoot, true, true}));

// The state folder is each user's own and private, made on its first use.
TEST(SimStateFolder, IsPrivateToItsUser) {
    for (const Semantics semantics : {Semantics::Posix, Semantics::Windows}) {
        SimOptions options;
        options.semantics = semantics;
        SimulatedSaveSystem sim(options);
        sim.actAs(kAnn);
        std::string path;
        // With false the folder is only looked for, and a user who has saved nothing yet has none.
        // The call with true makes it.
        EXPECT_FALSE(sim.stateFolder(false, path));
        auto state = sim.stateFolder(true, path);
        ASSERT_TRUE(state);
        SysError error;
        platform::MadeFile made = sim.make(*state, "earlier-", error);
        sim.giveName(*state, made, "earlier-");
        const std::string copy = joinPath(path, made.name);
        EXPECT_NE(rightsThrough(sim, copy, kAnn) & platform::kRead, 0) << copy;
        // kBob shares group 2000 with kAnn, so a folder or copy left open to her groups would show
        // here.
        EXPECT_EQ(rightsThrough(sim, copy, kBob), 0) << copy;
        // The copy has been given its name, so it must outlast its handle under both semantics.
        made.file.reset();
        EXPECT_TRUE(fileAt(sim, copy)) << copy;
    }
}

}  // namespace
}  // namespace meshfold::testing
