// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "bench/measurements.h"

namespace meshfold::bench {

// Every case timed on one input.
struct CaseTimes {
    double inputMegabytes = 0;
    int nominalMegabytes = 0;  // the size asked for: 200 for the model the targets are set on
    bool lfOnly = false;       // the LF-only variant of the model, which the window is not timed on
    Measurement cat;           // cat IN > OUT
    Measurement catSync;       // cat IN > OUT && sync OUT
    // The same over an OUT that is a copy of IN, which the shell cuts to nothing first: like
    // a save in place, it frees an old file of the model's size.
    Measurement catOverSync;
    Measurement awk;        // mawk running the awk script of the same transform, IN > OUT
    Measurement cliStdout;  // meshfold-cli -o - IN > OUT
    Measurement cli;        // meshfold-cli IN, in place
    Measurement load;       // the window's loader filling both listings
    Measurement write;      // the window's write-back of that listing
    bool stdoutAgreesWithAwk = false;
    bool cliAgreesWithAwk = false;
    bool windowAgreesWithCli = false;
};

// Prints one table per input with the ratios to the references; the targets are checked on the
// 200 MB input (small inputs are dominated by starting a process).
void printReport(const std::vector<CaseTimes>& results, int runs);

}  // namespace meshfold::bench
