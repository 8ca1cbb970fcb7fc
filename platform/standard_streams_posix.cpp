// SPDX-License-Identifier: GPL-3.0-or-later
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/posix_util.h"
#include "platform/standard_streams.h"

namespace meshfold::platform {

bool writeStandardOutput(const char* data, std::size_t size) {
    return posixWriteAll(STDOUT_FILENO, data, size);
}

bool writeStandardOutputGathered(const std::string_view* pieces, std::size_t count) {
    return posixWriteGathered(STDOUT_FILENO, pieces, count);
}

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

namespace {

// Whether SIGPIPE had its default action when the program started (rather than being ignored
// by whoever started it, as under some shells' and services' settings).
bool brokenPipeEndsProcess = true;

}  // namespace

void reportBrokenPipes() { brokenPipeEndsProcess = ::signal(SIGPIPE, SIG_IGN) == SIG_DFL; }

bool standardOutputReaderGone() {
    if (!brokenPipeEndsProcess) return false;
    struct stat status {};
    if (::fstat(STDOUT_FILENO, &status) != 0) return false;
    if (!S_ISFIFO(status.st_mode) && !S_ISSOCK(status.st_mode)) return false;
    // A pipe's writing end whose every reader has gone polls as an error; a socket whose peer
    // has closed as hung up.
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (retryInterrupted([&] { return ::poll(&out, 1, 0); }) < 0) return false;
    return (out.revents & (POLLERR | POLLHUP)) != 0;
}

void endByBrokenPipe() {
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
    ::raise(SIGPIPE);
}

// POSIX streams are binary already.
void useBinaryStandardStreams() {}

// Terminals here take UTF-8 as it is.
void showUtf8OnConsoles() {}

}  // namespace meshfold::platform
