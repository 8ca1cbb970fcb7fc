// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "platform/error_text.h"
#include "platform/posix_util.h"
#include "platform/save/atomic_file.h"
#include "platform/save/content_sum.h"
#include "platform/save/earlier_content.h"
#include "platform/save/file_metadata.h"
#include "platform/save/held_folder.h"
#include "platform/save/leftovers.h"
#include "platform/save/lock_wait.h"
#include "platform/save/random_text.h"
#include "platform/save/save_marker.h"
#include "platform/save/save_plan.h"
#include "platform/save/scratch_file.h"
#include "platform/save/terminating_signals.h"
#include "platform/write_buffer.h"

namespace meshfold::platform {

namespace {

// The text of the system's error; one that a file-size limit (ulimit -f) caused says so.
std::string ioText() {
    if (errno == EFBIG) return "the file is larger than the file-size limit";
    return errnoText();
}

// The file a save acts on, taken once: its name held, what was there, and that file opened.
struct Target {
    HeldName held;
    std::optional<struct stat> original;  // nothing for a new file
    UniqueFd file;  // the original: read-only, or read-write for a save in place
    SavePlan plan;
    std::optional<FileStamp> expected;  // what the name must still hold at the last step
    std::optional<Binding> binding;     // what binds this save's files to the file

    int folder() const { return held.folder.get(); }
    KeptIn keptIn() const {
        return plan.scratchBeside ? KeptIn::BesideTheFile : KeptIn::StateFolder;
    }
};

// What a save needs besides its target: where the new content goes, the backup, and for a
// restore the earlier content whose mark the file already carries.
struct Scratches {
    ScratchFile content;
    ScratchFile backup;
    UniqueFd stateFolder;
    std::string stateFolderPath;
    std::optional<EarlierContent> adopted;
    std::string notice;
    // Made before the first step that must not fail for want of memory.
    std::vector<char> block;

    int scratchFolder(const Target& t) const {
        return t.plan.scratchBeside ? t.folder() : stateFolder.get();
    }
};

class PosixAtomicFile final : public AtomicFile {
    // Where the buffer's blocks go; first in the class, as the members below use its type.
    auto out() {
        return [this](const char* data, std::size_t size) { writeAll(data, size); };
    }

public:
    PosixAtomicFile(Target target, Scratches scratches, WriteBuffer buffer)
        : t_(std::move(target)), s_(std::move(scratches)), buffer_(std::move(buffer)) {}

    void writeBytes(std::string_view bytes) override {
        buffer_.append(bytes.data(), bytes.size(), out());
    }

    void writeLine(std::string_view line) override {
        buffer_.appendLine(line.data(), line.size(), out());
    }

    void writeGathered(const std::string_view* pieces, std::size_t count) override {
        flush();
        if (!error_.empty()) return;
        if (!posixWriteGathered(s_.content.fd(), pieces, count)) {
            error_ = ioText();
            return;
        }
        for (std::size_t i = 0; i < count; ++i) written_ += pieces[i].size();
        if (written_ - startedToDisk_ >= kWriteBehind) startWriteBack();
    }

    bool commit() override {
        flush();
        if (error_.empty() && ::fsync(s_.content.fd()) != 0) error_ = ioText();
        if (!error_.empty()) return failed(SaveOutcome::Io);
        // From here each step runs to its end: a terminating signal waits for the last one.
        HeldSignals held;
        if (t_.file && !lockWaiting(t_.file.get(), t_.held.name)) {
            error_ = kStillHeld;
            return failed(SaveOutcome::Busy);
        }
        if (!stillTheFileRead()) {
            error_ = kChangedWhileRead;
            return failed(SaveOutcome::ChangedWhileRead);
        }
        if (t_.plan.method == SaveMethod::GuardedInPlace) claimRoom();
        if (error_.empty()) nameTheBackup();
        if (error_.empty()) {
            if (t_.plan.method == SaveMethod::Replace)
                replace();
            else
                overwriteInPlace();
        }
        if (!error_.empty()) return failed(SaveOutcome::Io);
        outcome_ = SaveOutcome::Saved;
        return true;
    }

