// SPDX-License-Identifier: GPL-3.0-or-later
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

const char* const kHelp = R"(Usage: meshfold [FILE]
Opens the Meshfold II window: browse to a Wavefront OBJ model with many groups
and it is condensed into one group "Main", shown beside a summary, and written
back over the model with Convert This File. Given a FILE, the window opens on
its folder and loads it.

Options:
  -h, --help  print this help and exit; -? and /? do the same
  --version   print the version and exit
  --          end of options: the argument after it is the FILE

meshfold-cli condenses models from the command line, in batches and scripts.
)";

const char* const kVersion = R"(meshfold (Meshfold II) 1.00
Copyright (C) 2026 The Meshfold Project
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

}  // namespace

std::optional<std::string> startInformation(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "/?")
            return std::string(kHelp);
        if (argument == "--version") return std::string(kVersion);
    }
    return std::nullopt;
}

StartArguments readStartArguments(const QStringList& arguments) {
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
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
