// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/simulated_save_system.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "platform/save/save_mark.h"
#include "tests/support/sim_rules.h"

namespace meshfold::testing {

using platform::AccessList;
using platform::Fault;
using platform::FileKind;
using platform::FileLook;
using platform::FolderLook;
using platform::HeldPlace;
using platform::MadeFile;
using platform::OpenFor;
using platform::Person;
using platform::SysError;
using platform::SysFile;
using platform::SysFolder;
using platform::Tag;

namespace {

// The disk's clock and file times count nanoseconds; this turns them into milliseconds and back.
constexpr std::int64_t kMsNs = 1000000;

// Owns one open handle by its id and closes it when destroyed. It keeps a reference to the system,
// so the system has to outlive it. If the process was stopped in between, the id is already gone
// from the table and the second close does nothing.
class SimFile final : public SysFile {
public:
    SimFile(SimulatedSaveSystem& system, std::uint64_t handle) : system_(system), handle_(handle) {}
    ~SimFile() override { system_.closeHandle(handle_); }
    std::uint64_t handle() const { return handle_; }

private:
    SimulatedSaveSystem& system_;
    std::uint64_t handle_;
};

// Holds the node alone, without an entry in the handle table: it is not counted among a node's
// open handles, and letting it go closes nothing.
class SimFolder final : public SysFolder {
public:
    explicit SimFolder(NodeId node) : node_(node) {}
    NodeId node() const { return node_; }

private:
    NodeId node_;
};

// Builds the mode from the special bits and the three plain entries: special 02000 with 6, 4 and 0
// gives 02640. Named entries and the mask have no place in it and are passed over.
std::uint32_t modeBitsOf(const AccessList& access) {
    std::uint32_t mode = access.special;
    for (const platform::AccessEntry& entry : access.entries) {
        if (entry.kind == platform::AccessKind::Owner) mode |= std::uint32_t{entry.bits} << 6;
        if (entry.kind == platform::AccessKind::OwningGroup) mode |= std::uint32_t{entry.bits} << 3;
        if (entry.kind == platform::AccessKind::Other) mode |= entry.bits;
    }
    return mode;
}

SysError denied(const std::string& what) { return {Fault::Denied, "Permission denied: " + what}; }
SysError missing(const std::string& what) {
    return {Fault::Missing, "No such file or directory: " + what};
}
SysError injectedError(Fault fault) {
    return {fault, std::string("simulated fault: ") + nameOf(fault)};
}

// The letters of names and tokens: a fixed sequence, so every run of a case is the same.
std::uint64_t nextRandom(std::uint64_t& state) {
    // This is SplitMix64: the state only steps on by a constant and the mixing goes into the
    // result, so equal starting states give equal sequences.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Fills from the right and keeps the leading zeros, so the text has 16 digits whatever the value:
// 255 gives fourteen zeros and "ff".
std::string hexOf(std::uint64_t value) {
    static const char* const kDigits = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 15];
    return text;
}

}  // namespace

SimulatedSaveSystem::SimulatedSaveSystem(SimOptions options)
    : options_(options), disk_(options.coarseTimes, platform::listOfMode(0, 0, 0755)) {
    // The homes of every user lie in one folder everybody may search.
    const NodeId homes = disk_.create(true, platform::listOfMode(0, 0, 0755));
    // The name has to agree with the paths statePathOf builds, which begin with the same folder.
    disk_.link(disk_.root(), windows() ? "Users" : "home", homes);
    // Synced at once, so a power loss early in a test does not take the folder of the homes away.
    disk_.syncNames(disk_.root());
}

SimulatedSaveSystem::~SimulatedSaveSystem() = default;

// The primitives of the system run through here. `body` does the work and reports its fault
// through `outcome`, which goes into the call's record; `failed` turns an error into the
// primitive's own kind of result. A planned fault skips the body, so such a call leaves the disk's
// files unchanged. Each body must therefore set `outcome` itself, or its failure is recorded as a
// success.
template <typename Result, typename Body, typename Failed>
Result SimulatedSaveSystem::call(Primitive primitive, std::string about, Failed failed, Body body) {
    // A stopped process gets an Io fault from each further call, without moving the clock or
    // adding a record, so the numbering ends with the call it stopped at.
    if (dead_) return failed(SysError{Fault::Io, "the process has stopped"});
    disk_.tick();
    const Fault planned = calls_.begin(primitive, std::move(about));
    if (planned != Fault::None) {
        const SysError error = injectedError(planned);
        // Built before afterCall, which may close the process's handles or throw: giveOwner's
        // `failed` still reads the open file here.
        Result result = failed(error);
        afterCall(planned, true);
        return result;
    }
    SysError outcome;
    // The work is done before a planned stop is looked at, so stopping after a call finds its
    // effect already made.
    Result result = body(outcome);
    afterCall(outcome.fault, false);
    return result;
}

// Ends the record, shows it to the test's hook and only then carries out a planned stop. The hook
// therefore sees the disk as the call left it, with the process's handles still open and nothing
// lost yet.
void SimulatedSaveSystem::afterCall(Fault fault, bool injected) {
    const CallRecord& record = calls_.end(fault, injected);
    if (afterEachCall) afterEachCall(record);
    if (!calls_.stopsHere()) return;
    const PlannedStop stop = calls_.stop();
    if (stop.powerLoss)
        powerLoss();
    else
        endProcess();
    // Set before the throw, so that destructors which call the system while the stack unwinds come
    // back at once from `call` instead of acting on the disk.
    dead_ = true;
    // A destructor of the machine may be making this call, or the stack is already unwinding:
    // the process is stopped all the same, and nothing it does from here has an effect.
    if (!quietStops_ && std::uncaught_exceptions() == 0)
        throw SimulatedStop{record.call, stop.powerLoss};
}

// A plan picks its call either by number, as here, or by primitive and count, as failNth does; the
// part not used stays empty or 0.
void SimulatedSaveSystem::failCall(std::uint64_t call, Fault fault) {
    calls_.plan(PlannedFault{call, std::nullopt, 0, fault});
}

void SimulatedSaveSystem::failNth(Primitive primitive, std::uint64_t nth, Fault fault) {
    calls_.plan(PlannedFault{0, primitive, nth, fault});
}

// The named call still takes effect; the one after it is the first to find the process stopped.
void SimulatedSaveSystem::stopAfter(std::uint64_t call, bool powerLoss) {
    calls_.plan(PlannedStop{call, powerLoss});
}

// Closes this process's handles only. Files that are deleted on close go here, locks go with their
// handles, and written but unflushed content stays, since the machine itself runs on.
void SimulatedSaveSystem::endProcess() {
    for (const std::uint64_t id : handles_.all(true)) closeHandle(id);
    stopsHeld_ = 0;
}

// Begins a new process on the same disk: files and the handles of other programs stay. Old plans
// are dropped, so a stop meant for the last process cannot hit this one, and the state that
// silenced the stops is reset with them.
void SimulatedSaveSystem::startProcess() {
    dead_ = false;
    quietStops_ = false;
    calls_.clearPlans();
    calls_.restart();
    stopsHeld_ = 0;
}

void SimulatedSaveSystem::powerLoss() {
    endProcess();
    // Other programs do not survive the machine either, so their handles are closed as well. What
    // is unflushed is dropped last, after closing has made its own changes to the disk.
    for (const std::uint64_t id : handles_.all(false)) closeHandle(id);
    disk_.loseUnflushed();
}

void SimulatedSaveSystem::removeEveryName(NodeId node) {
    for (const NodeId folder : disk_.nodes()) {
        // Asked again in each round, because the unlinks below change the disk while the list of
        // nodes was taken before them.
        if (!disk_.exists(folder) || !disk_.exists(node)) return;
        // The names are gathered first, since unlinking changes the very map that is being walked.
        // One folder may hold several names of the node.
        std::vector<std::string> names;
        for (const auto& [name, id] : disk_.at(folder).names)
            if (id == node) names.push_back(name);
        for (const std::string& name : names) disk_.unlink(folder, name);
    }
}

// Closing twice is allowed: the second time the table has no such id and nothing happens. The
// steps have an order: the count goes down, then a delete-on-close file loses its names, and only
// then is the disk asked to collect a node that nothing keeps. After that the node may be gone, so
// it must not be used again.
void SimulatedSaveSystem::closeHandle(std::uint64_t id) {
    const std::optional<Handle> closed = handles_.close(id);
    if (!closed || !disk_.exists(closed->node)) return;
    Node& node = disk_.at(closed->node);
    --node.openHandles;
    if (closed->deleteOnClose) removeEveryName(closed->node);
    disk_.collect(closed->node);
}

// Windows keeps a tag in a named stream of the file, written after a colon; POSIX keeps it in an
// extended attribute, where ordinary programs use the "user." space.
std::string SimulatedSaveSystem::tagName(Tag which) const {
    if (windows()) return which == Tag::Mark ? ":meshfold.unfinished-save" : ":meshfold.save-of";
    return which == Tag::Mark ? "user.meshfold.unfinished-save" : "user.meshfold.save-of";
}

// Builds the path only and makes nothing. Under POSIX user 1000 gets
// /home/u1000/.local/state/meshfold, while user 0 lives outside the homes, in /root.
std::string SimulatedSaveSystem::statePathOf(std::uint32_t user) const {
    const std::string home = "u" + std::to_string(user);
    if (windows()) return "/Users/" + home + "/AppData/Local/Meshfold II/Unfinished saves";
    return (user == 0 ? std::string("/root") : "/home/" + home) + "/.local/state/meshfold";
}

AccessList SimulatedSaveSystem::bornAccess(NodeId folder, const Person& person, bool asked600) {
    const Node& parent = disk_.at(folder);
    // Taken from the folder when that is setgid, so the new file's group need not be one its maker
    // belongs to.
    const std::uint32_t group = groupForNew(parent, person);
    AccessList access;
    if (windows()) {
        // A new file takes its folder's list: a private folder's files are private.
        const bool privateFolder = platform::rightsOf(parent.now.access, Person{~0u - 2, {}}) == 0;
        // The folder counts as private when a made-up user with no groups has no rights in it at
        // all; one right for such a stranger is enough to make the file 0666.
        access = platform::listOfMode(person.user, group, privateFolder ? 0600 : 0666);
    } else {
        // The umask takes bits away from either starting mode: 0666 under a umask of 022 gives
        // 0644. The last mask keeps the special bits out.
        const std::uint32_t mode = (asked600 ? options_.madeMode : 0666) & ~options_.umask & 0777;
        access = platform::listOfMode(person.user, group, mode);
    }
    access.namedEntries = options_.namedEntries && !windows();
    return access;
}

// Gives a name that is free now but does not take it; the caller links it before anything else can
// run. The fixed first name makes a clash easy to set up: a file already there under that name
// sends the search on to the random ones.
std::string SimulatedSaveSystem::freshName(NodeId folder, const std::string& prefix) {
    // As the real systems do: the first name first, then random ones.
    if (const std::string first = platform::firstScratchName(prefix); !disk_.child(folder, first))
        return first;
    static const char* const kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        // One draw serves all eight letters, each taken as a remainder by 62: a draw of 63 gives
        // B, then B again, then six times A. 62 to the eighth is far below 2 to the 64th, so the
        // draw does not run out.
        std::uint64_t bits = nextRandom(randomState_);
        std::string name = prefix;
        for (int i = 0; i < 8; ++i, bits /= 62) name += kLetters[bits % 62];
        if (!disk_.child(folder, name)) return name;
    }
}

