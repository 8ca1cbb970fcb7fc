// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/run.h"
#include "core/translation.h"
#include "platform/command_line.h"
#include "platform/console_window.h"
#include "platform/disk_file_system.h"
#include "platform/qt_clock.h"
#include "platform/standard_streams.h"
#include "platform/translations.h"

int main(int argc, char** argv) {
    meshfold::platform::reportBrokenPipes();
    meshfold::platform::useBinaryStandardStreams();
    meshfold::platform::showUtf8OnConsoles();
    // The system's language for the tool's messages and help (English needs no translation).
    meshfold::platform::Translations translations;
    translations.install();
    const std::vector<std::string> arguments = meshfold::platform::commandLineArguments(argc, argv);
    // Double-clicked, the program has nothing to work on and its window would vanish before its
    // usage could be read: it shows its help until a key is pressed.
    if (arguments.empty() && meshfold::platform::inConsoleOfItsOwn()) {
        std::cout << meshfold::cli::helpText() << '\n'
                  << meshfold::text::translated("CommandLine",
                                                "Press any key to close this window.")
                  << '\n'
                  << std::flush;
        meshfold::platform::waitForKeyPress();
        return 0;
    }
    const std::vector<bool> expand = meshfold::platform::argumentsToExpand(argc, argv);
    // SOURCE_DATE_EPOCH fixes the header's date, so that a build that condenses models
    // gives the same bytes each time; a value that is no date stops the build that set it,
    // rather than letting the time now in unnoticed.
    const meshfold::platform::SourceDateEpoch epoch = meshfold::platform::sourceDateEpoch();
    if (epoch.kind == meshfold::platform::SourceDateEpoch::Kind::Malformed)
        return meshfold::cli::refuseSourceDateEpoch(std::cerr, epoch.text);
    meshfold::platform::QtClock clock(epoch.instant());
    const auto input = meshfold::platform::standardInputIsTerminal()
                           ? meshfold::cli::StandardInput::Terminal
                           : meshfold::cli::StandardInput::Redirected;
    meshfold::platform::DiskFileSystem files;
    const int status =
        meshfold::cli::run(arguments, files, clock, std::cout, std::cerr, expand, input);
    if (status == meshfold::cli::ReaderGone) meshfold::platform::endByBrokenPipe();
    return status;
}
