// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <iostream>
#include <streambuf>

#include "platform/console_text.h"
#include "platform/standard_streams.h"

namespace meshfold::platform {

namespace {

// WriteFile takes a 32-bit count; larger blocks go out in steps.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

// errno for a failed write, as the messages of every system name it: a pipe whose reader has
// gone is a broken pipe (Windows says "the pipe is being closed", wine "no process is on the
// other end", and the C runtime's _write said EINVAL or nothing at all).
int errnoOfWrite(DWORD code) {
    switch (code) {
        case ERROR_NO_DATA:
        case ERROR_BROKEN_PIPE:
        case ERROR_PIPE_NOT_CONNECTED:
            return EPIPE;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

}  // namespace

// Straight to the handle: the stream is in binary mode, so the C runtime would add nothing.
bool writeStandardOutput(const char* data, std::size_t size) {
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    while (size > 0) {
        const auto step = static_cast<DWORD>(size < kLargestWrite ? size : kLargestWrite);
        DWORD written = 0;
        if (!::WriteFile(out, data, step, &written, nullptr)) {
            errno = errnoOfWrite(::GetLastError());
            return false;
        }
        data += written;
        size -= written;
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

// No signal ends a Windows program at a closed pipe: the failed write is reported.
bool standardOutputReaderGone() { return false; }

void endByBrokenPipe() {}

namespace {

// std::cout's bytes, through writeStandardOutput(), so that a failed write leaves errno as it
// says (a broken pipe, not the C runtime's EINVAL) for the message that reports it.
class StandardOutputBuffer final : public std::streambuf {
public:
    StandardOutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        setp(buffer_, buffer_ + sizeof buffer_);
        return size == 0 || writeStandardOutput(buffer_, size);
    }

    char buffer_[std::size_t{1} << 16];
};

}  // namespace

void useBinaryStandardStreams() {
    ::_setmode(0, _O_BINARY);
    ::_setmode(1, _O_BINARY);
    // Never destroyed: the streams are flushed at exit, after static objects may be gone.
    std::cout.flush();
    std::cout.rdbuf(new StandardOutputBuffer);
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

// A console handle is the one kind whose mode can be read; the null device, also a character
// device, is none.
bool standardInputIsTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

}  // namespace meshfold::platform