// An FNV-1a sum with the length mixed in at the end. The cast keeps bytes above 127 from being
// sign-extended and spoiling the upper bits.
std::uint64_t SimulatedSaveSystem::sumOf(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        sum ^= static_cast<unsigned char>(byte);
        sum *= 0x100000001b3ULL;
    }
    return sum ^ bytes.size();
}

// A folder object of another system is a mistake in the test and not a fault of the disk, so it
// throws instead of giving a SysError the code under test might handle.
NodeId SimulatedSaveSystem::folderNode(SysFolder& folder) const {
    const auto* own = dynamic_cast<SimFolder*>(&folder);
    if (!own) throw std::logic_error("simulated save system: a folder of another system");
    return own->node();
}

// The handle is looked up by id on each use, so a file whose handle was closed is noticed here.
// After a stop this is not reached through `call`, which answers before the body runs. The
// reference is good until that handle closes.
Handle& SimulatedSaveSystem::handleOf(SysFile& file) {
    const auto* own = dynamic_cast<SimFile*>(&file);
    if (!own) throw std::logic_error("simulated save system: a file of another system");
    Handle* handle = handles_.find(own->handle());
    if (!handle) throw std::logic_error("simulated save system: a closed file used");
    return *handle;
}

Node& SimulatedSaveSystem::nodeOf(SysFile& file) { return disk_.at(handleOf(file).node); }

