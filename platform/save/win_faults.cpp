// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/win_faults.h"

#include "platform/win_util.h"

namespace meshfold::platform {

namespace {

// Sorts Windows error codes into the kinds of fault the save code tells apart and pairs each with
// the system's text. A code comes in through faultOf(), either given by the caller or taken from
// GetLastError() by lastFault(). A code with no case here becomes Fault::Other, so only its text
// tells what happened.
Fault kindOf(DWORD code) {
    switch (code) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_FILE_TOO_LARGE:
            return Fault::NoSpace;
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
        case ERROR_DEV_NOT_EXIST:
            return Fault::Io;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return Fault::Denied;
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return Fault::Unsupported;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Fault::Missing;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return Fault::Exists;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return Fault::Held;
        default:
            return Fault::Other;
    }
}

}  // namespace

SysError faultOf(DWORD code) { return {kindOf(code), windowsErrorText(code)}; }

// Call it straight after the failed call, since any later Windows call may replace the thread's
// error code.
SysError lastFault() { return faultOf(::GetLastError()); }

// The error code is read only on failure, because a call that succeeds may leave an old one in
// place.
SysError failedUnless(bool done) { return done ? SysError{} : lastFault(); }

}  // namespace meshfold::platform