    std::string error() const override { return error_; }
    SaveOutcome outcome() const override { return outcome_; }
    std::string notice() const override { return s_.notice; }
    bool leftAsItWas() const override { return leftAsItWas_; }
    SaveMethod method() const override { return t_.plan.method; }
    std::optional<FileStamp> savedStamp() const override { return saved_; }

private:
    bool failed(SaveOutcome outcome) {
        if (outcome_ == SaveOutcome::Saved) outcome_ = outcome;
        return false;
    }

    // Written data is sent to the disk in steps of this size while the rest is still being
    // made, so the final fsync finds little left to do.
    static constexpr std::uint64_t kWriteBehind = std::uint64_t{8} << 20;

    void flush() { buffer_.flush(out()); }

    void writeAll(const char* data, std::size_t size) {
        if (!error_.empty()) return;
        if (!posixWriteAll(s_.content.fd(), data, size)) {
            error_ = ioText();
            return;
        }
        written_ += size;
        if (written_ - startedToDisk_ >= kWriteBehind) startWriteBack();
    }

    void startWriteBack() {
#ifdef SYNC_FILE_RANGE_WRITE
        // Only starts the writing; the fsync in commit() is still what makes it durable.
        ::sync_file_range(s_.content.fd(), static_cast<off_t>(startedToDisk_),
                          static_cast<off_t>(written_ - startedToDisk_), SYNC_FILE_RANGE_WRITE);
#endif
        startedToDisk_ = written_;
    }

    // The name still names the file that was read, as it was read (or still nothing, for a new
    // file): a link or another file put in its place, or a write into it, stops the save.
    bool stillTheFileRead() const {
        bool failed = false;
        const auto now = statAt(t_.folder(), t_.held.name, failed);
        if (!t_.original) return !now && !failed;
        if (!now || !t_.expected || stampOf(*now) != *t_.expected) return false;
        // A second name given to the file meanwhile would be split off by the rename.
        if (t_.plan.method == SaveMethod::Replace && now->st_nlink != 1) return false;
        return sameContentAsRead();
    }

    // Where the times cannot tell a write of the same size, the bytes are summed again.
    bool sameContentAsRead() const {
        if (!t_.expected->contentSum) return true;
        if (!t_.file) return false;
        const auto sum = contentSum(t_.file.get(), t_.expected->size);
        return sum && *sum == *t_.expected->contentSum;
    }

    // Claims the room a larger content needs, so a full disk is met while the file is whole.
    void claimRoom() {
        const auto oldSize = static_cast<std::uint64_t>(t_.original->st_size);
        if (written_ <= oldSize) return;
        if (::fallocate(t_.file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(written_)) != 0) {
            if (errno != EOPNOTSUPP && errno != ENOSYS) error_ = ioText();
            return;
        }
        // The claim moves the file's change time: from here it is held to the file as claimed.
        t_.expected = stampOf(t_.file.get());
    }

    // The old content takes the name NAME.bak before the file changes: when it cannot, the
    // file is not saved, and the old content is never left under a temporary name alone.
    void nameTheBackup() {
        if (!s_.backup.valid()) return;
        const std::string name = t_.held.name + ".bak";
        if (!s_.backup.renameOver(name)) {
            error_ = "cannot keep the backup " + name + ": " + errnoText();
            return;
        }
        backupNamed_ = true;
        clearBinding(s_.backup.fd());
        syncFolderAt(t_.folder());
    }

    void failAfterTheBackup() {
        if (!backupNamed_) return;
        appendSentence(error_, "the file is as it was, and " + t_.held.name +
                                   ".bak now holds that same content");
        leftAsItWas_ = false;
    }

    void replace() {
        if (!s_.content.renameOver(t_.held.name)) {
            error_ = ioText();
            failAfterTheBackup();
            return;
        }
        // The model now: it belongs to no other file.
        clearBinding(s_.content.fd());
        syncFolderAt(t_.folder());
        saved_ = savedStampOf(s_.content.fd());
        forgetAdopted();
    }

