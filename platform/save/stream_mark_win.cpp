// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/stream_mark_win.h"

#include <shlobj.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/save/lock_wait.h"
#include "platform/save/save_files_win.h"

namespace meshfold::platform {

namespace {

// The whole text of a stream, at most one byte more than any this program writes (so a longer
// one reads as no text of this program's).
std::optional<std::string> textOf(HANDLE stream) {
    std::vector<char> text(kLongestMarkText + 1);
    DWORD got = 0;
    if (!::ReadFile(stream, text.data(), static_cast<DWORD>(text.size()), &got, nullptr))
        return std::nullopt;
    return std::string(text.data(), got);
}

bool writeText(HANDLE stream, const std::string& text) {
    DWORD wrote = 0;
    return ::WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr) &&
           wrote == text.size() && ::FlushFileBuffers(stream);
}

UniqueHandle openStream(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
    return UniqueHandle(
        ::CreateFileW(path.c_str(), access, share, nullptr, disposition, 0, nullptr));
}

bool missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

std::wstring streamOf(const std::wstring& file, const wchar_t* stream) {
    return file + L":" + stream;
}

FoundMark markOf(const std::wstring& file) {
    FoundMark found;
    const UniqueHandle stream =
        openStream(streamOf(file, kMarkStream), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!stream) {
        const DWORD why = ::GetLastError();
        if (missing(why)) return found;
        found.state =
            why == ERROR_SHARING_VIOLATION ? FoundMark::State::Held : FoundMark::State::Failed;
        found.error = why;
        return found;
    }
    const auto text = textOf(stream.get());
    // A save writes its mark whole, and flushes it, before it writes a byte into the file: an
    // empty one is all a save stopped in between leaves, on a file still whole.
    if (text && text->empty()) return found;
    found.state = FoundMark::State::Stopped;
    if (const auto mark = text ? parsedMark(*text) : std::nullopt) found.mark = *mark;
    return found;
}

FoundMark markWaiting(const std::wstring& file, const std::string& name) {
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + kLockPatience;
    for (bool first = true;; first = false) {
        FoundMark found = markOf(file);
        if (found.state != FoundMark::State::Held || steady_clock::now() >= giveUp ||
            !goOnWaiting(name, first))
            return found;
        std::this_thread::sleep_for(milliseconds(100));
    }
}

HeldMark HeldMark::set(const std::wstring& file, const SaveMark& mark) {
    HeldMark held;
    held.stream_ =
        openStream(streamOf(file, kMarkStream), GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (held.stream_ && !writeText(held.stream_.get(), markText(mark))) {
        const DWORD why = ::GetLastError();
        held.clear();
        ::SetLastError(why);
    }
    return held;
}

HeldMark HeldMark::take(const std::wstring& file) {
    HeldMark held;
    held.stream_ =
        openStream(streamOf(file, kMarkStream), GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
    return held;
}

// Emptied rather than removed: removing a stream asks for the right to delete, which the file's
// own handle, held by this save without sharing deletion, may deny. The empty stream goes later
// (removeEmpty), once nothing of the save holds the file.
bool HeldMark::clear() {
    if (!stream_) return true;
    if (!cutTo(stream_.get(), 0) || !::FlushFileBuffers(stream_.get())) return false;
    stream_.reset();
    return true;
}

void HeldMark::removeEmpty(const std::wstring& file) {
    // Unshared, it is no running save's: each holds its mark so from setting to clearing it.
    const UniqueHandle stream =
        openStream(streamOf(file, kMarkStream), GENERIC_READ | DELETE, 0, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (stream && ::GetFileSizeEx(stream.get(), &size) && size.QuadPart == 0)
        setDeleteOnClose(stream.get(), true);
}

bool setBinding(const std::wstring& file, const Binding& binding) {
    const UniqueHandle stream =
        openStream(streamOf(file, kBindingStream), GENERIC_WRITE, 0, CREATE_ALWAYS);
    return stream && writeText(stream.get(), bindingText(binding));
}

std::optional<Binding> bindingOf(const std::wstring& file) {
    const UniqueHandle stream =
        openStream(streamOf(file, kBindingStream), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!stream) return std::nullopt;
    const auto text = textOf(stream.get());
    return text ? parsedBinding(*text) : std::nullopt;
}

void clearBinding(const std::wstring& file) {
    ::DeleteFileW(streamOf(file, kBindingStream).c_str());
}

std::wstring stateFolder(bool create) {
    PWSTR local = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &local) != S_OK) {
        ::CoTaskMemFree(local);
        return {};
    }
    const std::wstring app = std::wstring(local) + L"\\Meshfold II";
    ::CoTaskMemFree(local);
    const std::wstring folder = app + L"\\Unfinished saves";
    if (create) {
        ::CreateDirectoryW(app.c_str(), nullptr);
        ::CreateDirectoryW(folder.c_str(), nullptr);
    }
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    // A link put in its place could lead the copies anywhere.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return {};
    return folder;
}

}  // namespace meshfold::platform
