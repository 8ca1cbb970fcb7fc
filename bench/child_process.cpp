// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace meshfold::bench {

namespace {

// Runs a command in a child process and measures it. runChild opens a pipe or the output file,
// forks, and the child puts that descriptor on its standard output before it becomes the command.
// The parent drains the pipe first and waits second, then takes the exit status and the peak
// memory from wait4.
[[noreturn]] void execChild(const std::vector<std::string>& argv, int outputFd) {
    if (outputFd >= 0) ::dup2(outputFd, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    std::perror(args[0]);
    ::_exit(127);
}

// End of file comes only when no write end of the pipe is open, so runChild must close its own
// copy before this call. A read error ends the loop the same way.
std::string readAll(int fd) {
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got <= 0) break;
        text.append(block, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

ChildResult runChild(const std::vector<std::string>& argv, const std::string& outputFile) {
    ChildResult result;
    int pipeFds[2] = {-1, -1};
    int outputFd = -1;
    // From before the output is opened, as a shell's `> OUT` is part of the command's time:
    // cutting an existing OUT to nothing frees its blocks.
    const auto start = std::chrono::steady_clock::now();
    if (outputFile.empty()) {
        if (::pipe(pipeFds) != 0) return result;
        outputFd = pipeFds[1];
    } else {
        outputFd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (outputFd < 0) return result;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (pipeFds[0] >= 0) ::close(pipeFds[0]);
        execChild(argv, outputFd);
    }
    ::close(outputFd);
    // Waiting first could hang: a child that fills the pipe blocks until its output is read.
    if (pipeFds[0] >= 0) result.output = readAll(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (pipeFds[0] >= 0) ::close(pipeFds[0]);
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    // A child killed by a signal keeps the -1; a command that could not be executed gives 127.
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    return result;
}

}  // namespace meshfold::bench
