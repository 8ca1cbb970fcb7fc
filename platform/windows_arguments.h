#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meshfold::platform {

struct SplitArgument {
    std::string text;
    // It holds a * or ? typed outside quotes: a pattern for the program to expand, as Windows'
    // shell leaves that to each program. Wildcards in quotes stand for themselves.
    bool pattern = false;
};

// Splits a Windows command line (UTF-8) into the arguments after the program's name by the
// rules of CommandLineToArgvW: blanks part arguments outside quotes; 2n backslashes before a
// quote give n and the quote opens or closes a quoted stretch, 2n+1 give n and a quote; other
// backslashes stand for themselves; a third quote in a row gives a quote. Plain portable code,
// so its cases are tested on every platform.
std::vector<SplitArgument> splitWindowsCommandLine(std::string_view line);

}  // namespace meshfold::platform