// The count on the node and the entry in the table are made together, and closeHandle undoes both.
// The count is what stands for a file that has no name but is still open.
std::unique_ptr<SysFile> SimulatedSaveSystem::openHandle(const Handle& handle) {
    ++disk_.at(handle.node).openHandles;
    return std::make_unique<SimFile>(*this, handles_.open(handle));
}

// ---- Names ----

std::optional<NodeId> SimulatedSaveSystem::walkToFolder(const std::vector<std::string>& parts,
                                                        SysError& error) const {
    NodeId at = disk_.root();
    for (const std::string& part : parts) {
        // The right to search is asked before the name is looked for, so a closed folder gives
        // Denied whether or not the name exists. The folder finally reached is not tested; the
        // calls that look up a name in it do that.
        if (!may(disk_.at(at), platform::kRun, person_)) {
            error = denied(part);
            return std::nullopt;
        }
        const std::optional<NodeId> next = disk_.child(at, part);
        if (!next) {
            error = missing(part);
            return std::nullopt;
        }
        if (!disk_.at(*next).folder) {
            error = {Fault::Other, "Not a directory: " + part};
            return std::nullopt;
        }
        at = *next;
    }
    return at;
}

// Resolves the folder part and keeps its node, so later calls act on that same folder even if its
// path changes. The last name is only split off: no file has to exist there.
std::optional<HeldPlace> SimulatedSaveSystem::hold(const std::string& path, SysError& error) {
    const auto failed = [&](const SysError& why) {
        error = why;
        return std::optional<HeldPlace>();
    };
    return call<std::optional<HeldPlace>>(
        Primitive::Hold, path, failed, [&](SysError& outcome) -> std::optional<HeldPlace> {
            std::vector<std::string> parts = pathParts(path);
            // The assignment inside the call fills `outcome` for the record, while `failed` hands
            // the same error to the caller.
            if (parts.empty()) return failed(outcome = {Fault::Other, "no file name: " + path});
            const std::string name = parts.back();
            parts.pop_back();
            const std::optional<NodeId> folder = walkToFolder(parts, outcome);
            if (!folder) return failed(outcome);
            std::string folderPath;
            for (const std::string& part : parts) folderPath += "/" + part;
            error = {};
            // A file right under the root leaves the folder path empty, which is given as "/".
            return HeldPlace{std::make_unique<SimFolder>(*folder),
                             folderPath.empty() ? "/" : folderPath, name};
        });
}

FileLook SimulatedSaveSystem::lookOf(const Node& node) const {
    FileLook look;
    look.kind = node.folder ? FileKind::Folder : FileKind::Regular;
    // The key carries the birth time next to the volume and number, so a later file that gets the
    // same number can still be told from this one.
    look.key = {disk_.volume(), node.number, node.bornNs};
    look.links = node.links;
    look.stamp.identity = {disk_.volume(), node.number};
    look.stamp.size = node.now.bytes.size();
    look.stamp.modifiedNs = node.now.modifiedNs;
    look.stamp.changedNs = node.now.changedNs;
    // The owner goes through `shown` and may read as root, while the rights below are worked out
    // from the real one.
    look.owner = shown(node.now.access).owner;
    look.group = node.now.access.group;
    look.mode = modeBitsOf(node.now.access);
    // FUSE shows one name of a file that has several.
    if (options_.linksHidden) look.links = std::min<std::uint32_t>(look.links, 1);
    // Tells whether the owner's own entry lacks writing, not whether the running person may write:
    // a file of mode 0444 is read-only here whoever asks.
    look.readOnly = (platform::rightsOf(node.now.access, Person{node.now.access.owner, {}}) &
                     platform::kWrite) == 0;
    // An append-only file is reported as immutable too, since neither can have its content
    // replaced in place.
    look.immutable = node.immutable || node.appendOnly;
    look.coarseTimes = disk_.coarseTimes();
    return look;
}

// Needs only the right to search the folder, none on the file itself. The caller gets one of three
// answers: a fault, a look at the file, or an empty look without a fault.
FileLook SimulatedSaveSystem::look(SysFolder& folder, const std::string& name, SysError& error) {
    const auto failed = [&](const SysError& why) {
        error = why;
        return FileLook{};
    };
    return call<FileLook>(Primitive::Look, name, failed, [&](SysError& outcome) {
        const Node& parent = disk_.at(folderNode(folder));
        if (!may(parent, platform::kRun, person_)) return failed(outcome = denied(name));
        const std::optional<NodeId> found = disk_.child(parent.id, name);
        error = {};
        // A free name is an answer and not a failure: `error` has been cleared, and the caller
        // sees it by the empty look.
        if (!found) return FileLook{};
        return lookOf(disk_.at(*found));
    });
}

// Goes by the open handle and not by a name, so it still answers for a file that was renamed,
// replaced or left without a name, and asks no permission again.
FileLook SimulatedSaveSystem::look(SysFile& file, SysError& error) {
    const auto failed = [&](const SysError& why) {
        error = why;
        return FileLook{};
    };
    return call<FileLook>(Primitive::LookAtFile, "an open file", failed, [&](SysError&) {
        error = {};
        return lookOf(nodeOf(file));
    });
}

// There is no error to hand back: a failed call gives a default look, which the caller cannot tell
// from a real one with the same values.
FolderLook SimulatedSaveSystem::lookAtFolder(SysFolder& folder, const FileLook& file) {
    const auto failed = [](const SysError&) { return FolderLook{}; };
    return call<FolderLook>(Primitive::LookAtFolder, "", failed, [&](SysError&) {
        const Node& node = disk_.at(folderNode(folder));
        FolderLook look;
        look.appendOnly = node.appendOnly;
        // Append-only folders do accept new names, but renameNow and removeNow refuse in them, so
        // a scratch file could not be put in place or cleared away; hence they count as not taking
        // files.
        look.takesFiles = mayChangeNames(node, person_) && !node.appendOnly;
        // The same rule as stickyAllows, but with the owner the caller saw in its earlier look.
        // Where each owner is shown as root, that is 0 and not the real one.
        look.stickyNotOurs = (node.now.access.special & kSticky) != 0 && !isRoot(person_) &&
                             person_.user != node.now.access.owner && person_.user != file.owner;
        look.linksHidden = options_.linksHidden;
        return look;
    });
}

// A refused listing comes back as an empty one; only the call's record keeps the fault. The names
// of folders are listed along with those of files.
std::vector<std::string> SimulatedSaveSystem::list(SysFolder& folder) {
    const auto failed = [](const SysError&) { return std::vector<std::string>(); };
    return call<std::vector<std::string>>(Primitive::List, "", failed, [&](SysError& outcome) {
        const Node& node = disk_.at(folderNode(folder));
        std::vector<std::string> names;
        if (!may(node, platform::kRead, person_)) {
            outcome = denied("listing");
            return names;
        }
        for (const auto& [name, id] : node.names) names.push_back(name);
        return names;
    });
}

