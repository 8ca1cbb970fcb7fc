// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/win_process.h"

#include "platform/win_util.h"
#include "tests/windows/win_files.h"

namespace meshfold::testing {

// Runs the command-line program as a child process and collects its exit code and output through a
// file. startIn opens that file, hands it to the child and returns at once, so a test can act
// while the child runs; finish waits, closes the handles and deletes the file, so it must be
// called once for each start. runIn does both in turn.
Running startIn(const std::string& folder, const std::wstring& arguments, DWORD flags,
                HANDLE input) {
    Running running;
    // The TRUE makes the output handle inheritable; without it the child could not write to the
    // file.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Beside the folder, named after it: tests that run at once never share it.
    running.errPath = widePath(folder + ".out");
    running.err =
        ::CreateFileW(running.errPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                      &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = running.err;
    startup.hStdError = running.err;
    // Held in a string of its own because CreateProcessW may write into the command line it is
    // given.
    std::wstring line = L"meshfold-cli " + arguments;
    const std::wstring program = widePath(MESHFOLD_CLI_EXE);
    const std::wstring cwd = widePath(folder);
    running.started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, flags,
                                       nullptr, cwd.c_str(), &startup, &running.process) != 0;
    return running;
}

Started finish(Running& running) {
    Started started;
    if (running.started) {
        // After a minute the child is ended with exit code 1. The second wait is still needed,
        // since TerminateProcess returns before the process is gone.
        if (::WaitForSingleObject(running.process.hProcess, 60000) != WAIT_OBJECT_0)
            ::TerminateProcess(running.process.hProcess, 1);
        ::WaitForSingleObject(running.process.hProcess, INFINITE);
        ::GetExitCodeProcess(running.process.hProcess, &started.exitCode);
        ::CloseHandle(running.process.hThread);
        ::CloseHandle(running.process.hProcess);
    }
    ::CloseHandle(running.err);
    started.err = readFile(platform::narrow(running.errPath));
    ::DeleteFileW(running.errPath.c_str());
    return started;
}

Started runIn(const std::string& folder, const std::wstring& arguments, HANDLE input) {
    Running running = startIn(folder, arguments, 0, input);
    return finish(running);
}

}  // namespace meshfold::testing
