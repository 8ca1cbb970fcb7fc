// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/condenser.h"

#include "core/clock.h"

namespace meshfold {

// Puts the shared header lines into the sink one by one.
void Condenser::putHeader(LineSink& output) {
    // Qualified, since the member's name hides the free function.
    meshfold::putHeader(clock_, [&output](std::string_view line) { output.put(line); });
}

}  // namespace meshfold
