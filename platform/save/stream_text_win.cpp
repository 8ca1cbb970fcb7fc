/*
 * Reads, writes and removes the short texts that a save keeps in named streams. Reading and
 * writing start at offset zero whatever the handle's file position is. An empty stream counts as
 * no tag, which lets removal fall back on writing an empty text. Writers by path open the stream
 * unshared, and a reader that meets one reports an unreadable tag instead of none.
 */
#include "platform/save/stream_text_win.h"

#include <vector>

#include "platform/save/save_mark.h"
#include "platform/save/win_faults.h"
#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool missing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

UniqueHandle openStream(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
    return UniqueHandle(
        ::CreateFileW(path.c_str(), access, share, nullptr, disposition, 0, nullptr));
}

}  // namespace

std::optional<std::string> textOf(HANDLE stream) {
    // The one spare byte lets tagIn() tell a text of exactly the longest length from a longer one.
    std::vector<char> text(kLongestMarkText + 1);
    std::size_t got = 0;
    while (got < text.size()) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(got);
        DWORD step = 0;
        // With an explicit offset, a read at the end fails with ERROR_HANDLE_EOF instead of giving
        // zero bytes. A stream of 10 bytes is read in full, then the read at offset 10 fails and
        // the 10 bytes are returned.
        if (!::ReadFile(stream, text.data() + got, static_cast<DWORD>(text.size() - got), &step,
                        &at))
            return ::GetLastError() == ERROR_HANDLE_EOF
                       ? std::optional(std::string(text.data(), got))
                       : std::nullopt;
        if (step == 0) break;
        got += step;
    }
    return std::string(text.data(), got);
}

std::optional<std::string> tagIn(const std::wstring& stream) {
    const UniqueHandle open = openStream(stream, GENERIC_READ, kShareAll, OPEN_EXISTING);
    // Missing, or no stream at all (a folder in its place, a drive that keeps none), it is
    // none; only one being written is a tag that cannot be read yet.
    if (!open) {
        if (::GetLastError() == ERROR_SHARING_VIOLATION) return std::string(1, '\0');
        return std::nullopt;
    }
    const auto text = textOf(open.get());
    if (!text || text->size() > kLongestMarkText) return std::string(1, '\0');
    if (text->empty()) return std::nullopt;
    return text;
}

SysError writeText(HANDLE stream, const std::string& text) {
    OVERLAPPED at{};
    DWORD wrote = 0;
    if (!::WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &wrote, &at) ||
        wrote != text.size())
        return lastFault();
    // Cuts what an older, longer text leaves behind: 5 bytes written over 12 would keep 7 old
    // ones. Cutting after the write means the stream is not empty, and so taken for no tag, while
    // one text replaces another.
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(text.size());
    if (!::SetFileInformationByHandle(stream, FileEndOfFileInfo, &end, sizeof end))
        return lastFault();
    return failedUnless(::FlushFileBuffers(stream) != 0);
}

SysError writeStream(const std::wstring& stream, const std::string& text) {
    // OPEN_ALWAYS keeps the old text until it is overwritten, where CREATE_ALWAYS would empty the
    // stream first. Unshared, the open fails while any other handle reads or writes the stream.
    const UniqueHandle open = openStream(stream, GENERIC_WRITE, 0, OPEN_ALWAYS);
    if (!open) return lastFault();
    return writeText(open.get(), text);
}

SysError removeStream(const std::wstring& stream) {
    if (::DeleteFileW(stream.c_str()) || missing(::GetLastError())) return {};
    // Emptied, it counts as none; its name goes with the file.
    const UniqueHandle open = openStream(stream, GENERIC_WRITE, kShareAll, OPEN_EXISTING);
    // The stream may have gone since the delete was tried, which is as good as removed.
    if (!open) return missing(::GetLastError()) ? SysError{} : lastFault();
    return writeText(open.get(), std::string());
}

}  // namespace meshfold::platform
