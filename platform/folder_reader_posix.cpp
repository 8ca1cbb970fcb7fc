// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "platform/folder_reader.h"
#include "platform/posix_util.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

namespace {

QString errorText(int code) { return QString::fromLocal8Bit(errnoText(code)); }

// The entry's type, asking the disk only where the folder listing does not say it or the entry
// is a link.
bool isWanted(int folderFd, const dirent* entry, EntryKind wanted) {
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat info {};
        if (fstatat(folderFd, entry->d_name, &info, 0) != 0) return false;
        if (S_ISREG(info.st_mode))
            type = DT_REG;
        else if (S_ISDIR(info.st_mode))
            type = DT_DIR;
        else
            return false;
    }
    return wanted == EntryKind::Files ? type == DT_REG : type == DT_DIR;
}

}  // namespace

std::optional<QString> appendEntryNames(const QString& folder, EntryKind wanted,
                                        QStringList& names) {
    const UniqueDir dir(opendir(QFile::encodeName(folder).constData()));
    if (!dir) return errorText(errno);
    const int fd = dirfd(dir.get());
    errno = 0;
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.') continue;  // hidden, and the "." and ".." entries
        const QString name = QFile::decodeName(entry->d_name);
        // A name that is not valid text would come back to the file layer as other bytes and
        // name nothing: it is left out like a hidden one.
        if (QFile::encodeName(name) != entry->d_name) continue;
        if (isWanted(fd, entry, wanted)) names.append(name);
        errno = 0;
    }
    // readdir tells an error from the end only through errno.
    const int readError = errno;
    if (readError != 0) return errorText(readError);
    return std::nullopt;
}

bool canListFolder(const QString& path, QString& error) {
    const UniqueDir dir(opendir(QFile::encodeName(path).constData()));
    if (!dir) error = errorText(errno);
    return static_cast<bool>(dir);
}

}  // namespace meshfold::platform
