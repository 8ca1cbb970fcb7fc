// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "core/translation.h"
#include "platform/error_text.h"
#include "platform/posix_util.h"
#include "platform/save/access_list.h"
#include "platform/save/content_sum.h"
#include "platform/save/disk_save_system.h"
#include "platform/save/file_metadata.h"
#include "platform/save/held_folder.h"
#include "platform/save/held_stops_save_system.h"
#include "platform/save/random_text.h"
#include "platform/save/save_marker.h"
#include "platform/save/scratch_file.h"
#include "platform/save/terminating_signals.h"

namespace meshfold::platform {

namespace {

// Carries out the primitives of a save on Linux file descriptors: a call makes one or a few system
// calls and turns a failure's errno into a SysError with its kind and words. Names are looked up
// relative to a folder held open, so a folder renamed during a save does not send later steps
// elsewhere. A file is either opened by name or made as a scratch file, which may get its name
// only later through giveName(). Between calls, a file keeps the position of its next sequential
// write, and the system keeps one block for copying.
constexpr long kFuseMagic = 0x65735546;

// A code not listed stays Other and still carries the system's words. ENOTSUP and EWOULDBLOCK
// stand for EOPNOTSUPP and EAGAIN too: on Linux each pair is one number, and naming both would be
// a duplicate case.
SysError errorOf(int code) {
    Fault fault = Fault::Other;
    switch (code) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            fault = Fault::NoSpace;
            break;
        case EIO:
            fault = Fault::Io;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            fault = Fault::Denied;
            break;
        case ENOTSUP:
        case ENOSYS:
            fault = Fault::Unsupported;
            break;
        case ENOENT:
            fault = Fault::Missing;
            break;
        case EEXIST:
            fault = Fault::Exists;
            break;
        case EWOULDBLOCK:
            fault = Fault::Held;
            break;
        default:
            break;
    }
    // The text of the system's error; one that a file-size limit (ulimit -f) caused says so.
    const std::string text =
        code == EFBIG ? text::translated("Save", "the file is larger than the file-size limit")
                      : errnoText(code);
    return {fault, text};
}

// Reads errno, so it must come straight after the call that failed, before anything else can
// change it.
SysError lastError() { return errorOf(errno); }
// The system call is made in the argument, so errno is still its own when read here; after a
// success errno means nothing and is not looked at.
SysError failedUnless(bool done) { return done ? SysError{} : lastError(); }

// Holds either a plain descriptor or a scratch file, never both: each constructor fills one, and
// fd() takes the scratch file's descriptor when there is one.
class PosixFile final : public SysFile {
public:
    explicit PosixFile(UniqueFd fd) : fd_(std::move(fd)) {}
    explicit PosixFile(ScratchFile made) : scratch_(std::move(made)) {}
    ~PosixFile() override {
        // The machine removes the names it made; a file dropped keeps what the machine left.
        if (scratch_) scratch_->keepName();
    }
    int fd() const { return scratch_ ? scratch_->fd() : fd_.get(); }
    // Null for a file opened by name: only a file from make() can be given a name later.
    ScratchFile* scratch() { return scratch_ ? &*scratch_ : nullptr; }
    // Must match the descriptor's own offset: both start at 0, and write() and writeGathered()
    // advance this count only when they wrote at that offset.
    std::uint64_t position = 0;  // where the next write at its end goes without a seek

private:
    UniqueFd fd_;
    std::optional<ScratchFile> scratch_;
};

class PosixFolder final : public SysFolder {
public:
    explicit PosixFolder(UniqueFd fd) : fd_(std::move(fd)) {}
    int fd() const { return fd_.get(); }

private:
    UniqueFd fd_;
};

// The cast is unchecked: only a file or folder handed out by this implementation may come back to
// it.
int fdOf(SysFile& file) { return static_cast<PosixFile&>(file).fd(); }
int fdOf(SysFolder& folder) { return static_cast<PosixFolder&>(folder).fd(); }

// Whatever is not the mark takes the binding's attribute, so a further Tag value would need a case
// of its own here.
const char* attributeOf(Tag which) {
    return which == Tag::Mark ? kUnfinishedSaveAttribute : kBindingAttribute;
}

// A FIFO, a socket or a device comes out as Other. Link can be seen only because statxAt() does
// not follow links.
FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISLNK(mode)) return FileKind::Link;
    return FileKind::Other;
}

