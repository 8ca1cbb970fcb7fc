// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QDir>

#include "platform/folder_reader.h"
#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

QString errorText(DWORD code) { return QString::fromStdString(windowsErrorText(code)); }

std::wstring searchPattern(const QString& folder) {
    std::wstring pattern = systemPath(QDir::toNativeSeparators(folder).toStdString());
    // After a drive alone no separator is added, since "C:*" searches that drive's current folder
    // and "C:\*" its root. A path ending in "\models" ends in "\models\*", and one already ending
    // in a backslash only gains the star.
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L':') pattern += L'\\';
    return pattern + L'*';
}

// Explorer hides both, and so does the file list.
bool isHidden(DWORD attributes) {
    return (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

// Goes by the entry's own attributes. A symbolic link to a folder carries the directory attribute
// too, so it counts as a folder without being followed.
bool isWanted(const WIN32_FIND_DATAW& found, EntryKind wanted) {
    const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return wanted == EntryKind::Files ? !folder : folder;
}

// Runs `onEntry` for every entry of `folder` but "." and ".."; the error code, 0 when all went.
template <typename OnEntry>
DWORD forEachEntry(const QString& folder, OnEntry onEntry) {
    const NoCriticalErrorBoxes quiet;
    WIN32_FIND_DATAW found{};
    const UniqueFind search(::FindFirstFileExW(searchPattern(folder).c_str(), FindExInfoBasic,
                                               &found, FindExSearchNameMatch, nullptr,
                                               FIND_FIRST_EX_LARGE_FETCH));
    if (!search) {
        const DWORD code = ::GetLastError();
        // The root of an empty drive has no "." entry, so nothing at all matches there.
        return code == ERROR_FILE_NOT_FOUND ? 0 : code;
    }
    // The opening call has already filled `found` with the first entry, so the body must run
    // before the next one is asked for.
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") onEntry(found);
    } while (::FindNextFileW(search.get(), &found));
    // Read at once, before `search` is closed on the way out, which could replace the code.
    // Running out of entries is the normal end.
    const DWORD code = ::GetLastError();
    return code == ERROR_NO_MORE_FILES ? 0 : code;
}

}  // namespace

std::optional<QString> appendEntryNames(const QString& folder, EntryKind wanted,
                                        QStringList& names) {
    const DWORD code = forEachEntry(folder, [&](const WIN32_FIND_DATAW& found) {
        if (isHidden(found.dwFileAttributes) || !isWanted(found, wanted)) return;
        const QString name = QString::fromWCharArray(found.cFileName);
        // A name with a lone surrogate cannot travel as UTF-8 and back: no click could open it.
        if (!name.isValidUtf16()) return;
        names.append(name);
    });
    if (code != 0) return errorText(code);
    return std::nullopt;
}

bool canListFolder(const QString& path, QString& error) {
    const NoCriticalErrorBoxes quiet;
    const DWORD attributes =
        ::GetFileAttributesW(systemPath(QDir::toNativeSeparators(path).toStdString()).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error = errorText(::GetLastError());
        return false;
    }
    // Checked apart from the search, so that a path to a plain file gets an error that says what
    // is wrong.
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = errorText(ERROR_DIRECTORY);
        return false;
    }
    WIN32_FIND_DATAW found{};
    // Attributes may be readable where listing is denied, so only a real search settles it. An
    // empty drive root counts as listable, as in forEachEntry.
    const UniqueFind search(::FindFirstFileExW(searchPattern(path).c_str(), FindExInfoBasic, &found,
                                               FindExSearchNameMatch, nullptr, 0));
    if (!search && ::GetLastError() != ERROR_FILE_NOT_FOUND) {
        error = errorText(::GetLastError());
        return false;
    }
    return true;
}

}  // namespace meshfold::platform
