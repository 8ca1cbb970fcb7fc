// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/save_property_world.h"

#include <algorithm>

#include "tests/support/sim_other_program.h"
#include "tests/support/sim_view.h"

namespace meshfold::testing {

using platform::AccessEntry;
using platform::AccessKind;
using platform::AccessList;
using platform::Person;

namespace {

// Builds a small simulated disk for one setting and runs saves, restores and keeps on it as the
// chosen saver. The constructor fixes the simulator's options, lets root lay out the folders and
// then the model, and only then switches to the saver and starts its process. Every run catches a
// simulated stop, quiets further stops while it cleans up, and ends in finishRun, which records
// the trace and starts a new process. The simulated system is shared by all of them, so a later
// run works on the disk an earlier one left.
constexpr std::uint32_t kProjectGroup = 3000;  // the group that may write the model's folder
constexpr std::uint32_t kModelGroup = 2000;
constexpr std::uint32_t kNamedGroup = 2001;
const Person kRoot{0, {0}};

// Never waits: nothing in these worlds holds a lock but a stopped save, which is gone.
const LockWait kNoWait = [](const std::string&, bool) { return false; };

Person withProjectGroup(Person person) {
    person.groups.push_back(kProjectGroup);
    return person;
}

// Picks from people already filled in, so peopleOf must set the other roles first.
Person saverOf(const Setting& setting, const People& people) {
    switch (setting.saver) {
        case SaverRole::Owner:
            return people.owner;
        case SaverRole::GroupMember:
            return people.member;
        case SaverRole::NamedUser:
            return people.named;
        case SaverRole::NamedGroupMember:
            return people.namedGroupMember;
        case SaverRole::Root:
            return kRoot;
    }
    return people.owner;
}

// The model's folder: who may make names in it, by the way the save is to go.
std::uint32_t folderModeOf(const Setting& setting) {
    const bool setgid = setting.folder == FolderKind::Setgid;
    const bool sticky = setting.folder == FolderKind::Sticky;
    // A settle gets the folder its setup save needs, since that save has to go the intended way
    // first.
    switch (saveWayOf(setting)) {
        // The folder belongs to root and the project group. Without the group's write bit a saver
        // who is not root cannot make a file beside the model, though the model itself may still
        // be writable.
        case Way::InPlaceNoNewFile:
            return setting.semantics == Semantics::Windows ? 0555
                                                           : (setgid   ? 02755
                                                              : sticky ? 01755
                                                                       : 0755);
        // The sticky bit lets everybody make names here, but only a file's owner, the folder's
        // owner or root may rename over or remove that file. A setgid folder adds its bit: 01777
        // becomes 03777.
        case Way::InPlaceSticky:
            return setgid ? 03777 : 01777;
        default:
            if (setting.semantics == Semantics::Windows) return 0777;
            return setgid ? 02775 : sticky ? 01777 : 0775;
    }
}

// Doubles the text until it is long enough, then cuts it: 4 bytes wanted as 10 grow to 8, then 16,
// and are cut to 10. The text must not be empty, or it would never grow.
std::string repeatedTo(std::string text, std::size_t size) {
    while (text.size() < size) text += text;
    return text.substr(0, size);
}

}  // namespace

const char* nameOf(Way way) {
    switch (way) {
        case Way::Replace:
            return "replace";
        case Way::ReplaceWithBackup:
            return "replace with backup";
        case Way::InPlaceHardLinked:
            return "in place (hard-linked)";
        case Way::InPlaceNoNewFile:
            return "in place (folder takes no new file)";
        case Way::InPlaceSticky:
            return "in place (sticky folder, another's file)";
        case Way::Restore:
            return "restore";
        case Way::Keep:
            return "keep as it is";
    }
    return "?";
}

bool settles(Way way) { return way == Way::Restore || way == Way::Keep; }

Way saveWayOf(const Setting& setting) {
    return settles(setting.way) ? setting.setupWay : setting.way;
}

std::string describe(const Setting& setting) {
    // These tables are indexed by the enums' values, so their order must follow the enumerators; a
    // new enumerator needs its word at the same place.
    static const char* const kSavers[] = {"owner", "group member", "named user",
                                          "named group's member", "root"};
    static const char* const kAccess[] = {"0644",
                                          "0600",
                                          "0664",
                                          "0640+user:1003:rw",
                                          "0640+user:1003:rw mask r",
                                          "0600+group:2001:rw"};
    static const char* const kFolders[] = {"plain", "setgid", "sticky"};
    static const char* const kSizes[] = {"larger", "smaller", "same size"};
    std::string text = setting.semantics == Semantics::Windows ? "windows, " : "posix, ";
    text += nameOf(setting.way);
    if (settles(setting.way)) text += std::string(" of ") + nameOf(setting.setupWay);
    text += std::string(", saver ") + kSavers[static_cast<int>(setting.saver)];
    text += std::string(", model ") + kAccess[static_cast<int>(setting.access)];
    char umask[8];
    std::snprintf(umask, sizeof umask, "%03o", setting.umask);
    text += std::string(", umask ") + umask;
    text += std::string(", folder ") + kFolders[static_cast<int>(setting.folder)];
    if (!setting.namedEntries) text += ", no access lists";
    if (!setting.unnamedFiles) text += ", no unnamed files";
    if (setting.coarseTimes) text += ", coarse times";
    text += std::string(", new content ") + kSizes[static_cast<int>(setting.newSize)];
    return text;
}

std::vector<Person> People::universe() const {
    std::vector<Person> everyone;
    // The saver comes first because the first entry for a user number wins. If the group member
    // saves, the saver's entry with the project group is kept and the plain member entry is
    // dropped.
    for (const Person& person :
         {saver, owner, member, named, namedGroupMember, outsider, attacker}) {
        const bool known = std::any_of(everyone.begin(), everyone.end(),
                                       [&](const Person& p) { return p.user == person.user; });
        // Root is left out, also when root is the saver.
        if (person.user != 0 && !known) everyone.push_back(person);
    }
    return everyone;
}

AccessList modelAccessOf(const Setting& setting) {
    // On Windows the setting's access is not looked at: every case gets the same list.
    if (setting.semantics == Semantics::Windows)
        return platform::listOfMode(1001, kModelGroup, 0666);
    // Builds a list with one named entry, where 6 is read and write and 4 is read. The owner keeps
    // 6 and others get nothing, so what a further person may do comes from the group, the named
    // entry and the mask.
    const auto named = [](std::uint8_t group, AccessEntry entry, std::uint8_t mask) {
        AccessList list;
        list.owner = 1001;
        list.group = kModelGroup;
        list.entries = {{AccessKind::Owner, 0, 6},
                        {AccessKind::OwningGroup, 0, group},
                        entry,
                        {AccessKind::Mask, 0, mask},
                        {AccessKind::Other, 0, 0}};
        return list;
    };
    switch (setting.access) {
        case ModelAccess::Mode644:
            return platform::listOfMode(1001, kModelGroup, 0644);
        case ModelAccess::Mode600:
            return platform::listOfMode(1001, kModelGroup, 0600);
        case ModelAccess::Mode664:
            return platform::listOfMode(1001, kModelGroup, 0664);
        case ModelAccess::NamedUser:
            return named(4, {AccessKind::User, 1003, 6}, 6);
        case ModelAccess::NamedUserMasked:
            // The mask caps the named user: the entry grants 6, but 6 & 4 leaves 4, so user 1003
            // can read and not write.
            return named(4, {AccessKind::User, 1003, 6}, 4);
        case ModelAccess::NamedGroup:
            return named(0, {AccessKind::Group, kNamedGroup, 6}, 6);
    }
    return {};
}

People peopleOf(const Setting& setting) {
    People people;
    people.owner = {1001, {1001}};
    people.member = {1002, {1002, kModelGroup}};
    people.named = {1003, {1003}};
    people.namedGroupMember = {1006, {1006, kNamedGroup}};
    people.outsider = {1004, {1004}};
    // Being in the project group lets the attacker make and rename files in a folder of mode 0775,
    // which the outsider cannot do.
    people.attacker = {1005, {1005, kProjectGroup}};
    people.saver = saverOf(setting, people);
    // Gives the saver the group that folder modes such as 0775 open to. Root is not bound by those
    // bits and stays as it is.
    if (people.saver.user != 0) people.saver = withProjectGroup(people.saver);
    // When the owner saves, both entries must show the same groups, or one user would have two
    // different sets of rights.
    if (people.saver.user == people.owner.user) people.owner = people.saver;
    return people;
}

World::World(const Setting& setting) : setting_(setting), people_(peopleOf(setting)) {
    // Starting from the planted options keeps whatever else they hold; the five fields set below
    // are overwritten from the setting, so values planted there have no effect.
    SimOptions options = setting.planted;
    options.semantics = setting.semantics;
    options.umask = setting.umask;
    // Named entries are switched off under Windows semantics, whatever the setting says.
    options.namedEntries = setting.namedEntries && setting.semantics == Semantics::Posix;
    options.unnamedFiles = setting.unnamedFiles;
    options.coarseTimes = setting.coarseTimes;
    sim_ = std::make_unique<SimulatedSaveSystem>(options);

    oldBytes = "# earlier\nv 0 0 0\nv 1 0 0\nv 0 1 0\ng a\nf 1 2 3\n";
    switch (setting.newSize) {
        case NewSize::Larger:
            newBytes = oldBytes + "g b\nf 3 2 1\n# grown by the save\n";
            break;
        case NewSize::Smaller:
            newBytes = "# new\nv 0 0 0\n";
            break;
        case NewSize::Same:
            newBytes = repeatedTo("# same size, other bytes\n", oldBytes.size());
            break;
    }
    // Differs from both the old and the new content, so the file shows which save wrote it last.
    nextBytes = "# the next save\nv 9 9 9\n";
    // The folders must come first, as the model and its neighbours are made inside /m.
    makeFolders();
    makeModel();
    for (const Person& person : people_.universe()) sim_->knowPerson(person);
    sim_->actAs(people_.saver);
    sim_->startProcess();
}

void World::makeFolders() {
    OtherProgram root(*sim_, kRoot);
    const std::uint32_t mode = folderModeOf(setting_);
    root.makeFolder("/m", mode);
    // The list names the project group as the folder's group, which is what gives the mode's group
    // bits to the saver and the attacker.
    AccessList folder = platform::listOfMode(0, kProjectGroup, mode);
    folder.namedEntries = sim_->options().namedEntries;
    root.setAccess("/m", folder);
    root.makeFolder("/elsewhere", 0777);
}

void World::makeModel() {
    OtherProgram root(*sim_, kRoot);
    root.makeFile(modelPath, oldBytes, 0600);
    // The mode given at creation is only a start: this list names the owner, 1001, and the model's
    // group as well as the rights.
    root.setAccess(modelPath, modelAccessOf(setting_));
    // A neighbour no save may touch, and an older backup a save with a backup replaces.
    root.makeFile("/m/neighbour.obj", "# another model\n", 0644);
    if (setting_.way == Way::ReplaceWithBackup) {
        root.makeFile(backupPath, "# an older backup\n", 0600);
        root.setAccess(backupPath, modelAccessOf(setting_));
    }
    // Asks for the way of the save, not of the case, so that a restore or keep after a hard-linked
    // save has the second name too.
    if (saveWayOf(setting_) == Way::InPlaceHardLinked) {
        aliasPath = "/m/alias.obj";
        root.link(modelPath, aliasPath);
    }
}

// The stamp of someone who has just read the file, which a save takes as the state it expects to
// find. Without a file there is no stamp.
std::optional<FileStamp> World::readerStamp(const std::string& path) const {
    const std::optional<FileView> file = fileAt(*sim_, path);
    if (!file) return std::nullopt;
    FileStamp stamp;
    stamp.identity = {sim_->disk().volume(), file->number};
    stamp.size = file->bytes.size();
    stamp.modifiedNs = file->modifiedNs;
    stamp.changedNs = file->changedNs;
    // Coarse times can be equal for two writes close together, so the content's sum is added to
    // tell them apart.
    if (sim_->disk().coarseTimes()) stamp.contentSum = SimulatedSaveSystem::sumOf(file->bytes);
    return stamp;
}

Ran World::finishRun(Ran ran) {
    // Undoes the quieting that the callers switch on before their cleanup, so that stops work
    // again in the next run.
    sim_->quietStops(false);
    // Stopped while the machine's objects were dropped: its words were never heard.
    if (sim_->stopped()) {
        ran.stopped = true;
        ran.result.reset();
    }
    // Read before the process ends. After a stop it stays false, as a stopped run had no chance to
    // let go of anything.
    ran.stopsStillHeld = !ran.stopped && sim_->stopsHeld() > 0;
    // The trace is copied before the process is replaced, so it covers the run that has just
    // ended.
    lastTrace_ = sim_->calls().trace();
    sim_->endProcess();
    sim_->startProcess();
    return ran;
}

Ran World::saveAt(const std::string& path, const std::string& bytes, bool backup) {
    Ran ran;
    // Declared outside the try so that a stop does not destroy it while unwinding. Its destructor
    // runs at the reset below, once stops are quiet; an exception leaving a destructor would end
    // the program.
    std::unique_ptr<platform::SaveRun> run;
    try {
        platform::SaveRequest request;
        request.path = path;
        // Taken just before the save begins, so the save expects the file as it is now, changes by
        // earlier runs included.
        request.options.expected = readerStamp(path);
        request.options.backup = backup;
        request.wait = kNoWait;
        platform::SaveResult refused;
        run = platform::beginSave(*sim_, request, refused);
        // No run means the save was turned down at the start: the reason is in refused, and the
        // method stays unset.
        if (!run) {
            ran.result = refused;
        } else {
            ran.method = run->method();
            run->writeBytes(bytes);
            ran.result = run->finish();
        }
    } catch (const SimulatedStop&) {
        ran.stopped = true;
    }
    // Needed after a normal end too, since dropping the run may still make calls.
    sim_->quietStops(true);
    run.reset();
    return finishRun(ran);
}

Ran World::save(const std::string& bytes, bool backup) { return saveAt(modelPath, bytes, backup); }

Ran World::restoreAt(const std::string& path) {
    Ran ran;
    try {
        ran.result = platform::restoreEarlier(*sim_, path, kNoWait);
    } catch (const SimulatedStop&) {
        ran.stopped = true;
    }
    sim_->quietStops(true);
    return finishRun(ran);
}

Ran World::restore() { return restoreAt(modelPath); }

Ran World::keep() {
    Ran ran;
    try {
        ran.result = platform::keepAsItIs(*sim_, modelPath, kNoWait);
    } catch (const SimulatedStop&) {
        ran.stopped = true;
    }
    sim_->quietStops(true);
    return finishRun(ran);
}

std::optional<FileFacts> World::bound() {
    std::optional<FileFacts> facts;
    try {
        facts = platform::boundEarlierContent(*sim_, modelPath);
    } catch (const SimulatedStop&) {
        facts.reset();
    }
    sim_->quietStops(true);
    // The outcome is dropped, but the call still replaces the last trace and the process. A caller
    // who wants the trace of an earlier run must take it before asking this.
    finishRun({});
    return facts;
}

}  // namespace meshfold::testing
