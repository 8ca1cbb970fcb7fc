/*
 * Stores and reads back small text records about saves that write into the file itself, in a
 * private folder of the user. A record has a fixed order: first line, target path, device, inode,
 * size, guard path, last line. The reader takes these off the front of a view in the same order
 * and gives up at the first mismatch. Callers get the folder from openStateFolder and pass its
 * descriptor on, with a name made from the file's identity.
 */
#include "platform/save_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/posix_util.h"

namespace meshfold::platform {

namespace {

// The reader compares this line exactly, so a change to the layout that also changes the number
// keeps older records from being misread.
constexpr const char* kFirstLine = "meshfold save record 1";
constexpr const char* kLastLine = "end";

// Paths are bytes and may hold a line end: each is written as its length and then its bytes.
void putPath(std::string& out, const char* key, const std::string& path) {
    // The path /a/b under the key target is written as: target 4 /a/b.
    out += key;
    out += ' ';
    out += std::to_string(path.size());
    out += ' ';
    out += path;
    out += '\n';
}

// Takes one field off the front of `in`. On false `in` may already be cut, so the caller has to
// drop the whole record.
bool takePath(std::string_view& in, const char* key, std::string& path) {
    const std::string prefix = std::string(key) + " ";
    if (!in.starts_with(prefix)) return false;
    in.remove_prefix(prefix.size());
    const auto space = in.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string count(in.substr(0, space));
    char* end = nullptr;
    const unsigned long long length = std::strtoull(count.c_str(), &end, 10);
    if (end == count.c_str() || *end != '\0' || length > in.size() - space - 2) return false;
    path.assign(in.substr(space + 1, length));
    in.remove_prefix(space + 1 + length);
    // The line end must follow right after the counted bytes, which ties the count to what was
    // written.
    if (in.empty() || in.front() != '\n') return false;
    in.remove_prefix(1);
    return true;
}

// Unlike takePath, this cuts `in` only once the field is accepted; `value` may have changed even
// on false.
bool takeNumber(std::string_view& in, const char* key, std::uint64_t& value) {
    std::string text;
    const std::string prefix = std::string(key) + " ";
    if (!in.starts_with(prefix)) return false;
    const auto end = in.find('\n');
    if (end == std::string_view::npos) return false;
    text.assign(in.substr(prefix.size(), end - prefix.size()));
    char* stop = nullptr;
    value = std::strtoull(text.c_str(), &stop, 10);
    if (text.empty() || *stop != '\0') return false;
    in.remove_prefix(end + 1);
    return true;
}

}  // namespace

UniqueFd openStateFolder(std::string& path, bool create) {
    const auto makeFolder = [create](const std::string& folder) {
        // A folder that is already there counts as made. With `create` off nothing is made, and a
        // missing folder shows when the open at the end fails.
        return !create || ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
    };
    std::string base;
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else if (home != nullptr && home[0] == '/') {
        // mkdir makes one level at a time, so .local comes before the state folder inside it.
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

std::string recordName(const FileIdentity& identity) {
    // Device 2049 and inode 77 give 2049-77.record; the guard copy differs only in its ending.
    return std::to_string(identity.device) + "-" + std::to_string(identity.inode) + ".record";
}

std::string guardName(const FileIdentity& identity) {
    return std::to_string(identity.device) + "-" + std::to_string(identity.inode) + ".guard";
}

bool writeRecord(int folder, const std::string& name, const SaveRecord& record) {
    std::string text = std::string(kFirstLine) + "\n";
    putPath(text, "target", record.target);
    text += "device " + std::to_string(record.identity.device) + "\n";
    text += "inode " + std::to_string(record.identity.inode) + "\n";
    text += "size " + std::to_string(record.size) + "\n";
    putPath(text, "guard", record.guard);
    text += std::string(kLastLine) + "\n";

    // Written whole under another name first, so the record's name never shows a torn one.
    const std::string writing = name + ".new";
    ::unlinkat(folder, writing.c_str(), 0);
    // O_EXCL fails if something took the name again after the removal above, and mode 0600 keeps
    // the record to this user.
    UniqueFd fd(::openat(folder, writing.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return false;
    // The flush comes before the rename; the other way round, a crash could leave the record's
    // name on a file whose bytes never reached the disk.
    if (!posixWriteAll(fd.get(), text.data(), text.size()) || ::fsync(fd.get()) != 0 ||
        ::renameat(folder, writing.c_str(), folder, name.c_str()) != 0) {
        // The cleanup may overwrite errno, which the caller is to read.
        const int cause = errno;
        ::unlinkat(folder, writing.c_str(), 0);
        errno = cause;
        return false;
    }
    // The new name is an entry of the folder, so the folder is flushed too. It is opened afresh
    // because a descriptor opened with O_PATH cannot be flushed. A failure here returns false with
    // the record already in place.
    UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable && ::fsync(readable.get()) != 0) return false;
    return true;
}

std::optional<SaveRecord> readRecord(int folder, const std::string& name) {
    // O_NONBLOCK keeps a FIFO under this name from holding up the open; the test for a regular
    // file then turns it away.
    UniqueFd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || info.st_size > 65536)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    // A short read is not continued: it counts as no record.
    if (posixRead(fd.get(), text.data(), text.size()) != static_cast<long>(text.size()))
        return std::nullopt;
    std::string_view in = text;
    SaveRecord record;
    const std::string first = std::string(kFirstLine) + "\n";
    if (!in.starts_with(first)) return std::nullopt;
    in.remove_prefix(first.size());
    // The last line is compared with all that remains, so a record cut short and one with text
    // after its end both fail.
    if (!takePath(in, "target", record.target) ||
        !takeNumber(in, "device", record.identity.device) ||
        !takeNumber(in, "inode", record.identity.inode) || !takeNumber(in, "size", record.size) ||
        !takePath(in, "guard", record.guard) || in != std::string(kLastLine) + "\n")
        return std::nullopt;
    return record;
}

}  // namespace meshfold::platform
