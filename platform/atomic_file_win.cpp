#include <windows.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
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
// longer ends in the model's extension; the name part is cut short to leave room near the limit.
constexpr std::size_t kLongestNamePart = 200;
constexpr std::wstring_view kTempMarker = L".meshfold-";
constexpr std::size_t kTempRandomPart = 6;
constexpr std::wstring_view kSavingRole = L"saving-";
constexpr std::wstring_view kBackupRole = L"backup-";
constexpr std::size_t kRoleLength = 7;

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

// A writer holds its temporary open without sharing from creation to the rename, so deleting
// one that is in use fails; what can be deleted was left behind by a save that was killed.
void removeAbandonedTemporaries(const std::wstring& target, const std::wstring& ownTemp) {
    const std::wstring folder = folderOf(target);
    const std::wstring prefix = tempPrefix(target);
    WIN32_FIND_DATAW found{};
    const UniqueFind search(::FindFirstFileExW(joined(folder, prefix + L"*").c_str(),
                                               FindExInfoBasic, &found, FindExSearchNameMatch,
                                               nullptr, 0));
    if (!search) return;
    const std::wstring own = nameOf(ownTemp);
    do {
        const std::wstring_view name = found.cFileName;
        const std::wstring_view rest = name.substr(std::min(prefix.size(), name.size()));
        const bool scratch = rest.size() == kRoleLength + kTempRandomPart &&
                             (rest.substr(0, kRoleLength) == kSavingRole ||
                              rest.substr(0, kRoleLength) == kBackupRole);
        if (scratch && name.substr(0, prefix.size()) == prefix && name != own &&
            !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ::DeleteFileW(joined(folder, std::wstring(name)).c_str());
    } while (::FindNextFileW(search.get(), &found));
}

// Whether `file` is a file on a disk, not a console, pipe or other device.
bool isDiskFile(HANDLE file) { return ::GetFileType(file) == FILE_TYPE_DISK; }

std::optional<FileIdentity> identityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info)) return std::nullopt;
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

UniqueHandle openExisting(const std::wstring& path, DWORD access) {
    return UniqueHandle(::CreateFileW(path.c_str(), access,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr));
}

// Creates a scratch file beside `target` under a fresh random name, held without sharing.
UniqueHandle createScratch(const std::wstring& target, std::wstring_view role, std::wstring& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = joined(folderOf(target), tempPrefix(target) + std::wstring(role) + randomPart());
        UniqueHandle file(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr));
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

// A scratch file beside the target: removed when dropped unless it was renamed into place.
struct Scratch {
    std::wstring name;
    UniqueHandle file;