// Only asks and opens nothing, so a file that another program holds open on Windows can pass here
// and still be refused by `open`. A folder that may not be searched gives Denied even when the
// name is missing.
SysError SimulatedSaveSystem::mayWrite(SysFolder& folder, const std::string& name) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::MayWrite, name, failed, [&](SysError& outcome) {
        const Node& parent = disk_.at(folderNode(folder));
        const std::optional<NodeId> found = disk_.child(parent.id, name);
        if (!may(parent, platform::kRun, person_)) return outcome = denied(name);
        if (!found) return outcome = missing(name);
        const Node& node = disk_.at(*found);
        if (node.immutable || !may(node, platform::kWrite, person_)) return outcome = denied(name);
        return SysError{};
    });
}

NodeId SimulatedSaveSystem::makeStateFolder(const std::string& path) {
    // Made for good at once, as the system's own folder would be: it outlives any one save.
    NodeId at = disk_.root();
    for (const std::string& part : pathParts(path)) {
        if (const std::optional<NodeId> next = disk_.child(at, part)) {
            at = *next;
            continue;
        }
        // What lies right under the root belongs to root and may be searched by everybody; all
        // below it belongs to the person, with 0700. For /home/u1000/.local/state/meshfold with
        // /home there, the four folders from u1000 down are made private.
        const bool homes = at == disk_.root();
        const NodeId made = disk_.create(
            true, platform::listOfMode(homes ? 0 : person_.user, homes ? 0 : primaryGroup(person_),
                                       homes ? 0755 : 0700));
        disk_.link(at, part, made);
        // Synced for each folder on the way, because a durable folder below a lost name could not
        // be reached.
        disk_.syncNames(at);
        at = made;
    }
    return at;
}

// `path` is filled in before the lookup, so the caller can name the folder even when it is missing
// and `create` is false. A planned fault skips the body and leaves `path` untouched.
std::unique_ptr<SysFolder> SimulatedSaveSystem::stateFolder(bool create, std::string& path) {
    const auto failed = [](const SysError&) { return std::unique_ptr<SysFolder>(); };
    return call<std::unique_ptr<SysFolder>>(Primitive::StateFolder, create ? "create" : "", failed,
                                            [&](SysError& outcome) -> std::unique_ptr<SysFolder> {
                                                path = statePathOf(person_.user);
                                                std::optional<NodeId> folder = disk_.resolve(path);
                                                if (!folder && !create) {
                                                    outcome = missing(path);
                                                    return nullptr;
                                                }
                                                if (!folder) folder = makeStateFolder(path);
                                                return std::make_unique<SimFolder>(*folder);
                                            });
}

// Asks the right to search the folders passed on the way, but nothing of the folder opened:
// whether it can be listed or written comes out at the calls that do so. The reason for a failure
// goes to the record alone.
std::unique_ptr<SysFolder> SimulatedSaveSystem::openFolder(const std::string& path) {
    const auto failed = [](const SysError&) { return std::unique_ptr<SysFolder>(); };
    return call<std::unique_ptr<SysFolder>>(
        Primitive::OpenFolder, path, failed, [&](SysError& outcome) -> std::unique_ptr<SysFolder> {
            const std::optional<NodeId> folder = walkToFolder(pathParts(path), outcome);
            if (!folder) return nullptr;
            return std::make_unique<SimFolder>(*folder);
        });
}

// ---- Files ----

std::unique_ptr<SysFile> SimulatedSaveSystem::openNow(NodeId folder, const std::string& name,
                                                      OpenFor how, SysError& error) {
    // The right to search comes before the lookup, as in the walk, so a file in a closed folder
    // gives Denied and not Missing.
    if (!may(disk_.at(folder), platform::kRun, person_)) {
        error = denied(name);
        return nullptr;
    }
    const std::optional<NodeId> found = disk_.child(folder, name);
    if (!found) {
        error = missing(name);
        return nullptr;
    }
    const Node& node = disk_.at(*found);
    const bool writing = how == OpenFor::Writing;
    if (node.folder) {
        error = {Fault::Other, "Is a directory: " + name};
        return nullptr;
    }
    const std::uint8_t wanted = writing ? platform::kRead | platform::kWrite : platform::kRead;
    // Opening for writing asks for reading as well, so a file with only the write right is
    // refused. An immutable file can still be opened for reading.
    if (!may(node, wanted, person_) || (writing && node.immutable)) {
        error = denied(name);
        return nullptr;
    }
    Handle handle;
    handle.node = node.id;
    handle.writes = writing;
    // Windows: a file open for writing is shared for reading only.
    handle.sharesWrite = handle.sharesDelete = !(windows() && writing);
    // Asked before the handle enters the table, so a refused open leaves no trace there. On
    // Windows a second writer is refused while a first is open; a reader beside a writer is not,
    // since it shares writing.
    if (windows() && !handles_.sharingAllows(handle)) {
        error = {Fault::Held,
                 "The process cannot access the file because it is being used by "
                 "another process: " +
                     name};
        return nullptr;
    }
    error = {};
    return openHandle(handle);
}

std::unique_ptr<SysFile> SimulatedSaveSystem::open(SysFolder& folder, const std::string& name,
                                                   OpenFor how, SysError& error) {
    const auto failed = [&](const SysError& why) {
        error = why;
        return std::unique_ptr<SysFile>();
    };
    const std::string about = name + (how == OpenFor::Writing ? ", writing" : ", reading");
    return call<std::unique_ptr<SysFile>>(Primitive::Open, about, failed, [&](SysError& outcome) {
        // openNow writes into the caller's `error`, cleared on success, and the copy into
        // `outcome` puts the same result into the record.
        std::unique_ptr<SysFile> file = openNow(folderNode(folder), name, how, error);
        outcome = error;
        return file;
    });
}

