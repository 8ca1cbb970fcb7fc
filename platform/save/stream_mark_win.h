// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/save/save_mark.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// The mark of a save in place on Windows, and the binding of its copy, held in named streams of
// the files themselves (NTFS): a stream goes with the file under every name it has (hard links
// included), and writing it takes the right to write the file.

// Whether the volume of the open `file` keeps named streams (NTFS, ReFS; not FAT or exFAT).
bool keepsNamedStreams(HANDLE file);

// The stream of the model that marks its save in place unfinished, and the one of a copy that
// binds it to its model.
inline constexpr const wchar_t* kMarkStream = L"meshfold.unfinished-save";
inline constexpr const wchar_t* kBindingStream = L"meshfold.save-of";
std::wstring streamOf(const std::wstring& file, const wchar_t* stream);

// What a file's mark stream says. `Held`: a save that is still running holds it (it keeps the
// stream open, unshared, from setting it to clearing it); `Stopped`: it is there and no one
// holds it, so its save was stopped. A mark this program cannot read is still a mark (not
// readable()): the file is not to be trusted. An empty one is none: a save stopped before it
// wrote its mark, and so before it wrote into the file.
struct FoundMark {
    enum class State { None, Stopped, Held, Failed } state = State::None;
    SaveMark mark;
    DWORD error = 0;  // for Failed
};
FoundMark markOf(const std::wstring& file);
// The same, waiting while a running save holds it: at most twenty seconds, less when the
// program's LockWait gives up; `name` is the file's, for whoever is told of the wait.
FoundMark markWaiting(const std::wstring& file, const std::string& name);

// A mark set and held for as long as its save runs.
class HeldMark {
public:
    // Writes `mark` on `file` and flushes it; invalid, GetLastError() set, when it cannot.
    static HeldMark set(const std::wstring& file, const SaveMark& mark);
    // Takes hold of the stopped save's mark of `file`, so that it can be cleared; invalid when it
    // cannot (GetLastError(): ERROR_SHARING_VIOLATION while a save holds it).
    static HeldMark take(const std::wstring& file);
    bool valid() const { return stream_.valid(); }
    // Empties the mark, which then counts as none, and flushes it; false with GetLastError()
    // when it stays.
    bool clear();
    // Removes the mark's stream of `file` when it is empty and no save holds it.
    static void removeEmpty(const std::wstring& file);
    // Lets it go, set: the save it belongs to ends unfinished.
    void leave() { stream_.reset(); }

private:
    UniqueHandle stream_;
};

// Binds the copy `file` to its model; false with GetLastError().
bool setBinding(const std::wstring& file, const Binding& binding);
// The binding the copy `file` carries, if any.
std::optional<Binding> bindingOf(const std::wstring& file);
// Removes it (on NTFS it goes with its file; elsewhere it may not).
void clearBinding(const std::wstring& file);

// The folder of this user's own, %LOCALAPPDATA%\Meshfold II\Unfinished saves, where a save in
// place keeps its copy of the earlier content: no other user may read or write there. Made
// when missing and `create` is set; empty when there is none.
std::wstring stateFolder(bool create);

}  // namespace meshfold::platform
