// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_identity.h"
#include "core/translation.h"
#include "platform/paths.h"
#include "platform/save/access_rule.h"

namespace meshfold::platform {

// The one seam between the save machine (save_machine.cpp, portable) and a file system: the
// primitives a save is made of, and nothing that decides. One implementation a platform
// (save_system_posix.cpp, save_system_win.cpp) and one in memory for the tests
// (tests/support/simulated_save_system.h), which can fail any call, stop after any call and
// lose what was not flushed. As a database's OS layer serves its pager: every step the machine
// takes on a disk is one call here, so a test can stop it between any two.

// What went wrong in a call, by kind, for the machine to act on; the text is the system's own.
enum class Fault {
    None,
    NoSpace,      // the disk is full (or a quota or file-size limit was reached)
    Io,           // the device failed
    Denied,       // permissions, a read-only file system, a sharing violation
    Unsupported,  // the file system cannot do this at all (no unnamed files, no tags)
    Missing,      // no such name
    Exists,       // the name is taken
    Held,         // another program holds the file (a lock, a sharing mode)
    Other,
};

struct SysError {
    Fault fault = Fault::None;
    std::string text;
    explicit operator bool() const { return fault != Fault::None; }
};

// A file's own identity, which survives a remount and another view of the same files: its
// number on its volume, and its birth time where the system keeps one (else 0), which tells a
// reused number from the file that had it. The volume is held apart, for the checks within
// one save (two names of one file), never for a binding that must outlive the mount.
struct FileKey {
    std::uint64_t volume = 0;
    std::uint64_t number = 0;
    std::int64_t bornNs = 0;
    bool sameFile(const FileKey& other) const {
        return volume == other.volume && number == other.number && bornNs == other.bornNs;
    }
};

enum class FileKind { Missing, Regular, Folder, Link, Other };

// What a name or an open file is, as the machine needs to know it.
struct FileLook {
    FileKind kind = FileKind::Missing;
    FileKey key;
    std::uint32_t links = 1;
    FileStamp stamp;          // identity, size, times (FileIdentity from the volume and number)
    std::uint32_t owner = 0;  // the user who owns it
    std::uint32_t group = 0;
    std::uint32_t mode = 0;    // the permission bits, for a person
    bool readOnly = false;     // its owner keeps it from writes (no owner write bit; READONLY)
    bool immutable = false;    // chattr +i or +a
    bool coarseTimes = false;  // its file system's clock cannot tell a write of the same size
};

// What a held folder allows this user.
struct FolderLook {
    bool takesFiles = true;      // new names can be made and renamed over
    bool appendOnly = false;     // new names can be made but none removed (chattr +a)
    bool stickyNotOurs = false;  // sticky, and neither it nor (given) the file is this user's
    bool linksHidden = false;    // its file system may show one name of a file that has more
    // A copy of a model's earlier content made here can be kept to the model's readers and
    // writers. Where it cannot (Windows, whose access lists the seam does not model: a file
    // made in a folder takes what that folder gives), a save in place makes its files in this
    // user's own state folder instead.
    bool privateCopies = true;
};

// An open file or folder of one implementation; only that implementation looks inside.
class SysFile {
public:
    virtual ~SysFile() = default;
};
class SysFolder {
public:
    virtual ~SysFolder() = default;
};

// A name in a folder as a person reads it, with this system's separator ("/" on POSIX, "\"
// on Windows); a folder that ends in one (the root, "C:\") takes no second.
inline std::string joinedPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && isPathSeparator(folder.back())) return folder + name;
    return folder + std::string(pathSeparator()) + name;
}

// A path walked once to the folder it ends in, held open, and the last name.
struct HeldPlace {
    std::unique_ptr<SysFolder> folder;
    std::string folderPath;
    std::string name;
    std::string path() const { return joinedPath(folderPath, name); }
};

// The two tags a save sets on files: the mark on a model written in place, and the binding on
// every file a save makes for a model (extended attributes on POSIX, named streams on
// Windows).
enum class Tag { Mark, Binding };

enum class OpenFor { Reading, Writing };

// A file a save makes: unnamed while it can be (O_TMPFILE; delete-on-close on Windows), so a
// stop leaves nothing; named from the start where the file system makes no unnamed files.
struct MadeFile {
    std::unique_ptr<SysFile> file;
    std::string name;  // empty while it has none
};

class SaveSystem {
public:
    virtual ~SaveSystem() = default;

    // Names.
    virtual std::optional<HeldPlace> hold(const std::string& path, SysError& error) = 0;
    virtual FileLook look(SysFolder& folder, const std::string& name, SysError& error) = 0;
    virtual FileLook look(SysFile& file, SysError& error) = 0;
    virtual FolderLook lookAtFolder(SysFolder& folder, const FileLook& file) = 0;
    virtual std::vector<std::string> list(SysFolder& folder) = 0;
    // Whether this user may write the file `name` names (its owner's bit aside): the system's
    // own check, access lists, read-only mounts and privileges included. Held, with the
    // system's words, where another program has it open so that it can be neither written nor
    // replaced now (Windows' sharing modes); a lock never counts.
    virtual SysError mayWrite(SysFolder& folder, const std::string& name) = 0;
    // This user's own private folder for what cannot be kept beside a model; nothing when there
    // is none. `path` is where it is, for a person.
    virtual std::unique_ptr<SysFolder> stateFolder(bool create, std::string& path) = 0;
    // The folder a path names (for a copy a moved model's mark names elsewhere).
    virtual std::unique_ptr<SysFolder> openFolder(const std::string& path) = 0;

