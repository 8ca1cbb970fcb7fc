// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/save/atomic_file.h"
#include "platform/save/console_stops.h"
#include "platform/save/in_place_win.h"
#include "platform/save/save_base_win.h"
#include "platform/save/save_files_win.h"
#include "platform/save/stopped_save_win.h"
#include "platform/save/stream_mark_win.h"
#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

// Whether `file` is a file on a disk, not a console, pipe or other device.
bool isDiskFile(HANDLE file) { return ::GetFileType(file) == FILE_TYPE_DISK; }

// A file with other names (hard links) is never replaced: the new file would have this name
// alone, and the others would keep the old content without a word. It is written in place
// instead, guarded by a mark held in a stream of the file; where the drive keeps no streams
// (FAT, exFAT), no such mark could survive a crash, so it is refused, saying why.
constexpr const char* kOtherNamesRefused =
    "the file has other names (hard links), which a save would part from it, and its drive keeps "
    "no streams (FAT, exFAT) for the mark of a save in place; write the result to another file "
    "(meshfold-cli -o), or remove the other names first";

DWORD linksOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(file, &info) ? info.nNumberOfLinks : 1;
}

std::string inPlaceWhy(DWORD links) {
    return "in place, guarded: the file has " + std::to_string(links) +
           " names (hard links), which replacing it would split";
}

class WinAtomicFile final : public WinSaveBase {
public:
    explicit WinAtomicFile(SaveSetup setup) : WinSaveBase(std::move(setup)) {}

    bool commit() override {
        flushBuffer();
        if (error_.empty() && !::FlushFileBuffers(s_.content.file.get())) error_ = lastErrorText();
        if (error_.empty() && !stillTheFileRead()) {
            error_ = kChangedWhileRead;
            outcome_ = SaveOutcome::ChangedWhileRead;
        }
        if (error_.empty() && s_.original && openInAnotherProgram(s_.target)) {
            error_ = kOpenInAnotherProgram;
            outcome_ = SaveOutcome::Busy;
        }
        if (error_.empty()) nameAll();
        if (!error_.empty()) {
            if (outcome_ == SaveOutcome::Saved) outcome_ = SaveOutcome::Io;
            if (!s_.content.remove() || !s_.backup.remove()) leftAsItWas_ = false;
            return false;
        }
        const UniqueHandle saved = openExisting(s_.target, FILE_READ_ATTRIBUTES);
        if (saved) saved_ = stampOf(saved.get());
        return true;
    }

    SaveMethod method() const override { return SaveMethod::Replace; }

private:
    // The name still leads to the file the save began with, unchanged (or to none, where there
    // was none).
    bool stillTheFileRead() const {
        const UniqueHandle now = openExisting(s_.target, FILE_READ_ATTRIBUTES);
        if (!now) return !s_.original;
        return s_.original && stampOf(now.get()) == s_.original;
    }

    // The steps that name files, which a console's Ctrl+C waits for: the old content takes
    // the name NAME.bak before the file changes (when it cannot, the file is not saved, and
    // the old content is never left under a temporary name alone), then the new content takes
    // the file's name. Should that fail, an earlier NAME.bak comes back as it was.
    void nameAll() {
        const HeldStops held;
        OlderBackup older;
        if (!nameTheBackup(s_.target, s_.attributes, s_.backup, older, error_)) return;
        if (s_.content.renameTo(s_.target, s_.attributes, true, error_)) {
            s_.content.keep();
            s_.backup.keep();
            older.drop();
            error_.clear();
            return;
        }
        // Opened by another program since the check: the system says only "Access denied".
        if (openInAnotherProgram(s_.target)) {
            error_ = kOpenInAnotherProgram;
            outcome_ = SaveOutcome::Busy;
        }
        if (!s_.backup.made()) return;
        s_.backup.remove();
        if (!older.putBack()) {
            error_ += "; the file is as it was, and its .bak now holds that same content";
            leftAsItWas_ = false;
        }
    }
};

// How a file that is there is to be saved, from a look at it; the reason when it is not.
struct ExistingWay {
    std::string refusal;
    SaveOutcome outcome = SaveOutcome::Refused;
    bool inPlace = false;
    DWORD links = 1;
};

ExistingWay wayFor(HANDLE file, const std::wstring& target, DWORD attributes) {
    ExistingWay way;
    if (!isDiskFile(file)) {
        way.refusal = "it is not a regular file";
        return way;
    }
    // Windows itself refuses to rename over a read-only file, but not every system that runs
    // this program does (wine replaces it): refused here, as a save in place would be.
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        way.refusal = "the file is read-only; make it writable first";
        way.outcome = SaveOutcome::ReadOnly;
        return way;
    }
    way.links = linksOf(file);
    way.inPlace = way.links > 1;
    if (way.inPlace && !keepsNamedStreams(file)) {
        way.refusal = kOtherNamesRefused;
        return way;
    }
    // Held by a viewer or a game, it could not be replaced at the end: said now, before
    // anything is written. (A save in place finds out when it takes hold of the file.)
    if (!way.inPlace && openInAnotherProgram(target)) {
        way.refusal = kOpenInAnotherProgram;
        way.outcome = SaveOutcome::Busy;
    }
    return way;
}

bool refuse(std::string& error, SaveOutcome& outcome, std::string why, SaveOutcome kind) {
    error = std::move(why);
    outcome = kind;
    return false;
}

