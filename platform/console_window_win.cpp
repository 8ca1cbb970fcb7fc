// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/console_window.h"
#include "platform/win_util.h"

namespace meshfold::platform {

// A command prompt that started the program shares its console; Explorer gives a console
// program a new one, which holds that program alone.
bool inConsoleOfItsOwn() {
    DWORD processes[2] = {};
    return ::GetConsoleProcessList(processes, 2) == 1;
}

// The console's own input, whatever standard input was redirected from.
void waitForKeyPress() {
    const UniqueHandle input(::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
    if (!input.valid()) return;
    ::FlushConsoleInputBuffer(input.get());
    INPUT_RECORD record{};
    DWORD read = 0;
    while (::ReadConsoleInputW(input.get(), &record, 1, &read) && read == 1) {
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
    }
}

}  // namespace meshfold::platform
