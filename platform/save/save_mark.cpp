// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_mark.h"

#include <sstream>
#include <string_view>

#include "core/translation.h"
#include "platform/paths.h"
#include "platform/save/names_beside.h"

namespace meshfold::platform {

namespace {

// Turns marks and bindings into the short texts they are stored as and back, and builds the names
// and messages that go with them. Each writer and its parser have to agree on the layout: a first
// line with a format number, then fields parted by spaces. Reading is strict: a wrong first line,
// a missing field or a malformed token gives nothing, so a caller gets a whole value or none. A
// mark also ends in a file name, which is taken only when it is a plain one.
constexpr const char* kMarkFirstLine = "meshfold unfinished save 2\n";
constexpr const char* kBindingFirstLine = "meshfold save of 2\n";
// Bindings of earlier versions named the device too; its number is read, the device ignored.
constexpr const char* kOldBindingFirstLine = "meshfold save of 1\n";
constexpr std::size_t kTokenDigits = 32;

const char* keptInWord(KeptIn keptIn) {
    return keptIn == KeptIn::BesideTheFile ? "beside" : "state";
}

// Exactly 32 lowercase hexadecimal digits; 31 digits or an uppercase A are refused.
bool isToken(const std::string& token) {
    return token.size() == kTokenDigits &&
           token.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// One name of a folder, never a path: a mark cannot lead a restore anywhere else.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos &&
           name.find_first_of(forbiddenNameCharacters()) == std::string::npos;
}

}  // namespace

// The name last, taken whole (line ends and all: it is bytes); for a copy in the state folder,
// a NUL and that folder's path after it.
std::string markText(const SaveMark& mark) {
    std::string text = std::string(kMarkFirstLine) + mark.token + " " + std::to_string(mark.size) +
                       " " + keptInWord(mark.keptIn) + "\n" + mark.earlierName;
    // The NUL is written even when keptFolder is empty, and parsedMark then reads an empty folder
    // back. It can part the two because a file name cannot hold a NUL.
    text += '\0' + mark.keptFolder;
    return text;
}

std::optional<SaveMark> parsedMark(const std::string& text) {
    if (!text.starts_with(kMarkFirstLine)) return std::nullopt;
    const std::size_t fieldsAt = std::char_traits<char>::length(kMarkFirstLine);
    const std::size_t end = text.find('\n', fieldsAt);
    if (end == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(fieldsAt, end - fieldsAt));
    SaveMark mark;
    std::string where;
    if (!(fields >> mark.token >> mark.size >> where) || !isToken(mark.token)) return std::nullopt;
    if (where != "beside" && where != "state") return std::nullopt;
    mark.keptIn = where == "beside" ? KeptIn::BesideTheFile : KeptIn::StateFolder;
    // Only a NUL ends the name, so a line end inside it survives. Without a NUL the whole rest is
    // the name and keptFolder stays empty.
    const std::size_t nul = text.find('\0', end + 1);
    mark.earlierName = text.substr(end + 1, nul == std::string::npos ? nul : nul - end - 1);
    if (nul != std::string::npos) mark.keptFolder = text.substr(nul + 1);
    if (!isPlainName(mark.earlierName)) return std::nullopt;
    return mark;
}

std::string bindingText(const Binding& binding) {
    return std::string(kBindingFirstLine) + std::to_string(binding.number) + " " +
           std::to_string(binding.bornNs) + " " + binding.token;
}

std::optional<Binding> parsedBinding(const std::string& text) {
    const bool old = text.starts_with(kOldBindingFirstLine);
    if (!old && !text.starts_with(kBindingFirstLine)) return std::nullopt;
    // One length serves both versions because their first lines are equally long, 19 characters; a
    // first line of another length would need its own.
    std::istringstream fields(text.substr(std::char_traits<char>::length(kBindingFirstLine)));
    Binding binding;
    std::uint64_t device = 0;
    // The old form carries no birth time, so bornNs stays 0 and sameModel goes by the number
    // alone.
    const bool read =
        old ? static_cast<bool>(fields >> device >> binding.number >> binding.token)
            : static_cast<bool>(fields >> binding.number >> binding.bornNs >> binding.token);
    if (!read || !isToken(binding.token)) return std::nullopt;
    return binding;
}

std::string scratchPrefix(ScratchRole role, const std::string& fileName, KeptIn keptIn) {
    const char* word = role == ScratchRole::Saving   ? "saving"
                       : role == ScratchRole::Backup ? "backup"
                                                     : "earlier";
    if (keptIn == KeptIn::StateFolder) return std::string(word) + "-";
    // Built by appends: GCC 12 at -O3 takes "." + a string for an overlapping copy (-Wrestrict).
    std::string prefix(1, '.');
    // For part.stl and the Backup role the result is .part.stl.meshfold-backup- here, while the
    // state folder's form above is just backup-, without the model's name.
    prefix.append(fileName, 0, kLongestNamePart);
    prefix.append(".meshfold-").append(word).append("-");
    return prefix;
}

std::string firstScratchName(const std::string& prefix) { return prefix + "000000000000"; }

std::string unfinishedSaveMessage(const std::string& earlierPath) {
    return text::arg(
        text::translated("Save",
                         "a save of it was stopped halfway, so it may be incomplete; its "
                         "content from before that save is kept in %1"),
        {earlierPath});
}

std::string settleFirstMessage(const std::string& earlierPath) {
    return text::arg(
        text::translated("Save",
                         "%1; put it back or keep the file as it is (meshfold-cli --restore "
                         "or --keep-as-is) before saving over it"),
        {unfinishedSaveMessage(earlierPath)});
}

}  // namespace meshfold::platform
