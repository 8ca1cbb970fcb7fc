// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/console_stops.h"

#include <windows.h>

namespace meshfold::platform {

namespace {

// Held by the thread naming a save's files; the stop handler's own thread takes it before it
// ends the process, so it waits for those steps. Recursive, as holds nest.
CRITICAL_SECTION& namingSteps() {
    static CRITICAL_SECTION section;
    static const bool kMade = (::InitializeCriticalSection(&section), true);
    static_cast<void>(kMade);
    return section;
}

// Windows' own exit status of a program ended by Ctrl+C (STATUS_CONTROL_C_EXIT).
constexpr UINT kStoppedByControlC = 0xC000013AU;

BOOL WINAPI onConsoleStop(DWORD) {
    ::EnterCriticalSection(&namingSteps());
    // Never returns: the open files close with the process, and those marked go with them.
    ::ExitProcess(kStoppedByControlC);
    return TRUE;
}

}  // namespace

void watchConsoleStops() {
    static const bool kWatching = [] {
        namingSteps();
        return ::SetConsoleCtrlHandler(onConsoleStop, TRUE) != 0;
    }();
    static_cast<void>(kWatching);
}

HeldStops::HeldStops() { ::EnterCriticalSection(&namingSteps()); }

HeldStops::~HeldStops() { ::LeaveCriticalSection(&namingSteps()); }

}  // namespace meshfold::platform
