// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::platform {

// Signals that would end the process during a save: SIGTERM, SIGINT, SIGHUP and every other
// one whose default action ends it (SIGUSR1, SIGALRM...). The new content is written into an
// unnamed file, which the system removes with the process, so most of a save may simply be ended.
// The few steps that give a file a name or write into the file itself hold these signals back until
// they are done; a name that must not outlive the process is removed before it ends.
//
// Takes over those of them whose handling is still the default, once per process, and ignores
// SIGXFSZ, so that a file-size limit fails the write instead of ending the process.
void watchTerminatingSignals();

// Holds the signals back for as long as it lives; one that came meanwhile then ends the process
// as it would have. Nests.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
};

// A name in a folder that is removed should one of the signals end the process while this
// lives. Forgotten when dropped.
class RemovedOnSignal {
public:
    RemovedOnSignal(int folder, const std::string& name);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_ = -1;
};

}  // namespace meshfold::platform
