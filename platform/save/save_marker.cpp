#include "platform/save/save_marker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/save/names_beside.h"

namespace meshfold::platform {

namespace {

constexpr const char* kFirstLine = "meshfold unfinished save 1\n";
constexpr std::size_t kLongestMark = 8192;

std::string markText(const SaveMark& mark) {
    return std::string(kFirstLine) + std::to_string(mark.earlier.device) + " " +
           std::to_string(mark.earlier.inode) + " " + std::to_string(mark.size) + "\n" +
           mark.earlierPath;
}

// The path comes last and is taken whole, line ends and all: it is bytes.
std::optional<SaveMark> parsedMark(const std::string& text) {
    if (!text.starts_with(kFirstLine)) return std::nullopt;
    const std::size_t numbersAt = std::char_traits<char>::length(kFirstLine);
    const std::size_t end = text.find('\n', numbersAt);
    if (end == std::string::npos || end + 1 >= text.size()) return std::nullopt;
    std::istringstream numbers(text.substr(numbersAt, end - numbersAt));
    SaveMark mark;
    if (!(numbers >> mark.earlier.device >> mark.earlier.inode >> mark.size)) return std::nullopt;
    mark.earlierPath = text.substr(end + 1);
    return mark;
}

bool unsupported(int code) { return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS; }

}  // namespace

bool setMark(int fd, const SaveMark& mark) {
    const std::string text = markText(mark);
    return ::fsetxattr(fd, kUnfinishedSaveAttribute, text.data(), text.size(), 0) == 0 &&
           ::fsync(fd) == 0;
}

std::optional<SaveMark> markOf(int fd) {
    std::vector<char> value(kLongestMark);
    const ssize_t got = ::fgetxattr(fd, kUnfinishedSaveAttribute, value.data(), value.size());
    if (got < 0) {
        // Too long to be one of ours is still a mark: the file is not to be trusted whole.
        if (errno == ERANGE) return SaveMark{"(unreadable)", {}, 0};
        return std::nullopt;
    }
    const auto mark = parsedMark(std::string(value.data(), static_cast<std::size_t>(got)));
    return mark ? mark : SaveMark{"(unreadable)", {}, 0};
}

bool clearMark(int fd) {
    if (::fremovexattr(fd, kUnfinishedSaveAttribute) != 0 && errno != ENODATA) return false;
    return ::fsync(fd) == 0;
}

bool keepsMarks(int fd) {
    char probe = 0;
    return ::fgetxattr(fd, kUnfinishedSaveAttribute, &probe, 0) >= 0 || !unsupported(errno);
}

std::string earlierNamePrefixBeside(const std::string& fileName) {
    return "." + fileName.substr(0, kLongestNamePart) + ".meshfold-earlier-";
}

UniqueFd openStateFolder(std::string& path, bool create) {
    const auto makeFolder = [create](const std::string& folder) {
        return !create || ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
    };
    std::string base;
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else if (home != nullptr && home[0] == '/') {
        base = std::string(home) + "/.local";
        if (!makeFolder(base)) return UniqueFd();
        base += "/state";
    } else {
        return UniqueFd();
    }
    if (!makeFolder(base)) return UniqueFd();
    path = base + "/meshfold";
    if (!makeFolder(path)) return UniqueFd();
    UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    // Another user's folder at that place is no place for this user's copies.
    if (folder && (::fstat(folder.get(), &info) != 0 || info.st_uid != ::geteuid()))
        return UniqueFd();
    return folder;
}

}  // namespace meshfold::platform
