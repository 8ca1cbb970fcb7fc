/*
 * Turns the window's command line into either one file name or a refusal text, never both. One
 * pass sorts the arguments and stops at the first option; the number of files and an empty name
 * are checked after it, so an option is reported before a surplus file.
 */
#include "ui/start_arguments.h"

#include <QCoreApplication>

namespace meshfold::ui {

namespace {

// The texts are translated as they are needed, after the program has installed its
// translation.
StartArguments refused(const QString& why) {
    return {{},
            why + QLatin1Char('\n') +
                QCoreApplication::translate("StartArguments", "usage: meshfold [FILE]")};
}

}  // namespace

StartArguments readStartArguments(const QStringList& arguments) {
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // Only the first `--` is taken out: `-- -part.gco` opens "-part.gco", and a second `--`
        // counts as a file name. A lone "-" before it is refused as an option.
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')))
            return refused(QCoreApplication::translate(
                               "StartArguments",
                               "meshfold: \"%1\" is not an option of the window; meshfold-cli "
                               "has the options")
                               .arg(argument));
        files.append(argument);
    }
    if (files.size() > 1)
        return refused(QCoreApplication::translate(
                           "StartArguments",
                           "meshfold: the window opens one file, not %1 (\"%2\" is one too "
                           "many); meshfold-cli condenses several")
                           .arg(files.size())
                           .arg(files.at(1)));
    if (!files.isEmpty() && files.front().isEmpty())
        return refused(
            QCoreApplication::translate("StartArguments", "meshfold: the file name is empty"));
    return {files.isEmpty() ? QString() : files.front(), {}};
}

}  // namespace meshfold::ui
