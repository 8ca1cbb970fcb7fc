// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/save/save_system.h"
#include "tests/support/sim_calls.h"
#include "tests/support/sim_disk.h"
#include "tests/support/sim_handles.h"

namespace meshfold::testing {

// Which system the simulation behaves as.
enum class Semantics {
    // Unnamed files where the file system has them (O_TMPFILE), rename over an open file,
    // extended attributes, owners, groups and access lists, the sticky and setgid rules.
    Posix,
    // No unnamed files: a made file is named at once (hidden) and delete-on-close, removed when
    // its handle closes or the process ends, until giveName keeps it (its name stays). Sharing
    // modes: a file opened for writing is shared for reading only, so it keeps others from
    // writing, renaming or removing it. Tags are named streams. Every file is everybody's, but
    // each user's state folder, which is private.
    Windows,
};

struct SimOptions {
    Semantics semantics = Semantics::Posix;
    bool unnamedFiles = true;  // POSIX: the file system makes unnamed files (not through FUSE)
    bool coarseTimes = false;  // 2 s steps, the change time equal to the modification time
    bool namedEntries = true;  // POSIX: access lists beyond the mode
    bool tags = true;          // extended attributes or named streams
    bool locks = true;
    bool claimsRoom = true;
    bool linksHidden = false;  // FUSE (sshfs): one link shown for a file with several names
    std::uint32_t umask = 022;
    std::uint32_t madeMode = 0600;  // what a made file is asked to be, before the umask
    // Devices that lie, for the tests of the checks that must catch them: a write cache that
    // says it flushed and kept nothing, a rename that reports a failure after it was done, a
    // file system that shows every file as root's (whatever owner its checks go by), a remove
    // that leaves what it removed.
    bool flushKeepsNothing = false;
    bool renameFailsAfterDoingIt = false;
    bool showsEveryOwnerAsRoot = false;
    bool removeKeepsTheName = false;  // a remove that says it was done and left the name
};

// A file system in memory behind the save machine's seam, for tests that enumerate what a
// save can meet: any call can fail, the process can stop after any call, and the power can go
// (what was not flushed is lost). Every call is counted (overall and by primitive, as strace's
// when= counts) and traced. A test acts as other users directly, and looks at every file.
//
// As the POSIX system does: a missing name is kind Missing and no error; the mark is flushed
// when it is set and when it is cleared (the binding only with its file); a made file is held
// in use (a shared lock) while its maker has it open, so that a sweep of leftovers, which must
// lock what it removes, never takes a file a running save still has. After the process
// has stopped, every call fails and does nothing (the objects of the stopped process are being
// dropped).
class SimulatedSaveSystem final : public platform::SaveSystem {
public:
    explicit SimulatedSaveSystem(SimOptions options = {});
    ~SimulatedSaveSystem() override;
    SimulatedSaveSystem(const SimulatedSaveSystem&) = delete;
    SimulatedSaveSystem& operator=(const SimulatedSaveSystem&) = delete;

    // Who this process runs as (root is user 0, who may do anything).
    void actAs(platform::Person person) { person_ = std::move(person); }
    const platform::Person& person() const { return person_; }
    // The user database: the groups person() gives for a user (none for one it does not know).
    void knowPerson(const platform::Person& person) { people_[person.user] = person; }
    const SimOptions& options() const { return options_; }

    // What a run meets: faults for calls, a stop after one. Kept until the next process.
    void failCall(std::uint64_t call, platform::Fault fault);
    void failNth(Primitive primitive, std::uint64_t nth, platform::Fault fault);
    void stopAfter(std::uint64_t call, bool powerLoss = false);
    const CallLog& calls() const { return calls_; }
    // Told after each call has had its effect, before a stop planned after it.
    std::function<void(const CallRecord&)> afterEachCall;

    // The process ends as a stopped one does: its open files closed (a delete-on-close file
    // removed, an unnamed one gone), its locks and held stops released.
    void endProcess();
    // The next process: counts from 1 again, nothing planned.
    void startProcess();
    // Whether the process stopped after a call (and has not been followed by another).
    bool stopped() const { return dead_; }
    // While on, a stop planned after a call ends the process without throwing: the test is
    // dropping the machine's objects, whose destructors may be making the call.
    void quietStops(bool quiet) { quietStops_ = quiet; }
    int stopsHeld() const { return stopsHeld_; }
    // The power goes: the process ends, every other program's files close, and each file and
    // folder is back to what was last flushed or synced.
    void powerLoss();

    // The test's own hands and eyes (see sim_other_program.h and sim_view.h).
    Disk& disk() { return disk_; }
    const Disk& disk() const { return disk_; }
    Handles& handles() { return handles_; }
    const Handles& handles() const { return handles_; }
    void remount() { disk_.remount(); }
    std::string tagName(platform::Tag which) const;
    // Where a user's state folder is; it is made on its first use.
    std::string statePathOf(std::uint32_t user) const;
    // The access a file made in `folder` by `person` is born with.
    platform::AccessList bornAccess(NodeId folder, const platform::Person& person, bool asked600);
    // Closes a handle (the file's destructor): a delete-on-close file loses its names.
    void closeHandle(std::uint64_t id);
    void removeEveryName(NodeId node);
    // A fresh name after `prefix` in the folder, from the simulation's own letters.
    std::string freshName(NodeId folder, const std::string& prefix);

