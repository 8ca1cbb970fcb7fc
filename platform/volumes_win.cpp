// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QDir>
#include <algorithm>
#include <vector>

#include "platform/volumes.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// Every drive letter is one a user may browse; the file system and device do not decide it.
bool isBrowsableVolume(const QString& rootPath, const QByteArray&, const QByteArray&) {
    const std::wstring root = QDir::toNativeSeparators(rootPath).toStdWString();
    const UINT type = ::GetDriveTypeW(root.c_str());
    return type != DRIVE_UNKNOWN && type != DRIVE_NO_ROOT_DIR;
}

QList<Volume> browsableVolumes() {
    QList<Volume> result;
    std::vector<wchar_t> buffer(256);
    for (;;) {
        const DWORD length =
            ::GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0) break;
        if (length < buffer.size()) break;
        buffer.resize(length + 1);
    }
    // An empty card reader or optical drive fails the label query quietly instead of asking the
    // user to insert a disk.
    const NoCriticalErrorBoxes quiet;
    for (const wchar_t* root = buffer.data(); *root != L'\0'; root += std::wcslen(root) + 1) {
        const UINT type = ::GetDriveTypeW(root);
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) continue;
        wchar_t label[MAX_PATH + 1] = {};
        if (!::GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr,
                                     0))
            label[0] = L'\0';
        result.append({QString::fromWCharArray(root), QString::fromWCharArray(label)});
    }
    if (result.isEmpty()) result.append({QDir::toNativeSeparators(QDir::rootPath()), {}});
    std::sort(result.begin(), result.end(), [](const Volume& a, const Volume& b) {
        return a.rootPath.compare(b.rootPath, Qt::CaseInsensitive) < 0;
    });
    return result;
}

}  // namespace meshfold::platform
