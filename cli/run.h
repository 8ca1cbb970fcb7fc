#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/options.h"
#include "core/clock.h"
#include "core/file_system.h"

namespace meshfold::cli {

enum ExitStatus : int { kAllDone = 0, kSomeFailed = 1, kUsageError = 2 };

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

}  // namespace meshfold::cli
