#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/held_folder.h"
#include "platform/posix_util.h"
#include "platform/save_journal.h"
#include "platform/write_buffer.h"

namespace meshfold::platform {

namespace {

// The scratch names beside a model are fixed, hidden and no longer end in the model's
// extension, so file lists never show them and a stale one is found by its name alone. The
// name part is cut short so a name near the length limit leaves room.
constexpr std::size_t kLongestNamePart = 200;
constexpr std::size_t kLongestName = NAME_MAX;

std::string scratchName(const std::string& name, std::string_view role) {
    return "." + name.substr(0, kLongestNamePart) + ".meshfold-" + std::string(role);
}
std::string tempName(const std::string& name) { return scratchName(name, "saving"); }
std::string backupTempName(const std::string& name) { return scratchName(name, "backup"); }
std::string besideRecordName(const std::string& name) { return scratchName(name, "record"); }

constexpr std::size_t kCopyBlock = std::size_t{1} << 20;

// Copies `size` bytes of `from` (from its start) over the start of `to`; false with errno.
bool copyBytes(int from, int to, std::uint64_t size) {
    std::vector<char> block(kCopyBlock);
    std::uint64_t done = 0;
    while (done < size) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(block.size(), size - done));
        const ssize_t got = ::pread(from, block.data(), want, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = EIO;  // shorter than it was
            return false;
        }
        std::size_t put = 0;
        while (put < static_cast<std::size_t>(got)) {
            const ssize_t wrote = ::pwrite(to, block.data() + put, static_cast<std::size_t>(got) - put,
                                           static_cast<off_t>(done + put));
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote < 0) return false;
            put += static_cast<std::size_t>(wrote);
        }
        done += static_cast<std::uint64_t>(got);
    }
    return true;
}

// The size of everything `fd` holds, copied whole; false with errno.
bool copyWholeFile(int from, int to) {
    struct stat info {};
    if (::fstat(from, &info) != 0) return false;
    return copyBytes(from, to, static_cast<std::uint64_t>(info.st_size));
}

void appendSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!text.empty()) text += "; ";
    text += sentence;
}

// A file made for the save, removed through the folder it was made in unless it is kept.
struct Scratch {
    int folder = -1;  // not owned
    std::string name;
    UniqueFd fd;

    bool made() const { return fd.valid(); }
    // False with `error` extended when it could not be removed.
    bool remove(std::string& error) {
        if (name.empty()) return true;
        fd.reset();
        const bool removed = ::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
        if (!removed)
            appendSentence(error, "its temporary file " + name + " could not be removed (" +
                                      errnoText() + ")");
        name.clear();
        return removed;
    }
    void forget() {
        name.clear();
        fd.reset();
    }
};

class PosixAtomicFile final : public AtomicFile {
    // Where the buffer's blocks go; first in the class, as the members below use its type.
    auto out() {
        return [this](const char* data, std::size_t size) { writeAll(data, size); };
    }

public:
    struct Setup {
        HeldName held;
        std::optional<struct stat> original;  // the file replaced; nothing when it is new
        UniqueFd inPlace;                     // the file itself, opened for writing
        UniqueFd stateFolder;
        std::string stateFolderPath;
        SaveMethod method = SaveMethod::Replace;
        Scratch content;  // the new content: the temporary, or the guard copy
        Scratch backup;   // the old content under its temporary name, when asked for
        std::string notice;
    };

    PosixAtomicFile(Setup setup, WriteBuffer buffer)
        : s_(std::move(setup)), buffer_(std::move(buffer)) {}

    ~PosixAtomicFile() override { discard(); }

    void append(const char* data, std::size_t size) override {
        buffer_.append(data, size, out());
    }

    void appendLine(const char* data, std::size_t size) override {
        buffer_.appendLine(data, size, out());
    }

    void appendGathered(const std::string_view* pieces, std::size_t count) override {
        flush();
        if (!error_.empty()) return;
        if (!posixWriteGathered(s_.content.fd.get(), pieces, count)) {
            error_ = errnoText();
            return;
        }
        for (std::size_t i = 0; i < count; ++i) written_ += pieces[i].size();
        if (written_ - startedToDisk_ >= kWriteBehind) startWriteBack();
    }

