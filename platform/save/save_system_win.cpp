// SPDX-License-Identifier: GPL-3.0-or-later
// The save machine's seam on Windows: each primitive one or a few system calls on wide paths,
// nothing that decides. The tags are named streams, a running save's hold a lock on a byte far
// past the end of the model, the files a save makes delete-on-close until they are kept.
#include <windows.h>

#include "core/translation.h"
#include "platform/save/console_stops.h"
#include "platform/save/disk_save_system.h"
#include "platform/save/file_look_win.h"
#include "platform/save/held_stops_save_system.h"
#include "platform/save/made_file_win.h"
#include "platform/save/named_streams_win.h"
#include "platform/save/open_files_win.h"
#include "platform/save/random_text.h"
#include "platform/save/save_ops.h"
#include "platform/save/state_folder_win.h"
#include "platform/save/stream_text_win.h"
#include "platform/save/win_faults.h"
#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The byte a save locks lies far past the end of any model, so that the lock keeps other saves
// out and never stands in a reader's way.
constexpr DWORD kLockHigh = 0x7FFFFFFF;
// What a replacement takes from its model (a read-only model is refused before).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// The most one ReadFile or WriteFile is asked to move.
constexpr std::size_t kLargestStep = std::size_t{1} << 30;
constexpr std::size_t kCopyBlock = std::size_t{1} << 20;

const wchar_t* streamOfTag(Tag which) { return which == Tag::Mark ? kMarkStream : kBindingStream; }

bool missing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// A folder held for a save: listed and searched, shared for everything but its own removal or
// rename while it is held.
UniqueHandle holdFolder(const std::wstring& path, SysError& error) {
    UniqueHandle folder(::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder) error = lastFault();
    return folder;
}

OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(offset);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return where;
}

void giveAttributes(HANDLE file, DWORD attributes) {
    FILE_BASIC_INFO info{};  // the times left 0 are not changed
    info.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
    ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info);
}

// A tag never moves its file's modification time, as an extended attribute does not: a
// stream's write that moved it (NTFS) puts it back where the handle may.
class KeptWriteTime {
public:
    explicit KeptWriteTime(HANDLE file) : file_(file) {
        kept_ = ::GetFileInformationByHandleEx(file, FileBasicInfo, &before_, sizeof before_) != 0;
    }
    ~KeptWriteTime() {
        FILE_BASIC_INFO after{};
        if (!kept_ || !::GetFileInformationByHandleEx(file_, FileBasicInfo, &after, sizeof after) ||
            after.LastWriteTime.QuadPart == before_.LastWriteTime.QuadPart)
            return;
        FILE_BASIC_INFO put{};
        put.LastWriteTime = before_.LastWriteTime;
        ::SetFileInformationByHandle(file_, FileBasicInfo, &put, sizeof put);
    }
    KeptWriteTime(const KeptWriteTime&) = delete;
    KeptWriteTime& operator=(const KeptWriteTime&) = delete;

private:
    HANDLE file_;
    FILE_BASIC_INFO before_{};
    bool kept_ = false;
};

// Windows' access lists are not modelled: every file is this user's alone as far as the
// machine's rule goes, and the state folder, which only this user may open, keeps the copies
// private.
AccessList thisUsersAlone() {
    AccessList list = listOfMode(kThisUser, kThisUser, 0600);
    list.namedEntries = false;
    return list;
}

class WinSaveSystem final : public HeldStopsSaveSystem<HeldStops> {
public:
    WinSaveSystem() : files_(std::make_shared<OpenFiles>()), block_(kCopyBlock) {
        watchConsoleStops();
    }

    std::optional<HeldPlace> hold(const std::string& path, SysError& error) override {
        const NoCriticalErrorBoxes quiet;
        std::string why;
        // Through a link, the file it leads to is saved and the link itself kept.
        const std::string resolved = resolveSymbolicLink(path, why);
        if (resolved.empty()) {
            error = {Fault::Other, why};
            return std::nullopt;
        }
        const std::wstring full = fullPathOf(widen(resolved));
        if (full.empty() || nameOf(full).empty()) {
            error = {Fault::Other, text::translated("Save", "it names a folder, not a file")};
            return std::nullopt;
        }
        const std::string folderPath = narrow(folderOf(full));
        UniqueHandle folder = holdFolder(systemPath(folderPath), error);
        if (!folder) return std::nullopt;
        return HeldPlace{std::make_unique<WinFolder>(std::move(folder), folderPath), folderPath,
                         narrow(nameOf(full))};
    }

