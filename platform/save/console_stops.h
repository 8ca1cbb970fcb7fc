// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace meshfold::platform {

// Ctrl+C, Ctrl+Break and the closing of the console (or the session's end) during a save on
// Windows. Every file a save makes is marked to be removed when the process ends, so a save
// may simply be ended there. The few steps that give those files their names hold such a stop
// back until they are done; the stop then ends the process, whose marked files go with it.
//
// Takes over the console's stops, once per process.
void watchConsoleStops();

// Holds the stops back for as long as it lives. Nests.
class HeldStops {
public:
    HeldStops();
    ~HeldStops();
    HeldStops(const HeldStops&) = delete;
    HeldStops& operator=(const HeldStops&) = delete;
};

}  // namespace meshfold::platform
