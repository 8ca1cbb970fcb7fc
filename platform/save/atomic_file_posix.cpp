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

#include "platform/posix_util.h"
#include "platform/save/atomic_file.h"
#include "platform/save/earlier_content.h"
#include "platform/save/file_metadata.h"
#include "platform/save/held_folder.h"
#include "platform/save/names_beside.h"
#include "platform/save/save_marker.h"
#include "platform/save/save_plan.h"
#include "platform/save/scratch_file.h"
#include "platform/save/terminating_signals.h"
#include "platform/write_buffer.h"

namespace meshfold::platform {

namespace {

// Scratch names are hidden and no longer end in the model's extension, so file lists never
// show them.

std::string besidePrefix(const std::string& name, std::string_view role) {
    return "." + name.substr(0, kLongestNamePart) + ".meshfold-" + std::string(role) + "-";
}

void appendSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!text.empty()) text += "; ";
    text += sentence;
}

// The file a save acts on, taken once: its name held, what was there, and that file opened.
struct Target {
    HeldName held;
    std::optional<struct stat> original;  // nothing for a new file
    UniqueFd file;  // the original: read-only, or read-write for a save in place
    SavePlan plan;
    std::optional<FileStamp> expected;  // what the name must still hold at the last step

    int folder() const { return held.folder.get(); }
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
};

class PosixAtomicFile final : public AtomicFile {
    // Where the buffer's blocks go; first in the class, as the members below use its type.
    auto out() {
        return [this](const char* data, std::size_t size) { writeAll(data, size); };
    }

public:
    PosixAtomicFile(Target target, Scratches scratches, WriteBuffer buffer)
        : t_(std::move(target)), s_(std::move(scratches)), buffer_(std::move(buffer)) {}

    void append(const char* data, std::size_t size) override { buffer_.append(data, size, out()); }

    void appendLine(const char* data, std::size_t size) override {
        buffer_.appendLine(data, size, out());
    }

    void appendGathered(const std::string_view* pieces, std::size_t count) override {
        flush();
        if (!error_.empty()) return;
        if (!posixWriteGathered(s_.content.fd(), pieces, count)) {
            error_ = errnoText();
            return;
        }
        for (std::size_t i = 0; i < count; ++i) written_ += pieces[i].size();
        if (written_ - startedToDisk_ >= kWriteBehind) startWriteBack();
    }

    bool commit() override {
        flush();
        if (error_.empty() && ::fsync(s_.content.fd()) != 0) error_ = errnoText();
        if (!error_.empty()) return false;
        // From here each step runs to its end: a terminating signal waits for the last one.
        HeldSignals held;
        if (t_.file && !lockWaiting(t_.file.get())) error_ = kBusy;
        if (error_.empty() && !stillTheFileRead()) error_ = kChangedWhileRead;
        if (error_.empty() && t_.plan.method == SaveMethod::GuardedInPlace) claimRoom();
        if (error_.empty()) nameTheBackup();
        if (error_.empty()) {
            if (t_.plan.method == SaveMethod::Replace)
                replace();
            else
                overwriteInPlace();
        }
        return error_.empty();
    }

    const std::string& error() const override { return error_; }
    const std::string& notice() const override { return s_.notice; }
    bool leftAsItWas() const override { return leftAsItWas_; }
    SaveMethod method() const override { return t_.plan.method; }
    std::optional<FileStamp> savedStamp() const override { return saved_; }

    static constexpr const char* kBusy = "another save of this file is still running";

private:
    // Written data is sent to the disk in steps of this size while the rest is still being
    // made, so the final fsync finds little left to do.
    static constexpr std::uint64_t kWriteBehind = std::uint64_t{8} << 20;

    void flush() { buffer_.flush(out()); }