MadeFile SimulatedSaveSystem::makeNow(NodeId folder, const std::string& prefix, SysError& error) {
    if (!mayChangeNames(disk_.at(folder), person_)) {
        error = denied(prefix);
        return {};
    }
    // The list is fixed when the file is born, before any name leads to it, so nobody finds it
    // under wider rights first.
    const NodeId node = disk_.create(false, bornAccess(folder, person_, true));
    Handle handle;
    handle.node = node;
    // Writing and deleting are rights of this handle. On Windows its right to delete clashes with
    // a later handle that does not share deletion.
    handle.writes = handle.deletes = true;
    handle.lock = false;  // in use, shared, for as long as the maker holds it
    MadeFile made;
    // Two ways to begin. With unnamed files the node has no name and only its handle keeps it, so
    // a stop before giveName leaves nothing behind. Otherwise it is named at once and `made.name`
    // tells giveNameNow so.
    if (windows() || !options_.unnamedFiles) {
        made.name = freshName(folder, prefix);
        disk_.link(folder, made.name, node);
        // Windows: gone with its handle until giveName keeps it; shared for reading only.
        handle.deleteOnClose = windows();
        // Sharing of deletion stays on, so on Windows the maker can still rename the file while it
        // is open: this handle does not count in keepsFromDeletion.
        handle.sharesWrite = !windows();
    }
    made.file = openHandle(handle);
    error = {};
    return made;
}

MadeFile SimulatedSaveSystem::make(SysFolder& folder, const std::string& prefix, SysError& error) {
    const auto failed = [&](const SysError& why) {
        error = why;
        return MadeFile{};
    };
    return call<MadeFile>(Primitive::Make, prefix, failed, [&](SysError& outcome) {
        MadeFile made = makeNow(folderNode(folder), prefix, error);
        outcome = error;
        return made;
    });
}

SysError SimulatedSaveSystem::giveNameNow(NodeId folder, MadeFile& made,
                                          const std::string& prefix) {
    Handle& handle = handleOf(*made.file);
    // A name already there also covers POSIX without unnamed files; clearing the flag then changes
    // nothing, and the name is not linked a second time.
    if (!made.name.empty()) {
        // Windows: the file was named when it was made; now it is kept.
        handle.deleteOnClose = false;
        return {};
    }
    // Asked again here, since the folder's rights may have changed after the file was made. On a
    // refusal the file stays unnamed and `made.name` stays empty.
    if (!mayChangeNames(disk_.at(folder), person_)) return denied(prefix);
    made.name = freshName(folder, prefix);
    disk_.link(folder, made.name, handle.node);
    return {};
}

SysError SimulatedSaveSystem::giveName(SysFolder& folder, MadeFile& made,
                                       const std::string& prefix) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::GiveName, prefix, failed, [&](SysError& outcome) {
        return outcome = giveNameNow(folderNode(folder), made, prefix);
    });
}

// Compares the nodes themselves, so a file swapped in under the name is told apart even when its
// content and times are alike. A missing name and a failed call both give false.
bool SimulatedSaveSystem::names(SysFolder& folder, const std::string& name, SysFile& file) {
    const auto failed = [](const SysError&) { return false; };
    return call<bool>(Primitive::Names, name, failed, [&](SysError&) {
        const std::optional<NodeId> found = disk_.child(folderNode(folder), name);
        return found && *found == handleOf(file).node;
    });
}

SysError SimulatedSaveSystem::renameNow(NodeId folder, const std::string& from,
                                        const std::string& to) {
    const Node& parent = disk_.at(folder);
    // The folder's rights come first, and an append-only folder refuses because the old name would
    // have to go, even for root.
    if (!mayChangeNames(parent, person_) || parent.appendOnly) return denied(from);
    const std::optional<NodeId> moving = disk_.child(folder, from);
    if (!moving) return missing(from);
    const std::optional<NodeId> replaced = disk_.child(folder, to);
    if (!stickyAllows(parent, disk_.at(*moving), person_)) return denied(from);
    if (disk_.at(*moving).immutable) return denied(from);
    if (replaced) {
        const Node& target = disk_.at(*replaced);
        if (target.folder) return {Fault::Other, "Is a directory: " + to};
        if (!stickyAllows(parent, target, person_) || target.immutable) return denied(to);
        // Both names lead to one file, which also covers equal names: as in POSIX, nothing
        // changes, both stay, and the call succeeds.
        if (*replaced == *moving) return {};
    }
    // The process's own handles count as well: a file it opened for writing through `open` shares
    // no deletion on Windows and must be closed before it is renamed or replaced.
    if (windows() && (handles_.keepsFromDeletion(*moving) ||
                      (replaced && handles_.keepsFromDeletion(*replaced))))
        return {Fault::Held,
                "The process cannot access the file because it is being used by "
                "another process: " +
                    to};
    // The new name first, so that the moving file never has no name.
    if (replaced) disk_.unlink(folder, to);
    disk_.link(folder, to, *moving);
    disk_.unlink(folder, from);
    return {};
}

SysError SimulatedSaveSystem::rename(SysFolder& folder, const std::string& from,
                                     const std::string& to) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::Rename, from + " -> " + to, failed, [&](SysError& outcome) {
        outcome = renameNow(folderNode(folder), from, to);
        // The fault is put on only after a rename that worked: the names have already changed
        // though the caller is told of an error, so it can learn the truth only by looking at the
        // folder.
        if (!outcome && options_.renameFailsAfterDoingIt)
            outcome = {Fault::Io, "Input/output error"};
        return outcome;
    });
}

SysError SimulatedSaveSystem::removeNow(NodeId folder, const std::string& name) {
    const Node& parent = disk_.at(folder);
    if (!mayChangeNames(parent, person_) || parent.appendOnly) return denied(name);
    // The name is looked up after the folder's rights, so someone who may not change the folder
    // gets Denied even for a missing name.
    const std::optional<NodeId> found = disk_.child(folder, name);
    if (!found) return missing(name);
    const Node& node = disk_.at(*found);
    if (node.folder) return {Fault::Other, "Is a directory: " + name};
    if (!stickyAllows(parent, node, person_) || node.immutable) return denied(name);
    if (windows() && handles_.keepsFromDeletion(*found))
        return {Fault::Held,
                "The process cannot access the file because it is being used by "
                "another process: " +
                    name};
    // With this option the call reports success while the name is still there, which a caller
    // notices only when it looks again. Otherwise only this name goes: other names and open
    // handles keep the file.
    if (!options_.removeKeepsTheName) disk_.unlink(folder, name);
    return {};
}

SysError SimulatedSaveSystem::remove(SysFolder& folder, const std::string& name) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::Remove, name, failed, [&](SysError& outcome) {
        return outcome = removeNow(folderNode(folder), name);
    });
}

// Makes the names in the folder durable, not the content of the files they lead to; that takes a
// flush of each file. After a rename or removal this is what carries the change over a power loss.
SysError SimulatedSaveSystem::syncFolder(SysFolder& folder) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::SyncFolder, "", failed, [&](SysError&) {
        disk_.syncNames(folderNode(folder));
        return SysError{};
    });
}

// ---- Content ----