    // Files.
    virtual std::unique_ptr<SysFile> open(SysFolder& folder, const std::string& name, OpenFor how,
                                          SysError& error) = 0;
    virtual MadeFile make(SysFolder& folder, const std::string& prefix, SysError& error) = 0;
    // Gives a made file a name of its own (a random one after `prefix`), when it has none.
    virtual SysError giveName(SysFolder& folder, MadeFile& made, const std::string& prefix) = 0;
    // Whether `name` in `folder` still names the very file open as `file`.
    virtual bool names(SysFolder& folder, const std::string& name, SysFile& file) = 0;
    virtual SysError rename(SysFolder& folder, const std::string& from, const std::string& to) = 0;
    virtual SysError remove(SysFolder& folder, const std::string& name) = 0;
    virtual SysError syncFolder(SysFolder& folder) = 0;
    // The machine does not use `file` again until a later step. A system whose open files stand
    // in other programs' way (Windows renames nothing over an open file) may close it meanwhile
    // and open it again, the very file, when it is used; once another file has taken its name,
    // calls on it fail.
    virtual void rest(SysFile& file) { static_cast<void>(file); }

    // Content.
    virtual SysError write(SysFile& file, std::uint64_t at, std::string_view bytes) = 0;
    // The pieces one after another from `at`, in as few calls as the system allows.
    virtual SysError writeGathered(SysFile& file, std::uint64_t at, const std::string_view* pieces,
                                   std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (SysError error = write(file, at, pieces[i])) return error;
            at += pieces[i].size();
        }
        return {};
    }
    // Reads up to `size` bytes at `at` into `into`; the count read, 0 at the end.
    virtual std::size_t read(SysFile& file, std::uint64_t at, char* into, std::size_t size,
                             SysError& error) = 0;
    // Copies the first `size` bytes of `from` over the start of `to`; Io when `from` turned
    // out shorter.
    virtual SysError copy(SysFile& from, SysFile& to, std::uint64_t size);
    virtual SysError flush(SysFile& file) = 0;
    virtual SysError truncate(SysFile& file, std::uint64_t size) = 0;
    // Starts writing `size` bytes from `at` to the disk, without waiting (a hint; flush() is
    // what makes them durable).
    virtual void startWriteBack(SysFile& file, std::uint64_t at, std::uint64_t size) {
        static_cast<void>(file);
        static_cast<void>(at);
        static_cast<void>(size);
    }
    // Claims the room for `size` bytes without changing the size (Unsupported where it cannot).
    virtual SysError claimRoom(SysFile& file, std::uint64_t size) = 0;

    // Tags.
    virtual bool keepsTags(SysFile& file) = 0;
    // What the file system keeps tags in, for the words of a save it cannot mark (in English;
    // translated where they are put together).
    virtual std::string tagsName() {
        return MESHFOLD_TRANSLATE_NOOP("Save", "extended attributes");
    }
    virtual std::optional<std::string> tag(SysFile& file, Tag which) = 0;
    // Sets it whole; the mark is also flushed, as a save must not go on before it is durable.
    virtual SysError setTag(SysFile& file, Tag which, const std::string& text) = 0;
    virtual SysError clearTag(SysFile& file, Tag which) = 0;

    // Who may do what.
    // The user this process acts as, with their groups.
    virtual Person me() = 0;
    // Another user, with the groups the system's user database gives them (none where it
    // knows no such user).
    virtual Person person(std::uint32_t user) = 0;
    // Who may do what in a folder.
    virtual AccessList folderAccess(SysFolder& folder) = 0;
    virtual AccessList access(SysFile& file) = 0;
    // Gives `file` the owner and group asked for where this user may (else keeps its owner, and
    // the group where it may give that alone); the owner and group it has after.
    virtual std::pair<std::uint32_t, std::uint32_t> giveOwner(SysFile& file, std::uint32_t owner,
                                                              std::uint32_t group) = 0;
    // Sets the entries and special bits of `list` (its owner and group are the file's). A file
    // system without named entries keeps what its mode can say.
    virtual SysError setAccess(SysFile& file, const AccessList& list) = 0;
    // Gives a new model the access a new file of this user's gets (the umask, a folder's
    // default list).
    virtual SysError giveNewFileAccess(SysFile& file) = 0;
    // Copies what a file carries besides its bytes, access and this program's tags (other
    // extended attributes; the Windows attributes); a sentence naming what could not be copied.
    virtual std::string copyExtras(SysFile& from, SysFile& to) = 0;
    // Sets the last modification time; only the file's owner (or root) may.
    virtual SysError setModified(SysFile& file, std::int64_t modifiedNs) = 0;

    // Locks: taken at once or not; the machine does the waiting, told by the caller's LockWait.
    virtual SysError tryLock(SysFile& file, bool exclusive) = 0;
    virtual void unlock(SysFile& file) = 0;

    // A checksum of the first `size` bytes, the one the readers take where times are too
    // coarse to tell a write (FileStamp::contentSum); nothing when they cannot be read.
    virtual std::optional<std::uint64_t> contentSum(SysFile& file, std::uint64_t size) = 0;

    // Everything else.
    // Whether a file's times move as its last handle closes (Windows), so that a stamp taken
    // through a handle the save holds is not the file as it is left.
    virtual bool timesSettleAtClose() { return false; }
    virtual std::optional<std::string> randomToken() = 0;
    // The waits for another program's hold: a steady clock and a pause.
    virtual std::int64_t steadyMs() = 0;
    virtual void pause(int ms) = 0;
    // Keeps terminating signals (Ctrl+C on Windows) from stopping the process between two
    // steps while held; they end it once let go.
    virtual void holdStops() = 0;
    virtual void releaseStops() = 0;
};

}  // namespace meshfold::platform