    bool commit() override {
        flush();
        if (error_.empty() && ::fsync(s_.content.fd.get()) != 0) error_ = errnoText();
        if (error_.empty() && !stillTheFileRead()) error_ = kChangedDuringSave;
        if (error_.empty()) {
            if (s_.method == SaveMethod::Replace)
                replace();
            else
                overwriteInPlace();
        }
        if (!error_.empty()) {
            discard();
            return false;
        }
        keepBackup();
        return true;
    }

    const std::string& error() const override { return error_; }
    const std::string& notice() const override { return s_.notice; }
    bool leftAsItWas() const override { return leftAsItWas_; }
    SaveMethod method() const override { return s_.method; }

private:
    // Written data is sent to the disk in steps of this size while the rest is still being
    // made, so the final fsync finds little left to do.
    static constexpr std::uint64_t kWriteBehind = std::uint64_t{8} << 20;

    int folder() const { return s_.held.folder.get(); }

    void flush() { buffer_.flush(out()); }

    void writeAll(const char* data, std::size_t size) {
        if (!error_.empty()) return;
        if (!posixWriteAll(s_.content.fd.get(), data, size)) {
            error_ = errnoText();
            return;
        }
        written_ += size;
        if (written_ - startedToDisk_ >= kWriteBehind) startWriteBack();
    }

    void startWriteBack() {
#ifdef SYNC_FILE_RANGE_WRITE
        // Only starts the writing; the fsync in commit() is still what makes it durable.
        ::sync_file_range(s_.content.fd.get(), static_cast<off_t>(startedToDisk_),
                          static_cast<off_t>(written_ - startedToDisk_), SYNC_FILE_RANGE_WRITE);
#endif
        startedToDisk_ = written_;
    }

    // The name still names the file that was read (or still nothing, for a new file): a link
    // or another file put in its place during the save is never written through or over.
    bool stillTheFileRead() const {
        bool failed = false;
        const auto now = statAt(folder(), s_.held.name, failed);
        if (!s_.original) return !now && !failed;
        // A second name given to the file meanwhile would be split off by the rename.
        const bool splitsLinks = s_.method == SaveMethod::Replace && now && now->st_nlink > 1;
        return now && identityOf(*now) == identityOf(*s_.original) && !splitsLinks;
    }

    void replace() {
        // Renamed while still open, so the lock marks the temporary as in use up to the end.
        if (::renameat(folder(), s_.content.name.c_str(), folder(), s_.held.name.c_str()) != 0) {
            error_ = errnoText();
            return;
        }
        s_.content.forget();
        syncFolderAt(folder());
    }

