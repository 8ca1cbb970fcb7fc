// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_identity.h"
#include "platform/save/save_mark.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// The extended attribute a save sets on a file before it writes into the file itself, and
// clears once the file is whole again. It travels with the file, not with its number, so a
// file made later under a reused number never looks unfinished, and every user who can read
// the file sees it.
inline constexpr const char* kUnfinishedSaveAttribute = "user.meshfold.unfinished-save";

// The extended attribute every file a save makes for a model carries from before it has a
// name: which model it belongs to (its device and number) and the save's random token.
// Setting a `user.` attribute takes write permission on the file, so no one can bind a file
// they may not write, and a copy of a bound file (cp -a) is a file of another number: the
// binding, not the name, is what proves a file is a save's own.
inline constexpr const char* kBindingAttribute = "user.meshfold.save-of";

// The text of the extended attribute `name` of `fd`; nothing when it is missing. `tooLong` when
// it is there but longer than any this program writes.
std::optional<std::string> attributeText(int fd, const char* name, bool& tooLong);

// Sets the mark on `fd` and flushes the file; false with errno.
bool setMark(int fd, const SaveMark& mark);
// The mark `fd` carries; nothing when it has none, or its file system keeps no marks. A mark
// this program cannot read is still a mark (not readable()): the file is not to be trusted.
std::optional<SaveMark> markOf(int fd);
// Removes the mark and flushes the file; false with errno.
bool clearMark(int fd);
// Whether the file system of `fd` keeps the user's extended attributes, and so the mark.
bool keepsMarks(int fd);

// Binds the file `fd` to a model; false with errno.
bool setBinding(int fd, const Binding& binding);
// The binding `fd` carries, if any.
std::optional<Binding> bindingOf(int fd);
// Removes it; best effort (a file that kept it is only a file with one attribute more).
void clearBinding(int fd);

// What a stopped save leaves, made by hand (for tests and tools): binds the copy `copyFd`,
// named `copyName` where `keptIn` says, to the model `modelFd` with a new token, and marks the
// model with it. False with errno.
bool markStoppedSave(int modelFd, int copyFd, const std::string& copyName, KeptIn keptIn);

// The attributes of a save's own that are never copied from one file to another.
bool isSaveAttribute(std::string_view name);

// The per-user folder for copies that cannot be kept beside their file:
// $XDG_STATE_HOME/meshfold, else ~/.local/state/meshfold; created (private) when missing and
// `create` is set. Invalid when there is none of this user's to use.
UniqueFd openStateFolder(std::string& path, bool create = true);
// Where that folder is, for a message; empty when there is none.
std::string stateFolderPath();

// The path of the copy a mark names, for a person: `folderPath` is the marked file's folder.
// `modelOwner` owns the marked file.
std::string earlierPathOf(const SaveMark& mark, const std::string& folderPath,
                          std::uint32_t modelOwner);

}  // namespace meshfold::platform
