// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_arguments.h"

namespace meshfold::ui {

namespace {

const QString kUsage = QStringLiteral("usage: meshfold [FILE]");

StartArguments refused(const QString& why) { return {{}, why + QLatin1Char('\n') + kUsage}; }

}  // namespace

StartArguments readStartArguments(const QStringList& arguments) {
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')))
            return refused(QStringLiteral("meshfold: \"%1\" is not an option of the window; "
                                          "meshfold-cli has the options")
                               .arg(argument));
        files.append(argument);
    }
    if (files.size() > 1)
        return refused(QStringLiteral("meshfold: the window opens one file, not %1 (\"%2\" is "
                                      "one too many); meshfold-cli condenses several")
                           .arg(files.size())
                           .arg(files.at(1)));
    if (!files.isEmpty() && files.front().isEmpty())
        return refused(QStringLiteral("meshfold: the file name is empty"));
    return {files.isEmpty() ? QString() : files.front(), {}};
}

}  // namespace meshfold::ui