// Example: 2 s and 5 ns give 2000000005. A time before 1970 has negative seconds and nanoseconds
// counted forward, so -1 s and 500000000 ns give -500000000.
std::int64_t nanosecondsOf(const struct statx_timestamp& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// One statx gives all the machine asks of a file, its birth time among them where the file
// system keeps one.
FileLook lookOf(const struct statx& info) {
    FileLook look;
    look.kind = kindOf(info.stx_mode);
    const auto device = static_cast<std::uint64_t>(makedev(info.stx_dev_major, info.stx_dev_minor));
    // The birth time counts only when the mask says the file system filled it in. Otherwise it is
    // 0 on both sides of a comparison, and sameFile() rests on volume and number alone.
    look.key = FileKey{device, info.stx_ino,
                       (info.stx_mask & STATX_BTIME) != 0 ? nanosecondsOf(info.stx_btime) : 0};
    look.links = info.stx_nlink;
    look.stamp.identity = FileIdentity{device, info.stx_ino};
    look.stamp.size = info.stx_size;
    look.stamp.modifiedNs = nanosecondsOf(info.stx_mtime);
    look.stamp.changedNs = nanosecondsOf(info.stx_ctime);
    look.owner = info.stx_uid;
    look.group = info.stx_gid;
    // Drops the file type and keeps the permissions with setuid, setgid and sticky: 0100644
    // becomes 0644.
    look.mode = info.stx_mode & 07777;
    // Only the owner's write bit decides: 0444 and 0464 are both read-only, 0644 is not.
    look.readOnly = look.kind == FileKind::Regular && (info.stx_mode & S_IWUSR) == 0;
    // An append-only file counts as immutable too, since it can be neither overwritten nor
    // replaced by a rename.
    look.immutable = (info.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
    return look;
}

// A missing name is no error: the look comes back as Missing and `error` is left alone. Another
// failure gives the same empty look but sets `error`, so a caller that must tell them apart checks
// both. A link is described as itself, not as what it points to.
FileLook statxAt(int folder, const char* name, int flags, SysError& error) {
    struct statx info {};
    if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
                &info) != 0) {
        if (errno != ENOENT) error = lastError();
        return FileLook{};
    }
    return lookOf(info);
}

// Where the list has a mask, the group bits of the mode are the mask's, as POSIX access lists have
// it. Example: owner 6, owning group 4, mask 6, other 0 give 0600 + 0060 = 0660; without the mask
// they give 0640.
std::uint32_t modeOf(const AccessList& list) {
    std::uint32_t mode = list.special;
    bool mask = false;
    // The whole list is searched for a mask first, because the owning group's entry may stand
    // before it.
    for (const AccessEntry& entry : list.entries) mask = mask || entry.kind == AccessKind::Mask;
    for (const AccessEntry& entry : list.entries) {
        if (entry.kind == AccessKind::Owner) mode |= std::uint32_t{entry.bits} << 6;
        if (entry.kind == (mask ? AccessKind::Mask : AccessKind::OwningGroup))
            mode |= std::uint32_t{entry.bits} << 3;
        if (entry.kind == AccessKind::Other) mode |= entry.bits;
    }
    return mode;
}

// Where the system keeps no named entries, only what the mode says without them: the group
// its own entry, never a mask that named entries would have shared.
std::uint32_t plainModeOf(const AccessList& list) {
    // Example: owner 6, owning group 4, a named user 6, mask 6, other 0. modeOf() of the full list
    // is 0660, which would let the owning group write; with the named entries and mask gone it is
    // 0640.
    AccessList plain = list;
    std::erase_if(plain.entries, [](const AccessEntry& e) {
        return e.kind == AccessKind::Mask || e.kind == AccessKind::User ||
               e.kind == AccessKind::Group;
    });
    return modeOf(plain);
}

// Calls of SaveSystem not defined here, such as randomToken(), steadyMs(), pause(), holdStops()
// and releaseStops(), come from the base class.
class PosixSaveSystem final : public HeldStopsSaveSystem<HeldSignals> {
public:
    PosixSaveSystem() { watchTerminatingSignals(); }