    void writeAll(const char* data, std::size_t size) {
        if (!error_.empty()) return;
        if (!posixWriteAll(s_.content.fd(), data, size)) {
            error_ = errnoText();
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
        return t_.plan.method != SaveMethod::Replace || now->st_nlink == 1;
    }

    // Claims the room a larger content needs, so a full disk is met while the file is whole.
    void claimRoom() {
        const auto oldSize = static_cast<std::uint64_t>(t_.original->st_size);
        if (written_ <= oldSize) return;
        if (::fallocate(t_.file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(written_)) != 0) {
            if (errno != EOPNOTSUPP && errno != ENOSYS) error_ = errnoText();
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
            error_ = errnoText();
            failAfterTheBackup();
            return;
        }
        syncFolderAt(t_.folder());
        saved_ = stampOf(s_.content.fd());
        forgetAdopted();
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
        if (!copyBytes(s_.content.fd(), file, written_) ||
            ::ftruncate(file, static_cast<off_t>(written_)) != 0 || ::fsync(file) != 0) {
            error_ = errnoText() +
                     "; the file is unfinished, and its content from before this "
                     "save is kept in " +
                     earlierPath();
            leftAsItWas_ = false;
            if (earlier) earlier->keepName();
            return;
        }
        if (!clearMark(file)) {
            appendSentence(s_.notice, "its mark of an unfinished save could not be removed (" +
                                          errnoText() + "); its earlier content is kept in " +
                                          earlierPath());
            if (earlier) earlier->keepName();
            return;
        }
        if (earlier) earlier->removeName();
        forgetAdopted();
        saved_ = stampOf(file);
    }

    // A flushed copy of the file as it is, under a name of its own, and the file marked with
    // it: from here until the mark is cleared, whoever reads the file is told.
    std::optional<ScratchFile> keepEarlierContent() {
        const bool beside = t_.plan.scratchBeside;
        const int folder = beside ? t_.folder() : s_.stateFolder.get();
        ScratchFile copy = ScratchFile::make(
            folder,
            beside ? earlierNamePrefixBeside(t_.held.name) : std::string(kEarlierNamePrefixInState),
            beside ? (t_.original->st_mode & 0666) : 0600);
        const auto size = static_cast<std::uint64_t>(t_.original->st_size);
        if (!copy.valid() || !copyBytes(t_.file.get(), copy.fd(), size) ||
            ::fsync(copy.fd()) != 0 || !copy.giveName()) {
            error_ = "cannot keep a copy of its earlier content: " + errnoText();
            return std::nullopt;
        }
        if (beside) {
            // Readers of the file may read its earlier content, to put it back.
            [[maybe_unused]] const int ignored =
                ::fchown(copy.fd(), static_cast<uid_t>(-1), t_.original->st_gid);
            ::fchmod(copy.fd(), t_.original->st_mode & 0666);
        }
        syncFolderAt(folder);
        // Written to by something else during the copy, the copy is no earlier content.
        if (!stillTheFileRead()) {
            error_ = kChangedWhileRead;
            return std::nullopt;
        }
        struct stat info {};
        ::fstat(copy.fd(), &info);
        const std::string path =
            (beside ? t_.held.folderPath : s_.stateFolderPath) + "/" + copy.name();
        if (!setMark(t_.file.get(), SaveMark{path, identityOf(info), size})) {
            error_ = "cannot mark the file while it is written: " + errnoText();
            return std::nullopt;
        }
        earlierPath_ = path;
        return copy;
    }

    std::string earlierPath() const { return s_.adopted ? s_.adopted->path : earlierPath_; }

    // A restore that is done no longer needs the copy it put back.
    void forgetAdopted() {
        if (s_.adopted) s_.adopted->remove();
    }

    Target t_;
    Scratches s_;
    WriteBuffer buffer_;
    std::uint64_t written_ = 0;
    std::uint64_t startedToDisk_ = 0;
    std::string error_;
    std::string earlierPath_;
    std::optional<FileStamp> saved_;
    bool backupNamed_ = false;
    bool leftAsItWas_ = true;
};

// What a restore asks of the save beside the path: the file must be as it was found, and the
// earlier content it already has a mark for serves as that save's guard.
struct SaveRequest {
    ReplaceOptions options;
    std::optional<EarlierContent> adopted;
};

bool takeTarget(const std::string& path, const ReplaceOptions& options, Target& t,
                std::string& error) {
    if (!holdName(path, t.held, error)) return false;
    bool failed = false;
    t.original = statAt(t.folder(), t.held.name, failed);
    if (failed) {
        error = errnoText();
        return false;
    }
    if (t.original && S_ISLNK(t.original->st_mode)) {  // a link put there since the walk
        error = kChangedWhileRead;
        return false;
    }
    t.plan = planSave(t.held, t.original);
    if (!t.plan.refusal.empty()) {
        error = t.plan.refusal;
        return false;
    }
    if (!t.original) return true;  // a file read and since removed is written anew
    if (options.expected && stampOf(*t.original) != *options.expected) {
        error = kChangedWhileRead;
        return false;
    }
    const bool inPlace = t.plan.method == SaveMethod::GuardedInPlace;
    t.file.reset(::openat(t.folder(), t.held.name.c_str(),
                          (inPlace ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (t.file &&
        (::fstat(t.file.get(), &opened) != 0 || stampOf(opened) != stampOf(*t.original))) {
        error = kChangedWhileRead;
        return false;
    }
    // A file that may be written but not read is replaced all the same; in place it must be
    // read for the copy of its earlier content.
    if (!t.file && inPlace) {
        error = errnoText();
        return false;
    }
    if (t.file) ::fcntl(t.file.get(), F_SETFL, ::fcntl(t.file.get(), F_GETFL) & ~O_NONBLOCK);
    t.expected = stampOf(*t.original);
    return true;
}

// A file whose save in place was stopped halfway is settled first: saved over, it would lose
// the only word of where its earlier content is.
bool unsettled(const Target& t, bool restoring, std::string& error) {
    if (restoring || !t.file) return false;
    const auto mark = markOf(t.file.get());
    if (!mark) return false;
    error = unfinishedSaveMessage(*mark) +
            "; put it back or keep the file as it is (meshfold-cli --restore or --keep-as-is) "
            "before saving over it";
    return true;
}

bool makeContent(const Target& t, Scratches& s, std::string& error) {
    if (!t.plan.scratchBeside) {
        s.stateFolder = openStateFolder(s.stateFolderPath);
        if (!s.stateFolder) {
            error =
                "its folder takes no new file, and there is no state folder of this user's "
                "to hold the new content while the file is written in place";
            return false;
        }
    }
    const int folder = t.plan.scratchBeside ? t.folder() : s.stateFolder.get();
    s.content = ScratchFile::make(
        folder, t.plan.scratchBeside ? besidePrefix(t.held.name, "saving") : std::string("saving-"),
        0600);
    if (!s.content.valid()) {
        error = errnoText();
        return false;
    }
    if (t.plan.method == SaveMethod::GuardedInPlace) return true;
    std::string refused;
    const bool kept =
        t.original ? copyMetadata(t.file ? t.file.get() : -1, s.content.fd(), *t.original, refused)
                   : ::fchmod(s.content.fd(), defaultFileMode()) == 0;
    appendSentence(s.notice, refused);
    if (!kept) error = errnoText();
    return kept;
}

// A flushed copy of the file as read, to take the name NAME.bak just before the file changes.
bool makeBackup(const Target& t, Scratches& s, std::string& error) {
    const std::string name = t.held.name + ".bak";
    if (name.size() > NAME_MAX) {
        error = "the backup's name " + name + " would be too long";
        return false;
    }
    if (!t.plan.scratchBeside) {
        error = "cannot back up to " + name + ": its folder takes no new file";
        return false;
    }
    // Found only at the last step, a folder in the way is better told at once.
    bool failed = false;
    const auto existing = statAt(t.folder(), name, failed);
    if (existing && S_ISDIR(existing->st_mode)) {
        error = "cannot back up to " + name + ": it is a folder";
        return false;
    }
    if (!t.file) {
        error = "cannot back up to " + name + ": the file cannot be read";
        return false;
    }
    s.backup = ScratchFile::make(t.folder(), besidePrefix(t.held.name, "backup"), 0600);
    std::string refused;
    const bool copied =
        s.backup.valid() &&
        copyBytes(t.file.get(), s.backup.fd(), static_cast<std::uint64_t>(t.original->st_size)) &&
        copyMetadata(t.file.get(), s.backup.fd(), *t.original, refused) &&
        ::fsync(s.backup.fd()) == 0;
    if (!refused.empty()) appendSentence(s.notice, "the backup " + refused);
    if (!copied) error = "cannot back up to " + name + ": " + errnoText();
    return copied;
}

std::unique_ptr<AtomicFile> makeSave(const std::string& path, SaveRequest request,
                                     std::string& error) {
    watchTerminatingSignals();
    Target t;
    if (!takeTarget(path, request.options, t, error)) return nullptr;
    if (unsettled(t, request.adopted.has_value(), error)) return nullptr;
    Scratches s;
    s.adopted = std::move(request.adopted);
    if (!makeContent(t, s, error)) return nullptr;
    if (t.original && request.options.backup && !makeBackup(t, s, error)) return nullptr;
    // The buffer before the file: out of memory, every scratch file goes with the failure.
    WriteBuffer buffer;
    return std::make_unique<PosixAtomicFile>(std::move(t), std::move(s), std::move(buffer));
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path,
                                               const ReplaceOptions& options, std::string& error) {
    return makeSave(path, SaveRequest{options, std::nullopt}, error);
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

bool restoreEarlierContent(const std::string& path, std::string& error) {
    std::optional<MarkedFile> marked = openMarkedFile(path, error);
    if (!marked) return false;
    std::optional<EarlierContent> earlier = openEarlierContent(*marked, error);
    if (!earlier) return false;
    const int from = earlier->fd.get();
    const std::uint64_t size = earlier->size;
    ReplaceOptions options;
    options.expected = marked->stamp;
    const std::string target = marked->held.path();
    marked.reset();  // its lock would keep the save waiting
    auto save = makeSave(target, SaveRequest{options, std::move(earlier)}, error);
    if (!save) return false;
    std::string block(std::size_t{1} << 20, '\0');
    for (std::uint64_t done = 0; done < size;) {
        const ssize_t got = ::pread(from, block.data(), block.size(), static_cast<off_t>(done));
        if (got <= 0) {
            error = got == 0 ? "its earlier content became shorter while it was read" : errnoText();
            return false;
        }
        save->append(block.data(), static_cast<std::size_t>(got));
        done += static_cast<std::uint64_t>(got);
    }
    if (save->commit()) return true;
    error = save->error();
    return false;
}

bool keepAsItIs(const std::string& path, std::string& error) {
    std::optional<MarkedFile> marked = openMarkedFile(path, error, true);
    if (!marked) return false;
    std::string ignored;
    std::optional<EarlierContent> earlier = openEarlierContent(*marked, ignored);
    if (!clearMark(marked->file.get())) {
        error = "cannot remove its mark of an unfinished save: " + errnoText();
        return false;
    }
    if (earlier && earlier->owner == ::geteuid()) earlier->remove();
    return true;
}

}  // namespace meshfold::platform
