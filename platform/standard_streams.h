// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "core/file_system.h"

// The command-line tool's standard output and the modes of its standard streams; the window
// never touches them. Standard input is read like a file: see file_byte_source.h.
namespace meshfold::platform {

// Lines written to standard output as they come, each with CR LF, flushed by commit().
std::unique_ptr<LineWriter> standardOutputWriter();

// Writes every byte to standard output; false when it could not.
bool writeStandardOutput(const char* data, std::size_t size);
// Writes the pieces one after another to standard output; false when it could not.
bool writeStandardOutputGathered(const std::string_view* pieces, std::size_t count);

// Whether standard input is a terminal (a console on Windows), where nobody would type a model,
// rather than a file or a pipe.
bool standardInputIsTerminal();

// Makes a write into a pipe nobody reads fail with an error, instead of ending the process at
// that write, which may be one to standard error in the middle of a save; the caller then
// asks standardOutputReaderGone() and either ends as a filter does or reports it. Remembers
// whether the process was started with that signal ignored.
void reportBrokenPipes();

// Whether standard output is a pipe (or socket) whose reader has gone and the process was not
// started with SIGPIPE ignored: a filter then ends quietly by that signal, and so does this
// program (endByBrokenPipe). Always false on Windows, which has no such signal.
bool standardOutputReaderGone();

// Ends the process as SIGPIPE ends a filter whose reader has gone (the shell's status 141);
// returns only where there is no such signal.
void endByBrokenPipe();

// Puts standard input and output in binary mode where the system has a text mode, so that the
// bytes of a model pass through exactly (no CR LF doubling, no stop at ^Z).
void useBinaryStandardStreams();

// Where standard output or standard error is a console that shows UTF-16 (Windows), the text
// written to std::cout or std::cerr, which is UTF-8, is shown there as the characters it
// encodes. Files and pipes still get the bytes as they are.
void showUtf8OnConsoles();

}  // namespace meshfold::platform
