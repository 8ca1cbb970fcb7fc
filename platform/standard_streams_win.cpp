#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "platform/standard_streams.h"

namespace meshfold::platform {

namespace {

// _write takes an unsigned count; larger blocks go out in steps.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

}  // namespace

bool writeStandardOutput(const char* data, std::size_t size) {
    while (size > 0) {
        const unsigned step = static_cast<unsigned>(size < kLargestWrite ? size : kLargestWrite);
        const int written = ::_write(1, data, step);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// No gathered write for a stream here: the pieces go out one by one.
bool writeStandardOutputGathered(const std::string_view* pieces, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (!writeStandardOutput(pieces[i].data(), pieces[i].size())) return false;
    return true;
}

// A write into a pipe nobody reads already fails with an error here; no signal ends the process.
void reportBrokenPipes() {}

void useBinaryStandardStreams() {
    ::_setmode(0, _O_BINARY);
    ::_setmode(1, _O_BINARY);
}

}  // namespace meshfold::platform
