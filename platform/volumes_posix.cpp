// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "platform/volumes.h"

namespace meshfold::platform {

namespace {

// Lists the mounted volumes a user can browse on a POSIX system. browsableVolumes walks the mounts
// Qt reports, hands the root path, type and device of each to isBrowsableVolume, drops repeated
// roots and sorts the rest. That filter judges by path first and by type and device last, so the
// order of its checks matters.
bool isPseudoFileSystem(const QByteArray& type) {
    static const QList<QByteArray> kPseudo = {
        "proc",    "sysfs",       "devtmpfs",       "devpts",      "tmpfs",
        "ramfs",   "cgroup",      "cgroup2",        "pstore",      "bpf",
        "tracefs", "debugfs",     "securityfs",     "mqueue",      "hugetlbfs",
        "fusectl", "configfs",    "autofs",         "binfmt_misc", "efivarfs",
        "nsfs",    "rpc_pipefs",  "squashfs",       "nfsd",        "selinuxfs",
        "overlay", "fuse.portal", "fuse.gvfsd-fuse"};
    return kPseudo.contains(type);
}

// The added slash makes whole folder names count: "/media/usb" is under "/media", "/media2" is
// not.
bool isUnder(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isUserMediaPath(const QString& path) {
    return isUnder(path, QStringLiteral("/media")) || isUnder(path, QStringLiteral("/mnt")) ||
           isUnder(path, QStringLiteral("/run/media"));
}

bool isSystemPath(const QString& path) {
    static const QStringList kSystem = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                        QStringLiteral("/dev"),  QStringLiteral("/run"),
                                        QStringLiteral("/snap"), QStringLiteral("/boot/efi")};
    return std::any_of(kSystem.begin(), kSystem.end(),
                       [&](const QString& folder) { return isUnder(path, folder); });
}

}  // namespace

bool isBrowsableVolume(const QString& rootPath, const QByteArray& fileSystemType,
                       const QByteArray& device) {
    // The root passes before its type is looked at, so a root on overlay still counts.
    if (rootPath == QLatin1String("/")) return true;
    // Has to come before the system check, as /run/media lies under /run; it also lets through a
    // tmpfs mounted below /mnt.
    if (isUserMediaPath(rootPath)) return true;
    if (isSystemPath(rootPath) || isPseudoFileSystem(fileSystemType)) return false;
    // Real disks and network shares name a device or a server; kernel file systems do not.
    return device.startsWith('/') || device.contains(':') || device.startsWith("//");
}

QList<Volume> browsableVolumes() {
    QList<Volume> result;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // A single file can be a mount point too, and it cannot be browsed as a folder.
        if (!storage.isValid() || !QFileInfo(storage.rootPath()).isDir()) continue;
        const QString root = storage.rootPath();
        if (!isBrowsableVolume(root, storage.fileSystemType(), storage.device())) continue;
        // Mounts stacked on one path would show twice; the first one reported stays.
        if (std::any_of(result.begin(), result.end(), [&](const Volume& v) {
                return v.rootPath == QDir::toNativeSeparators(root);
            }))
            continue;
        result.append({QDir::toNativeSeparators(root), storage.name()});
    }
    if (result.isEmpty()) result.append({QDir::toNativeSeparators(QDir::rootPath()), {}});
    // "/" is a prefix of the other absolute paths, so plain comparison puts it first.
    std::sort(result.begin(), result.end(),
              [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return result;
}

}  // namespace meshfold::platform
