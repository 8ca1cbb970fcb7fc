// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace meshfold::fault {

// A program started with its standard output on a pipe, whose lines are the steps it reached.
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    Clock::time_point startTime() const { return start_; }

    // Reads steps until `step` arrives (true) or the program closes its output (false).
    bool waitForStep(const std::string& step);
    // Reads the steps that arrive until `deadline`.
    void readStepsUntil(Clock::time_point deadline);
    // SIGKILL now; false when it had already ended.
    bool kill();
    // Waits for the end: the exit status, or -signal when a signal ended it.
    int wait();

    const std::vector<std::string>& steps() const { return steps_; }
    // When each step arrived, from the start.
    const std::vector<Clock::duration>& stepTimes() const { return stepTimes_; }
    std::string lastStep() const { return steps_.empty() ? std::string() : steps_.back(); }

private:
    enum class Read { Data, Nothing, Closed };
    Read readSome(int timeoutMs);

    pid_t pid_ = -1;
    int output_ = -1;
    bool waited_ = false;
    int status_ = 0;
    Clock::time_point start_;
    std::string pending_;
    std::vector<std::string> steps_;
    std::vector<Clock::duration> stepTimes_;
};

}  // namespace meshfold::fault
