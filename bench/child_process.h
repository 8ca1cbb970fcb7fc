// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace meshfold::bench {

struct ChildResult {
    double seconds = 0;        // wall time from start to exit
    double peakMegabytes = 0;  // the child's largest resident set
    int exitStatus = -1;       // -1 when it did not exit normally
    std::string output;        // what it wrote on standard output, when not sent to a file
};

// Runs `argv` as a child process and waits for it. Standard output goes to `outputFile`
// (created or cut to zero) or, when that is empty, is captured in the result.
ChildResult runChild(const std::vector<std::string>& argv, const std::string& outputFile = {});

}  // namespace meshfold::bench
