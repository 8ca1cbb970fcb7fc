// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fault/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Starts a program with its output on a pipe and turns each complete line into a step with an
// arrival time. All reading goes through readSome, which the waiting methods call in a loop, so
// steps are collected only while one of them runs. pid_ and waited_ together tell whether there is
// still a process to kill or reap.
extern char** environ;

namespace meshfold::fault {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard output loses the close-on-exec flag, so it alone survives into the
    // program.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    start_ = Clock::now();
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // The parent's write end is closed by now, so the end of the program's output reads as end of
    // file.
    output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !waited_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    if (output_ >= 0) ::close(output_);
}

ChildProcess::Read ChildProcess::readSome(int timeoutMs) {
    pollfd ready{output_, POLLIN, 0};
    const int got = ::poll(&ready, 1, timeoutMs);
    // An interrupted poll counts as a quiet one, and the callers check their deadlines and try
    // again.
    if (got == 0 || (got < 0 && errno == EINTR)) return Read::Nothing;
    if (got < 0) return Read::Closed;
    char buffer[256];
    const ssize_t size = ::read(output_, buffer, sizeof buffer);
    if (size <= 0) return Read::Closed;
    pending_.append(buffer, static_cast<std::size_t>(size));
    for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
        steps_.push_back(pending_.substr(0, end));
        // This is the time of reading: lines that arrive in one read get nearly the same time. An
        // unfinished line stays in pending_.
        stepTimes_.push_back(Clock::now() - start_);
        pending_.erase(0, end + 1);
    }
    return Read::Data;
}

bool ChildProcess::waitForStep(const std::string& step) {
    const auto giveUp = Clock::now() + std::chrono::seconds(120);
    std::size_t seen = 0;
    for (;;) {
        for (; seen < steps_.size(); ++seen)
            if (steps_[seen] == step) return true;
        if (readSome(1000) == Read::Closed || Clock::now() > giveUp) return false;
    }
}

void ChildProcess::readStepsUntil(Clock::time_point deadline) {
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return;
        // Polls without sleeping in the last millisecond, so a kill lands close to its moment.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
        // With 5.4 ms left, ms is 5 and the poll waits at most 4.
        if (readSome(ms > 1 ? static_cast<int>(ms - 1) : 0) == Read::Closed) return;
    }
}

bool ChildProcess::kill() {
    if (pid_ <= 0 || waited_) return false;
    int status = 0;
    // A successful waitpid reaps the process, so its status is kept here for wait(), which cannot
    // collect it again.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        waited_ = true;
        status_ = status;
        return false;
    }
    return ::kill(pid_, SIGKILL) == 0;
}

int ChildProcess::wait() {
    if (pid_ <= 0) return -1;
    if (!waited_) {
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        waited_ = true;
    }
    // Collects the steps still in the pipe after the end, so steps() is complete for a killed
    // program too.
    while (readSome(0) == Read::Data) {
    }
    return WIFSIGNALED(status_) ? -WTERMSIG(status_) : WEXITSTATUS(status_);
}

}  // namespace meshfold::fault
