// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"

namespace meshfold::platform {

// Where the copy a mark names is kept.
enum class KeptIn { BesideTheFile, StateFolder };

// What the mark of a save stopped halfway says: where the file's whole content from before that
// save is kept, by a name relative to its folder (so a renamed folder strands nothing), and the
// token its binding carries.
struct SaveMark {
    KeptIn keptIn = KeptIn::BesideTheFile;
    std::string earlierName;  // one name, no folder; empty when the mark cannot be read
    std::string token;
    std::uint64_t size = 0;
    // Where the state folder of the user whose save it was is, for a person only: a copy there
    // is looked for in the reader's own state folder, never by this path.
    std::string stateFolder;
    bool readable() const { return !earlierName.empty(); }
};

// What every file a save makes for a model carries from before it has a name: which model it
// belongs to (its device and number) and the save's random token.
struct Binding {
    FileIdentity model;
    std::string token;
    bool operator==(const Binding&) const = default;
};

// The texts a mark and a binding are stored as, and back. A text that is not one this program
// wrote (a name that is a path, a token of the wrong form) reads as nothing: whoever can write
// the file can write its mark, so a mark is never taken to lead anywhere but to one name.
std::string markText(const SaveMark& mark);
std::optional<SaveMark> parsedMark(const std::string& text);
std::string bindingText(const Binding& binding);
std::optional<Binding> parsedBinding(const std::string& text);

// What a reader of a marked file is told, naming where the earlier content is.
std::string unfinishedSaveMessage(const std::string& earlierPath);
// What a save of a marked file is told: it settles the stopped save first, as saved over, the
// file would lose the only word of where its earlier content is.
std::string settleFirstMessage(const std::string& earlierPath);

// The longest mark or binding text this program writes, with room to spare.
inline constexpr std::size_t kLongestMarkText = 8192;

}  // namespace meshfold::platform