// The file itself for a save in place: written, and shared for reading only while the save
// runs; it must still be the file that was looked at.
bool holdModel(SaveSetup& s, std::string& error, SaveOutcome& outcome) {
    s.model = UniqueHandle(::CreateFileW(s.target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!s.model) {
        const DWORD why = ::GetLastError();
        if (why == ERROR_SHARING_VIOLATION || why == ERROR_LOCK_VIOLATION)
            return refuse(error, outcome, kOpenInAnotherProgram, SaveOutcome::Busy);
        return refuse(error, outcome, windowsErrorText(why), SaveOutcome::Io);
    }
    if (stampOf(s.model.get()) != s.original)
        return refuse(error, outcome, kChangedWhileRead, SaveOutcome::ChangedWhileRead);
    return true;
}

// Looks at the file there when the save begins, `existing` its attributes, and opens it as
// `source`; false with `error` and `outcome` when it is not to be saved.
bool takeExisting(SaveSetup& s, DWORD existing, const ReplaceOptions& options, UniqueHandle& source,
                  std::string& error, SaveOutcome& outcome) {
    if (existing & FILE_ATTRIBUTE_DIRECTORY)
        return refuse(error, outcome, "it is a folder, not a file", SaveOutcome::Refused);
    source = openExisting(s.target, GENERIC_READ);
    if (!source) {
        const DWORD why = ::GetLastError();
        return refuse(error, outcome, windowsErrorText(why),
                      why == ERROR_SHARING_VIOLATION || why == ERROR_LOCK_VIOLATION
                          ? SaveOutcome::Busy
                          : SaveOutcome::Refused);
    }
    s.original = stampOf(source.get());
    if (!s.original || (options.expected && s.original != options.expected))
        return refuse(error, outcome, kChangedWhileRead, SaveOutcome::ChangedWhileRead);
    // Saved over, a file whose save in place was stopped would lose the only word of where its
    // earlier content is.
    if (const auto unsettled = unsettledSave(source.get(), s.target))
        return refuse(error, outcome, unsettled->error, unsettled->outcome);
    const ExistingWay way = wayFor(source.get(), s.target, existing);
    if (!way.refusal.empty()) return refuse(error, outcome, way.refusal, way.outcome);
    if (way.inPlace && !holdModel(s, error, outcome)) return false;
    // The replacement takes the old file's attributes (archive, hidden, system...) in place
    // of the scratch file's hidden one.
    constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    s.attributes = existing & kKept;
    if (s.attributes == 0) s.attributes = FILE_ATTRIBUTE_NORMAL;
    return true;
}

// The backup's copy of the old content, flushed, under a scratch name until the save names it.
bool copyForBackup(SaveSetup& s, HANDLE source, std::string& error) {
    const std::string backupName = narrow(nameOf(s.target)) + ".bak";
    s.backup.file = createScratchBeside(s.target, kBackupRole, s.backup.name);
    if (!s.backup.file) {
        error = "cannot back up to " + backupName + ": " + lastErrorText();
        s.backup.name.clear();
        return false;
    }
    if (!copyAll(source, s.backup.file.get()) || !::FlushFileBuffers(s.backup.file.get())) {
        error = "cannot back up to " + backupName + ": " + lastErrorText();
        return false;
    }
    return true;
}

// The new content beside the file; for a save in place, where its folder takes no new file,
// in this user's state folder.
bool makeContent(SaveSetup& s, std::string& error) {
    s.content.file = createScratchBeside(s.target, kSavingRole, s.content.name);
    if (!s.content.file && s.model && ::GetLastError() == ERROR_ACCESS_DENIED) {
        const std::wstring folder = stateFolder(true);
        if (!folder.empty()) s.content.file = createScratch(folder, L"saving-", s.content.name);
    }
    if (s.content.file) return true;
    error = lastErrorText();
    s.content.name.clear();
    return false;
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path,
                                               const ReplaceOptions& options, std::string& error,
                                               SaveOutcome& outcome) {
    outcome = SaveOutcome::Refused;
    // Through a link, the file it leads to is saved and the link itself kept.
    const std::string resolved = resolveSymbolicLink(path, error);
    if (resolved.empty()) return nullptr;
    SaveSetup s;
    s.target = systemPath(resolved);

    const NoCriticalErrorBoxes quiet;
    const DWORD existing = ::GetFileAttributesW(s.target.c_str());
    UniqueHandle source;
    if (existing != INVALID_FILE_ATTRIBUTES &&
        !takeExisting(s, existing, options, source, error, outcome))
        return nullptr;

    watchConsoleStops();
    outcome = SaveOutcome::Io;
    if (!makeContent(s, error)) return nullptr;
    if (s.original && options.backup && !copyForBackup(s, source.get(), error)) return nullptr;
    if (s.model) return makeInPlaceSave(std::move(s));
    return std::make_unique<WinAtomicFile>(std::move(s));
}

std::string describeSave(const std::string& path) {
    std::string error;
    const std::string resolved = resolveSymbolicLink(path, error);
    if (resolved.empty()) return "not saved: " + error;
    const std::wstring target = systemPath(resolved);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return "created: a new file renamed into place";
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "not saved: it is a folder, not a file";
    const UniqueHandle file = openExisting(target, FILE_READ_ATTRIBUTES);
    if (!file) return "not saved: " + lastErrorText();
    const ExistingWay way = wayFor(file.get(), target, attributes);
    if (!way.refusal.empty()) return "not saved: " + way.refusal;
    if (way.inPlace) return inPlaceWhy(way.links);
    return "replaced: a new file written beside it and renamed over it";
}

}  // namespace meshfold::platform