    // The seam.
    std::optional<platform::HeldPlace> hold(const std::string& path,
                                            platform::SysError& error) override;
    platform::FileLook look(platform::SysFolder& folder, const std::string& name,
                            platform::SysError& error) override;
    platform::FileLook look(platform::SysFile& file, platform::SysError& error) override;
    platform::FolderLook lookAtFolder(platform::SysFolder& folder,
                                      const platform::FileLook& file) override;
    std::vector<std::string> list(platform::SysFolder& folder) override;
    platform::SysError mayWrite(platform::SysFolder& folder, const std::string& name) override;
    std::unique_ptr<platform::SysFolder> stateFolder(bool create, std::string& path) override;
    std::unique_ptr<platform::SysFolder> openFolder(const std::string& path) override;
    std::unique_ptr<platform::SysFile> open(platform::SysFolder& folder, const std::string& name,
                                            platform::OpenFor how,
                                            platform::SysError& error) override;
    platform::MadeFile make(platform::SysFolder& folder, const std::string& prefix,
                            platform::SysError& error) override;
    platform::SysError giveName(platform::SysFolder& folder, platform::MadeFile& made,
                                const std::string& prefix) override;
    bool names(platform::SysFolder& folder, const std::string& name,
               platform::SysFile& file) override;
    platform::SysError rename(platform::SysFolder& folder, const std::string& from,
                              const std::string& to) override;
    platform::SysError remove(platform::SysFolder& folder, const std::string& name) override;
    platform::SysError syncFolder(platform::SysFolder& folder) override;
    platform::SysError write(platform::SysFile& file, std::uint64_t at,
                             std::string_view bytes) override;
    std::size_t read(platform::SysFile& file, std::uint64_t at, char* into, std::size_t size,
                     platform::SysError& error) override;
    platform::SysError copy(platform::SysFile& from, platform::SysFile& to,
                            std::uint64_t size) override;
    platform::SysError flush(platform::SysFile& file) override;
    platform::SysError truncate(platform::SysFile& file, std::uint64_t size) override;
    platform::SysError claimRoom(platform::SysFile& file, std::uint64_t size) override;
    bool keepsTags(platform::SysFile& file) override;
    std::optional<std::string> tag(platform::SysFile& file, platform::Tag which) override;
    platform::SysError setTag(platform::SysFile& file, platform::Tag which,
                              const std::string& text) override;
    platform::SysError clearTag(platform::SysFile& file, platform::Tag which) override;
    platform::Person me() override;
    platform::Person person(std::uint32_t user) override;
    platform::AccessList folderAccess(platform::SysFolder& folder) override;
    platform::AccessList access(platform::SysFile& file) override;
    std::pair<std::uint32_t, std::uint32_t> giveOwner(platform::SysFile& file, std::uint32_t owner,
                                                      std::uint32_t group) override;
    platform::SysError setAccess(platform::SysFile& file,
                                 const platform::AccessList& list) override;
    platform::SysError giveNewFileAccess(platform::SysFile& file) override;
    std::string copyExtras(platform::SysFile& from, platform::SysFile& to) override;
    platform::SysError setModified(platform::SysFile& file, std::int64_t modifiedNs) override;
    platform::SysError tryLock(platform::SysFile& file, bool exclusive) override;
    void unlock(platform::SysFile& file) override;
    std::optional<std::uint64_t> contentSum(platform::SysFile& file, std::uint64_t size) override;
    std::optional<std::string> randomToken() override;
    std::int64_t steadyMs() override;
    void pause(int ms) override;
    void holdStops() override;
    void releaseStops() override;

    // The sum contentSum gives, for a test that makes a reader's stamp.
    static std::uint64_t sumOf(std::string_view bytes);

private:
    // One call of the seam: counted, failed as planned, traced, watched, and the process
    // stopped after it as planned. `body` does the call and says how it ended; `failed` is
    // what the call gives when it fails without doing anything.
    template <typename Result, typename Body, typename Failed>
    Result call(Primitive primitive, std::string about, Failed failed, Body body);
    void afterCall(platform::Fault fault, bool injected);

    NodeId folderNode(platform::SysFolder& folder) const;
    Handle& handleOf(platform::SysFile& file);
    Node& nodeOf(platform::SysFile& file);
    std::unique_ptr<platform::SysFile> openHandle(const Handle& handle);
    std::optional<NodeId> walkToFolder(const std::vector<std::string>& parts,
                                       platform::SysError& error) const;
    platform::FileLook lookOf(const Node& node) const;
    NodeId makeStateFolder(const std::string& path);

    platform::SysError renameNow(NodeId folder, const std::string& from, const std::string& to);
    platform::SysError removeNow(NodeId folder, const std::string& name);
    platform::MadeFile makeNow(NodeId folder, const std::string& prefix, platform::SysError& error);
    platform::SysError giveNameNow(NodeId folder, platform::MadeFile& made,
                                   const std::string& prefix);
    platform::SysError writeNow(Handle& handle, std::uint64_t at, std::string_view bytes);
    platform::SysError truncateNow(Handle& handle, std::uint64_t size);
    platform::SysError setTagNow(Handle& handle, platform::Tag which,
                                 const std::optional<std::string>& text);
    platform::SysError setAccessNow(Node& node, const platform::AccessList& list);
    std::unique_ptr<platform::SysFile> openNow(NodeId folder, const std::string& name,
                                               platform::OpenFor how, platform::SysError& error);
    bool windows() const { return options_.semantics == Semantics::Windows; }
    platform::AccessList shown(platform::AccessList access) const;

    SimOptions options_;
    Disk disk_;
    Handles handles_;
    CallLog calls_;
    platform::Person person_{1000, {1000}};
    std::map<std::uint32_t, platform::Person> people_;
    bool dead_ = false;
    bool quietStops_ = false;
    int stopsHeld_ = 0;
    std::uint64_t randomState_ = 0x5eed;
};

}  // namespace meshfold::testing
