// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/stopped_save_win.h"

#include "platform/save/lock_wait.h"
#include "platform/save/save_files_win.h"
#include "platform/save/stream_mark_win.h"

namespace meshfold::platform {

namespace {

constexpr const wchar_t* kEarlierPrefix = L"earlier-";

// Windows gives the size as two 32-bit halves; the high one is nonzero from 4 GiB on.
std::uint64_t sizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return joinedHalves(info.nFileSizeHigh, info.nFileSizeLow);
}

// A plain file, looked at through the handle that is then used: no folder, no link or other
// reparse point, no device, one name.
bool isPlainCopy(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
    constexpr DWORD kNotPlain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    // Also fills `info`, from which the caller takes the size, so it holds nothing useful when the
    // first test fails.
    return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
           (info.dwFileAttributes & kNotPlain) == 0 && info.nNumberOfLinks == 1;
}

// DELETE access lets EarlierCopy::remove() delete through this same handle. Sharing only reads
// keeps others from writing, renaming or deleting the file while it is checked and used, and a
// link is opened itself, not followed, so that isPlainCopy() can see and refuse it.
UniqueHandle openCopy(const std::wstring& path) {
    return UniqueHandle(::CreateFileW(path.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

}  // namespace

std::string earlierPathOf(const SaveMark& mark) {
    if (!mark.readable()) return "(unreadable)";
    return narrow(joined(stateFolder(false), widen(mark.earlierName)));
}

std::optional<EarlierCopy> openEarlierCopy(const SaveMark& mark, const FileIdentity& model,
                                           std::string& error) {
    if (!mark.readable()) {
        error = "its mark of a stopped save cannot be read, so it names no copy of this file";
        return std::nullopt;
    }
    // Left with its parenthesis open: each of the two messages below adds its own ending and
    // closes it.
    const std::string noCopy =
        "its mark names no copy of this file's earlier content (" + earlierPathOf(mark) + " ";
    const std::wstring folder = stateFolder(false);
    EarlierCopy copy;
    BY_HANDLE_FILE_INFORMATION info{};
    if (mark.keptIn == KeptIn::StateFolder && !folder.empty()) {
        copy.path = joined(folder, widen(mark.earlierName));
        copy.file = openCopy(copy.path);
    }
    // A mark kept elsewhere or an absent state folder leaves the handle empty, so both end here,
    // as does a failed open.
    if (!copy.file || !isPlainCopy(copy.file.get(), info)) {
        error = noCopy + "is missing or is no regular file)";
        return std::nullopt;
    }
    // Read by path, which still leads to the checked file because the open handle does not share
    // deletion.
    const auto binding = bindingOf(copy.path);
    if (sizeOf(info) != mark.size || !binding || *binding != Binding{model, mark.token}) {
        error = noCopy + "was not kept for it by that save)";
        return std::nullopt;
    }
    copy.size = mark.size;
    return copy;
}

std::string EarlierCopy::remove() {
    // Goes before the file: where a stream is kept as a file of its own, deleting the copy would
    // not take it along.
    clearBinding(path);
    if (!file || setDeleteOnClose(file.get(), true)) {
        // The delete takes effect when the handle closes. With no handle there is nothing to
        // delete, which counts as gone.
        file.reset();
        return {};
    }
    // Taken before the handle is closed, since closing may change the last error.
    const std::string why = lastErrorText();
    file.reset();
    return "its copy from before the stopped save, " + narrow(path) + ", could not be removed (" +
           why + ")";
}

void sweepLeftovers(const FileIdentity& model, const std::wstring& keep) {
    const std::wstring folder = stateFolder(false);
    if (folder.empty()) return;
    WIN32_FIND_DATAW found{};
    const UniqueFind search(
        ::FindFirstFileW(joined(folder, std::wstring(kEarlierPrefix) + L"*").c_str(), &found));
    if (!search) return;
    do {
        const std::wstring name = found.cFileName;
        // A stream kept as a file of its own (where the drive has none) is no copy.
        if (name.find(L':') != std::wstring::npos || name == keep) continue;
        const std::wstring path = joined(folder, name);
        const auto binding = bindingOf(path);
        // Copies of other models share this folder, so one without a readable binding, or bound to
        // another model, is left alone.
        if (!binding || binding->model != model) continue;
        EarlierCopy copy{path, openCopy(path), 0};
        BY_HANDLE_FILE_INFORMATION info{};
        // A copy that another handle holds without sharing deletion fails to open and is skipped.
        if (copy.file && isPlainCopy(copy.file.get(), info)) copy.remove();
    } while (::FindNextFileW(search.get(), &found));
}

// May block for as long as markWaiting() waits on a running save. A mark that cannot be parsed
// still counts as stopped, and its `earlier` then reads "(unreadable)".
std::optional<Unsettled> unsettledSave(HANDLE model, const std::wstring& path) {
    if (!keepsNamedStreams(model)) return std::nullopt;
    const FoundMark found = markWaiting(path, narrow(nameOf(path)));
    if (found.state == FoundMark::State::Held) return Unsettled{kStillHeld, SaveOutcome::Busy, {}};
    if (found.state != FoundMark::State::Stopped) return std::nullopt;
    const std::string earlier = earlierPathOf(found.mark);
    return Unsettled{settleFirstMessage(earlier), SaveOutcome::Refused, earlier};
}

}  // namespace meshfold::platform
