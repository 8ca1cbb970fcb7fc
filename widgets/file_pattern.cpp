#include "widgets/file_pattern.h"

#include "platform/paths.h"

namespace meshfold::widgets {

namespace {

bool sameLetter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

}  // namespace

bool matchesPattern(const QString& pattern, const QString& name) {
    // Greedy scan that backtracks only to the latest "*": linear for the patterns people type.
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starAt = -1;
    qsizetype resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    return p == pattern.size();
}

QString patternProblem(const QString& pattern) {
    static const QString forbidden = QString::fromLatin1(platform::forbiddenNameCharacters());
    for (const QChar c : pattern) {
        if (c.isNull()) return QStringLiteral("a file name cannot hold a NUL character");
        if (forbidden.contains(c))
            return QStringLiteral("a file name cannot hold the character \"%1\"").arg(c);
    }
    return {};
}

}  // namespace meshfold::widgets
