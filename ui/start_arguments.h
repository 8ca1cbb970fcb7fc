// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace meshfold::ui {

// What the window's command line asks for: `meshfold [FILE]`, the way a file manager hands a
// model over ("Open With"). Either a file to open (empty: none) or the reason it is refused.
struct StartArguments {
    QString file;
    QString refusal;  // set: the program says it and ends without a window
};

// `arguments` without the program's own name, and without the options the toolkit took. An
// option is refused (`--` ends them, for a name that begins with a dash), and so is a second
// file: the window holds one model.
StartArguments readStartArguments(const QStringList& arguments);

inline constexpr int kUsageExitCode = 2;

// What `meshfold --help` (-h, -?, /?) and `meshfold --version` print on standard output, for
// `arguments` as the system gives them, before anything of a window is made (no display is
// needed): nothing when neither is asked for before a `--`.
std::optional<std::string> startInformation(const std::vector<std::string>& arguments);

}  // namespace meshfold::ui