    FileLook look(SysFolder& folder, const std::string& name, SysError& error) override {
        const UniqueHandle file = openForLook(asWin(folder).pathOf(name), error);
        return file ? lookAt(file.get(), error) : FileLook{};
    }

    FileLook look(SysFile& file, SysError& error) override {
        return lookAt(asWin(file).handle(), error);
    }

    FolderLook lookAtFolder(SysFolder& folder, const FileLook& file) override {
        static_cast<void>(file);
        FolderLook look;
        // The system's own check of the folder's list: may this user add a file to it.
        const UniqueHandle adding(::CreateFileW(systemPath(asWin(folder).path()).c_str(),
                                                FILE_ADD_FILE, kShareAll, nullptr, OPEN_EXISTING,
                                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        look.takesFiles = adding.valid();
        look.privateCopies = false;
        return look;
    }

    std::vector<std::string> list(SysFolder& folder) override {
        std::vector<std::string> names;
        WIN32_FIND_DATAW found{};
        const UniqueFind search(::FindFirstFileExW(asWin(folder).pathOf("*").c_str(),
                                                   FindExInfoBasic, &found, FindExSearchNameMatch,
                                                   nullptr, FIND_FIRST_EX_LARGE_FETCH));
        if (!search) return names;
        do {
            const std::wstring name = found.cFileName;
            // A stream kept as a file of its own (wine's drives) is no file of the folder's.
            if (name == L"." || name == L".." || name.find(L':') != std::wstring::npos) continue;
            names.push_back(narrow(name));
        } while (::FindNextFileW(search.get(), &found));
        return names;
    }

    SysError mayWrite(SysFolder& folder, const std::string& name) override {
        const std::wstring path = asWin(folder).pathOf(name);
        // Written in place it must take writes; replaced, its name must be free to go: a program
        // that shares neither stops the save (the system's own words for that, a sharing
        // violation, say so). Deletion may be the folder's to allow, so only writing is asked of
        // this user's rights.
        for (const DWORD access : {DWORD{FILE_WRITE_DATA}, DWORD{DELETE}}) {
            const UniqueHandle probe(::CreateFileW(path.c_str(), access, kShareAll, nullptr,
                                                   OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                                   nullptr));
            if (probe) continue;
            const DWORD code = ::GetLastError();
            if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
                return {Fault::Held, text::translated("Save", kOpenInAnotherProgram)};
            if (access == FILE_WRITE_DATA && !missing(code)) return faultOf(code);
        }
        return {};
    }

    std::unique_ptr<SysFolder> stateFolder(bool create, std::string& path) override {
        const std::wstring folder = stateFolderPath(create);
        if (folder.empty()) return nullptr;
        SysError error;
        UniqueHandle held = holdFolder(folder, error);
        if (!held) return nullptr;
        path = narrow(folder);
        return std::make_unique<WinFolder>(std::move(held), path);
    }

    std::unique_ptr<SysFolder> openFolder(const std::string& path) override {
        const NoCriticalErrorBoxes quiet;
        SysError error;
        UniqueHandle held = holdFolder(systemPath(path), error);
        if (!held) return nullptr;
        return std::make_unique<WinFolder>(std::move(held), path);
    }

    // Read, it is shared for everything, as another program would read it; written in place,
    // others may read it but none write, rename or remove it until the save lets it go.
    std::unique_ptr<SysFile> open(SysFolder& folder, const std::string& name, OpenFor how,
                                  SysError& error) override {
        const bool writing = how == OpenFor::Writing;
        const std::wstring path = asWin(folder).pathOf(name);
        const DWORD access = writing ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
        const DWORD share = writing ? FILE_SHARE_READ : kShareAll;
        UniqueHandle handle(::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!handle) {
            error = lastFault();
            return nullptr;
        }
        if (::GetFileType(handle.get()) != FILE_TYPE_DISK) {
            error = {Fault::Other, text::translated("Save", "it is not a regular file")};
            return nullptr;
        }
        return std::make_unique<WinFile>(files_, std::move(handle), path, access, share);
    }

    // Windows renames nothing over an open file, so a model held for reading would keep every
    // other program from saving it for as long as the save runs.
    void rest(SysFile& file) override { asWin(file).rest(); }

    MadeFile make(SysFolder& folder, const std::string& prefix, SysError& error) override {
        Scratch made = makeScratch(asWin(folder), prefix, error);
        if (!made.handle) return {};
        auto file =
            std::make_unique<WinFile>(files_, std::move(made.handle), made.path,
                                      GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE);
        file->made = WinFile::Made{made.path, true, {}, 0};
        return MadeFile{std::move(file), made.name};
    }

    // It has its name from the start: kept, it outlives the process, its binding with it.
    SysError giveName(SysFolder& folder, MadeFile& made, const std::string& prefix) override {
        static_cast<void>(folder);
        static_cast<void>(prefix);
        WinFile& file = asWin(*made.file);
        if (!file.made || !file.made->temporary) return {};
        if (!setDeleteOnClose(file.handle(), false)) return lastFault();
        file.made->temporary = false;
        if (file.made->binding) {
            if (!setDeleteOnClose(file.made->binding.get(), false)) return lastFault();
            file.made->binding.reset();
        }
        if (file.made->attributes != 0) giveAttributes(file.handle(), file.made->attributes);
        return {};
    }

    bool names(SysFolder& folder, const std::string& name, SysFile& file) override {
        SysError error;
        const UniqueHandle named = openForLook(asWin(folder).pathOf(name), error);
        return named && sameFile(named.get(), asWin(file).handle());
    }

    SysError rename(SysFolder& folder, const std::string& from, const std::string& to) override {
        const std::wstring source = asWin(folder).pathOf(from);
        const std::wstring target = asWin(folder).pathOf(to);
        // Windows renames nothing over an open file: this seam's own handles on it go first.
        files_->letGoOf(target);
        if (!::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            const DWORD code = ::GetLastError();
            // Of a file another program holds open, the system says only "Access denied".
            if ((code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION) &&
                openInAnotherProgram(target))
                return {Fault::Held, text::translated("Save", kOpenInAnotherProgram)};
            return faultOf(code);
        }
        if (WinFile* moved = files_->at(source)) moved->movedTo(target);
        return {};
    }

    SysError remove(SysFolder& folder, const std::string& name) override {
        const std::wstring path = asWin(folder).pathOf(name);
        if (!::DeleteFileW(path.c_str())) return lastFault();
        // A drive that keeps a stream as a file of its own (wine's) keeps it beside: it goes too.
        for (const Tag which : {Tag::Binding, Tag::Mark})
            ::DeleteFileW(streamOf(path, streamOfTag(which)).c_str());
        return {};
    }

    // Best effort, as on POSIX: NTFS logs a rename itself; a flush of the folder makes that
    // log durable at once where the system lets the folder be opened for it.
    SysError syncFolder(SysFolder& folder) override {
        const UniqueHandle writable(::CreateFileW(systemPath(asWin(folder).path()).c_str(),
                                                  GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (writable) ::FlushFileBuffers(writable.get());
        return {};
    }

    SysError write(SysFile& file, std::uint64_t offset, std::string_view bytes) override {
        const HANDLE handle = asWin(file).handle();
        while (!bytes.empty()) {
            OVERLAPPED where = at(offset);
            DWORD wrote = 0;
            const DWORD step = static_cast<DWORD>(std::min(bytes.size(), kLargestStep));
            if (!::WriteFile(handle, bytes.data(), step, &wrote, &where)) return lastFault();
            bytes.remove_prefix(wrote);
            offset += wrote;
        }
        return {};
    }

    std::size_t read(SysFile& file, std::uint64_t offset, char* into, std::size_t size,
                     SysError& error) override {
        OVERLAPPED where = at(offset);
        DWORD got = 0;
        if (!::ReadFile(asWin(file).handle(), into,
                        static_cast<DWORD>(std::min(size, kLargestStep)), &got, &where)) {
            if (::GetLastError() != ERROR_HANDLE_EOF) error = lastFault();
            return 0;
        }
        return got;
    }

    SysError copy(SysFile& from, SysFile& to, std::uint64_t size) override {
        // One block for every copy of the save, made with the system (before the first step).
        if (block_.empty()) block_ = std::vector<char>(kCopyBlock);
        return copyBytes(*this, from, to, size, block_);
    }

    SysError flush(SysFile& file) override {
        return failedUnless(::FlushFileBuffers(asWin(file).handle()) != 0);
    }

    SysError truncate(SysFile& file, std::uint64_t size) override {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
        return failedUnless(::SetFileInformationByHandle(asWin(file).handle(), FileEndOfFileInfo,
                                                         &end, sizeof end) != 0);
    }

    SysError claimRoom(SysFile& file, std::uint64_t size) override {
        FILE_ALLOCATION_INFO room{};
        room.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
        if (::SetFileInformationByHandle(asWin(file).handle(), FileAllocationInfo, &room,
                                         sizeof room))
            return {};
        SysError error = lastFault();
        // Only a full disk is worth stopping for; a drive that claims nothing ahead is written.
        if (error.fault != Fault::NoSpace) error.fault = Fault::Unsupported;
        return error;
    }

    bool keepsTags(SysFile& file) override { return asWin(file).keepsStreams(); }

    std::string tagsName() override { return MESHFOLD_TRANSLATE_NOOP("Save", "named streams"); }

    std::optional<std::string> tag(SysFile& file, Tag which) override {
        WinFile& win = asWin(file);
        if (!win.keepsStreams()) return std::nullopt;
        if (which == Tag::Binding && win.made && win.made->binding) {
            const auto text = textOf(win.made->binding.get());
            if (!text || text->empty()) return std::nullopt;
            return text;
        }
        return tagIn(streamOf(win.path(), streamOfTag(which)));
    }

    SysError setTag(SysFile& file, Tag which, const std::string& text) override {
        WinFile& win = asWin(file);
        if (!win.keepsStreams())
            return {Fault::Unsupported,
                    text::translated("Save", "its drive keeps no named streams")};
        const KeptWriteTime kept(win.handle());
        if (which == Tag::Binding && win.made && win.made->temporary)
            return setHeldBinding(win, text);
        return writeStream(streamOf(win.path(), streamOfTag(which)), text);
    }

    SysError clearTag(SysFile& file, Tag which) override {
        WinFile& win = asWin(file);
        if (!win.keepsStreams()) return {};
        const KeptWriteTime kept(win.handle());
        if (which == Tag::Binding && win.made && win.made->binding) {
            setDeleteOnClose(win.made->binding.get(), true);
            win.made->binding.reset();
            return {};
        }
        SysError error = removeStream(streamOf(win.path(), streamOfTag(which)));
        // wine keeps a stream as a file of its own, under the name it was set by.
        if (!error && win.made && !samePath(win.made->path, win.path()))
            error = removeStream(streamOf(win.made->path, streamOfTag(which)));
        // The stream's removal is made durable with its file, where the handle may flush.
        if (!error && which == Tag::Mark) ::FlushFileBuffers(win.handle());
        return error;
    }

    Person me() override { return Person{kThisUser, {kThisUser}}; }
    Person person(std::uint32_t user) override { return Person{user, {}}; }
    AccessList folderAccess(SysFolder& folder) override {
        static_cast<void>(folder);
        return thisUsersAlone();
    }
    AccessList access(SysFile& file) override {
        static_cast<void>(file);
        return thisUsersAlone();
    }

    std::pair<std::uint32_t, std::uint32_t> giveOwner(SysFile& file, std::uint32_t owner,
                                                      std::uint32_t group) override {
        static_cast<void>(file);
        static_cast<void>(owner);
        static_cast<void>(group);
        return {kThisUser, kThisUser};
    }

    // A file made in a folder has the access that folder gives new files; no list is set.
    SysError setAccess(SysFile& file, const AccessList& list) override {
        static_cast<void>(file);
        static_cast<void>(list);
        return {};
    }

    // A new model is a plain file, no longer hidden, once it has its name.
    SysError giveNewFileAccess(SysFile& file) override {
        keepAttributes(asWin(file), FILE_ATTRIBUTE_ARCHIVE);
        return {};
    }

    // The model's attributes (archive, hidden, system...), in place of a made file's hidden one
    // once it is kept.
    std::string copyExtras(SysFile& from, SysFile& to) override {
        FILE_BASIC_INFO info{};
        if (!::GetFileInformationByHandleEx(asWin(from).handle(), FileBasicInfo, &info,
                                            sizeof info))
            return text::arg(
                text::translated("Save", "its attributes (hidden, system) could not be kept: %1"),
                {lastErrorText()});
        keepAttributes(asWin(to), info.FileAttributes & kKeptAttributes);
        return {};
    }

    SysError setModified(SysFile& file, std::int64_t modifiedNs) override {
        FILE_BASIC_INFO times{};  // the times left 0 are not changed
        times.LastWriteTime.QuadPart = ticksOf(modifiedNs);
        return failedUnless(::SetFileInformationByHandle(asWin(file).handle(), FileBasicInfo,
                                                         &times, sizeof times) != 0);
    }

    SysError tryLock(SysFile& file, bool exclusive) override {
        WinFile& win = asWin(file);
        OVERLAPPED where = at(std::uint64_t{kLockHigh} << 32);
        const DWORD how = (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0) | LOCKFILE_FAIL_IMMEDIATELY;
        if (::LockFileEx(win.handle(), how, 0, 1, 0, &where)) {
            win.locked = true;
            return {};
        }
        SysError error = lastFault();
        // A drive without locks counts as locked.
        if (error.fault != Fault::Held) error.fault = Fault::Unsupported;
        return error;
    }

    void unlock(SysFile& file) override {
        WinFile& win = asWin(file);
        if (!win.locked) return;
        OVERLAPPED where = at(std::uint64_t{kLockHigh} << 32);
        ::UnlockFileEx(win.handle(), 0, 1, 0, &where);
        win.locked = false;
    }

    // FNV-1a over the bytes: it tells a change, not an attack.
    std::optional<std::uint64_t> contentSum(SysFile& file, std::uint64_t size) override {
        std::vector<char> block(kCopyBlock);
        std::uint64_t sum = 0xcbf29ce484222325ull;
        for (std::uint64_t offset = 0; offset < size;) {
            SysError error;
            const std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - offset));
            const std::size_t got = read(file, offset, block.data(), want, error);
            if (error || got == 0) return std::nullopt;
            for (std::size_t i = 0; i < got; ++i)
                sum = (sum ^ static_cast<unsigned char>(block[i])) * 0x100000001b3ull;
            offset += got;
        }
        return sum;
    }

    bool timesSettleAtClose() override { return true; }

private:
    // A made file takes `attributes` once kept; any other file at once.
    static void keepAttributes(WinFile& file, DWORD attributes) {
        if (file.made && file.made->temporary)
            file.made->attributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
        else
            giveAttributes(file.handle(), attributes);
    }

    // The binding of a made file is held open, delete-on-close like the file, so that where
    // a drive keeps a stream as a file of its own (wine's) nothing of it outlives the process.
    static SysError setHeldBinding(WinFile& file, const std::string& text) {
        if (!file.made->binding) {
            UniqueHandle stream(::CreateFileW(streamOf(file.path(), kBindingStream).c_str(),
                                              GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll,
                                              nullptr, CREATE_ALWAYS, 0, nullptr));
            if (!stream || !setDeleteOnClose(stream.get(), true)) return lastFault();
            file.made->binding = std::move(stream);
        }
        return writeText(file.made->binding.get(), text);
    }

    std::shared_ptr<OpenFiles> files_;
    std::vector<char> block_;
};

}  // namespace

std::unique_ptr<SaveSystem> makeDiskSaveSystem() { return std::make_unique<WinSaveSystem>(); }

}  // namespace meshfold::platform