SysError SimulatedSaveSystem::writeNow(Handle& handle, std::uint64_t at, std::string_view bytes) {
    Node& node = disk_.at(handle.node);
    // The right to write was decided when the file was opened, so a later change of its mode does
    // not stop a handle that already writes. An immutable flag set later does.
    if (!handle.writes || node.immutable) return denied("not open for writing");
    // Append-only takes a write only right at the present end: with 10 bytes in the file, `at` has
    // to be 10.
    if (node.appendOnly && at != node.now.bytes.size()) return denied("append only");
    const std::size_t start = static_cast<std::size_t>(at);
    // A write past the end fills the gap with zero bytes: 2 bytes at 5 in a file of 3 make it 7
    // long, with zeros at 3 and 4. A write inside the file leaves the rest as it is.
    if (node.now.bytes.size() < start + bytes.size()) node.now.bytes.resize(start + bytes.size());
    node.now.bytes.replace(start, bytes.size(), bytes);
    disk_.contentChanged(node);
    return {};
}

SysError SimulatedSaveSystem::write(SysFile& file, std::uint64_t at, std::string_view bytes) {
    const auto failed = [](const SysError& why) { return why; };
    const std::string about = std::to_string(bytes.size()) + " bytes at " + std::to_string(at);
    return call<SysError>(Primitive::Write, about, failed, [&](SysError& outcome) {
        return outcome = writeNow(handleOf(file), at, bytes);
    });
}

std::size_t SimulatedSaveSystem::read(SysFile& file, std::uint64_t at, char* into, std::size_t size,
                                      SysError& error) {
    const auto failed = [&](const SysError& why) {
        error = why;
        return std::size_t{0};
    };
    const std::string about = std::to_string(size) + " bytes at " + std::to_string(at);
    return call<std::size_t>(Primitive::Read, about, failed, [&](SysError& outcome) {
        const Handle& handle = handleOf(file);
        if (!handle.reads) return failed(outcome = denied("not open for reading"));
        const std::string& bytes = disk_.at(handle.node).now.bytes;
        error = {};
        // Reading at or past the end gives 0 bytes and no error. The test also keeps the
        // subtraction below from wrapping round when `at` is larger than the file.
        if (at >= bytes.size()) return std::size_t{0};
        // A read across the end comes back short: 10 bytes asked at 8 in a file of 12 give 4.
        const std::size_t count = std::min(size, bytes.size() - static_cast<std::size_t>(at));
        std::memcpy(into, bytes.data() + at, count);
        return count;
    });
}

SysError SimulatedSaveSystem::copy(SysFile& from, SysFile& to, std::uint64_t size) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(
        Primitive::Copy, std::to_string(size) + " bytes", failed, [&](SysError& outcome) {
            const Handle& source = handleOf(from);
            // A copy of its own and not a reference, so that writing to the target cannot change
            // the bytes under the view when both files are the same node.
            const std::string bytes = disk_.at(source.node).now.bytes;
            if (!source.reads) return outcome = denied("not open for reading");
            // A source that is longer is no fault: only the first `size` bytes are copied. The
            // target is written from 0 and not cut, so a longer one keeps its tail.
            if (bytes.size() < size)
                return outcome = {Fault::Io, "the file became shorter while it was copied"};
            return outcome =
                       writeNow(handleOf(to), 0,
                                std::string_view(bytes).substr(0, static_cast<std::size_t>(size)));
        });
}

SysError SimulatedSaveSystem::flush(SysFile& file) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::Flush, "", failed, [&](SysError&) {
        // With this option the call still reports success but makes nothing durable, and only a
        // later power loss shows the difference.
        if (!options_.flushKeepsNothing) disk_.flush(handleOf(file).node);
        return SysError{};
    });
}

SysError SimulatedSaveSystem::truncateNow(Handle& handle, std::uint64_t size) {
    Node& node = disk_.at(handle.node);
    if (!handle.writes || node.immutable || node.appendOnly) return denied("truncate");
    // Works both ways: a smaller size cuts the content and a larger one adds zero bytes at the
    // end.
    node.now.bytes.resize(static_cast<std::size_t>(size));
    // As ext4 does: the blocks claimed past the end go with a cut to any size.
    node.now.claimed = 0;
    disk_.contentChanged(node);
    return {};
}

SysError SimulatedSaveSystem::truncate(SysFile& file, std::uint64_t size) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(
        Primitive::Truncate, std::to_string(size), failed,
        [&](SysError& outcome) { return outcome = truncateNow(handleOf(file), size); });
}

// Claims space without changing the length: claiming 4096 for a file of 100 bytes sets `claimed`
// to 4096 and leaves the size at 100. A size within the content leaves the claim as it was.
// truncateNow drops the claim again, so a claim has to come after a cut, not before it.
SysError SimulatedSaveSystem::claimRoom(SysFile& file, std::uint64_t size) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::ClaimRoom, std::to_string(size), failed,
                          [&](SysError& outcome) {
                              if (!options_.claimsRoom)
                                  return outcome = {Fault::Unsupported, "no fallocate"};
                              Handle& handle = handleOf(file);
                              if (!handle.writes) return outcome = denied("claim room");
                              // Claimed room moves the file's times, as on ext4.
                              Node& node = disk_.at(handle.node);
                              if (size > node.now.bytes.size()) node.now.claimed = size;
                              disk_.contentChanged(node);
                              return SysError{};
                          });
}

// ---- Tags ----

bool SimulatedSaveSystem::keepsTags(SysFile& file) {
    const auto failed = [](const SysError&) { return false; };
    return call<bool>(Primitive::KeepsTags, "", failed, [&](SysError&) {
        // The result is not used: the lookup is there so that a closed or foreign file throws here
        // as it does in the other calls.
        handleOf(file);
        return options_.tags;
    });
}

// Nothing comes back for three reasons: no such tag, no support or no right to read, and a failed
// call. Only the record tells them apart, so a caller cannot take an empty result as proof that
// the tag is absent.
std::optional<std::string> SimulatedSaveSystem::tag(SysFile& file, Tag which) {
    const auto failed = [](const SysError&) { return std::optional<std::string>(); };
    return call<std::optional<std::string>>(
        Primitive::Tag, tagName(which), failed,
        [&](SysError& outcome) -> std::optional<std::string> {
            const Node& node = nodeOf(file);
            // POSIX: a user attribute is read by whoever may read the file.
            if (!options_.tags || (!windows() && !may(node, platform::kRead, person_))) {
                outcome = {Fault::Unsupported, "no tag"};
                return std::nullopt;
            }
            const auto found = node.now.tags.find(tagName(which));
            if (found == node.now.tags.end()) return std::nullopt;
            return found->second;
        });
}