    void overwriteInPlace() {
        const int target = s_.inPlace.get();
        const auto oldSize = static_cast<std::uint64_t>(s_.original->st_size);
        // Claims the room first, so a full disk is met while the file is still whole.
        if (written_ > oldSize &&
            ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(written_)) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS) {
            error_ = errnoText();
            return;
        }
        SaveRecord record{s_.held.path(), identityOf(*s_.original), written_,
                          guardPath()};
        const int recordFolder = s_.stateFolder ? s_.stateFolder.get() : folder();
        recordName_ = s_.stateFolder ? platform::recordName(record.identity)
                                     : besideRecordName(s_.held.name);
        if (!writeRecord(recordFolder, recordName_, record)) {
            error_ = "could not record the guard copy: " + errnoText();
            recordName_.clear();
            return;
        }
        // From here until the record is gone, a stop leaves a file that the next run finishes.
        if (!copyBytes(s_.content.fd.get(), target, written_) ||
            ::ftruncate(target, static_cast<off_t>(written_)) != 0 || ::fsync(target) != 0) {
            error_ = errnoText() +
                     "; the file is part old, part new until it is finished: the next load or "
                     "save of it finishes it from its guard copy " + record.guard;
            leftAsItWas_ = false;
            recordName_.clear();
            s_.content.forget();  // the guard copy and its record stay for the repair
            return;
        }
        ::unlinkat(recordFolder, recordName_.c_str(), 0);
        recordName_.clear();
        syncFolderAt(recordFolder);
        std::string ignored;
        s_.content.remove(ignored);
    }

    std::string guardPath() const {
        if (s_.content.folder == folder()) return s_.held.folderPath + "/" + s_.content.name;
        return s_.stateFolderPath + "/" + s_.content.name;
    }

    // The old content takes the name NAME.bak only now that the file itself is replaced.
    void keepBackup() {
        if (!s_.backup.made()) return;
        const std::string name = s_.held.name + ".bak";
        if (::renameat(folder(), s_.backup.name.c_str(), folder(), name.c_str()) != 0) {
            appendSentence(s_.notice, "the backup could not be named " + name + " (" +
                                          errnoText() + ")");
            std::string ignored;
            s_.backup.remove(ignored);
            return;
        }
        s_.backup.forget();
        syncFolderAt(folder());
    }

    void discard() {
        std::string trouble;
        if (!s_.content.remove(trouble) || !s_.backup.remove(trouble)) leftAsItWas_ = false;
        appendSentence(error_, trouble);
    }

    Setup s_;
    WriteBuffer buffer_;
    std::uint64_t written_ = 0;
    std::uint64_t startedToDisk_ = 0;
    std::string recordName_;
    std::string error_;
    bool leftAsItWas_ = true;
};

