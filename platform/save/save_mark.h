// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_identity.h"
#include "core/translation.h"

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
    // The folder the copy was kept in when the mark was set: for a person, and for the model
    // moved since to another folder. A copy is trusted by who made it and its binding, never
    // by this path.
    std::string keptFolder;
    bool readable() const { return !earlierName.empty(); }
};

// What every file a save makes for a model carries from before it has a name: which model it
// belongs to and the save's random token. The model is told by its own number and birth time,
// not the device's number, which changes when the disk is mounted again; the birth time tells
// a reused number from the file that had it (0 where the system keeps none).
struct Binding {
    std::uint64_t number = 0;
    std::int64_t bornNs = 0;
    std::string token;
    bool operator==(const Binding&) const = default;
    // The same model, where either side knows no birth time by its number alone.
    bool sameModel(const Binding& other) const {
        return number == other.number &&
               (bornNs == 0 || other.bornNs == 0 || bornNs == other.bornNs);
    }
    bool matches(const Binding& other) const { return sameModel(other) && token == other.token; }
};

// The texts a mark and a binding are stored as, and back. A text that is not one this program
// wrote (a name that is a path, a token of the wrong form) reads as nothing: whoever can write
// the file can write its mark, so a mark is never taken to lead anywhere but to one name.
std::string markText(const SaveMark& mark);
std::optional<SaveMark> parsedMark(const std::string& text);
std::string bindingText(const Binding& binding);
std::optional<Binding> parsedBinding(const std::string& text);

// The kinds of file a save makes, and the one rule for their names: beside the model, hidden
// as ".NAME.meshfold-ROLE-" and random letters (the model's name cut short, so a name near the
// length limit leaves room); in the state folder "ROLE-" and random letters.
enum class ScratchRole { Saving, Backup, Earlier };
std::string scratchPrefix(ScratchRole role, const std::string& fileName, KeptIn keptIn);
// The name a file a save makes takes first, before random ones: the one name a later save of
// the same model can look at without listing its folder. Another name is taken when it is in
// use (another save of the model running, a file put there).
std::string firstScratchName(const std::string& prefix);

// Where a copy is, for a person, when it is in the state folder of another user that this one
// cannot look into.
inline constexpr const char* kAnotherUsersStateFolder =
    MESHFOLD_TRANSLATE_NOOP("Save", "the state folder of the user whose save it was");

// What a reader of a marked file is told, naming where the earlier content is.
std::string unfinishedSaveMessage(const std::string& earlierPath);
// What a save of a marked file is told: it settles the stopped save first, as saved over, the
// file would lose the only word of where its earlier content is.
std::string settleFirstMessage(const std::string& earlierPath);

// The longest mark or binding text this program writes, with room to spare.
inline constexpr std::size_t kLongestMarkText = 8192;

}  // namespace meshfold::platform
