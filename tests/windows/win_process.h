// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

namespace meshfold::testing {

// meshfold-cli.exe (MESHFOLD_CLI_EXE, the test program's own) started as Windows starts it.

struct Started {
    DWORD exitCode = 0xffffffff;
    std::string err;  // what it wrote on standard error
};

struct Running {
    PROCESS_INFORMATION process{};
    HANDLE err = INVALID_HANDLE_VALUE;
    std::wstring errPath;
    bool started = false;
};

// Starts the program in `folder` with `arguments` appended to its name, as they stand, its
// standard output and error into one file beside the folder.
Running startIn(const std::string& folder, const std::wstring& arguments, DWORD flags = 0,
                HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE));
// Waits for it to end (ending it after a minute) and collects what it said.
Started finish(Running& running);
// Runs the program in `folder` with `arguments` appended to its name, as they stand.
Started runIn(const std::string& folder, const std::wstring& arguments,
              HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE));

}  // namespace meshfold::testing