    // On a file system of coarse times the stamp of the saved file holds its sum, so that the
    // next save of the same window is held to it as well.
    std::optional<FileStamp> savedStampOf(int fd) const {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return std::nullopt;
        FileStamp stamp = stampOf(info);
        if (timesTooCoarse(fd, info)) stamp.contentSum = contentSum(fd, stamp.size);
        return stamp;
    }

    void overwriteInPlace() {
        std::optional<ScratchFile> earlier;
        if (!s_.adopted) {
            earlier = keepEarlierContent();
            if (!earlier) {
                failAfterTheBackup();
                return;
            }
        }
        const int file = t_.file.get();
        if (!copyBytes(s_.content.fd(), file, written_, s_.block) ||
            ::ftruncate(file, static_cast<off_t>(written_)) != 0 || ::fsync(file) != 0) {
            error_ = ioText() +
                     "; the file is unfinished, and its content from before this "
                     "save is kept in " +
                     earlierPath();
            leftAsItWas_ = false;
            if (earlier) earlier->keepName();
            return;
        }
        if (!clearMark(file)) {
            // Removed but not flushed, the mark may come back after a crash: its copy stays,
            // bound, until a later save finds no mark naming it.
            const std::string why = errnoText();
            const bool gone = !markOf(file);
            appendSentence(
                s_.notice,
                std::string("its mark of an unfinished save ") +
                    (gone ? "was removed but could not be flushed (" : "could not be removed (") +
                    why + "); its earlier content is kept in " + earlierPath());
            if (earlier) earlier->keepName();
            return;
        }
        if (earlier) earlier->removeName();
        forgetAdopted();
        saved_ = savedStampOf(file);
    }

    // A flushed copy of the file as it is, bound to it and given its permissions before it has
    // a name, and the file marked with it: from here until the mark is cleared, whoever reads
    // the file is told.
    std::optional<ScratchFile> keepEarlierContent() {
        const KeptIn keptIn = t_.keptIn();
        const int folder = s_.scratchFolder(t_);
        ScratchFile copy = ScratchFile::make(
            folder, scratchPrefix(ScratchRole::Earlier, t_.held.name, keptIn), 0600);
        const auto size = static_cast<std::uint64_t>(t_.original->st_size);
        const bool copied = copy.valid() && copyBytes(t_.file.get(), copy.fd(), size, s_.block);
        // Shown with the time its content was last written, not the time of this save.
        if (copied) giveTimesOf(copy.fd(), *t_.original);
        // Readers of the file may read its earlier content beside it, to put it back; the
        // state folder is this user's alone.
        const bool made = copied && copy.bind(*t_.binding) &&
                          (keptIn == KeptIn::StateFolder ||
                           givePermissionsOf(t_.file.get(), copy.fd(), *t_.original)) &&
                          ::fsync(copy.fd()) == 0 && copy.giveName();
        if (!made) {
            error_ = "cannot keep a copy of its earlier content: " + ioText();
            return std::nullopt;
        }
        syncFolderAt(folder);
        // Written to by something else during the copy, the copy is no earlier content.
        if (!stillTheFileRead()) {
            error_ = kChangedWhileRead;
            outcome_ = SaveOutcome::ChangedWhileRead;
            return std::nullopt;
        }
        const SaveMark mark{keptIn, copy.name(), t_.binding->token, size, s_.stateFolderPath};
        const std::string path = earlierPathOf(mark, t_.held.folderPath);
        if (!setMark(t_.file.get(), mark)) return failedToMark(copy, path);
        earlierPath_ = path;
        return copy;
    }

    // The mark was not set, or not made durable: it goes before its copy does. A mark that
    // stays keeps its copy, and the message says where that is.
    std::optional<ScratchFile> failedToMark(ScratchFile& copy, const std::string& path) {
        error_ = "cannot mark the file while it is written: " + ioText();
        if (clearMark(t_.file.get())) return std::nullopt;
        appendSentence(error_, "its mark could not be removed either (" + errnoText() +
                                   "); the file is as it was, and its content is also kept in " +
                                   path);
        copy.keepName();
        leftAsItWas_ = false;
        return std::nullopt;
    }

