// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "platform/save/save_state.h"

namespace meshfold::platform {

// One step of a way a save goes: what it does, what undoes it, and what a stop right after it
// leaves on the disk. The engine runs the steps in order; when one fails it runs the undo of
// each step before it, last first, and stops undoing at the first undo that fails (what that
// step made then stays, and the words say so). A finishing step comes after the point of no
// return: its failure is told, and nothing is undone.
struct Step {
    const char* does;
    const char* undoes;  // "" when there is nothing to undo
    const char* leavesWhenStopped;
    bool (*run)(Saving&);
    bool (*undo)(Saving&);  // null when there is nothing to undo
    bool finishing = false;
};

struct WayTable {
    const char* way;
    const char* files;  // where the way's files live
    std::span<const Step> steps;
};

// The steps commit() walks, for a save of each way (a restore takes the same, with the copy
// its mark already names), and those of keeping a stopped save as it is.
std::span<const Step> stepsFor(SaveMethod way);
std::span<const Step> keepSteps();

// Every way with its steps, in the order the architecture page lists them.
std::span<const WayTable> everyWay();
// That table as the architecture page shows it (Markdown).
std::string stepsTableText();

}  // namespace meshfold::platform
