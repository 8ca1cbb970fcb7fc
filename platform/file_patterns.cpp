// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_patterns.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include "platform/folder_reader.h"
#include "platform/paths.h"

namespace meshfold::platform {

namespace {

// Characters folded to one case, so "*.obj" finds "SHIP.OBJ" as Windows' own search does.
bool sameLetter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

}  // namespace

bool matchesWildcard(const QString& pattern, const QString& name) {
    // Greedy scan that backtracks only to the latest "*": linear for the patterns people type.
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starAt = -1;
    qsizetype resumeAt = 0;
    while (n < name.size()) {
        // Tested before the letters, so a "*" in the pattern is a wildcard even where the name
        // itself holds a "*".
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            // Lets the latest "*" take one more character and tries the rest of the pattern again.
            // For "*ab" against "aab", the "b" fails at the second "a"; the scan resumes there
            // with the star holding one "a", and then matches.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    // Pattern left over means the name ran out too early: "a*b" against "a" stops before the "b".
    return p == pattern.size();
}

namespace {

// Where the folder part of a path ends: after its last separator, or after a drive ("C:").
std::size_t nameStart(const std::string& path) {
    // The separator stays with the folder part, so folder and name join again by plain appending.
    // "C:*.obj" has none and splits after the colon, at 2.
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != std::string::npos) return separator + 1;
    if (path.size() >= 2 && path[1] == ':') return 2;
    return 0;
}

}  // namespace

QString patternProblem(const QString& pattern) {
    static const QString kForbidden = QString::fromLatin1(forbiddenNameCharacters());
    for (const QChar c : pattern) {
        if (c.isNull())
            return QCoreApplication::translate("Platform",
                                               "a file name cannot hold a NUL character");
        if (kForbidden.contains(c))
            return QCoreApplication::translate("Platform",
                                               "a file name cannot hold the character \"%1\"")
                .arg(c);
    }
    return {};
}

bool holdsWildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

std::vector<std::string> filesMatching(const std::string& pattern) {
    const std::size_t start = nameStart(pattern);
    const std::string folder = pattern.substr(0, start);
    const QString namePattern = QString::fromStdString(pattern.substr(start));
    // The "." is only for reading; `folder` stays empty, so "*.obj" gives "ship.obj" and not
    // "./ship.obj". A failed read leaves no names, so it ends as an empty result.
    const FolderEntries entries =
        readFileNames(QString::fromStdString(folder.empty() ? "." : folder));
    QStringList found;
    for (const QString& name : entries.names)
        if (matchesWildcard(namePattern, name)) found.push_back(name);
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case compare equal above; the exact comparison then puts
        // "README" before "Readme", whatever order the folder was read in.
        return order != 0 ? order < 0 : a < b;
    });
    std::vector<std::string> names;
    for (const QString& name : found) names.push_back(folder + name.toStdString());
    return names;
}

}  // namespace meshfold::platform
