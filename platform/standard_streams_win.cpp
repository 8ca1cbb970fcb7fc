#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <iostream>

#include "platform/console_text.h"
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
            // A pipe whose reader has gone: the C runtime says EINVAL for the system's "the
            // pipe is being closed"; it is the broken pipe of every other system.
            if (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE) errno = EPIPE;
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

void showUtf8OnConsoles() {
    const auto show = [](std::ostream& stream, DWORD which) {
        const HANDLE handle = ::GetStdHandle(which);
        DWORD mode = 0;
        if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !::GetConsoleMode(handle, &mode))
            return;  // a file or a pipe: the bytes as they are
        // Never destroyed: the streams are flushed at exit, after static objects may be gone.
        auto* buffer = new Utf16ConsoleBuffer([handle](const char16_t* text, std::size_t size) {
            DWORD written = 0;
            return ::WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text),
                                   static_cast<DWORD>(size), &written, nullptr) != 0;
        });
        stream.flush();
        stream.rdbuf(buffer);
    };
    show(std::cout, STD_OUTPUT_HANDLE);
    show(std::cerr, STD_ERROR_HANDLE);
}

}  // namespace meshfold::platform
