// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/save/save_state.h"

namespace meshfold::platform {

// A model that carries the mark of a save stopped halfway, opened through its held name.
struct MarkedModel {
    HeldPlace place;
    std::unique_ptr<SysFile> file;
    FileLook look;
    std::optional<SaveMark> mark;  // nothing when the mark cannot be read: still a mark
    std::string statePath;         // this user's state folder, where a mark says "state"
    // Where the copy is to be looked for, for a person: beside the model, or in this user's own
    // state folder; never a folder the mark names, which anyone who may write the model wrote.
    std::string earlierPath() const;
};

// What a model's mark says of it now.
enum class MarkFound { None, Stopped, StillHeld, Failed };

// Whether the open model carries the mark of a stopped save: a save that still runs holds the
// model's lock and is waited for (told to `wait`); once it has ended, the mark is looked at
// again. A model without a mark is never waited for.
MarkFound stoppedSaveOf(SaveSystem& sys, SysFile& model, const std::string& name,
                        const LockWait& wait, std::optional<SaveMark>& mark);

// The state folder a mark of the "state" kind is to be named by: the one it names where that is
// a folder of one who may write the model (its owner, root) or this user's; else this user's.
std::string stateFolderNamed(SaveSystem& sys, const MarkedModel& marked);

// Opens the model `path` names with its mark. Nothing, with `error` and `outcome`, when it
// cannot be opened or carries no mark.
std::optional<MarkedModel> openMarked(SaveSystem& sys, const std::string& path,
                                      const LockWait& wait, SaveResult& failure);

// The copy the mark names, looked for beside the model, in the folder the mark says it was
// kept in (the model moved since), or in this user's state folder, and trusted only when it
// is a regular file of one name and of the mark's size, bound to this model and token,
// owned by the model's owner, by root or by this user where this user may write the model,
// and writable by nobody who may not write the model: a binding's values can be read by
// anyone who reads the model, so they prove nothing alone. Nothing with `why`.
std::optional<EarlierCopy> findEarlierCopy(SaveSystem& sys, const MarkedModel& marked,
                                           std::string& why);

}  // namespace meshfold::platform
