#include <windows.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/save/atomic_file.h"
#include "platform/save/console_stops.h"
#include "platform/save/names_beside.h"
#include "platform/win_util.h"
#include "platform/write_buffer.h"

namespace meshfold::platform {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::wstring::size_type lastSeparator(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    // "C:name" names a file in the drive's current folder: the folder part is "C:".
    if (slash == std::wstring::npos && path.size() >= 2 && path[1] == L':') return 1;
    return slash;
}

std::wstring folderOf(const std::wstring& path) {
    const auto slash = lastSeparator(path);
    if (slash == std::wstring::npos) return L".";
    if (slash == 1 && path[1] == L':') return path.substr(0, 2);
    if (slash == 2 && path[1] == L':') return path.substr(0, 3);  // "C:\"
    return path.substr(0, slash);
}

std::wstring nameOf(const std::wstring& path) {
    const auto slash = lastSeparator(path);
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring joined(const std::wstring& folder, const std::wstring& name) {
    if (!folder.empty() && (isSeparator(folder.back()) || folder.back() == L':'))
        return folder + name;
    return folder + L"\\" + name;
}

// The temporary carries the hidden attribute, so file lists never show it, and a name that no
// longer ends in the model's extension.
constexpr std::wstring_view kTempMarker = L".meshfold-";
constexpr std::size_t kTempRandomPart = 12;
constexpr std::wstring_view kSavingRole = L"saving-";
constexpr std::wstring_view kBackupRole = L"backup-";

std::wstring tempPrefix(const std::wstring& target) {
    std::wstring prefix = L".";
    prefix += nameOf(target).substr(0, kLongestNamePart);
    prefix += kTempMarker;
    return prefix;
}

std::wstring randomPart() {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring part;
    for (std::size_t i = 0; i < kTempRandomPart; ++i)
        part += kLetters[QRandomGenerator::system()->bounded(36)];
    return part;
}

// Whether `file` is a file on a disk, not a console, pipe or other device.
bool isDiskFile(HANDLE file) { return ::GetFileType(file) == FILE_TYPE_DISK; }

// A file with other names (hard links) is never replaced: the new file would have this name
// alone, and the others would keep the old content without a word. Nor is it written in place
// here, which needs a mark of the unfinished save that survives a crash, held in a stream of
// the file; so it is refused, saying why.
constexpr const char* kOtherNames =
    "the file has other names (hard links), which a save would part from it";
constexpr const char* kNoStreams =
    ", and its drive keeps no streams (FAT, exFAT) for the mark of a save in place";
constexpr const char* kOtherNamesHint =
    "; write the result to another file (meshfold-cli -o), or remove the other names first";

std::string otherNamesReason(HANDLE file) {
    DWORD flags = 0;
    const bool streams =
        ::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
        (flags & FILE_NAMED_STREAMS) != 0;
    return std::string(kOtherNames) + (streams ? "" : kNoStreams) + kOtherNamesHint;
}

bool hasOtherNames(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(file, &info) && info.nNumberOfLinks > 1;
}

UniqueHandle openExisting(const std::wstring& path, DWORD access) {
    return UniqueHandle(::CreateFileW(path.c_str(), access,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr));
}

// Creates a scratch file beside `target` under a fresh random name, held without sharing and
// marked to be removed when it is closed, so that nothing of it outlives the process however
// the process ends (killed, the console closed) until it is given its real name.
UniqueHandle createScratch(const std::wstring& target, std::wstring_view role, std::wstring& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = joined(folderOf(target), tempPrefix(target) + std::wstring(role) + randomPart());
        UniqueHandle file(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (file && !setDeleteOnClose(file.get(), true)) {
            const DWORD why = ::GetLastError();
            file.reset();
            ::DeleteFileW(name.c_str());
            ::SetLastError(why);
            return UniqueHandle();
        }
        if (file || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return UniqueHandle();
}

bool copyAll(HANDLE from, HANDLE to) {
    std::vector<char> block(std::size_t{1} << 20);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(from, block.data(), static_cast<DWORD>(block.size()), &got, nullptr))
            return false;
        if (got == 0) return true;
        DWORD put = 0;
        while (put < got) {
            DWORD wrote = 0;
            if (!::WriteFile(to, block.data() + put, got - put, &wrote, nullptr)) return false;
            put += wrote;
        }
    }
}

void setAttributes(HANDLE file, DWORD attributes) {
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info)) return;
    info.FileAttributes = attributes;
    ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info);
}

// A scratch file beside the target: removed when dropped unless it was given its real name.
struct Scratch {
    std::wstring name;
    UniqueHandle file;