// A copy of the file as read, flushed, under its temporary backup name.
bool makeBackup(PosixAtomicFile::Setup& s, int source, std::string& error) {
    const std::string name = s.held.name + ".bak";
    if (name.size() > kLongestName) {
        error = "the backup's name " + name + " would be too long";
        return false;
    }
    s.backup.folder = s.held.folder.get();
    // Found only after the model was replaced, a folder in the way would lose the backup.
    bool failed = false;
    const auto existing = statAt(s.backup.folder, name, failed);
    if (existing && S_ISDIR(existing->st_mode)) {
        error = "cannot back up to " + name + ": it is a folder";
        return false;
    }
    const std::string temp = backupTempName(s.held.name);
    ::unlinkat(s.backup.folder, temp.c_str(), 0);
    s.backup.fd.reset(::openat(s.backup.folder, temp.c_str(),
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!s.backup.fd) {
        error = "cannot back up to " + name + ": " + errnoText();
        return false;
    }
    s.backup.name = temp;
    std::string refused;
    const bool copied = copyWholeFile(source, s.backup.fd.get()) &&
                        copyMetadata(source, s.backup.fd.get(), *s.original, refused) &&
                        ::fsync(s.backup.fd.get()) == 0;
    if (!refused.empty()) appendSentence(s.notice, "the backup " + refused);
    if (!copied) {
        error = "cannot back up to " + name + ": " + errnoText();
        std::string ignored;
        s.backup.remove(ignored);
        return false;
    }
    return true;
}

bool refusesNewFiles(int code) { return code == EACCES || code == EPERM; }

constexpr const char* kBusy = "another save of this file is still running";

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path,
                                               const ReplaceOptions& options, std::string& error) {
    PosixAtomicFile::Setup s;
    if (!holdName(path, s.held, error)) return nullptr;
    const int folder = s.held.folder.get();
    const std::string& name = s.held.name;

    bool failed = false;
    s.original = statAt(folder, name, failed);
    if (failed) {
        error = errnoText();
        return nullptr;
    }
    UniqueFd source;
    if (s.original) {
        if (S_ISLNK(s.original->st_mode)) {  // a link put there since it was followed
            error = kChangedDuringSave;
            return nullptr;
        }
        if (S_ISDIR(s.original->st_mode)) {
            error = "it is a folder, not a file";
            return nullptr;
        }
        if (!S_ISREG(s.original->st_mode)) {
            error = "it is not a regular file";
            return nullptr;
        }
        if (options.expected && identityOf(*s.original) != *options.expected) {
            error = kChangedDuringSave;
            return nullptr;
        }
        // Refuse a file the user may not write, as saving in place would: the rename alone
        // would otherwise replace a read-only file whenever its folder is writable.
        if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) {
            error = errnoText();
            return nullptr;
        }
        source.reset(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        if (source && (::fstat(source.get(), &opened) != 0 ||
                       identityOf(opened) != identityOf(*s.original))) {
            error = kChangedDuringSave;
            return nullptr;
        }
    }
    // A file read and since removed is written anew under its name, as a save always has.

    const bool appendOnly = folderIsAppendOnly(folder);
    if (!s.original && appendOnly) {
        error = "its folder lets no file be renamed into place (append-only)";
        return nullptr;
    }
    bool guardBeside = !appendOnly;
    if (s.original && (s.original->st_nlink > 1 || appendOnly))
        s.method = SaveMethod::GuardedInPlace;

    if (guardBeside) {
        s.content.folder = folder;
        s.content.fd = openScratch(folder, tempName(name));
        if (s.content.fd) {
            s.content.name = tempName(name);
        } else if (errno == EWOULDBLOCK) {
            error = kBusy;
            return nullptr;
        } else if (s.original && refusesNewFiles(errno)) {
            // A writable file in a folder that takes no new file is written in place.
            s.method = SaveMethod::GuardedInPlace;
            guardBeside = false;
        } else {
            error = errnoText();
            return nullptr;
        }
    }
    if (s.method == SaveMethod::GuardedInPlace) {
        // One in-place save of a file at a time, whichever of its names each was given: the
        // record is kept by the file's identity, and a stopped save is told from a running
        // one by this lock.
        // Written through this descriptor only, opened without following a link: whatever is
        // put under the name meanwhile, the bytes go into the file that was read.
        s.inPlace.reset(
            ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        if (!s.inPlace || ::fstat(s.inPlace.get(), &opened) != 0 ||
            identityOf(opened) != identityOf(*s.original)) {
            error = s.inPlace ? kChangedDuringSave : errnoText();
            std::string ignored;
            s.content.remove(ignored);
            return nullptr;
        }
        if (!lockWaiting(s.inPlace.get())) {
            error = kBusy;
            std::string ignored;
            s.content.remove(ignored);
            return nullptr;
        }
        // The record goes where every name of the file finds it: the user's state folder.
        s.stateFolder = openStateFolder(s.stateFolderPath);
        if (!guardBeside) {
            if (!s.stateFolder) {
                error = "its folder takes no new file, and there is no state folder to hold a "
                        "guard copy for writing it in place";
                return nullptr;
            }
            s.content.folder = s.stateFolder.get();
            const std::string guard = guardName(identityOf(*s.original));
            s.content.fd = openScratch(s.content.folder, guard);
            if (!s.content.fd) {
                error = errno == EWOULDBLOCK ? kBusy
                                             : "cannot make a guard copy in " + s.stateFolderPath +
                                                   ": " + errnoText();
                return nullptr;
            }
            s.content.name = guard;
        }
    }

    if (s.original && options.backup) {
        if (!source) {
            error = "cannot back up to " + name + ".bak: " + errnoText();
            std::string ignored;
            s.content.remove(ignored);
            return nullptr;
        }
        if (appendOnly || !makeBackup(s, source.get(), error)) {
            if (appendOnly)
                error = "cannot back up to " + name + ".bak: its folder lets no file be renamed";
            std::string ignored;
            s.content.remove(ignored);
            return nullptr;
        }
    } else if (guardBeside) {
        // Holding the lock of the file's temporary, the backup temporary of a killed save is
        // known to be stale.
        ::unlinkat(folder, backupTempName(name).c_str(), 0);
    }

    if (s.method == SaveMethod::Replace) {
        const int fd = s.content.fd.get();
        bool kept = true;
        if (s.original) {
            std::string refused;
            kept = copyMetadata(source ? source.get() : -1, fd, *s.original, refused);
            appendSentence(s.notice, refused);
        } else {
            kept = ::fchmod(fd, defaultFileMode()) == 0;
        }
        if (!kept) {
            error = errnoText();
            std::string ignored;
            s.content.remove(ignored);
            s.backup.remove(ignored);
            return nullptr;
        }
    }
    try {
        // The buffer first: out of memory, the temporary must not outlive the failure.
        WriteBuffer buffer;
        return std::make_unique<PosixAtomicFile>(std::move(s), std::move(buffer));
    } catch (const std::bad_alloc&) {
        std::string ignored;
        s.content.remove(ignored);
        s.backup.remove(ignored);
        throw;
    }
}

std::string describeSave(const std::string& path) {
    HeldName held;
    std::string error;
    if (!holdName(path, held, error)) return "not saved: " + error;
    bool failed = false;
    const auto info = statAt(held.folder.get(), held.name, failed);
    const bool folderTakesFiles =
        ::faccessat(held.folder.get(), ".", W_OK | X_OK, AT_EACCESS) == 0 &&
        !folderIsAppendOnly(held.folder.get());
    if (!info)
        return folderTakesFiles ? "created: a new file renamed into place"
                                : "not saved: its folder takes no new file";
    if (!S_ISREG(info->st_mode)) return "not saved: it is not a regular file";
    if (info->st_nlink > 1)
        return "in place, guarded: the file has " + std::to_string(info->st_nlink) +
               " names (hard links), which replacing it would split";
    if (!folderTakesFiles) return "in place, guarded: its folder takes no new file";
    return "replaced: a new file written beside it and renamed over it";
}

std::string finishInterruptedSave(const std::string& path) {
    HeldName held;
    std::string error;
    if (!holdName(path, held, error)) return {};
    bool failed = false;
    const auto info = statAt(held.folder.get(), held.name, failed);
    if (!info || !S_ISREG(info->st_mode)) return {};
    const FileIdentity identity = identityOf(*info);

    // Only looked in: a load must not make folders in the user's home.
    std::string statePath;
    const UniqueFd state = openStateFolder(statePath, false);
    struct Place {
        int folder;
        std::string name;
    };
    std::vector<Place> places;
    if (state) places.push_back({state.get(), recordName(identity)});
    places.push_back({held.folder.get(), besideRecordName(held.name)});
    for (const Place& place : places) {
        const auto record = readRecord(place.folder, place.name);
        if (!record || record->identity != identity) continue;
        UniqueFd target(::openat(held.folder.get(), held.name.c_str(),
                                 O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // A save that still holds the file is running, not stopped.
        if (target && ::flock(target.get(), LOCK_EX | LOCK_NB) != 0) return {};
        UniqueFd guard(::open(record->guard.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
        struct stat guardInfo {};
        if (!guard || ::fstat(guard.get(), &guardInfo) != 0 || !S_ISREG(guardInfo.st_mode) ||
            guardInfo.st_uid != ::geteuid() ||
            static_cast<std::uint64_t>(guardInfo.st_size) != record->size)
            return "a save of it was stopped while it wrote the file in place, and its guard "
                   "copy " + record->guard + " is missing or incomplete; the file may be part "
                   "old, part new (record: " + place.name + ")";
        if (::flock(guard.get(), LOCK_EX | LOCK_NB) != 0) return {};
        if (!readRecord(place.folder, place.name)) return {};  // it ended meanwhile
        struct stat targetInfo {};
        if (!target || ::fstat(target.get(), &targetInfo) != 0 ||
            identityOf(targetInfo) != identity || !copyBytes(guard.get(), target.get(), record->size) ||
            ::ftruncate(target.get(), static_cast<off_t>(record->size)) != 0 ||
            ::fsync(target.get()) != 0)
            return "a save of it was stopped while it wrote the file in place, and could not be "
                   "finished (" + errnoText() + "); its new content is in " + record->guard;
        ::unlinkat(place.folder, place.name.c_str(), 0);
        syncFolderAt(place.folder);
        ::unlink(record->guard.c_str());
        return "a save of it was stopped while it wrote the file in place; it has been finished "
               "from its guard copy";
    }
    return {};
}

}  // namespace meshfold::platform