// Sets the tag when there is text and erases it when there is none, so setTag and clearTag share
// one set of rules. Erasing a tag that is not there succeeds as well.
SysError SimulatedSaveSystem::setTagNow(Handle& handle, Tag which,
                                        const std::optional<std::string>& text) {
    if (!options_.tags) return {Fault::Unsupported, "Operation not supported"};
    Node& node = disk_.at(handle.node);
    // POSIX: a user attribute is set by whoever may write the file.
    if (node.immutable || (!windows() && !may(node, platform::kWrite, person_)))
        return denied(tagName(which));
    if (text)
        node.now.tags[tagName(which)] = *text;
    else
        node.now.tags.erase(tagName(which));
    disk_.metadataChanged(node);
    return {};
}

SysError SimulatedSaveSystem::setTag(SysFile& file, Tag which, const std::string& text) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::SetTag, tagName(which), failed, [&](SysError& outcome) {
        Handle& handle = handleOf(file);
        outcome = setTagNow(handle, which, text);
        // The mark is flushed with the file (an fsync: its content too); a binding waits for
        // the file's own flush.
        if (!outcome && which == Tag::Mark && !options_.flushKeepsNothing) disk_.flush(handle.node);
        return outcome;
    });
}

SysError SimulatedSaveSystem::clearTag(SysFile& file, Tag which) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::ClearTag, tagName(which), failed, [&](SysError& outcome) {
        // A cleared mark is flushed too; a cleared binding is gone for good only at the file's
        // next flush.
        Handle& handle = handleOf(file);
        outcome = setTagNow(handle, which, std::nullopt);
        if (!outcome && which == Tag::Mark && !options_.flushKeepsNothing) disk_.flush(handle.node);
        return outcome;
    });
}

// ---- Who may do what ----

Person SimulatedSaveSystem::me() {
    // A planned fault or a stopped process still gets the right person, since the result has no
    // room for an error.
    const auto failed = [this](const SysError&) { return person_; };
    return call<Person>(Primitive::Me, "", failed, [&](SysError&) { return person_; });
}

// A user the test has not registered comes back without groups, and so does a failed call. Rules
// that look for membership then find none.
Person SimulatedSaveSystem::person(std::uint32_t user) {
    const auto failed = [user](const SysError&) { return Person{user, {}}; };
    return call<Person>(Primitive::PersonOf, std::to_string(user), failed, [&](SysError&) {
        const auto known = people_.find(user);
        return known == people_.end() ? Person{user, {}} : known->second;
    });
}

// The list is shown as `look` shows the owner, so the two agree. A failed call gives an empty
// default list and no word of the fault.
AccessList SimulatedSaveSystem::folderAccess(SysFolder& folder) {
    const auto failed = [](const SysError&) { return AccessList{}; };
    return call<AccessList>(Primitive::FolderAccess, "", failed, [&](SysError&) {
        return shown(disk_.at(folderNode(folder)).now.access);
    });
}

AccessList SimulatedSaveSystem::access(SysFile& file) {
    const auto failed = [](const SysError&) { return AccessList{}; };
    return call<AccessList>(Primitive::Access, "", failed,
                            [&](SysError&) { return shown(nodeOf(file).now.access); });
}

// Takes the list by value, so only the copy changes: the disk keeps the real owner, and the
// permission rules go on deciding by it.
AccessList SimulatedSaveSystem::shown(AccessList access) const {
    if (options_.showsEveryOwnerAsRoot) access.owner = 0;
    return access;
}

// Answers with the owner and group the file has afterwards instead of an error, so the caller
// compares them with what it asked for. User 1000, a member of group 100 and owner of the file,
// asks for 0:100 and gets 1000:100: the group was given, the owner was not.
std::pair<std::uint32_t, std::uint32_t> SimulatedSaveSystem::giveOwner(SysFile& file,
                                                                       std::uint32_t owner,
                                                                       std::uint32_t group) {
    using Pair = std::pair<std::uint32_t, std::uint32_t>;
    // A failed call gives what the file has; a stopped process has no file to ask.
    const auto failed = [&](const SysError&) {
        // The handles were closed with the process, so asking for the file would throw here.
        if (dead_) return Pair{0, 0};
        const AccessList& access = nodeOf(file).now.access;
        return Pair{access.owner, access.group};
    };
    const std::string about = std::to_string(owner) + ":" + std::to_string(group);
    return call<Pair>(Primitive::GiveOwner, about, failed, [&](SysError&) {
        Node& node = nodeOf(file);
        AccessList& access = node.now.access;
        // On Windows the call changes nothing and reports what is there.
        if (windows()) return Pair{access.owner, access.group};
        // Only root gives a file away; its owner may give it any group of theirs.
        if (isRoot(person_)) {
            access.owner = owner;
            access.group = group;
        } else if (person_.user == access.owner && isMember(person_, group)) {
            access.group = group;
        }
        disk_.metadataChanged(node);
        return Pair{access.owner, access.group};
    });
}

SysError SimulatedSaveSystem::setAccessNow(Node& node, const AccessList& list) {
    if (windows()) return {};
    if (!mayChangeAccess(node, person_)) return denied("access list");
    AccessList given = list;
    // The owner and group in the list are ignored; giveOwner is the call that changes them. It
    // should come first, since the setgid bit below is kept or dropped by the group the file has
    // at this moment: special 06000 becomes 04000 for someone outside that group.
    given.owner = node.now.access.owner;
    given.group = node.now.access.group;
    given.namedEntries = options_.namedEntries;
    if (!options_.namedEntries) given = modeOnly(given);
    // The kernel drops setgid from a file whose group is not one of the user's.
    if (!isRoot(person_) && !isMember(person_, given.group))
        given.special = static_cast<std::uint16_t>(given.special & ~kSetGid);
    node.now.access = given;
    disk_.metadataChanged(node);
    return {};
}

SysError SimulatedSaveSystem::setAccess(SysFile& file, const AccessList& list) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::SetAccess, "", failed, [&](SysError& outcome) {
        return outcome = setAccessNow(nodeOf(file), list);
    });
}

SysError SimulatedSaveSystem::giveNewFileAccess(SysFile& file) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(Primitive::GiveNewFileAccess, "", failed, [&](SysError& outcome) {
        Node& node = nodeOf(file);
        if (windows()) return SysError{};
        if (!mayChangeAccess(node, person_)) return outcome = denied("access list");
        // The whole list is replaced, so named entries and special bits go too, while owner and
        // group stay: under a umask of 027 the file ends at 0640. On Windows the file already took
        // its rights from the folder when it was made.
        AccessList access = platform::listOfMode(node.now.access.owner, node.now.access.group,
                                                 0666 & ~options_.umask);
        access.namedEntries = options_.namedEntries;
        node.now.access = access;
        disk_.metadataChanged(node);
        return SysError{};
    });
}

