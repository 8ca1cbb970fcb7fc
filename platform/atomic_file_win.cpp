#include <windows.h>

#include <QRandomGenerator>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/win_util.h"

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
        if (name.size() == prefix.size() + kTempRandomPart &&
            name.substr(0, prefix.size()) == prefix && name != own &&
            !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ::DeleteFileW(joined(folder, std::wstring(name)).c_str());
    } while (::FindNextFileW(search.get(), &found));
}

class WinAtomicFile final : public AtomicFile {
public:
    WinAtomicFile(std::wstring target, std::wstring temp, UniqueHandle file, DWORD attributes)
        : target_(std::move(target)),
          temp_(std::move(temp)),
          file_(std::move(file)),
          attributes_(attributes),
          buffer_(std::make_unique<char[]>(kBufferSize)) {}

    ~WinAtomicFile() override { discard(); }

    void append(const char* data, std::size_t size) override {
        if (size <= kBufferSize - used_) {
            std::memcpy(buffer_.get() + used_, data, size);
            used_ += size;
            return;
        }
        flush();
        if (size >= kBufferSize) {
            writeAll(data, size);
            return;
        }
        std::memcpy(buffer_.get(), data, size);
        used_ = size;
    }

    void appendLine(const char* data, std::size_t size) override {
        if (size + 2 <= kBufferSize - used_) {
            char* out = buffer_.get() + used_;
            std::memcpy(out, data, size);
            out[size] = '\r';
            out[size + 1] = '\n';
            used_ += size + 2;
            return;
        }
        append(data, size);
        append("\r\n", 2);
    }

    bool commit() override {
        flush();
        if (error_.empty() && !::FlushFileBuffers(file_.get())) error_ = lastErrorText();
        if (error_.empty()) keepAttributes();
        // The rename needs the file closed: it is held without sharing until then.
        file_.reset();
        if (error_.empty() && !::MoveFileExW(temp_.c_str(), target_.c_str(),
                                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            error_ = lastErrorText();
        if (!error_.empty()) {
            discard();
            return false;
        }
        temp_.clear();
        return true;
    }

    const std::string& error() const override { return error_; }

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
    static constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

    // The replacement takes the old file's attributes (archive, hidden, system...) in place of
    // the temporary's hidden one; a new file gets the plain ones.
    void keepAttributes() {
        FILE_BASIC_INFO info{};
        if (!::GetFileInformationByHandleEx(file_.get(), FileBasicInfo, &info, sizeof info)) return;
        info.FileAttributes = attributes_;
        ::SetFileInformationByHandle(file_.get(), FileBasicInfo, &info, sizeof info);
    }

    void flush() {
        if (used_ == 0) return;
        writeAll(buffer_.get(), used_);
        used_ = 0;
    }

    void writeAll(const char* data, std::size_t size) {
        while (error_.empty() && size > 0) {
            const DWORD step = static_cast<DWORD>(size < kLargestWrite ? size : kLargestWrite);
            DWORD written = 0;
            if (!::WriteFile(file_.get(), data, step, &written, nullptr)) {
                error_ = lastErrorText();
                return;
            }
            data += written;
            size -= written;
        }
    }

    void discard() {
        file_.reset();
        if (!temp_.empty()) {
            ::DeleteFileW(temp_.c_str());
            temp_.clear();
        }
    }

    std::wstring target_;
    std::wstring temp_;
    UniqueHandle file_;
    DWORD attributes_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::string error_;
};

// Creates the temporary beside `target` under a fresh random name, held without sharing.
UniqueHandle createTemporary(const std::wstring& target, std::wstring& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = joined(folderOf(target), tempPrefix(target) + randomPart());
        UniqueHandle file(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (file || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return UniqueHandle();
}

// Whether the existing `path` is a file on a disk, not a console, pipe or other device.
bool isDiskFile(const std::wstring& path) {
    const UniqueHandle file(::CreateFileW(path.c_str(), 0,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
    return file && ::GetFileType(file.get()) == FILE_TYPE_DISK;
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& target, std::string& error,
                                               const std::string& modeSource) {
    const std::wstring wideTarget = widen(target);
    const std::wstring attributeSource = modeSource.empty() ? wideTarget : widen(modeSource);
    const DWORD existing = ::GetFileAttributesW(attributeSource.c_str());
    const bool exists = existing != INVALID_FILE_ATTRIBUTES;
    if (exists && (existing & FILE_ATTRIBUTE_DIRECTORY)) {
        error = "it is a folder, not a file";
        return nullptr;
    }
    if (exists && !isDiskFile(attributeSource)) {
        error = "it is not a regular file";
        return nullptr;
    }
    // Windows itself refuses to replace a read-only file, but not every system that runs this
    // program does (wine does replace it): refuse it here, as saving in place would.
    if (exists && attributeSource == wideTarget && (existing & FILE_ATTRIBUTE_READONLY)) {
        error = "the file is read-only";
        return nullptr;
    }

    std::wstring temp;
    UniqueHandle file = createTemporary(wideTarget, temp);
    if (!file) {
        error = lastErrorText();
        return nullptr;
    }
    removeAbandonedTemporaries(wideTarget, temp);
    // Read-only is not passed on: a copy made read-only could not be replaced by the next one.
    constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    DWORD attributes = exists ? (existing & kKept) : FILE_ATTRIBUTE_ARCHIVE;
    if (attributes == 0) attributes = FILE_ATTRIBUTE_NORMAL;
    return std::make_unique<WinAtomicFile>(wideTarget, std::move(temp), std::move(file),
                                           attributes);
}

}  // namespace meshfold::platform