    Scratch() = default;
    Scratch(Scratch&&) = default;
    Scratch& operator=(Scratch&&) = default;
    ~Scratch() { remove(); }
    bool made() const { return !name.empty(); }
    bool remove() {
        file.reset();
        if (name.empty()) return true;
        const bool removed =
            ::DeleteFileW(name.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
        name.clear();
        return removed;
    }
    // Closes it and gives it the name `target`; false with the system's reason.
    bool renameTo(const std::wstring& target, DWORD attributes, std::string& error) {
        setAttributes(file.get(), attributes);
        // The rename needs the file closed: it is held without sharing until then.
        file.reset();
        if (!::MoveFileExW(name.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            error = lastErrorText();
            return false;
        }
        name.clear();
        return true;
    }
};

struct Setup {
    std::wstring target;
    std::optional<FileIdentity> original;  // the file there when the save began
    std::optional<FileIdentity> expected;  // the file that was read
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

    void append(const char* data, std::size_t size) override { buffer_.append(data, size, out()); }

    void appendLine(const char* data, std::size_t size) override {
        buffer_.appendLine(data, size, out());
    }

    bool commit() override {
        flush();
        if (error_.empty() && !::FlushFileBuffers(s_.content.file.get())) error_ = lastErrorText();
        if (error_.empty() && !stillTheFileRead()) error_ = kChangedDuringSave;
        if (error_.empty()) s_.content.renameTo(s_.target, s_.attributes, error_);
        if (!error_.empty()) {
            if (!s_.content.remove() || !s_.backup.remove()) leftAsItWas_ = false;
            return false;
        }
        keepBackup();
        return true;
    }

    const std::string& error() const override { return error_; }
    const std::string& notice() const override { return notice_; }
    bool leftAsItWas() const override { return leftAsItWas_; }
    SaveMethod method() const override { return SaveMethod::Replace; }

private:
    static constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

    // The name still leads to the file the save began with (or to none, where there was none).
    bool stillTheFileRead() const {
        const UniqueHandle now = openExisting(s_.target, FILE_READ_ATTRIBUTES);
        if (!now) return !s_.original;
        const auto identity = identityOf(now.get());
        if (s_.original) return identity == s_.original;
        return !s_.expected || identity == s_.expected;
    }

    // The old content takes the name NAME.bak only now that the file itself is replaced.
    void keepBackup() {
        if (!s_.backup.made()) return;
        const std::wstring name = s_.target + L".bak";
        std::string why;
        if (!s_.backup.renameTo(name, s_.attributes, why)) {
            notice_ = "the backup could not be named " + narrow(nameOf(name)) + " (" + why + ")";
            s_.backup.remove();
        }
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
    bool leftAsItWas_ = true;
};

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path,
                                               const ReplaceOptions& options, std::string& error) {
    // Through a link, the file it leads to is replaced and the link itself kept.
    const std::string resolved = resolveSymbolicLink(path, error);
    if (resolved.empty()) return nullptr;
    Setup s;
    s.target = systemPath(resolved);
    s.expected = options.expected;

    const NoCriticalErrorBoxes quiet;
    const DWORD existing = ::GetFileAttributesW(s.target.c_str());
    UniqueHandle source;
    if (existing != INVALID_FILE_ATTRIBUTES) {
        if (existing & FILE_ATTRIBUTE_DIRECTORY) {
            error = "it is a folder, not a file";
            return nullptr;
        }
        source = openExisting(s.target, GENERIC_READ);
        if (!source) {
            error = lastErrorText();
            return nullptr;
        }
        if (!isDiskFile(source.get())) {
            error = "it is not a regular file";
            return nullptr;
        }
        s.original = identityOf(source.get());
        if (options.expected && s.original != options.expected) {
            error = kChangedDuringSave;
            return nullptr;
        }
        // Windows itself refuses to rename over a read-only file, but not every system that
        // runs this program does (wine replaces it): refuse it here, as saving in place would.
        if (existing & FILE_ATTRIBUTE_READONLY) {
            error = "the file is read-only";
            return nullptr;
        }
        // The replacement takes the old file's attributes (archive, hidden, system...) in place
        // of the scratch file's hidden one.
        constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        s.attributes = existing & kKept;
        if (s.attributes == 0) s.attributes = FILE_ATTRIBUTE_NORMAL;
    }

    s.content.file = createScratch(s.target, kSavingRole, s.content.name);
    if (!s.content.file) {
        error = lastErrorText();
        s.content.name.clear();
        return nullptr;
    }
    removeAbandonedTemporaries(s.target, s.content.name);

    if (s.original && options.backup) {
        const std::string backupName = narrow(nameOf(s.target)) + ".bak";
        s.backup.file = createScratch(s.target, kBackupRole, s.backup.name);
        if (!s.backup.file) {
            error = "cannot back up to " + backupName + ": " + lastErrorText();
            s.backup.name.clear();
            return nullptr;
        }
        if (!copyAll(source.get(), s.backup.file.get()) ||
            !::FlushFileBuffers(s.backup.file.get())) {
            error = "cannot back up to " + backupName + ": " + lastErrorText();
            return nullptr;
        }
    }
    return std::make_unique<WinAtomicFile>(std::move(s));
}

// Windows saves always replace: a file with other names (hard links) keeps them pointing at
// its old content.
std::string describeSave(const std::string& path) {
    std::string error;
    const std::string resolved = resolveSymbolicLink(path, error);
    if (resolved.empty()) return "not saved: " + error;
    const std::wstring target = systemPath(resolved);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return "created: a new file renamed into place";
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "not saved: it is a folder, not a file";
    if (attributes & FILE_ATTRIBUTE_READONLY) return "not saved: the file is read-only";
    const UniqueHandle file = openExisting(target, FILE_READ_ATTRIBUTES);
    if (file && !isDiskFile(file.get())) return "not saved: it is not a regular file";
    return "replaced: a new file written beside it and renamed over it";
}

// Nothing is ever written in place on Windows, so no save is left halfway through a file.
std::string finishInterruptedSave(const std::string&) { return {}; }

}  // namespace meshfold::platform
