// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/access_rule.h"
#include "platform/save/save_machine.h"
#include "tests/support/simulated_save_system.h"

namespace meshfold::testing {

// One world a save property is checked in: the settings that decide which way a save takes
// and who may do what, the simulated system made from them, the people on it, and the save
// machine's calls run over it, stopped or failed where the case says.

// What is asked of the machine, and why it goes the way it does.
enum class Way {
    Replace,
    ReplaceWithBackup,
    InPlaceHardLinked,  // the model has a second name
    InPlaceNoNewFile,   // its folder takes no new file from the saver
    InPlaceSticky,      // its folder is sticky and neither it nor the model is the saver's
    Restore,            // a stopped save in place put back (set up by one of the three above)
    Keep,               // a stopped save in place kept as it is
};
const char* nameOf(Way way);
bool settles(Way way);

enum class SaverRole { Owner, GroupMember, NamedUser, NamedGroupMember, Root };
enum class ModelAccess { Mode644, Mode600, Mode664, NamedUser, NamedUserMasked, NamedGroup };
enum class FolderKind { Plain, Setgid, Sticky };
enum class NewSize { Larger, Smaller, Same };

struct Setting {
    Semantics semantics = Semantics::Posix;
    Way way = Way::Replace;
    Way setupWay = Way::InPlaceHardLinked;  // the stopped save a restore or a keep settles
    SaverRole saver = SaverRole::Owner;
    ModelAccess access = ModelAccess::Mode644;
    std::uint32_t umask = 022;
    FolderKind folder = FolderKind::Plain;
    bool namedEntries = true;
    bool unnamedFiles = true;
    bool coarseTimes = false;
    NewSize newSize = NewSize::Larger;
    // A lying device planted for a test of the checks; none in the properties' own runs.
    SimOptions planted;
};
std::string describe(const Setting& setting);
// The way the save of the model goes in this setting: its own way, or for a settle the way
// of the save it settles.
Way saveWayOf(const Setting& setting);

// Everybody whose access the properties look at, and the attacker among them (who may rename
// in the model's folder where it is group-writable, but may not write the model).
struct People {
    platform::Person owner;
    platform::Person saver;
    platform::Person member;
    platform::Person named;
    platform::Person namedGroupMember;
    platform::Person outsider;
    platform::Person attacker;
    // Each person once (the saver may be the owner); root is never among them.
    std::vector<platform::Person> universe() const;
};

// The people of a setting's world.
People peopleOf(const Setting& setting);

// What one call of the machine gave: its result, unless the process stopped first.
struct Ran {
    bool stopped = false;
    std::optional<platform::SaveResult> result;
    std::optional<platform::SaveMethod> method;
    bool stopsStillHeld = false;  // returned, but still holding back terminating signals
};

class World {
public:
    explicit World(const Setting& setting);

    SimulatedSaveSystem& sim() { return *sim_; }
    const Setting& setting() const { return setting_; }
    const People& people() const { return people_; }

    std::string modelPath = "/m/model.obj";
    std::string aliasPath;  // the model's second name, where it has one
    std::string backupPath = "/m/model.obj.bak";
    std::string oldBytes;
    std::string newBytes;
    std::string nextBytes;

    // The model's stamp, as the reader that read it took it (with its sum on coarse clocks).
    std::optional<FileStamp> readerStamp(const std::string& path) const;

    // The machine's calls, as the saver; each ends the process it ran in if it stopped.
    Ran save(const std::string& bytes, bool backup);
    Ran restore();
    Ran keep();
    std::optional<FileFacts> bound();
    // The calls of the last run, as the simulation traced them.
    const std::vector<CallRecord>& lastTrace() const { return lastTrace_; }
    Ran saveAt(const std::string& path, const std::string& bytes, bool backup);
    Ran restoreAt(const std::string& path);

private:
    void makeFolders();
    void makeModel();
    Ran finishRun(Ran ran);

    Setting setting_;
    People people_;
    std::vector<CallRecord> lastTrace_;
    std::unique_ptr<SimulatedSaveSystem> sim_;
};

// The access list a model is given in a setting.
platform::AccessList modelAccessOf(const Setting& setting);

}  // namespace meshfold::testing