    Scratch() = default;
    Scratch(Scratch&&) = default;
    Scratch& operator=(Scratch&&) = default;
    ~Scratch() { remove(); }
    bool made() const { return !name.empty(); }
    // It goes as its handle closes; false if it was named meanwhile and can no longer go.
    bool remove() {
        if (file && !name.empty() && !setDeleteOnClose(file.get(), true)) return false;
        file.reset();
        name.clear();
        return true;
    }
    // Gives it the name `target` and the attributes of the file it stands for, still open;
    // false with the system's reason, marked for removal again.
    bool renameTo(const std::wstring& target, DWORD attributes, bool replace, std::string& error) {
        setAttributes(file.get(), attributes);
        if (!setDeleteOnClose(file.get(), false) || !renameOpenFile(file.get(), target, replace)) {
            error = lastErrorText();
            setDeleteOnClose(file.get(), true);
            return false;
        }
        name = target;
        return true;
    }
    // Once it has its real name: it stays when closed.
    void keep() {
        file.reset();
        name.clear();
    }
};

// An earlier NAME.bak, taken out of the way while the new one takes its name: it goes when
// the save ends, and comes back should the file not be replaced after all.
class OlderBackup {
public:
    // False with `error` when a NAME.bak is there and cannot be moved.
    bool setAside(const std::wstring& name, std::string& error) {
        file_ = UniqueHandle(::CreateFileW(name.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file_) {
            if (::GetLastError() == ERROR_FILE_NOT_FOUND) return true;
            error = lastErrorText();
            return false;
        }
        name_ = name;
        const std::wstring aside =
            joined(folderOf(name), tempPrefix(name) + L"older-" + randomPart());
        if (!renameOpenFile(file_.get(), aside, false)) {
            error = lastErrorText();
            file_.reset();
            return false;
        }
        if (!setDeleteOnClose(file_.get(), true)) {
            error = lastErrorText();
            putBack();
            return false;
        }
        return true;
    }
    // Back under its name, over the new backup; false when it could not be.
    bool putBack() {
        if (!file_) return true;
        const bool back =
            setDeleteOnClose(file_.get(), false) && renameOpenFile(file_.get(), name_, true);
        file_.reset();
        return back;
    }
    // The save is done: it goes as its handle closes.
    void drop() { file_.reset(); }

private:
    std::wstring name_;
    UniqueHandle file_;
};

struct Setup {
    std::wstring target;
    std::optional<FileStamp> original;  // the file there when the save began, as it was then
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
    Scratch content;
    Scratch backup;
};

class WinAtomicFile final : public AtomicFile {
    // Where the buffer's blocks go; first in the class, as the members below use its type.
    auto out() {
        return [this](const char* data, std::size_t size) { writeAll(data, size); };
    }

public:
    explicit WinAtomicFile(Setup setup) : s_(std::move(setup)) {}

    void writeBytes(std::string_view bytes) override {
        buffer_.append(bytes.data(), bytes.size(), out());
    }

    void writeLine(std::string_view line) override {
        buffer_.appendLine(line.data(), line.size(), out());
    }