// The result is a text for the user and empty when nothing was lost. One attribute that fails does
// not stop the rest: its name joins the list and the loop goes on. Tags the target already has
// under other names stay.
std::string SimulatedSaveSystem::copyExtras(SysFile& from, SysFile& to) {
    const auto failed = [](const SysError& why) {
        return "the extended attributes could not be copied (" + why.text + ")";
    };
    return call<std::string>(Primitive::CopyExtras, "", failed, [&](SysError& outcome) {
        const Node& source = nodeOf(from);
        Node& target = nodeOf(to);
        std::string lost;
        for (const auto& [name, value] : source.now.tags) {
            // These two speak of one particular file's part in a save, so copying them would put
            // the source's state on the target.
            if (name == tagName(Tag::Mark) || name == tagName(Tag::Binding)) continue;
            if (!options_.tags || (!windows() && !may(target, platform::kWrite, person_))) {
                outcome = denied(name);
                lost += (lost.empty() ? "" : ", ") + name;
                continue;
            }
            target.now.tags[name] = value;
        }
        return lost.empty() ? std::string() : "the attributes " + lost + " could not be copied";
    });
}

SysError SimulatedSaveSystem::setModified(SysFile& file, std::int64_t modifiedNs) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(
        Primitive::SetModified, std::to_string(modifiedNs), failed, [&](SysError& outcome) {
            Node& node = nodeOf(file);
            if (!mayChangeAccess(node, person_)) return outcome = denied("times");
            // Coarse times keep steps of two seconds, and the division rounds towards zero:
            // 5000000000 becomes 4000000000. A caller that reads the time back must allow for
            // that.
            node.now.modifiedNs =
                disk_.coarseTimes() ? modifiedNs / 2000000000 * 2000000000 : modifiedNs;
            disk_.metadataChanged(node);
            return SysError{};
        });
}

// ---- Locks, sums, everything else ----

SysError SimulatedSaveSystem::tryLock(SysFile& file, bool exclusive) {
    const auto failed = [](const SysError& why) { return why; };
    return call<SysError>(
        Primitive::TryLock, exclusive ? "exclusive" : "shared", failed, [&](SysError& outcome) {
            if (!options_.locks) return outcome = {Fault::Unsupported, "no locks"};
            Handle& handle = handleOf(file);
            // Not tested for null, because handleOf has already thrown for a file of another
            // system.
            const auto* own = dynamic_cast<SimFile*>(&file);
            // Does not wait: a conflict gives Held at once, and a lock this handle already has
            // stays as it was. Otherwise the new kind replaces the old one, so shared can become
            // exclusive and back.
            if (handles_.lockConflicts(own->handle(), exclusive))
                return outcome = {Fault::Held, "Resource temporarily unavailable"};
            handle.lock = exclusive;
            return SysError{};
        });
}

void SimulatedSaveSystem::unlock(SysFile& file) {
    const auto failed = [](const SysError&) { return 0; };
    // The int only gives `call` a result to carry; a failure shows in the record alone. Unlocking
    // a handle without a lock changes nothing.
    call<int>(Primitive::Unlock, "", failed, [&](SysError&) {
        handleOf(file).lock.reset();
        return 0;
    });
}

std::optional<std::uint64_t> SimulatedSaveSystem::contentSum(SysFile& file, std::uint64_t size) {
    const auto failed = [](const SysError&) { return std::optional<std::uint64_t>(); };
    return call<std::optional<std::uint64_t>>(
        Primitive::ContentSum, std::to_string(size), failed,
        [&](SysError& outcome) -> std::optional<std::uint64_t> {
            const Handle& handle = handleOf(file);
            const std::string& bytes = disk_.at(handle.node).now.bytes;
            // A file longer than `size` is fine, since only its first part is summed. One that is
            // shorter gives nothing, not a sum over fewer bytes.
            if (!handle.reads || bytes.size() < size) {
                outcome = {Fault::Io, "the file is shorter than its sum"};
                return std::nullopt;
            }
            return sumOf(std::string_view(bytes).substr(0, static_cast<std::size_t>(size)));
        });
}

// Two draws of 16 digits make 32. They come from the same state as the random letters in
// freshName, so an added call to either changes what the other gives next.
std::optional<std::string> SimulatedSaveSystem::randomToken() {
    const auto failed = [](const SysError&) { return std::optional<std::string>(); };
    return call<std::optional<std::string>>(Primitive::RandomToken, "", failed, [&](SysError&) {
        return std::optional<std::string>(hexOf(nextRandom(randomState_)) +
                                          hexOf(nextRandom(randomState_)));
    });
}

std::int64_t SimulatedSaveSystem::steadyMs() {
    // Even a failed call tells the time, so a loop that waits for a deadline gets a usable number.
    // The clock is the disk's own and not the real one; after a stop it stands still, because
    // `call` no longer ticks.
    const auto failed = [this](const SysError&) { return disk_.clock() / kMsNs; };
    return call<std::int64_t>(Primitive::SteadyMs, "", failed,
                              [&](SysError&) { return disk_.clock() / kMsNs; });
}

void SimulatedSaveSystem::pause(int ms) {
    const auto failed = [](const SysError&) { return 0; };
    call<int>(Primitive::Pause, std::to_string(ms), failed, [&](SysError&) {
        // No real time passes: the simulated clock jumps ahead, by 3000000 for 3 ms, on top of the
        // tick that `call` makes.
        disk_.tick(ms * kMsNs);
        return 0;
    });
}

// Counts, so that holds can be nested: two holds need two releases. A planned stop of the
// simulation does not ask this count.
void SimulatedSaveSystem::holdStops() {
    const auto failed = [](const SysError&) { return 0; };
    call<int>(Primitive::HoldStops, "", failed, [&](SysError&) { return ++stopsHeld_; });
}

void SimulatedSaveSystem::releaseStops() {
    const auto failed = [](const SysError&) { return 0; };
    call<int>(Primitive::ReleaseStops, "", failed, [&](SysError&) {
        // Stays at 0 when there is one release too many, so a later hold still counts as 1.
        stopsHeld_ = std::max(0, stopsHeld_ - 1);
        return stopsHeld_;
    });
}

}  // namespace meshfold::testing