    std::optional<HeldPlace> hold(const std::string& path, SysError& error) override {
        HeldName held;
        if (!holdName(path, held, error.text)) {
            // holdName() hands back words but no kind, so the machine sees Other whatever the
            // cause was.
            error.fault = Fault::Other;
            return std::nullopt;
        }
        return HeldPlace{std::make_unique<PosixFolder>(std::move(held.folder)), held.folderPath,
                         held.name};
    }

    // Leaves coarseTimes false, as that takes an open file to find out; ask the overload for an
    // open file where it matters.
    FileLook look(SysFolder& folder, const std::string& name, SysError& error) override {
        return statxAt(fdOf(folder), name.c_str(), 0, error);
    }

    FileLook look(SysFile& file, SysError& error) override {
        // With an empty name and AT_EMPTY_PATH, statx describes the descriptor itself, so the
        // answer holds even after the file's name was removed or given to another.
        FileLook look = statxAt(fdOf(file), "", AT_EMPTY_PATH, error);
        struct stat info {};
        if (!error && ::fstat(fdOf(file), &info) == 0)
            look.coarseTimes = timesTooCoarse(fdOf(file), info);
        return look;
    }

    FolderLook lookAtFolder(SysFolder& folder, const FileLook& file) override {
        FolderLook look;
        const int fd = fdOf(folder);
        look.appendOnly = folderIsAppendOnly(fd);
        // Making or renaming a name needs both write and search permission, asked for the
        // effective user. An append-only folder lets names be made but none replaced, so it does
        // not count as taking files.
        look.takesFiles = ::faccessat(fd, ".", W_OK | X_OK, AT_EACCESS) == 0 && !look.appendOnly;
        struct stat info {};
        const uid_t us = ::geteuid();
        // In a shared folder with the sticky bit, only the owner of a file (or of the folder)
        // may rename another file over it.
        if (::fstat(fd, &info) == 0 && (info.st_mode & S_ISVTX) != 0)
            look.stickyNotOurs = us != 0 && file.owner != us && info.st_uid != us;
        struct statfs system {};
        look.linksHidden =
            ::fstatfs(fd, &system) == 0 && static_cast<long>(system.f_type) == kFuseMagic;
        return look;
    }

    // A folder that cannot be opened gives an empty list, just as an empty one does.
    std::vector<std::string> list(SysFolder& folder) override {
        std::vector<std::string> names;
        // Opened anew instead of duplicated: closedir() closes the descriptor it was given, and a
        // duplicate would share its read position with the held folder, so a second listing would
        // start where the first ended.
        const int listed = ::openat(fdOf(folder), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listed < 0) return names;
        DIR* entries = ::fdopendir(listed);
        if (entries == nullptr) {
            ::close(listed);
            return names;
        }
        while (const struct dirent* entry = ::readdir(entries))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        ::closedir(entries);
        return names;
    }

    // AT_EACCESS asks for the effective user, the one the save acts as; without it the real user
    // would be checked.
    SysError mayWrite(SysFolder& folder, const std::string& name) override {
        return failedUnless(
            ::faccessat(fdOf(folder), name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0);
    }

    std::unique_ptr<SysFolder> stateFolder(bool create, std::string& path) override {
        UniqueFd fd = openStateFolder(path, create);
        if (!fd) return nullptr;
        return std::make_unique<PosixFolder>(std::move(fd));
    }

    // Unlike open(), this follows a link in the last part of the path. A path that leads to
    // something other than a folder gives null.
    std::unique_ptr<SysFolder> openFolder(const std::string& path) override {
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd) return nullptr;
        return std::make_unique<PosixFolder>(std::move(fd));
    }

