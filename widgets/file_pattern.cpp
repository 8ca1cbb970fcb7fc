/*
 * Leaves wildcard matching to the platform layer and turns down patterns holding a character that
 * no file name can contain.
 */
#include "widgets/file_pattern.h"

#include "platform/file_patterns.h"
#include "platform/paths.h"

namespace meshfold::widgets {

bool matchesPattern(const QString& pattern, const QString& name) {
    return platform::matchesWildcard(pattern, name);
}

QString patternProblem(const QString& pattern) {
    static const QString forbidden = QString::fromLatin1(platform::forbiddenNameCharacters());
    for (const QChar c : pattern) {
        // A NUL has its own message, since it could not be made visible between the quotes below.
        if (c.isNull()) return QStringLiteral("a file name cannot hold a NUL character");
        if (forbidden.contains(c))
            return QStringLiteral("a file name cannot hold the character \"%1\"").arg(c);
    }
    return {};
}

}  // namespace meshfold::widgets