    std::string earlierPath() const { return s_.adopted ? s_.adopted->path : earlierPath_; }

    // A restore that is done no longer needs the copy it put back.
    void forgetAdopted() {
        if (s_.adopted) appendSentence(s_.notice, s_.adopted->remove());
    }

    Target t_;
    Scratches s_;
    WriteBuffer buffer_;
    std::uint64_t written_ = 0;
    std::uint64_t startedToDisk_ = 0;
    std::string error_;
    std::string earlierPath_;
    std::optional<FileStamp> saved_;
    SaveOutcome outcome_ = SaveOutcome::Saved;
    bool backupNamed_ = false;
    bool leftAsItWas_ = true;
};

// What a restore asks of the save beside the path: the file must be as it was found, and the
// earlier content it already has a mark for serves as that save's guard.
struct SaveRequest {
    ReplaceOptions options;
    std::optional<EarlierContent> adopted;
};

// Why a save cannot start, and what kind of reason it is.
struct Failure {
    std::string error;
    SaveOutcome outcome = SaveOutcome::Io;
    bool set(SaveOutcome kind, std::string why) {
        outcome = kind;
        error = std::move(why);
        return false;
    }
};

// The file as it was found is the file read, as it was read; opened, it is still that file.
bool openTheFileRead(const ReplaceOptions& options, Target& t, Failure& failure) {
    if (options.expected && stampOf(*t.original) != *options.expected)
        return failure.set(SaveOutcome::ChangedWhileRead, kChangedWhileRead);
    const bool inPlace = t.plan.method == SaveMethod::GuardedInPlace;
    t.file.reset(::openat(t.folder(), t.held.name.c_str(),
                          (inPlace ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (t.file && (::fstat(t.file.get(), &opened) != 0 || stampOf(opened) != stampOf(*t.original)))
        return failure.set(SaveOutcome::ChangedWhileRead, kChangedWhileRead);
    // A file that may be written but not read is replaced all the same; in place it must be
    // read for the copy of its earlier content.
    if (!t.file && inPlace) return failure.set(SaveOutcome::Io, errnoText());
    if (t.file) ::fcntl(t.file.get(), F_SETFL, ::fcntl(t.file.get(), F_GETFL) & ~O_NONBLOCK);
    t.expected = stampOf(*t.original);
    // The sum of the bytes that were read travels with the stamp they were read under.
    if (options.expected) t.expected->contentSum = options.expected->contentSum;
    return true;
}

bool takeTarget(const std::string& path, const ReplaceOptions& options, Target& t,
                Failure& failure) {
    if (!holdName(path, t.held, failure.error))
        return failure.set(SaveOutcome::Refused, failure.error);
    bool failed = false;
    t.original = statAt(t.folder(), t.held.name, failed);
    if (failed) return failure.set(SaveOutcome::Io, errnoText());
    if (t.original && S_ISLNK(t.original->st_mode))  // a link put there since the walk
        return failure.set(SaveOutcome::ChangedWhileRead, kChangedWhileRead);
    t.plan = planSave(t.held, t.original);
    if (!t.plan.refusal.empty())
        return failure.set(t.plan.readOnly ? SaveOutcome::ReadOnly : SaveOutcome::Refused,
                           t.plan.refusal);
    if (!t.original) return true;  // a file read and since removed is written anew
    if (!openTheFileRead(options, t, failure)) return false;
    const auto token = randomToken();
    if (!token) return failure.set(SaveOutcome::Io, "the system gives no random bytes");
    t.binding = Binding{identityOf(*t.original), *token};
    return true;
}

// A file whose save in place was stopped halfway is settled first: saved over, it would lose
// the only word of where its earlier content is.
// A mark whose save is still running (it holds the file's lock) is waited for: once that save
// has ended, its file is whole again, or its mark stays and this is a stopped save after all.
bool unsettled(const Target& t, bool restoring, Failure& failure) {
    if (restoring || !t.file) return false;
    SaveMark mark;
    MarkState state = stoppedSaveMark(t.file.get(), t.held.name, mark);
    if (state == MarkState::StillHeld) return !failure.set(SaveOutcome::Busy, kStillHeld);
    if (state == MarkState::SaveEnded)
        state = markOf(t.file.get()) ? MarkState::Stopped : MarkState::None;
    if (state == MarkState::None) return false;
    failure.set(SaveOutcome::Refused, settleFirstMessage(earlierPathOf(mark, t.held.folderPath)));
    return true;
}

// A scratch file of this save, bound to the file where there is one.
ScratchFile makeScratch(const Target& t, const Scratches& s, ScratchRole role) {
    ScratchFile file =
        ScratchFile::make(s.scratchFolder(t), scratchPrefix(role, t.held.name, t.keptIn()), 0600);
    // Unbound, a leftover of a killed save is only one a later save cannot prove its own.
    if (file.valid() && t.binding) file.bind(*t.binding);
    return file;
}

// A new file's permissions; a file system without them has none to give.
bool giveNewFileMode(int fd) {
    return ::fchmod(fd, defaultFileMode()) == 0 || errno == EOPNOTSUPP || errno == ENOSYS ||
           errno == ENOTSUP || errno == EPERM;
}

bool makeContent(const Target& t, Scratches& s, Failure& failure) {
    if (!t.plan.scratchBeside) {
        s.stateFolder = openStateFolder(s.stateFolderPath);
        if (!s.stateFolder)
            return failure.set(SaveOutcome::Refused,
                               "its folder takes no new file, and there is no state folder of "
                               "this user's to hold the new content while the file is written "
                               "in place");
    }
    s.content = makeScratch(t, s, ScratchRole::Saving);
    if (!s.content.valid()) return failure.set(SaveOutcome::Io, errnoText());
    if (t.plan.method == SaveMethod::GuardedInPlace) return true;
    std::string refused;
    const bool kept =
        t.original ? copyMetadata(t.file ? t.file.get() : -1, s.content.fd(), *t.original, refused)
                   : giveNewFileMode(s.content.fd());
    appendSentence(s.notice, refused);
    return kept || failure.set(SaveOutcome::Io, errnoText());
}

// Why NAME.bak cannot be made; empty when it can be tried.
std::string backupRefusal(const Target& t, const std::string& name) {
    if (name.size() > NAME_MAX) return "the backup's name " + name + " would be too long";
    if (!t.plan.scratchBeside)
        return "cannot back up to " + name + ": its folder takes no new file";
    // Found only at the last step, a folder in the way is better told at once.
    bool failed = false;
    const auto existing = statAt(t.folder(), name, failed);
    if (existing && S_ISDIR(existing->st_mode))
        return "cannot back up to " + name + ": it is a folder";
    if (!t.file) return "cannot back up to " + name + ": the file cannot be read";
    return {};
}

// A flushed copy of the file as read, to take the name NAME.bak just before the file changes.
bool makeBackup(const Target& t, Scratches& s, Failure& failure) {
    const std::string name = t.held.name + ".bak";
    if (std::string why = backupRefusal(t, name); !why.empty())
        return failure.set(SaveOutcome::Refused, why);
    s.backup = makeScratch(t, s, ScratchRole::Backup);
    std::string refused;
    const bool copied = s.backup.valid() &&
                        copyBytes(t.file.get(), s.backup.fd(),
                                  static_cast<std::uint64_t>(t.original->st_size), s.block) &&
                        copyMetadata(t.file.get(), s.backup.fd(), *t.original, refused) &&
                        ::fsync(s.backup.fd()) == 0;
    if (!refused.empty()) appendSentence(s.notice, "the backup " + refused);
    return copied || failure.set(SaveOutcome::Io, "cannot back up to " + name + ": " + ioText());
}

// What stopped saves of this very file left behind, and no mark names, goes first. Only where
// a save leaves named files for more than an instant: one in place (its copy of the earlier
// content), one with a backup, and any where the folder makes no unnamed files. A plain
// replacement names its file only for the rename, and its folder may hold thousands of files
// that would be listed for nothing.
void sweepFor(const Target& t, const Scratches& s, bool backup) {
    const bool namesFiles =
        t.plan.method == SaveMethod::GuardedInPlace || backup || !s.content.name().empty();
    if (!t.binding || !t.file || !namesFiles) return;
    const int folder = s.scratchFolder(t);
    if (folder >= 0)
        sweepLeftovers(folder, t.keptIn(), t.held.name, t.binding->model, t.file.get());
}

std::unique_ptr<AtomicFile> makeSave(const std::string& path, SaveRequest request,
                                     Failure& failure) {
    watchTerminatingSignals();
    Target t;
    if (!takeTarget(path, request.options, t, failure)) return nullptr;
    if (unsettled(t, request.adopted.has_value(), failure)) return nullptr;
    Scratches s;
    s.adopted = std::move(request.adopted);
    // The block and the buffer before the files: out of memory, nothing is made.
    s.block = copyBlock();
    WriteBuffer buffer;
    if (!makeContent(t, s, failure)) return nullptr;
    if (!s.adopted) sweepFor(t, s, request.options.backup);
    if (t.original && request.options.backup && !makeBackup(t, s, failure)) return nullptr;
    return std::make_unique<PosixAtomicFile>(std::move(t), std::move(s), std::move(buffer));
}

Settled notSettled(std::string error) { return Settled{false, std::move(error), {}}; }

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path,
                                               const ReplaceOptions& options, std::string& error,
                                               SaveOutcome& outcome) {
    Failure failure;
    auto file = makeSave(path, SaveRequest{options, std::nullopt}, failure);
    error = std::move(failure.error);
    outcome = failure.outcome;
    return file;
}

std::string describeSave(const std::string& path) {
    HeldName held;
    std::string error;
    if (!holdName(path, held, error)) return "not saved: " + error;
    bool failed = false;
    const auto info = statAt(held.folder.get(), held.name, failed);
    const SavePlan plan = planSave(held, info);
    return plan.refusal.empty() ? plan.why : "not saved: " + plan.refusal;
}

Settled restoreEarlierContent(const std::string& path) {
    std::string error;
    std::optional<MarkedFile> marked = openMarkedFile(path, error);
    if (!marked) return notSettled(error);
    std::optional<EarlierContent> earlier = openEarlierContent(*marked, error);
    if (!earlier) return notSettled(error);
    const int from = earlier->fd.get();
    const std::uint64_t size = earlier->size;
    ReplaceOptions options;
    options.expected = marked->stamp;
    const std::string target = marked->held.path();
    marked.reset();  // its lock would keep the save waiting
    Failure failure;
    auto save = makeSave(target, SaveRequest{options, std::move(earlier)}, failure);
    if (!save) return notSettled(failure.error);
    std::vector<char> block = copyBlock();
    const bool read =
        forEachBlock(from, size, block, [&save](const char* data, std::size_t got, std::uint64_t) {
            save->append(data, got);
            return true;
        });
    if (!read)
        return notSettled(errno == EIO ? "its earlier content became shorter while it was read"
                                       : errnoText());
    if (save->commit()) return Settled{true, {}, save->notice()};
    return notSettled(save->error());
}

std::optional<FileFacts> boundEarlierContent(const std::string& path) {
    std::string error;
    const std::optional<MarkedFile> marked = openMarkedFile(path, error);
    if (!marked) return std::nullopt;
    const std::optional<EarlierContent> earlier = openEarlierContent(*marked, error);
    struct stat info {};
    if (!earlier || ::fstat(earlier->fd.get(), &info) != 0) return std::nullopt;
    return factsOf(info);
}

Settled keepAsItIs(const std::string& path) {
    std::string error;
    std::optional<MarkedFile> marked = openMarkedFile(path, error, true);
    if (!marked) return notSettled(error);
    std::string noCopy;
    std::optional<EarlierContent> earlier = openEarlierContent(*marked, noCopy);
    if (!clearMark(marked->file.get()))
        return notSettled("cannot remove its mark of an unfinished save: " + errnoText());
    // Only the copy that save kept for this very file is removed; anything else the mark
    // named is left alone.
    if (!earlier) return Settled{true, {}, noCopy + "; only the mark was removed"};
    return Settled{true, {}, earlier->remove()};
}

}  // namespace meshfold::platform