    std::unique_ptr<SysFile> open(SysFolder& folder, const std::string& name, OpenFor how,
                                  SysError& error) override {
        // Writing opens for reading as well, so that the same handle can serve read(), copy() and
        // contentSum().
        const int access = how == OpenFor::Writing ? O_RDWR : O_RDONLY;
        UniqueFd fd(
            ::openat(fdOf(folder), name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!fd) {
            error = lastError();
            return nullptr;
        }
        // Opened without blocking, so a FIFO put in the model's place cannot hang the save.
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
        return std::make_unique<PosixFile>(std::move(fd));
    }

    MadeFile make(SysFolder& folder, const std::string& prefix, SysError& error) override {
        // Mode 0600 keeps the content to this user until setAccess() or giveNewFileAccess() opens
        // it to others.
        ScratchFile made = ScratchFile::make(fdOf(folder), prefix, 0600);
        if (!made.valid()) {
            error = lastError();
            return {};
        }
        // Taken before `made` is moved from; empty while the file is unnamed.
        std::string name = made.name();
        return MadeFile{std::make_unique<PosixFile>(std::move(made)), std::move(name)};
    }

    // The folder and prefix were settled in make(), so those passed here are not used. A file that
    // already has a name keeps it and the call succeeds. `made.file` must not be null.
    SysError giveName(SysFolder& folder, MadeFile& made, const std::string& prefix) override {
        static_cast<void>(folder);
        static_cast<void>(prefix);
        if (!made.name.empty()) return {};
        ScratchFile* scratch = static_cast<PosixFile&>(*made.file).scratch();
        if (scratch == nullptr || !scratch->giveName()) return lastError();
        made.name = scratch->name();
        return {};
    }

    bool names(SysFolder& folder, const std::string& name, SysFile& file) override {
        return namesTheFile(fdOf(folder), name, fdOf(file));
    }

    // Both names are in one folder, so the replacement is atomic: whoever opens `to` finds the old
    // file or the new one, never none.
    SysError rename(SysFolder& folder, const std::string& from, const std::string& to) override {
        return failedUnless(::renameat(fdOf(folder), from.c_str(), fdOf(folder), to.c_str()) == 0);
    }

    // Removes only the name: content still open through a handle, such as the one the sweep holds,
    // lives until that handle closes.
    SysError remove(SysFolder& folder, const std::string& name) override {
        return failedUnless(::unlinkat(fdOf(folder), name.c_str(), 0) == 0);
    }

    SysError syncFolder(SysFolder& folder) override {
        syncFolderAt(fdOf(folder));
        return {};
    }

    // Example: pieces of 100 and 50 bytes from 0 go out in sequence and bring the position to 150.
    // A write at 0 then goes through writeAllAt() and leaves the position at 150, so the next
    // piece at 150 is sequential again.
    SysError write(SysFile& file, std::uint64_t at, std::string_view bytes) override {
        auto& posix = static_cast<PosixFile&>(file);
        const bool atEnd = at == posix.position;
        const bool written = atEnd ? posixWriteAll(posix.fd(), bytes.data(), bytes.size())
                                   : writeAllAt(posix.fd(), bytes.data(), bytes.size(), at);
        if (!written) return lastError();
        if (atEnd) posix.position += bytes.size();
        return {};
    }

    SysError writeGathered(SysFile& file, std::uint64_t at, const std::string_view* pieces,
                           std::size_t count) override {
        auto& posix = static_cast<PosixFile&>(file);
        // Away from the position, the pieces go one by one through write(), which chooses the way
        // for each. At the position, pieces of 4 and 10 bytes go together and advance it by 14.
        if (at != posix.position) return SaveSystem::writeGathered(file, at, pieces, count);
        if (!posixWriteGathered(posix.fd(), pieces, count)) return lastError();
        for (std::size_t i = 0; i < count; ++i) posix.position += pieces[i].size();
        return {};
    }

    // One pread, which may give fewer bytes than asked for, so callers go on until 0. A failure
    // gives 0 as well, with `error` set. pread leaves the descriptor's offset alone, which write()
    // depends on.
    std::size_t read(SysFile& file, std::uint64_t at, char* into, std::size_t size,
                     SysError& error) override {
        const ssize_t got = retryInterrupted(
            [&] { return ::pread(fdOf(file), into, size, static_cast<off_t>(at)); });
        if (got < 0) {
            error = lastError();
            return 0;
        }
        return static_cast<std::size_t>(got);
    }

    SysError copy(SysFile& from, SysFile& to, std::uint64_t size) override {
        // One block for every copy of the save, made with the system (before the first step).
        if (block_.empty()) block_ = std::vector<char>(kCopyBlockSize);
        // A source found shorter than its size fails as EIO too: the device's words fit both.
        if (copyBytes(fdOf(from), fdOf(to), size, block_)) return {};
        return lastError();
    }

    // Covers the file's data and size, not the name that leads to it; that is for syncFolder().
    SysError flush(SysFile& file) override { return failedUnless(::fsync(fdOf(file)) == 0); }

    // The write position stays as it was: after 100 bytes written and a cut to 40, a write at 40
    // is no longer sequential and goes through writeAllAt().
    SysError truncate(SysFile& file, std::uint64_t size) override {
        return failedUnless(::ftruncate(fdOf(file), static_cast<off_t>(size)) == 0);
    }

    void startWriteBack(SysFile& file, std::uint64_t at, std::uint64_t size) override {
#ifdef SYNC_FILE_RANGE_WRITE
        ::sync_file_range(fdOf(file), static_cast<off_t>(at), static_cast<off_t>(size),
                          SYNC_FILE_RANGE_WRITE);
#endif
    }

    SysError claimRoom(SysFile& file, std::uint64_t size) override {
        // FALLOC_FL_KEEP_SIZE reserves blocks past the end without moving the end, so no reader
        // sees the file grow. The size must be above 0, as fallocate refuses 0.
        if (::fallocate(fdOf(file), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
            return {};
        if (errno == EOPNOTSUPP || errno == ENOSYS) return {Fault::Unsupported, errnoText()};
        return lastError();
    }

    bool keepsTags(SysFile& file) override { return keepsMarks(fdOf(file)); }

    std::optional<std::string> tag(SysFile& file, Tag which) override {
        bool tooLong = false;
        auto text = attributeText(fdOf(file), attributeOf(which), tooLong);
        // A tag too long to be one of this program's is still a tag: never taken for none.
        if (tooLong) return std::string(1, '\0');
        return text;
    }

    // Creates the attribute or replaces its text. For the mark, an error can come from the flush
    // after the attribute was set, so a failure does not prove that the file carries no mark.
    SysError setTag(SysFile& file, Tag which, const std::string& text) override {
        const int fd = fdOf(file);
        if (::fsetxattr(fd, attributeOf(which), text.data(), text.size(), 0) != 0)
            return lastError();
        return which == Tag::Mark ? failedUnless(::fsync(fd) == 0) : SysError{};
    }

    SysError clearTag(SysFile& file, Tag which) override {
        const int fd = fdOf(file);
        // An attribute that is not there counts as cleared, so clearing can be repeated. The
        // removal of a mark is flushed like its setting, or a power cut could bring the mark back.
        if (::fremovexattr(fd, attributeOf(which)) != 0 && errno != ENODATA) return lastError();
        return which == Tag::Mark ? failedUnless(::fsync(fd) == 0) : SysError{};
    }

    Person me() override {
        Person person{static_cast<std::uint32_t>(::geteuid()), {}};
        gid_t groups[NGROUPS_MAX];
        const int count = ::getgroups(NGROUPS_MAX, groups);
        // Added by hand because getgroups() need not include the effective group; it may then be
        // listed twice. Should getgroups() fail, its -1 runs the loop no times and this group is
        // the only one.
        person.groups.push_back(static_cast<std::uint32_t>(::getegid()));
        for (int i = 0; i < count; ++i)
            person.groups.push_back(static_cast<std::uint32_t>(groups[i]));
        return person;
    }

    Person person(std::uint32_t user) override {
        Person person{user, {}};
        std::vector<char> buffer(16384);
        struct passwd entry {};
        struct passwd* found = nullptr;
        // An unknown user is no error to getpwuid_r: it returns 0 and leaves `found` null. The
        // name used below points into `buffer`, which must live as long as it is used.
        if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
            return person;
        int count = 64;
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        // When 64 places are too few, the call fails and puts the number needed in `count`: for
        // 100 groups the list is resized to 100 and asked for again.
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
            groups.resize(static_cast<std::size_t>(count));
            ::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count);
        }
        // Bounded by the list's size too, as the second call can raise `count` once more if groups
        // were added in between.
        for (int i = 0; i < count && i < static_cast<int>(groups.size()); ++i)
            person.groups.push_back(groups[static_cast<std::size_t>(i)]);
        return person;
    }

    AccessList folderAccess(SysFolder& folder) override { return accessListOf(fdOf(folder)); }

    AccessList access(SysFile& file) override { return accessListOf(fdOf(file)); }

    std::pair<std::uint32_t, std::uint32_t> giveOwner(SysFile& file, std::uint32_t owner,
                                                      std::uint32_t group) override {
        const int fd = fdOf(file);
        // An owner of -1 means unchanged. Example: user 1000, a member of group 50, asks for 1001
        // and 50: the first call is refused, the second sets the group, and the result read back
        // is 1000 and 50.
        if (::fchown(fd, owner, group) != 0 && ::fchown(fd, static_cast<uid_t>(-1), group) != 0) {
            // Neither could be given: the file keeps this user and the group it was made with.
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0) return {static_cast<std::uint32_t>(::geteuid()), group};
        return {info.st_uid, info.st_gid};
    }

    SysError setAccess(SysFile& file, const AccessList& list) override {
        const int fd = fdOf(file);
        // Whether the list was stored decides the mode below. On a file with named entries, chmod
        // writes the group bits into the mask, so they must be the mask's own; the owning group's
        // narrower bits would cut the named entries down.
        const bool named = setAccessList(fd, list);
        // Set after the list: a change of owner clears setuid and setgid, and the mode is the
        // one thing every file system keeps.
        const std::uint32_t mode = named ? modeOf(list) : plainModeOf(list);
        if (::fchmod(fd, mode) == 0 || errno == EOPNOTSUPP || errno == ENOSYS || errno == ENOTSUP)
            return {};
        // A file system of one owner (FAT through FUSE) refuses what it cannot store.
        return errno == EPERM ? SysError{} : lastError();
    }

    SysError giveNewFileAccess(SysFile& file) override {
        // A file from make() has mode 0600 and would stay closed to everyone else without this. A
        // file system that cannot store modes is no reason to fail the save.
        if (::fchmod(fdOf(file), defaultFileMode()) == 0 || errno == EOPNOTSUPP ||
            errno == ENOSYS || errno == ENOTSUP || errno == EPERM)
            return {};
        return lastError();
    }

    std::string copyExtras(SysFile& from, SysFile& to) override {
        return copyAttributes(fdOf(from), fdOf(to));
    }

    SysError setModified(SysFile& file, std::int64_t modifiedNs) override {
        // UTIME_OMIT leaves the access time alone. The split reverses nanosecondsOf(): 2000000005
        // becomes 2 s and 5 ns. A later write would move the time again, so this belongs after the
        // last one.
        const struct timespec times[2] = {{0, UTIME_OMIT},
                                          {static_cast<time_t>(modifiedNs / 1000000000),
                                           static_cast<long>(modifiedNs % 1000000000)}};
        return failedUnless(::futimens(fdOf(file), times) == 0);
    }

    // A flock belongs to the opening of the file, not to the process: a second opening in this
    // very process is refused too, and the lock goes when the handle closes. The sweep therefore
    // keeps its handle until the name is removed.
    SysError tryLock(SysFile& file, bool exclusive) override {
        if (retryInterrupted([&] {
                return ::flock(fdOf(file), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
            }) == 0)
            return {};
        if (errno == EWOULDBLOCK) return {Fault::Held, errnoText()};
        // A file system without locks counts as locked.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)
            return {Fault::Unsupported, errnoText()};
        return lastError();
    }

    void unlock(SysFile& file) override { ::flock(fdOf(file), LOCK_UN); }

    std::optional<std::uint64_t> contentSum(SysFile& file, std::uint64_t size) override {
        // The qualifier is needed: a bare contentSum would find this member instead of the free
        // function.
        return platform::contentSum(fdOf(file), size);
    }

private:
    static constexpr std::size_t kCopyBlockSize = std::size_t{1} << 20;
    // Empty until the first copy(), then kept at 1048576 bytes for those that follow.
    std::vector<char> block_;
};

}  // namespace

// The caller owns the system; each one has its own copy block, and making it starts the watch for
// terminating signals.
std::unique_ptr<SaveSystem> makeDiskSaveSystem() { return std::make_unique<PosixSaveSystem>(); }

}  // namespace meshfold::platform