    bool commit() override {
        flush();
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

    std::string error() const override { return error_; }
    SaveOutcome outcome() const override { return outcome_; }
    std::string notice() const override { return notice_; }
    bool leftAsItWas() const override { return leftAsItWas_; }
    SaveMethod method() const override { return SaveMethod::Replace; }
    std::optional<FileStamp> savedStamp() const override { return saved_; }

private:
    static constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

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
        if (!nameTheBackup(older)) return;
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

    bool nameTheBackup(OlderBackup& older) {
        if (!s_.backup.made()) return true;
        const std::wstring name = s_.target + L".bak";
        std::string why;
        if (!older.setAside(name, why) || !s_.backup.renameTo(name, s_.attributes, false, why)) {
            older.putBack();
            error_ = "cannot keep the backup " + narrow(nameOf(name)) + ": " + why;
            return false;
        }
        return true;
    }

    void flush() { buffer_.flush(out()); }

    void writeAll(const char* data, std::size_t size) {
        while (error_.empty() && size > 0) {
            const DWORD step = static_cast<DWORD>(size < kLargestWrite ? size : kLargestWrite);
            DWORD written = 0;
            if (!::WriteFile(s_.content.file.get(), data, step, &written, nullptr)) {
                error_ = lastErrorText();
                return;
            }
            data += written;
            size -= written;
        }
    }

    Setup s_;
    WriteBuffer buffer_;
    std::string error_;
    std::string notice_;
    std::optional<FileStamp> saved_;
    SaveOutcome outcome_ = SaveOutcome::Saved;
    bool leftAsItWas_ = true;
};

// Looks at the file there when the save begins, `existing` its attributes, and opens it as
// `source`; false with `error` and `outcome` when it is not to be saved.
bool takeExisting(Setup& s, DWORD existing, const ReplaceOptions& options, UniqueHandle& source,
                  std::string& error, SaveOutcome& outcome) {
    if (existing & FILE_ATTRIBUTE_DIRECTORY) {
        error = "it is a folder, not a file";
        return false;
    }
    source = openExisting(s.target, GENERIC_READ);
    if (!source) {
        const DWORD why = ::GetLastError();
        error = windowsErrorText(why);
        if (why == ERROR_SHARING_VIOLATION || why == ERROR_LOCK_VIOLATION)
            outcome = SaveOutcome::Busy;
        return false;
    }
    if (!isDiskFile(source.get())) {
        error = "it is not a regular file";
        return false;
    }
    if (hasOtherNames(source.get())) {
        error = otherNamesReason(source.get());
        return false;
    }
    s.original = stampOf(source.get());
    if (!s.original || (options.expected && s.original != options.expected)) {
        error = kChangedWhileRead;
        outcome = SaveOutcome::ChangedWhileRead;
        return false;
    }
    // Held by a viewer or a game, it could not be replaced at the end: said now, before
    // anything is written.
    if (openInAnotherProgram(s.target)) {
        error = kOpenInAnotherProgram;
        outcome = SaveOutcome::Busy;
        return false;
    }
    // Windows itself refuses to rename over a read-only file, but not every system that
    // runs this program does (wine replaces it): refuse it here, as saving in place would.
    if (existing & FILE_ATTRIBUTE_READONLY) {
        error = "the file is read-only; make it writable first";
        outcome = SaveOutcome::ReadOnly;
        return false;
    }
    // The replacement takes the old file's attributes (archive, hidden, system...) in place
    // of the scratch file's hidden one.
    constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    s.attributes = existing & kKept;
    if (s.attributes == 0) s.attributes = FILE_ATTRIBUTE_NORMAL;
    return true;
}

// The backup's copy of the old content, flushed, under a scratch name until the save names it.
bool copyForBackup(Setup& s, HANDLE source, std::string& error) {
    const std::string backupName = narrow(nameOf(s.target)) + ".bak";
    s.backup.file = createScratch(s.target, kBackupRole, s.backup.name);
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

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path,
                                               const ReplaceOptions& options, std::string& error,
                                               SaveOutcome& outcome) {
    outcome = SaveOutcome::Refused;
    // Through a link, the file it leads to is replaced and the link itself kept.
    const std::string resolved = resolveSymbolicLink(path, error);
    if (resolved.empty()) return nullptr;
    Setup s;
    s.target = systemPath(resolved);

    const NoCriticalErrorBoxes quiet;
    const DWORD existing = ::GetFileAttributesW(s.target.c_str());
    UniqueHandle source;
    if (existing != INVALID_FILE_ATTRIBUTES &&
        !takeExisting(s, existing, options, source, error, outcome))
        return nullptr;

    watchConsoleStops();
    outcome = SaveOutcome::Io;
    s.content.file = createScratch(s.target, kSavingRole, s.content.name);
    if (!s.content.file) {
        error = lastErrorText();
        s.content.name.clear();
        return nullptr;
    }
    if (s.original && options.backup && !copyForBackup(s, source.get(), error)) return nullptr;
    return std::make_unique<WinAtomicFile>(std::move(s));
}

// Windows saves always replace, and a file with other names (hard links) is not saved.
std::string describeSave(const std::string& path) {
    std::string error;
    const std::string resolved = resolveSymbolicLink(path, error);
    if (resolved.empty()) return "not saved: " + error;
    const std::wstring target = systemPath(resolved);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return "created: a new file renamed into place";
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "not saved: it is a folder, not a file";
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return "not saved: the file is read-only; make it writable first";
    const UniqueHandle file = openExisting(target, FILE_READ_ATTRIBUTES);
    if (file && !isDiskFile(file.get())) return "not saved: it is not a regular file";
    if (file && hasOtherNames(file.get())) return "not saved: " + otherNamesReason(file.get());
    if (openInAnotherProgram(target)) return std::string("not saved: ") + kOpenInAnotherProgram;
    return "replaced: a new file written beside it and renamed over it";
}

// Nothing is ever written in place on Windows, so no save is left halfway through a file.
Settled restoreEarlierContent(const std::string&) {
    return Settled{
        false, "no save of it was stopped halfway; there is nothing to restore or keep", {}};
}

Settled keepAsItIs(const std::string& path) { return restoreEarlierContent(path); }

}  // namespace meshfold::platform
