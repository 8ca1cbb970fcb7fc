// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/options.h"
#include "core/clock.h"
#include "core/file_system.h"

namespace meshfold::cli {

// ReaderGone: standard output's reader has gone (FileSystem::standardOutputReaderGone); the
// program is to end as a filter does, by SIGPIPE, which the shell shows as this status.
enum ExitStatus : int { AllDone = 0, SomeFailed = 1, UsageError = 2, ReaderGone = 128 + 13 };

// The whole command: parses `arguments` (those after the program name), condenses every FILE
// in turn through `files` and reports each failure as one line on `err`. Help, version and dry-run
// summaries go to `out`; condensed text asked for on standard output goes to the process's own.
// `expand` tells, by argument, which FILEs are wildcard patterns to expand (Windows); a pattern
// that matches nothing fails as a missing file.
// `standardInput` tells whether standard input is a terminal: with no FILE, one that is not is
// read.
int run(std::span<const std::string> arguments, FileSystem& files, Clock& clock, std::ostream& out,
        std::ostream& err, const std::vector<bool>& expand = {},
        StandardInput standardInput = StandardInput::Terminal);

// Refuses a SOURCE_DATE_EPOCH that is no number of seconds since 1970 (`value`, as it was
// set), in one line on `err`, before any FILE is touched; returns the usage error's status.
int refuseSourceDateEpoch(std::ostream& err, const std::string& value);

}  // namespace meshfold::cli
