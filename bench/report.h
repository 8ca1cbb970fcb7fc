#pragma once

#include <vector>

#include "bench/measurements.h"

namespace meshfold::bench {

// Every case timed on one input.
struct CaseTimes {
    double inputMegabytes = 0;
    Measurement cat;      // cat IN > OUT
    Measurement catSync;  // cat IN > OUT && sync OUT
    Measurement awk;      // the awk script of the same transform
    Measurement cli;      // meshfold-cli IN, in place
    Measurement load;     // the window's loader filling both listings
    Measurement write;    // the window's write-back of that listing
    bool cliAgreesWithAwk = false;
    bool windowAgreesWithCli = false;
};

// Prints one table per input with the ratios to the references; the targets are checked on the
// 200 MB input (small inputs are dominated by starting a process).
void printReport(const std::vector<CaseTimes>& results, int runs);

}  // namespace meshfold::bench
