// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_marker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/translation.h"
#include "platform/save/names_beside.h"
#include "platform/save/random_text.h"

namespace meshfold::platform {

namespace {

// Keeps marks and bindings as extended attributes on open files, and finds the per-user folder for
// copies kept away from their model. The setters store the texts built by markText and
// bindingText; the readers go through attributeText, with one length limit, and then the parsers.
// An unreadable mark still counts as a mark, while an unreadable binding counts as none.
// markStoppedSave ties the two together with one token shared by copy and model. The folder
// functions share stateFolderChain, so the path shown to a person and the one opened agree.
constexpr std::size_t kLongestAttribute = kLongestMarkText;

bool unsupported(int code) { return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS; }

}  // namespace

// The attribute's text; nothing when it is missing. `tooLong` when it is there but longer than
// any this program writes.
std::optional<std::string> attributeText(int fd, const char* name, bool& tooLong) {
    std::vector<char> value(kLongestAttribute);
    const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
    // ERANGE is how fgetxattr tells that the value does not fit the buffer. It is read straight
    // after the call, before anything else can change errno.
    tooLong = got < 0 && errno == ERANGE;
    if (got < 0) return std::nullopt;
    return std::string(value.data(), static_cast<std::size_t>(got));
}

bool setMark(int fd, const SaveMark& mark) {
    const std::string text = markText(mark);
    return ::fsetxattr(fd, kUnfinishedSaveAttribute, text.data(), text.size(), 0) == 0 &&
           ::fsync(fd) == 0;
}

std::optional<SaveMark> markOf(int fd) {
    bool tooLong = false;
    const auto text = attributeText(fd, kUnfinishedSaveAttribute, tooLong);
    if (!text && !tooLong) return std::nullopt;
    const auto mark = text ? parsedMark(*text) : std::nullopt;
    // An empty SaveMark has no earlierName, so readable() is false. Callers can thus tell three
    // cases apart: no mark, a mark that names a copy, and one that cannot be read.
    return mark ? mark : SaveMark{};
}

bool clearMark(int fd) {
    // A mark that is already gone counts as removed, so clearing twice succeeds; the flush runs
    // either way.
    if (::fremovexattr(fd, kUnfinishedSaveAttribute) != 0 && errno != ENODATA) return false;
    return ::fsync(fd) == 0;
}

bool keepsMarks(int fd) {
    char probe = 0;
    // Size 0 asks only for the value's length. A missing attribute fails with ENODATA, which still
    // means that marks can be kept; only the unsupported codes answer no.
    return ::fgetxattr(fd, kUnfinishedSaveAttribute, &probe, 0) >= 0 || !unsupported(errno);
}

bool setBinding(int fd, const Binding& binding) {
    const std::string text = bindingText(binding);
    return ::fsetxattr(fd, kBindingAttribute, text.data(), text.size(), 0) == 0;
}

std::optional<Binding> bindingOf(int fd) {
    bool tooLong = false;
    const auto text = attributeText(fd, kBindingAttribute, tooLong);
    return text ? parsedBinding(*text) : std::nullopt;
}

void clearBinding(int fd) { ::fremovexattr(fd, kBindingAttribute); }

bool markStoppedSave(int modelFd, int copyFd, const std::string& copyName, KeptIn keptIn) {
    struct stat model {};
    struct stat copy {};
    const auto token = randomToken();
    if (!token || ::fstat(modelFd, &model) != 0 || ::fstat(copyFd, &copy) != 0) return false;
    struct statx born {};
    // The mask tells whether the file system really gave a birth time. Without one bornNs is 0,
    // which sameModel takes as unknown.
    const bool hasBirth = ::statx(modelFd, "", AT_EMPTY_PATH, STATX_BTIME, &born) == 0 &&
                          (born.stx_mask & STATX_BTIME) != 0;
    const Binding binding{static_cast<std::uint64_t>(model.st_ino),
                          hasBirth ? static_cast<std::int64_t>(born.stx_btime.tv_sec) * 1000000000 +
                                         born.stx_btime.tv_nsec
                                   : 0,
                          *token};
    // The copy is bound first: if that fails the model is not marked, so no mark is set that names
    // an unbound copy.
    return setBinding(copyFd, binding) &&
           setMark(modelFd,
                   SaveMark{keptIn, copyName, *token, static_cast<std::uint64_t>(copy.st_size),
                            keptIn == KeptIn::StateFolder ? stateFolderPath() : std::string()});
}

bool isSaveAttribute(std::string_view name) {
    return name == kUnfinishedSaveAttribute || name == kBindingAttribute;
}

namespace {

// The state folder's path and the folders above it that may have to be made first.
std::vector<std::string> stateFolderChain() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // Only absolute paths count; a relative XDG_STATE_HOME falls through to HOME. Parents come
    // first because mkdir makes one level at a time, and the last entry is the folder itself.
    if (state != nullptr && state[0] == '/') return {state, std::string(state) + "/meshfold"};
    if (home == nullptr || home[0] != '/') return {};
    const std::string local = std::string(home) + "/.local";
    return {local, local + "/state", local + "/state/meshfold"};
}

}  // namespace

std::string stateFolderPath() {
    const auto chain = stateFolderChain();
    return chain.empty() ? std::string() : chain.back();
}

UniqueFd openStateFolder(std::string& path, bool create) {
    const auto chain = stateFolderChain();
    if (chain.empty()) return UniqueFd();
    for (const std::string& folder : chain)
        if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return UniqueFd();
    // Set before the folder is opened, so path can be filled in although the returned descriptor
    // is invalid.
    path = chain.back();
    UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    // Another user's folder at that place is no place for this user's copies.
    if (folder && (::fstat(folder.get(), &info) != 0 || info.st_uid != ::geteuid()))
        return UniqueFd();
    return folder;
}

std::string earlierPathOf(const SaveMark& mark, const std::string& folderPath,
                          std::uint32_t modelOwner) {
    if (!mark.readable()) return text::translated("Save", "(unreadable)");
    const std::string own = stateFolderPath();
    std::string folder = mark.keptIn == KeptIn::BesideTheFile ? folderPath : own;
    if (mark.keptIn == KeptIn::StateFolder && !mark.keptFolder.empty() && mark.keptFolder != own) {
        // Another user's state folder is named only when it is one of theirs who may write the
        // model (or root's): the mark's text alone would let its writer name any place.
        struct stat info {};
        // lstat does not follow a link, so a symbolic link at keptFolder fails S_ISDIR even when
        // it leads to a folder.
        const bool trusted =
            mark.keptFolder.starts_with('/') && ::lstat(mark.keptFolder.c_str(), &info) == 0 &&
            S_ISDIR(info.st_mode) && (info.st_uid == modelOwner || info.st_uid == 0);
        if (!trusted) return text::translated("Save", kAnotherUsersStateFolder);
        folder = mark.keptFolder;
    }
    return (folder == "/" ? "" : folder) + "/" + mark.earlierName;
}

}  // namespace meshfold::platform
