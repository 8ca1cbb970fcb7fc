// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"
#include "core/file_system.h"
#include "platform/save/save_mark.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// What a save in place on Windows keeps of a file's earlier content, and what is trusted of it.

// The copy a mark names, for a person: in this user's state folder.
std::string earlierPathOf(const SaveMark& mark);

// The earlier content a mark names, opened (read, shared for reading only) and checked before a
// byte of it is used: a file of this user's state folder with one name, no link, of the size
// the mark says, whose binding names this very model and the mark's token. Anything else (a
// mark copied with its file onto another, one set by hand) names no copy of this file: it is
// neither read nor removed.
struct EarlierCopy {
    std::wstring path;
    UniqueHandle file;
    std::uint64_t size = 0;
    // Removes it (it is this very file: it is held open). Empty when it is gone; else a
    // sentence saying it is still there, and why.
    std::string remove();
};
std::optional<EarlierCopy> openEarlierCopy(const SaveMark& mark, const FileIdentity& model,
                                           std::string& error);

// Removes from the state folder the copies bound to `model` that a save stopped before its
// mark was set, or after it was cleared, left behind: all but the one named `keep`.
void sweepLeftovers(const FileIdentity& model, const std::wstring& keep);

// The model's stopped save, when one blocks a save or a read of it: `error` says so, and
// `outcome` how (Busy while a save of it still runs, Refused for a stopped one). Nothing when
// the file carries no mark, or its volume keeps none.
struct Unsettled {
    std::string error;
    SaveOutcome outcome = SaveOutcome::Refused;
    std::string earlier;  // where the earlier content is, for a stopped one
};
std::optional<Unsettled> unsettledSave(HANDLE model, const std::wstring& path);

}  // namespace meshfold::platform
