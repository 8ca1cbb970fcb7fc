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

void reportBrokenPipes() { ::signal(SIGPIPE, SIG_IGN); }

// POSIX streams are binary already.
void useBinaryStandardStreams() {}

// Terminals here take UTF-8 as it is.
void showUtf8OnConsoles() {}

}  // namespace meshfold::platform
